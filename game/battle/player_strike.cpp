// One hero strike, the kill check that every damage to the current monster runs, and the experience a
// monster is worth.
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "game/actors/effect_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/damage_num_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/monster_tables.hpp"
#include "game/battle/player_act.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/sound_script.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/rewards/gold_get_script.hpp"

namespace qm {

namespace {

using gm = game_manager;

// Per companion: idle, run and step-back animations.
struct companion_anims {
  const char* idle;
  const char* run;
  const char* back;
};
constexpr companion_anims k_companions[5] = {{"m_idle", "m_run", "m_b_walk"},
                                             {"g_idle", "g_run", "g_b_walk"},
                                             {"duncan_idle", "duncan_run", "duncan_b_walk"},
                                             {"aron_idle", "aron_run", "aron_b_walk"},
                                             {"orc_idle", "orc_run", "orc_b_walk"}};

// The four swings in turn, with their slash effects.
struct swing {
  const char* animation;
  void (effect_script::*slash)();
};
constexpr swing k_swings[4] = {{"attack_1", &effect_script::sword_effect_1_show},
                               {"attack_2", &effect_script::sword_effect_2_show},
                               {"attack_3", &effect_script::sword_effect_4_show},
                               {"attack_4", &effect_script::sword_effect_3_show}};

void sound(void (sound_script::*op)()) {
  if (sound_script::sound_singleton != nullptr) (sound_script::sound_singleton->*op)();
}

int owned_companion(std::size_t i) {
  const int flags[5] = {gm::friend_1_get_bool, gm::friend_2_get_bool, gm::friend_3_get_bool, gm::friend_4_get_bool,
                        gm::friend_5_get_bool};
  return flags[i];
}

}  // namespace

void player_act::player_act_ani() {
  // A monster already defeated and waiting for the next one's refill takes no more strikes.
  if (battle_ui_script::monster_defeated) return;
  if (gm::artifact_mammon == 1) {
    mammon_hp_get = eng::random().range_int(0, 30);
    if (mammon_hp_get == 0) {
      mammon_hp_get_plus = eng::random().range_float(1.0f, 2.0f);
      heal_plus = gm::player_max_hp * eng::decimal(mammon_hp_get_plus * 0.01f);
      battle_ui_script::hp_player_now += heal_plus;
      if (hud != nullptr) hud->hp_player_set();
    }
  }
  if (player_act_load_first) return;
  if (home_pop_wait_obj != nullptr) home_pop_wait_obj->set_active(false);
  if (!gm::auto_play) {
    if (gm::pet_1_level == 1) heal_combo_count += 1;
    if (gm::pet_2_level == 1) magic_combo_count += 1;
    summon_combo_count += 1;
    if (hud != nullptr) hud->fever_plus();
    combo_text_ani();
    pet_combo_set();
  }
  sound(&sound_script::sword_play);
  // The kill check that the damage runs shakes the strips for a tap.
  player_act_command_act_chk_bool = true;
  strike(&damage_num_script::damage_num_show);

  act_ran += 1;
  if (act_ran < 1 || act_ran > 4) act_ran = 1;
  const swing& sw = k_swings[act_ran - 1];
  if (act_ran == 4) act_ran = 0;
  if (player_skelton_ani != nullptr) {
    player_skelton_ani->skeleton().clear_tracks();
    player_skelton_ani->set_animation(0, sw.animation, false);
  }
  if (effects != nullptr) {
    (effects->*sw.slash)();
    effects->FX_hit();
  }
  if (player_skelton_ani != nullptr) {
    if (monster_script::boss_big_attack) player_skelton_ani->add_animation(0, "swing", true, 0.0f);
    player_skelton_ani->add_animation(0, "idle", true, 0.0f);
  }
}

strike_result player_act::strike(strike_result (damage_num_script::*deal)()) {
  if (damage == nullptr) {
    eng::log::debug("player_act: no damage component wired, the strike lands nothing");
    return {};
  }
  return (damage->*deal)();
}

bool player_act::monster_kill_chk() {
  // A second check before the next monster's refill finds the defeated monster still at 0: it counts
  // nothing again (no second drop, experience or wave step).
  if (battle_ui_script::monster_defeated) {
    player_act_command_act_chk_bool = false;
    skill_attack_bool = false;
    return false;
  }
  bool killed = false;
  if (!(battle_ui_script::hp_monster_now > eng::decimal(0))) {
    roll_pet_speeds();
    if (gm::stage_sub_num == 5 && monster_script::now_monster_num == 0) {
      if (gm::intro_chk == kIntroDone) {
        battle_ui_script::monster_defeated = true;
        killed = true;
        if (monster != nullptr) monster->boss_die();
        start_coroutine(camera_shake_kill());
        if (gold_get != nullptr) gold_get->item_drop();
        if (hud != nullptr) hud->hp_boss_die();
        grant_exp();
        archive_script::count_boss_kill();
        if (hud != nullptr) hud->player_exp_set();
        if (effects != nullptr) {
          effects->kill_effect_show();
          effects->kill_effect_show();
          effects->kill_effect_boss_show();
        }
        sound(&sound_script::kill_play_boss_many_play);
        stage_clear();
        gm::command_start = false;
      }
    } else {
      battle_ui_script::monster_defeated = true;
      killed = true;
      if (!skill_attack_bool) {
        if (player_act_command_act_chk_bool) {
          command_shake();
          player_act_command_act_chk_bool = false;
        }
        player_taget_x += battle_ui_script::fever_bool ? 100.0f : 150.0f;
        if (player_skelton_ani != nullptr) {
          player_skelton_ani->set_animation(0, "run", false);
          player_skelton_ani->add_animation(0, "idle", true, 0.0f);
        }
        for (std::size_t i = 0; i < 5; ++i) {
          eng::skeleton_animation* f = friend_skelton_ani[i];
          if (owned_companion(i) != 1 || f == nullptr || f->current_animation(0) != k_companions[i].idle) continue;
          f->set_animation(0, k_companions[i].run, true);
          if (i < 4) f->add_animation(0, k_companions[i].run, true, 0.5f);
          f->add_animation(0, k_companions[i].idle, true, 0.0f);
        }
        summon_walk_idle();
      }
      if (effects != nullptr) effects->kill_effect_show();
      sound(&sound_script::kill_play);
      battle_ui_script::monstart_attack_x_pos = battle_ui_script::attack_timer_empty;
      start_coroutine(camera_shake_kill());
      if (gold_get != nullptr) {
        if (dungeon_start_normal_bool) {
          gold_get->dungeon_drop();
        } else {
          gold_get->item_drop();
        }
      }
      grant_exp();
      archive_script::count_kill();
      if (hud != nullptr) {
        hud->player_exp_set();
        hud->hp_monster_set();
      }
      if (monster != nullptr) monster->monster_set();
    }
  } else {
    if (player_act_command_act_chk_bool) {
      command_shake_2();
      player_act_command_act_chk_bool = false;
    }
    if (monster != nullptr) monster->monster_damage();
    if (!skill_attack_bool) {
      player_taget_x += 20.0f;
      for (std::size_t i = 0; i < 5; ++i) {
        eng::skeleton_animation* f = friend_skelton_ani[i];
        if (owned_companion(i) != 1 || f == nullptr || f->current_animation(0) != k_companions[i].idle) continue;
        f->set_animation(0, k_companions[i].back, true);
        f->add_animation(0, k_companions[i].idle, true, 0.0f);
      }
      summon_walk_idle();
    }
  }
  skill_attack_bool = false;
  return killed;
}

void player_act::grant_exp() {
  exp_plus_set();
  exp_plus = exp_plus + exp_plus * eng::decimal(static_cast<float>(gm::exp_bonus) * 0.01f);
  if (gm::artifact_shop[4] == 1) exp_plus = exp_plus * eng::decimal(2);
  gm::player_now_exp = gm::player_now_exp + exp_plus;
}

void player_act::exp_plus_set() {
  const std::int64_t s = gm::stage_num < 1 ? 1 : gm::stage_num;
  exp_plus = monsters::exp_of(monster_script::monster_hp, s);
}

}  // namespace qm
