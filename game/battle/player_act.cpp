#include "game/battle/player_act.hpp"

#include "engine/render/skeleton_animation.hpp"
#include "engine/time/time.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/rewards/gold_get_script.hpp"

namespace qm {

// The party figures arrive with the battle; until then there is nothing to show.
void player_act::friend_show_chk() {}

void player_act::battle_out_pop_open() {
  if (game_manager::intro_chk != kIntroDone) return;
  if (!(battle_ui_script::hp_player_now > eng::decimal(0))) return;
  if (eng::time::time_scale() != 1.0f) return;
  const bool hurt = player_skelton_ani != nullptr && player_skelton_ani->current_animation(0) == "damage";
  if (game_manager::command_start || battle_ui_script::player_hp_percent <= 0.0f || hurt || adven_bool) {
    home_ui_script::pop_open_name = pop::home_back;
    if (home_back_pop_obj != nullptr) home_back_pop_obj->set_active(true);
    eng::time::set_time_scale(0.0f);
    if (home_pop_wait_obj != nullptr) home_pop_wait_obj->set_active(false);
  } else if (home_pop_wait_obj != nullptr) {
    home_pop_wait_obj->set_active(true);
  }
}

void player_act::battle_out_pop_close() {
  eng::time::set_time_scale(1.0f);
  if (home_back_pop_obj != nullptr) home_back_pop_obj->set_active(false);
  home_ui_script::pop_open_name.clear();
}

void player_act::auto_play_pop_close() {
  if (auto_play_pop_obj != nullptr) auto_play_pop_obj->set_active(false);
  eng::time::set_time_scale(1.0f);
  home_ui_script::pop_open_name.clear();
}

void player_act::auto_play_no_pop_close() {
  if (auto_play_no_pop_obj != nullptr) auto_play_no_pop_obj->set_active(false);
  eng::time::set_time_scale(1.0f);
  home_ui_script::pop_open_name.clear();
}

void player_act::new_battle_home_hide() {
  if (new_battle_home == nullptr) return;
  new_battle_home->set_active(gold_get_script::new_home_armor_bool || gold_get_script::new_home_summon_bool);
}

void player_act::party_alpha(float a) {
  if (player_skelton_ani != nullptr) player_skelton_ani->set_alpha(a);
  for (eng::skeleton_animation* f : friend_skelton_ani) {
    if (f != nullptr) f->set_alpha(a);
  }
}

void player_act::player_show() { party_alpha(1.0f); }
void player_act::player_hide() { party_alpha(0.0f); }

}  // namespace qm
