// The forge panel of the village ("blacksmith"): the work area (the hint, the chosen recipe with its name
// and time, the result), the pay buttons, the ad button, the result's buttons, and the scrolling list of
// found recipes. Every position and size is a named constant of forge_panel.cpp, in canvas units of the
// 1080 x 1920 reference (the list in its own units, scaled as a whole).
#pragma once
#include "game/state/game_state.hpp"

namespace eng {
class scene;
class scene_object;
class ui_text;
}  // namespace eng

namespace qm {

class blacksmith_script;
class home_ui_script;
class sword_script;
class text_script;

struct forge_panel_parts {
  eng::scene_object* root = nullptr;
  eng::scene_object* body = nullptr;
  // The forging time and the countdown's remainder.
  eng::ui_text* time_text = nullptr;
};

// Builds the panel under `parent`, hidden, and wires the forge component's references to it (the home's
// forge badge, the weapon panel, the weapon and text components, which may be null).
forge_panel_parts build_forge_panel(game_state& gs, eng::scene& s, eng::scene_object* parent, blacksmith_script& smith,
                                    home_ui_script& home, sword_script* sword, text_script* text);

}  // namespace qm
