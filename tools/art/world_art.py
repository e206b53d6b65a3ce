"""Writes every picture of the title, the village world, its props, chests, pickups, forge slots,
world effects and particles. Run by hand after changing a generator:

    python3 tools/art/world_art.py

The generators are seeded, so a run without changes rewrites the same files."""
import buildings
import effects
import extras
import items
import props
import title
import village_backdrop

for m in (title, village_backdrop, buildings, props, items, effects, extras):
    m.main()
