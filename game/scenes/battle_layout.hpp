// The battle of the scene "play": its world (the backdrop sets, the monster rigs, the black cover, the
// column of light) and its screen (the status panels, the two arrow strips with their hit zone, the tap
// buttons, the continue pop-up), and the wiring of the battle's components. Every position and size of
// the battle screen is a named constant in battle_layout.cpp, so the screen can be restyled in one place.
#pragma once

#include <string>
#include <string_view>
#include "game/state/game_state.hpp"

namespace eng {
class scene;
class scene_object;
class ui_text;
}  // namespace eng

namespace qm {

class game_manager;
class home_ui_script;
class player_act;
class battle_ui_script;
class effect_script;
class event_script;
class npc_script;
class text_script;
class sword_script;
class gold_get_script;
class reward_ad_script;
class monster_script;
class bg_repeat_script;
class damage_num_script;

// What the scene already holds and the battle wires (any may be null).
struct battle_wiring {
  eng::scene_object* camera = nullptr;  // the camera carrier
  game_manager* game = nullptr;
  home_ui_script* home = nullptr;
  player_act* player = nullptr;
  battle_ui_script* hud = nullptr;
  effect_script* effects = nullptr;
  event_script* events = nullptr;
  npc_script* npc = nullptr;
  text_script* text = nullptr;
  sword_script* sword = nullptr;
  gold_get_script* gold_get = nullptr;
  reward_ad_script* ads = nullptr;
};

struct battle_parts {
  monster_script* monster = nullptr;
  bg_repeat_script* backdrop = nullptr;
  damage_num_script* damage = nullptr;
};

battle_parts build_battle(game_state& gs, eng::scene& s, const battle_wiring& w);

// Puts the running play scene into a battle for screenshots and tools: "battle" starts one from the
// village as its button does, "boss" also clears the first four waves at once so that the boss comes,
// "fever" then strikes the boss until a fever runs with numbers in the air, "counter" goes on to the boss's
// counter chain, "party" fights the first waves beside the save's party until its summon comes and the
// pets' skills are cast. False when the scene has no battle or the name is unknown.
bool battle_open(game_state& gs, eng::scene& s, std::string_view name);

// A word under one of the battle buttons in the row at the top of the screen (white, outlined, over the
// world), as a child of the button.
eng::ui_text& battle_button_caption(eng::scene& s, std::string name, eng::scene_object& button, std::string_view text);

}  // namespace qm
