/*
 * Calls the reset_statics of the game's classes one after another, in a single pass without
 * conditions, arguments or results. The function keeps no state of its own and the list is written
 * out by hand, so a class takes part by having its header included above and its line in the
 * function. A class left out would carry its values over from one run of the game into the next
 * within the same process, and a test could then see what an earlier test left behind.
 */
#include "game/core/reset_statics.hpp"

#include "game/actors/bg_repeat_script.hpp"
#include "game/actors/effect_script.hpp"
#include "game/actors/npc_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/command_script.hpp"
#include "game/battle/damage_num_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/core/options.hpp"
#include "game/core/reward_ad_script.hpp"
#include "game/core/sound_script.hpp"
#include "game/core/store_notice.hpp"
#include "game/equipment/armor_script.hpp"
#include "game/equipment/blacksmith_script.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/rewards/dark_shop_script.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "game/rewards/shop_script.hpp"
#include "game/rewards/summon_script.hpp"
#include "game/rewards/treasure_script.hpp"
#include "game/story/event_script.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

// Every class with class-level fields has its line here.
void reset_all_statics() {
  // These are static calls, so they need no instance and also work while no object of the class
  // exists.
  game_manager::reset_statics();
  sound_script::reset_statics();
  reward_ad_script::reset_statics();
  player_act::reset_statics();
  monster_script::reset_statics();
  battle_ui_script::reset_statics();
  home_ui_script::reset_statics();
  option_script::reset_statics();
  sword_script::reset_statics();
  armor_script::reset_statics();
  blacksmith_script::reset_statics();
  summon_script::reset_statics();
  treasure_script::reset_statics();
  shop_script::reset_statics();
  archive_script::reset_statics();
  dark_shop_script::reset_statics();
  gold_get_script::reset_statics();
  text_script::reset_statics();
  store_notice_script::reset_statics();
  command_script::reset_statics();
  damage_num_script::reset_statics();
  bg_repeat_script::reset_statics();
  effect_script::reset_statics();
  npc_script::reset_statics();
  event_script::reset_statics();
}

}  // namespace qm
