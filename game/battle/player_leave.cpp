// Leaving a battle for the village, the leave request that waits for a calm moment, and the automatic
// restart of a stage at wave 4 after a death in auto play.
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/actors/bg_repeat_script.hpp"
#include "game/actors/npc_script.hpp"
#include "game/battle/adven_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/damage_num_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

namespace {


// The index ties both tables to friend_skelton_ani: entry i names the idle and the run of friend
// i, so the orders must match.
constexpr const char* k_friend_idle[5] = {"m_idle", "g_idle", "duncan_idle", "aron_idle", "orc_idle"};
constexpr const char* k_friend_run[5] = {"m_run", "g_run", "duncan_run", "aron_run", "orc_run"};

void show(eng::scene_object* o, bool on) {
  if (o != nullptr) o->set_active(on);
}

// Only x changes; y and the depth are kept.
void set_x(eng::scene_object* o, float x) {
  if (o == nullptr) return;
  eng::vec3 p = o->local_position();
  p.x = x;
  o->set_local_position(p);
}

}  // namespace

// ------------------------------------------------------------------ the leave request

void player_act::battle_out_pop_open() {
  if (gs.game.intro_chk != kIntroDone) return;
  if (!hero_alive()) return;
  // A scale other than 1 means that time is already stopped by this popup or slowed by the death.
  if (eng::time::time_scale() != 1.0f) return;
  // The popup opens at once while commands are open, the hero is down, the hit pose plays or
  // adven_bool is set. Otherwise only the waiting sign appears, and chk_home_pop takes the request
  // up after the next hit.
  if (gs.game.command_start || gs.battle_ui.player_hp_percent <= 0.0f || hero_animation() == "damage" ||
      gs.player.adven_bool) {
    gs.home_ui.pop_open_name = pop::home_back;
    show(home_back_pop_obj, true);
    // Time stands still while the popup is open; battle_out_pop_close and battle_out both start it
    // again.
    eng::time::set_time_scale(0.0f);
    show(home_pop_wait_obj, false);
  } else {
    show(home_pop_wait_obj, true);
  }
}

void player_act::battle_out_pop_close() {
  eng::time::set_time_scale(1.0f);
  show(home_back_pop_obj, false);
  gs.home_ui.pop_open_name.clear();
}

eng::sequence player_act::chk_home_pop() {
  // The delay leaves the hit pose time to show before the request is honoured.
  co_await eng::wait(0.7f);
  honour_leave_request();
}

// ------------------------------------------------------------------ leave

void player_act::battle_out() {
  // While a rewarded ad is pending, a living hero whose commands are closed cannot leave.
  if (!gs.game.command_start && gs.battle_ui.player_hp_percent > 0.0f && gs.player.reward_ad_wait) return;
  // The popup may have stopped time, and the death cancelled below can no longer undo its own slow
  // motion.
  eng::time::set_time_scale(1.0f);
  show(home_back_pop_obj, false);
  show(continue_pop_obj, false);
  gs.game.auto_play = false;
  // Auto play held for a resume stays behind too: it must not come back by itself in a later battle.
  gs.monster.auto_play_true_chk = false;
  show(auto_play_bottom_obj, false);
  // The death, the continue and auto play of this battle end with it.
  death_token_.cancel();
  continue_token_.cancel();
  auto_token_.cancel();
  auto_delay_token_.cancel();
  auto_guard_token_.cancel();
  auto_play_overlab_bool = false;
  jump_token_.cancel();
  // The restart uses the same token, so leaving and restarting share one slot.
  start_coroutine(battle_out_corou(), &sequence_token_);
  gs.home_ui.ui_select_pos_x = 0;
}

eng::sequence player_act::battle_out_corou() {
  // Both buttons stay locked until the village is ready; the last lines release them.
  if (home_btn_Button != nullptr) home_btn_Button->set_interactable(false);
  if (auto_btn_Button != nullptr) auto_btn_Button->set_interactable(false);
  gs.player.adven_bool = false;
  // A static body and a trigger collider keep physics from interfering while the hero is placed by
  // hand.
  if (player_body != nullptr) player_body->set_type(eng::body_type::static_body);
  if (player_collider != nullptr) player_collider->set_trigger(true);
  gs.player.player_go_right_bool = false;
  if (adven != nullptr) adven->adven_end();
  show(new_battle_home, false);
  if (backdrop != nullptr) backdrop->bg_dark();
  party_attacks_reset();
  // Leaving costs the summon 100 health before it is hidden.
  summon_hp -= 100;
  summon_hide();
  gs.monster.now_monster_num = 0;
  gs.game.battle_start = false;
  gs.game.command_start = false;
  // Before the intro is done the music is left as it is.
  if (gs.game.intro_chk == kIntroDone) {
    house_music_source.set_volume(1.0f);
    house_music_source.set_enabled(true);
    battle_music_off();
  }
  eng::vec3 p = object().local_position();
  p.z = -9.0f;
  object().set_local_position(p);
  cover_to_hero();
  gs.player.battle_ready = 4;
  // A living hero turns round and runs off with the party; a fallen one stays where he lies and
  // just changes depth.
  if (gs.battle_ui.player_hp_percent > 0.0f) {
    party_run();
    hero_scale_set(-hero_scale);
  } else {
    p.z = -1.0f;
    object().set_local_position(p);
  }
  // The battle is wound up before this pause, and the village is built after it.
  co_await eng::wait(0.9f);

  if (npc != nullptr) npc->npc_set_void();
  gs.home_ui.home_ui_close = false;
  player_taget_x = -100.0f;
  show(home_obj, true);
  set_x(camera_obj, 0.0f);
  if (camera_obj != nullptr) {
    eng::vec3 c = camera_obj->local_position();
    camera_obj->set_local_position(c.x, 0.0f, c.z);  // the village's view
  }
  set_x(bg_black_bg_obj, 0.0f);
  if (backdrop != nullptr) backdrop->bg_reset_position();
  // The hero enters from the right at 700, mirrored once the intro is done, and the pets follow
  // 500 behind, at 1200.
  place_hero(700.0f, -6.0f, -8.8f);
  hero_scale_set(gs.game.intro_chk == kIntroDone ? -hero_scale : hero_scale);
  if (player_skelton_ani != nullptr) {
    player_skelton_ani->set_animation(0, "run", true);
    player_skelton_ani->add_animation(0, "idle", true, 1.0f);
  }
  for (eng::skeleton_animation* pet : pet_skelton_ani) {
    if (pet != nullptr) set_x(&pet->object(), hero_x() + 500.0f);
  }
  // A remembered sub-stage is used once: the flag drops and the number is restored. The hero then
  // comes from the left instead, at -700 with the pets at -1200, overriding the placement above.
  if (remember_sub_stage_bool) {
    remember_sub_stage_bool = false;
    gs.game.stage_sub_num = remember_sub_stage;
    place_hero(-700.0f, object().local_position().y, -8.8f);
    hero_scale_set(hero_scale);
    for (eng::skeleton_animation* pet : pet_skelton_ani) {
      if (pet != nullptr) set_x(&pet->object(), hero_x() - 500.0f);
    }
  }
  // Empty friend slots are skipped; the others run in and then fall back to their idle.
  for (std::size_t i = 0; i < 5; ++i) {
    eng::skeleton_animation* f = friend_skelton_ani[i];
    if (f == nullptr) continue;
    f->set_animation(0, k_friend_run[i], true);
    f->add_animation(0, k_friend_idle[i], true, 1.0f);
  }
  gs.player.battle_ready = 5;
  gs.home_ui.pop_open_name.clear();
  if (monster != nullptr) monster->monster_reset();
  run_step(hub.home_set);
  // The stage number is written after a remembered sub-stage has been restored above.
  if (texts != nullptr) texts->stage_num_set();
  if (monster != nullptr) monster->monster_face_empty();
  if (main_camera != nullptr) main_camera->set_orthographic_size(900.0f);
  friend_show_chk();
  if (adven != nullptr) adven->adven_trap_hide();
  if (home_btn_Button != nullptr) home_btn_Button->set_interactable(true);
  if (auto_btn_Button != nullptr) auto_btn_Button->set_interactable(true);
}

// ------------------------------------------------------------------ automatic restart

void player_act::battle_restart() { start_coroutine(battle_restart_corou(), &sequence_token_); }

// This is a plain function that hands over the sequence of battle_opening, so it has no co_await
// of its own.
eng::sequence player_act::battle_restart_corou() { return battle_opening(opening::restart); }

// The restart after a death in auto play, up to the dark screen: wave 4 again with the boss fall-back set,
// the boss theme fading, the party's attacks ended, the fallen hero in front of the cover.
void player_act::restart_set_off() {
  show(auto_play_text_1, false);
  show(auto_play_text_2, true);
  show(auto_play_boss_icon, true);
  if (combo_text_text != nullptr) combo_text_text->set_text("Auto Play");
  gs.game.stage_sub_num = 4;
  // The flag must be set before boss_music_off, which picks its shorter wait from it. It also
  // makes player_die_slow offer the continue popup at the next death, rather than restart again.
  gs.game.auto_play_boss_die = true;
  boss_music_off();
  if (backdrop != nullptr) backdrop->bg_dark();
  party_attacks_reset();
  gs.game.battle_start = false;
  gs.game.command_start = false;
  cover_to_hero();
  // The position is read after cover_to_hero, and only the depth changes.
  eng::vec3 p = object().local_position();
  p.z = -1.0f;
  object().set_local_position(p);
  gs.player.battle_ready = 4;
}

}  // namespace qm
