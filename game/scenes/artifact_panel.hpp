// The artifact panel of the village ("artifact"): the top line of bonuses, the scrolling list of owned
// artifacts with their upgrade buttons, the roll button, and the roll and upgrade pop-ups over it. Every
// position and size is a named constant of artifact_panel.cpp, in canvas units of the 1080 x 1920 reference
// (the list in its own units, scaled as a whole).
#pragma once

#include <string_view>
#include "game/state/game_state.hpp"

namespace eng {
class scene;
class scene_object;
}  // namespace eng

namespace qm {

class treasure_script;
class home_ui_script;
class text_script;

// Builds the panel under `parent`, hidden, and wires the artifact component's references to it. Returns the
// panel's root.
eng::scene_object* build_artifact_panel(eng::scene& s, eng::scene_object* parent, treasure_script& treasure,
                                        home_ui_script& home, text_script* text);

// Opens the artifact panel's own pop-ups for screenshots and tools, the way their buttons do:
// "artifact_roll" (the roll's offer), "artifact_upgrade" (the upgrade pop-up of the first owned artifact).
// The panel must be open. False for another name or when the pop-up did not open.
bool open_artifact_pop(game_state& gs, eng::scene& s, std::string_view name);
inline constexpr std::string_view artifact_roll_panel = "artifact_roll";
inline constexpr std::string_view artifact_upgrade_panel = "artifact_upgrade";

}  // namespace qm
