// The desktop app around a game: the services and the engine context, then one of three runs —
// a window (SDL renderer, real clock, sound), a headless run of N frames, or a screenshot rendered by the
// software renderer into a PNG after some seconds of virtual frames (no display needed).
//
// The game comes in through game_hooks, so the engine names no game.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/cli.hpp"

namespace eng {
class scene_manager;
}

namespace eng::platform {

struct game_hooks {
  std::string name;         // the game's folder name for the default store path
  std::string title;        // the window title
  std::string first_scene;  // loaded at start (unless --scene says otherwise)
  std::function<void()> register_content;
  std::function<void(scene_manager&)> register_scenes;
  // Screenshot runs: opens the named panel (--open) once the frames have run. "" when it opened, else the one
  // line that says why not (not in this scene, not unlocked yet).
  std::function<std::string(scene_manager&, const std::string&)> open_panel;
  // Screenshot runs: called once the save is open and before the first scene loads, so the game can set the
  // save up as the options ask (--stage). "" to go on, else the one line that refuses the run.
  std::function<std::string()> before_first_scene;
  // Seconds of frames the screenshot runs after opening that panel (1 when empty).
  std::function<double(const std::string&)> open_seconds;
  // Screenshot runs without --after: whether the current scene has come in (its fade from black is over). The
  // frames run until it has (one frame when empty).
  std::function<bool(scene_manager&)> came_in;
  // The languages, scenes and panels the command line accepts and --help lists (name and first scene are
  // filled in from the fields above).
  game_choices choices;
  // Window runs: the pictures the named scene shows first. Their pages are decoded while the window opens, so
  // the first frame does not wait for them.
  std::function<std::vector<std::string>(const std::string& scene)> first_pictures;
  // Window runs: the texts (and their font sizes) the named scene draws in its first frame. Their fonts are
  // opened while the window opens.
  std::function<std::vector<std::pair<std::string, int>>(const std::string& scene)> first_texts;
  // Window runs: called after each presented game frame with its number (1 for the first); benchmarks time it.
  std::function<void(int)> frame_presented;
};

// The exit code of a game that another game's hold on its save keeps from starting (a bad option is 2, a
// game that cannot run 1).
inline constexpr int exit_save_in_use = 3;

// Runs the app as the settings say; the process exit code.
int run_app(const launch_settings& settings, const game_hooks& game);

// The same from main's arguments (parses them, answers --help, refuses bad options with exit code 2).
int run_app_main(int argc, char** argv, const game_hooks& game);

}  // namespace eng::platform
