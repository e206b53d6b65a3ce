"""Villain busts."""
