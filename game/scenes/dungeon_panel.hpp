// The village's dungeon panel ("dungeon"): the two runs it sells for keys, each with its price and its start
// button or, while the keys do not pay for it, the cover in its place; the exploration's three rewards with
// the marks of those owned; the information panel. Every position and size is a named constant of
// dungeon_panel.cpp, in canvas units of the 1080 x 1920 reference.
#pragma once

namespace eng {
class scene;
class scene_object;
}  // namespace eng

namespace qm {

class home_ui_script;
class player_act;

// Builds the panel under `parent`, hidden, and wires the hub's and the hero's references to it.
eng::scene_object* build_dungeon_panel(eng::scene& s, eng::scene_object* parent, home_ui_script& home,
                                       player_act& player);

}  // namespace qm
