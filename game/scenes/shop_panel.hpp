// The gem shop's panel of the village ("shop"): three tabs (the eight shop artifacts, the iron-gold
// exchange, the rewards for watching an ad), the buy, shortage and exchange pop-ups, and the owned shop
// artifacts' icons on the top bar with their detail panel. Every position and size is a named constant of
// shop_panel.cpp, in canvas units of the 1080 x 1920 reference (the top-bar row and the detail rows in their
// own units, scaled as a whole).
#pragma once

#include <string_view>
#include "game/state/game_state.hpp"

namespace eng {
class scene;
class scene_object;
}  // namespace eng

namespace qm {

class shop_script;
class home_ui_script;

struct shop_panel_parts {
  eng::scene_object* root = nullptr;
  // Where the boost and bonus offers are made (place_shop_offers() then puts them into their rows).
  eng::scene_object* offers_parent = nullptr;
};

// Builds the panel under `parent`, hidden, the top-bar icons under the scene's "top_ui" (when it has one),
// and wires the shop component to them.
shop_panel_parts build_shop_panel(game_state& gs, eng::scene& s, eng::scene_object* parent, shop_script& shop, home_ui_script& home);

// Puts the boost and bonus offers, once they exist, into the shop's advertisement rows: each button beside
// its row's texts, its cool-down in its place while it counts.
void place_shop_offers(eng::scene& s);

// Opens the shop's own pop-ups for screenshots and tools, as their buttons do: "shop_buy" (the buy pop-up of
// the first artifact not owned), "shop_exchange" (iron for gold, three steps up). The shop must be open.
bool open_shop_pop(game_state& gs, eng::scene& s, std::string_view name);
inline constexpr std::string_view shop_buy_panel = "shop_buy";
inline constexpr std::string_view shop_exchange_panel = "shop_exchange";

}  // namespace qm
