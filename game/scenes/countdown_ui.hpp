// Scene content of the real-time rewards and the outside services: the boost icon of the top bar, the
// shop's boost and bonus buttons with their cool-down labels, the bonus pop-up, the forge's remainder
// labels, and the components for ads, banner, services and analytics. Called by the "play" builder.
#pragma once
#include "game/state/game_state.hpp"

namespace eng {
class scene;
class scene_object;
class ui_text;
}  // namespace eng

namespace qm {

class game_manager;
class blacksmith_script;
class reward_ad_script;

struct countdown_ui_parents {
  eng::scene_object* canvas = nullptr;        // required
  eng::scene_object* top_bar = nullptr;       // the boost icon; the canvas when null
  eng::scene_object* shop_panel = nullptr;    // the boost and bonus buttons; the canvas when null
  eng::scene_object* forge_panel = nullptr;   // the forge pop-up's remainder; the canvas when null
  eng::ui_text* forge_time_text = nullptr;    // the forge pop-up's own label for it, used instead when set
  eng::scene_object* forge_button = nullptr;  // the remainder over the forge in the village; the canvas when null
};

// Creates the objects, wires them into gm, and adds the ads and services components (their
// references to gm and the blacksmith wired too). Returns the rewarded-ads component.
reward_ad_script& build_countdown_ui(game_state& gs, eng::scene& s, const countdown_ui_parents& parents, game_manager& gm,
                                     blacksmith_script* blacksmith);

}  // namespace qm
