// The weapon panel of the village ("weapon"): the equipped weapon's card, the scrolling grid of owned
// weapons, and the upgrade pop-up over it. Every position and size is a named constant of weapon_panel.cpp,
// in canvas units of the 1080 x 1920 reference (the grid in its own units, scaled as a whole).
#pragma once
#include "game/state/game_state.hpp"

namespace eng {
class scene;
class scene_object;
}  // namespace eng

namespace qm {

class sword_script;
class home_ui_script;

// Builds the panel under `parent`, hidden, and wires the weapon component's references to it. `hero` is the
// hero's figure (the held weapon and the automatic switch's flash); `sword_button` the village's weapon
// button, which carries the new-weapon badge. Returns the panel's root.
eng::scene_object* build_weapon_panel(game_state& gs, eng::scene& s, eng::scene_object* parent, sword_script& sword,
                                      home_ui_script& home, eng::scene_object* hero, eng::scene_object* sword_button);

}  // namespace qm
