// The loot's objects in the scene "play": the pickup pools (bodies in the world, pictures drawn over the
// battle screen), the collector marks under the top bar's icons, the ground the pickups and the chest
// land on, the reward chest, the fourth pet's figure and the three reward boxes; and their wiring to
// gold_get_script. Every position and size is a named constant in rewards_layout.cpp.
#pragma once
#include "game/state/game_state.hpp"

namespace eng {
class scene;
class scene_object;
class ui_text;
}  // namespace eng

namespace qm {

class gold_get_script;
class game_manager;
class player_act;
class sword_script;
class armor_script;
class summon_script;
class effect_script;
class text_script;

// The top bar's slots, as the play scene lays them out: the four currencies' icon centres (canvas units)
// and their total texts.
struct top_bar_slots {
  float icon_x[4] = {};
  float icon_y = 0.0f;
  eng::ui_text* totals[4] = {};
};

struct rewards_wiring {
  eng::scene_object* camera = nullptr;  // the camera carrier, with the main camera on it
  top_bar_slots top;
  game_manager* game = nullptr;
  player_act* player = nullptr;
  sword_script* sword = nullptr;
  armor_script* armor = nullptr;
  summon_script* summon = nullptr;
  effect_script* effects = nullptr;
  text_script* text = nullptr;
};

// Builds the loot's objects (after the battle, so that its pictures lie over the battle screen) and wires
// gold_get. Also adds the component that places the marks and the pictures once the camera has moved.
void build_rewards(eng::scene& s, gold_get_script& gold_get, const rewards_wiring& w);

// Puts loot in the air for screenshots and tools: "loot" makes the current kill's wave roll of a large
// haul (a mimic's burst with the boss's bursts), "chest" shows the weapon chest beside the hero. False
// when the scene has no loot or the name is unknown.
bool rewards_open(game_state& gs, eng::scene& s, const char* name);

}  // namespace qm
