// The armor panel of the village ("cloth"): the hero stands above it in the armor worn (the hub moves him
// there while the panel is open), the panel holds the hero's face, the collection percentage and the
// scrolling list of owned armors, each with its icon, name, effect and use button. Every position and size
// is a named constant of armor_panel.cpp, in canvas units of the 1080 x 1920 reference (the list in its own
// units, scaled as a whole).
#pragma once

namespace eng {
class scene;
class scene_object;
}  // namespace eng

namespace qm {

class armor_script;
class home_ui_script;
class sword_script;
class text_script;

// Builds the panel under `parent`, hidden, and wires the armor component's references to it (the hero's
// figure, the home's armor badge, the game state, weapon and text components, which may be null). Returns
// the panel's root.
eng::scene_object* build_armor_panel(eng::scene& s, eng::scene_object* parent, armor_script& armor,
                                     home_ui_script& home, eng::scene_object* hero,
                                     sword_script* sword, text_script* text);

}  // namespace qm
