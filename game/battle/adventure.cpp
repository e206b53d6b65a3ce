// The adventure run: the hero runs right by himself over a course of traps and jumps at every tap; a trap
// fails the run (once restarted on a new course with shop artifact 1), the goal ends it with a chest. Here:
// the run-in, the jump and its re-arm, the hero's contacts, the failure, the restart and the win. The
// course and its overlay are adven_script; the hero's run to the right and the camera are the movement
// layer's (player_act.cpp), his height is his physics body's.
#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/ui/button.hpp"
#include "game/actors/bg_repeat_script.hpp"
#include "game/actors/effect_script.hpp"
#include "game/actors/npc_script.hpp"
#include "game/battle/adven_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/sound_script.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "game/state/game_state.hpp"

namespace qm {

namespace {


// What the hero's collider meets on the course.
constexpr std::string_view k_trap = "trap";
constexpr std::string_view k_goal = "adven_win";

// The jump's push, in world units per second; the next jump needs ground and this long.
constexpr eng::vec2 k_jump_velocity{70.0f, 2300.0f};
constexpr float k_rearm = 0.3f;

void show(eng::scene_object* o, bool on) {
  if (o != nullptr) o->set_active(on);
}

void enable(eng::ui_button* b, bool on) {
  if (b != nullptr) b->set_interactable(on);
}

void set_x(eng::scene_object* o, float x) {
  if (o == nullptr) return;
  eng::vec3 p = o->local_position();
  p.x = x;
  o->set_local_position(p);
}

void sound(game_state& gs, void (sound_script::*op)()) {
  if (gs.sound != nullptr) (gs.sound->*op)();
}

}  // namespace

// ------------------------------------------------------------------ run-in

eng::sequence player_act::adven_start_corou() {
  run_in_prepare();
  adven_revival = gs.game.artifact_shop[1] == 1;
  party_idle();
  co_await eng::wait(0.9f);

  run_in_place();
  // The hero runs alone: the party and the pets wait in the village.
  for (eng::skeleton_animation* f : friend_skelton_ani) {
    if (f != nullptr) f->object().set_active(false);
  }
  for (eng::skeleton_animation* p : pet_skelton_ani) {
    if (p != nullptr) p->object().set_active(false);
  }
  if (adven != nullptr) adven->adven_start();
  co_await eng::wait(0.7f);

  adven_body_on();
  co_await eng::wait(0.5f);

  set_x(cloud_set_obj, 0.0f);
  enable(home_btn_Button, true);
  enable(auto_btn_Button, true);
}

void player_act::adven_body_on() {
  set_cover_alpha(0.0f);
  if (player_body != nullptr) player_body->set_type(eng::body_type::dynamic);
  if (player_collider != nullptr) player_collider->set_trigger(false);
  gs.player.battle_ready = 100;
  hero_run();
  gs.player.player_go_right_bool = true;
}

// ------------------------------------------------------------------ the jump

void player_act::player_jump() {
  // Only on the course itself: a tap while the hero still runs in would spend the ground contact on a body
  // that cannot move yet, and no new contact would come while he stands on the ground.
  if (gs.player.battle_ready != 100) return;
  if (!gs.player.jump_ready || !jump_ready_chk_2) return;
  gs.player.jump_ready = false;
  start_coroutine(jump_ready_chk_2_corou(), &jump_token_);
  if (player_skelton_ani != nullptr) {
    player_skelton_ani->set_animation(0, "jump", false);
    player_skelton_ani->add_animation(0, "run", true, 0.0f);
  }
  if (player_body != nullptr) player_body->set_velocity(k_jump_velocity);
  sound(gs, &sound_script::score_up_play);
}

eng::sequence player_act::jump_ready_chk_2_corou() {
  // A ground contact right after take-off must not allow a second jump.
  jump_ready_chk_2 = false;
  co_await eng::wait(k_rearm);
  jump_ready_chk_2 = true;
}

// ------------------------------------------------------------------ contacts

void player_act::player_contact(const std::string& other) {
  if (!gs.player.adven_bool) return;
  if (other == k_trap) {
    eng::log::debug("!!!!!!!!! TRAP");
    gs.player.adven_bool = false;
    if (player_skelton_ani != nullptr) player_skelton_ani->set_animation(0, "die", false);
    start_coroutine(adven_failed(), &sequence_token_);
  } else if (other == k_goal) {
    start_coroutine(adven_win_corou(), &sequence_token_);
  }
}

// ------------------------------------------------------------------ failure and the restart

eng::sequence player_act::adven_failed() {
  gs.battle_ui.hp_player_now = eng::decimal(0);
  gs.battle_ui.player_hp_percent = 0.0f;
  if (effects != nullptr) effects->player_damage_FX_show();
  sound(gs, &sound_script::player_hit_play);
  co_await eng::wait(1.0f);
  if (adven_revival) {
    adven_revival = false;
    start_coroutine(adven_re_start(), &sequence_token_);
  } else {
    battle_out();
  }
}

eng::sequence player_act::adven_re_start() {
  revival_light_start();
  gs.game.battle_start = false;
  gs.game.command_start = false;
  place_hero(hero_x(), object().local_position().y, -9.0f);
  cover_to_hero();
  place_hero(hero_x(), object().local_position().y, -1.0f);
  gs.player.battle_ready = 4;
  co_await eng::wait(0.9f);

  gs.player.adven_bool = true;
  hero_run();
  gs.battle_ui.hp_player_now = gs.game.player_max_hp;
  if (hud != nullptr) hud->hp_player_set();
  if (monster != nullptr) monster->monster_face_empty();
  player_taget_x = -100.0f;
  hero_scale_set(hero_scale);
  show(home_obj, false);
  set_x(camera_obj, 0.0f);
  set_x(bg_black_bg_obj, 0.0f);
  if (backdrop != nullptr) backdrop->bg_reset_position();
  place_hero(-400.0f, object().local_position().y, hero_depth);
  gs.player.battle_ready = 3;
  gs.game.battle_start = true;
  if (npc != nullptr) npc->npc_all_hide();
  if (adven != nullptr) adven->adven_start();
  co_await eng::wait(0.7f);

  adven_body_on();
  co_await eng::wait(0.5f);
}

// ------------------------------------------------------------------ the goal

eng::sequence player_act::adven_win_corou() {
  enable(home_btn_Button, false);
  enable(auto_btn_Button, false);
  gs.player.adven_bool = false;
  if (player_body != nullptr) player_body->set_type(eng::body_type::static_body);
  if (player_collider != nullptr) player_collider->set_trigger(true);
  gs.player.player_go_right_bool = false;
  if (player_skelton_ani != nullptr) {
    player_skelton_ani->set_animation(0, "swing", false);
    player_skelton_ani->add_animation(0, "idle", true, 0.0f);
  }
  if (gold_get != nullptr) gold_get->adven_drop();
  place_hero(hero_x(), -6.0f, -9.0f);
  co_await eng::wait(adven_win_wait);
  if (gs.gold_get.adven_item_get_bool) co_await eng::wait(adven_win_artifact_wait);
  battle_out();
  gs.home_ui.ui_select_pos_x = 0;
  enable(home_btn_Button, true);
  enable(auto_btn_Button, true);
}

}  // namespace qm
