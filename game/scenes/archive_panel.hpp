// The achievements panel of the village ("archive"): the twelve tracks in a scrolling list, each row with the
// track's icon and stars, the goal of its open step, its progress bar, the step's gem reward and the claim
// button, and the claim flash over the claimed row. Every position and size is a named constant of
// archive_panel.cpp, in canvas units of the 1080 x 1920 reference.
#pragma once

#include <string_view>
#include "game/state/game_state.hpp"

namespace eng {
class scene;
class scene_object;
}  // namespace eng

namespace qm {

class archive_script;
class home_ui_script;
class text_script;

// Builds the panel under `parent`, hidden, and wires the achievement component's references to it (the
// game state and text components may be null; the home badge and the lock are the hub's). Returns the
// panel's root.
eng::scene_object* build_archive_panel(eng::scene& s, eng::scene_object* parent, archive_script& archive,
                                       home_ui_script& home, text_script* text);

// For screenshots and tools, with the panel open: "archive_claim" claims the first step that can be claimed,
// as its button does (the flash playing). False for another name.
bool open_archive_pop(game_state& gs, eng::scene& s, std::string_view name);
inline constexpr std::string_view archive_claim_panel = "archive_claim";

}  // namespace qm
