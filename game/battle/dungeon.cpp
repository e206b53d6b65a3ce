// The village's dungeon panel and the two runs it sells for keys: the exploration (the adventure run, whose
// course is adventure.cpp) and the infinite dungeon, whose endless wave 3 brings one normal monster after
// another. Here: the prices, the panel's covers, buttons and reward marks, both entries and the dungeon's
// run-in; the shared first two steps of both run-ins.
#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/numeric/float_math.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/actors/bg_repeat_script.hpp"
#include "game/actors/effect_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "game/state/economy.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

namespace {


// The exploration's rewards, shown as owned on the panel.
constexpr int k_reward_artifacts[3] = {27, 28, 29};

void show(eng::scene_object* o, bool on) {
  if (o != nullptr) o->set_active(on);
}

bool shown(const eng::scene_object* o) { return o != nullptr && o->active_self(); }

void set_x(eng::scene_object* o, float x) {
  if (o == nullptr) return;
  eng::vec3 p = o->local_position();
  p.x = x;
  o->set_local_position(p);
}

void enable(eng::ui_button* b, bool on) {
  if (b != nullptr) b->set_interactable(on);
}

}  // namespace

// ------------------------------------------------------------------ prices and the panel

player_act::dungeon_prices player_act::dungeon_price(int n) {
  // Single precision, rounded to the nearest key with ties to even (n = 10 prices the dungeon at 12).
  const float f = static_cast<float>(n);
  dungeon_prices p;
  p.exploration = static_cast<int>(eng::rhe(f * 0.2f + 15.0f));
  p.infinite = static_cast<int>(eng::rhe(f * 0.15f + 10.0f));
  return p;
}

void player_act::dungeon_no_cost_chk() {
  // Level and stage are at least 1 in any save the load accepts; the sum is formed wide, then clamped, so a
  // hand-made value cannot overflow it.
  const long long wide = static_cast<long long>(gs.game.player_level) + static_cast<long long>(gs.game.stage_num);
  const int n = static_cast<int>(std::clamp(wide, 0LL, 1000000000LL));
  const dungeon_prices p = dungeon_price(n);
  dungeon_key_cost_1 = p.exploration;
  dungeon_key_cost_2 = p.infinite;
  if (dungeon_key_text_1 != nullptr) dungeon_key_text_1->set_text(std::to_string(dungeon_key_cost_1));
  if (dungeon_key_text_2 != nullptr) dungeon_key_text_2->set_text(std::to_string(dungeon_key_cost_2));
  const bool short_1 = gs.game.key_total < dungeon_key_cost_1;
  const bool short_2 = gs.game.key_total < dungeon_key_cost_2;
  show(dungeon_no_cost_obj_1, short_1);
  show(dungeon_btn_1_obj, !short_1);
  show(dungeon_no_cost_obj_2, short_2);
  show(dungeon_btn_2_obj, !short_2);
  // A mark once shown stays: owning a reward is never undone here.
  for (std::size_t i = 0; i < 3; ++i) {
    if (gs.game.artifact_level[k_reward_artifacts[i]] > 0) show(adven_get_obj[i], true);
  }
}

// ------------------------------------------------------------------ entries

void player_act::dungeon_start_nomal() {
  if (shown(dungeon_no_cost_obj_2)) return;
  // The keys pay for a run that starts: from the village, with the hero at home and its menu open.
  if (gs.home_ui.home_ui_close || gs.player.battle_ready != 5) {
    eng::log::debug("dungeon: the hero is not in the village; no run, no keys paid");
    return;
  }
  if (!dungeon_enter(dungeon_key_cost_2, gs.player.dungeon_start_normal_bool)) return;
  start_coroutine(dungeon_start_corou(), &sequence_token_);
}

void player_act::dungeon_start_adven() {
  if (shown(dungeon_no_cost_obj_1)) return;
  if (gs.home_ui.home_ui_close || gs.player.battle_ready != 5) {
    eng::log::debug("dungeon: the hero is not in the village; no exploration, no keys paid");
    return;
  }
  jump_ready_chk_2 = true;
  if (!dungeon_enter(dungeon_key_cost_1, gs.player.adven_bool)) return;
  start_coroutine(adven_start_corou(), &sequence_token_);
}

// Both runs leave the village alike: the keys paid and counted, the run's flag up before the backdrop picks
// its set, the panel gone, the party and the combo made ready.
bool player_act::dungeon_enter(int cost, bool& run_flag) {
  // The button stood for keys that are no longer there: no run.
  if (!economy::spend_keys(gs, cost)) return false;
  if (gold_get != nullptr) gold_get->key_total_set();
  archive_script::count_up(gs.archive.dungeon_count);
  run_flag = true;
  if (backdrop != nullptr) backdrop->bg_set();
  show(dungeon_pop_obj, false);
  // The panel is gone: the back key must not close it again in the run.
  if (gs.home_ui.pop_open_name == pop::dungeon) gs.home_ui.pop_open_name.clear();
  friend_show_chk();
  if (combo_text_text != nullptr) combo_text_text->set_text("");
  gs.game.combo_count = 0;
  return true;
}

// ------------------------------------------------------------------ the run-ins' shared steps

void player_act::run_in_prepare() {
  enable(home_btn_Button, false);
  enable(auto_btn_Button, false);
  remember_sub_stage = gs.game.stage_sub_num;
  remember_sub_stage_bool = true;
  // The monster's bar comes with the run's first monster.
  hero_refill(monster_bar::keep);
  hero_scale_set(-hero_scale);
  if (monster != nullptr) monster->monster_reset();
  battle_off(dungeon_music_source);
  house_music_off();
  // The hero runs off to the left while the screen darkens.
  run_in_start(10);
}

void player_act::run_in_place() {
  hero_scale_set(hero_scale);
  start_line(true);
}

// ------------------------------------------------------------------ the infinite dungeon's run-in

eng::sequence player_act::dungeon_start_corou() {
  run_in_prepare();
  revival_ad_count_int = 6;
  party_run();
  co_await eng::wait(0.9f);

  if (effects != nullptr) effects->effect_show_first();
  run_in_place();
  if (texts != nullptr) texts->stage_num_set();
  co_await eng::wait(0.7f);

  if (monster != nullptr) monster->monster_dungeon_set_normal();
  if (hud != nullptr) hud->hp_monster_set();
  // The label shows the dungeon's own wave now that it is set.
  if (texts != nullptr) texts->stage_num_set();
  fight_ready();
  co_await eng::wait(0.5f);

  // The equipped summon made ready, unseen, as at a battle's start: it comes at its count.
  summon_first_set();
  gs.game.command_start = true;
  companions_attack_start();
  set_x(cloud_set_obj, 0.0f);
  enable(home_btn_Button, true);
  enable(auto_btn_Button, true);
}

}  // namespace qm
