// The revival: its gem reward and the timed sequence that starts the hero again at stage 1.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/context.hpp"
#include "engine/numeric/float_math.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/player_act.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_detail.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/state/economy.hpp"

namespace qm {

using namespace home_detail;

// The gems come from three shares, for owned weapons, level and stage, plus a percentage on their
// sum. With weapons 1 to 3 owned, level 50, stage 10 and a 20 percent bonus, the shares are 1 + 1
// + 2 = 4, 60 and 45, together 109; the bonus is 21.8, cut to 21, and the total 130.
revival_reward compute_revival_reward(const int* weapon_levels, int player_level, int stage_num, int gem_bonus_percent) {
  revival_reward r;
  // Weapon 0 is left out; the others count by being owned, whatever their level above 0.
  for (int n = 1; n < kSwordCount; ++n) {
    if (weapon_levels[n] >= 1) r.weapons += (n + 1) / 2;
  }
  r.level = eng::rhe_i64(static_cast<float>(player_level) * 1.2f);
  r.stage = eng::rhe_i64(static_cast<float>(stage_num) * 4.5f);
  const std::int64_t t = r.weapons + r.level + r.stage;
  const float b = static_cast<float>(gem_bonus_percent) * 0.01f * static_cast<float>(t);
  r.bonus = eng::trunc_i64(b);
  // The shares reach about 2^34 at most; the bonus, held to half the 64-bit range, cannot carry the sum out.
  const std::int64_t total = t + std::clamp(r.bonus, INT64_MIN / 2, INT64_MAX / 2);
  // A negative bonus could pull the sum below zero, so the total is held between 0 and the largest
  // int.
  r.total = total > INT32_MAX ? INT32_MAX : (total < 0 ? 0 : static_cast<int>(total));
  return r;
}

// Fills the three reward texts and keeps the total in revival_gem_count. revival_corou pays that
// number later without working it out again, so this has to run while level, stage and weapons are
// still those of the ending run.
void home_ui_script::revival_gem_count_void() {
  const revival_reward r = compute_revival_reward(gs.game.sword_level, gs.game.player_level,
                                                  gs.game.stage_num, gs.game.revival_gem_bonus);
  revival_gem = static_cast<int>(r.weapons);
  if (revival_reward_gem_1 != nullptr) revival_reward_gem_1->set_text(std::to_string(r.weapons));
  if (revival_reward_gem_2 != nullptr) revival_reward_gem_2->set_text(std::to_string(r.level));
  if (revival_reward_gem_3 != nullptr) revival_reward_gem_3->set_text(std::to_string(r.stage));
  revival_gem_count = r.total;
}

void home_ui_script::revival_click() {
  // Only from the village, with nothing else going on: never during a battle, a story scene or a
  // revival already under way.
  if (!in_village() || gs.home_ui.home_ui_close || gs.game.battle_start || revival_running()) return;
  if (!revival_open(gs) || shown(event_pop_obj)) return;
  start_coroutine(revival_corou(), &revival_token_);
}

// The waits add up to 4 seconds. The hero is made invisible before the first value changes and is
// shown again after the last one, so the reset is not seen on him.
eng::sequence home_ui_script::revival_corou() {
  auto flash_and_light = [this] {
    if (bg_white_on_void) bg_white_on_void();
    if (player_act_ref != nullptr) player_act_ref->revival_light_start();
    if (bg_white_on_void) bg_white_on_void();
  };

  pop_close();
  flash_and_light();
  co_await eng::wait(0.5f);

  if (player_skelton_ani != nullptr) player_skelton_ani->set_alpha(0.0f);
  co_await eng::wait(1.0f);

  if (all_black_bg_hide_revival_void) all_black_bg_hide_revival_void();
  gs.game.sword_now_num = 0;
  gs.game.stage_num = 1;
  gs.game.stage_sub_num = 1;
  gs.game.player_level = 1;
  gs.game.player_now_exp = eng::decimal(1);
  economy::revival_reset(gs);
  gs.game.stat_total = 0;
  gs.game.stat_hp = 0;
  gs.game.stat_atk = 0;
  gs.game.stat_cri = 0;
  gs.game.stat_lucky = 0;
  gs.game.revival_count += 1;
  // Paid from the stored number, because a count made here would already see level 1 and stage 1.
  economy::earn_gems(gs, revival_gem_count);
  eng::kv_store* store = eng::context().store;
  if (store != nullptr) store->set_int("REVIVAL_COUNT", gs.game.revival_count);
  co_await eng::wait(1.0f);

  gs.game.sword_level[0] = 1;
  gs.game.sword_level[1] = 1;
  // A weapon above level 1 falls back to 1, while 0 stays 0 and 1 stays 1: levels 0, 1, 7 become
  // 0, 1, 1. Owned weapons thus keep counting towards the next revival's reward.
  for (int n = 2; n < kSwordCount; ++n) {
    if (gs.game.sword_level[n] >= 2) gs.game.sword_level[n] = 1;
  }
  if (game_manager_ref != nullptr) game_manager_ref->player_state_set();
  if (npc_people_hide) npc_people_hide();
  if (game_manager_ref != nullptr) game_manager_ref->game_save();
  if (store != nullptr) {
    auto batch = store->batch();
    store->set_int("SWORD_NOW_NUM", gs.game.sword_now_num);
    for (int n = 0; n < kSwordCount; ++n) {
      store->set_int("SWORD_" + std::to_string(n) + "_LEVEL", gs.game.sword_level[n]);
    }
  }
  const auto dark = static_cast<std::size_t>(building::dark);
  set_look(btn_image[dark], btn_sprite_script[dark], 1);
  show(dark_shop_cat, false);
  gs.home_ui.dark_shop_open_bool = false;
  co_await eng::wait(1.0f);

  flash_and_light();
  co_await eng::wait(0.5f);

  if (player_skelton_ani != nullptr) {
    player_skelton_ani->set_alpha(1.0f);
    // Cheer plays without looping on track 0, with swing and idle queued behind it.
    player_skelton_ani->set_animation(0, "cheer", false);
    player_skelton_ani->add_animation(0, "swing", true, 0.0f);
    player_skelton_ani->add_animation(0, "idle", true, 0.0f);
  }
}

}  // namespace qm
