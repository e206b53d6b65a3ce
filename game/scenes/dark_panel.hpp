// The dark merchant's panel of the village ("dark"): the offers of his visit and the owned relics in one
// scrolling list, the collection share, the notices, and the buy pop-up. Every position and size is a named
// constant of dark_panel.cpp, in canvas units of the 1080 x 1920 reference (the list in its own units, scaled
// as a whole).
#pragma once

#include <string_view>
#include "game/state/game_state.hpp"

namespace eng {
class scene;
class scene_object;
}  // namespace eng

namespace qm {

class dark_shop_script;
class home_ui_script;

// Builds the panel under `parent`, hidden, and wires the merchant's component to it. Returns the root.
eng::scene_object* build_dark_panel(eng::scene& s, eng::scene_object* parent, dark_shop_script& dark,
                                    home_ui_script& home);

// For screenshots and tools: makes the merchant visit the village now and opens his panel, as a visit roll
// that succeeds and his button do ("dark_visit"); then opens the buy pop-up of his first offer, as its
// button does ("dark_buy"), and buys it there ("dark_get": the notice of the relic acquired). False when the
// save has not unlocked him or the pop-up did not open.
bool open_dark_visit(game_state& gs, eng::scene& s);
bool open_dark_pop(game_state& gs, eng::scene& s, std::string_view name);
inline constexpr std::string_view dark_visit_panel = "dark_visit";
inline constexpr std::string_view dark_buy_panel = "dark_buy";
inline constexpr std::string_view dark_get_panel = "dark_get";

}  // namespace qm
