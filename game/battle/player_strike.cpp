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
#include "game/content/sound_script.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "game/state/game_state.hpp"

namespace qm {

namespace {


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
// The effect numbers do not follow the animation numbers: attack_3 goes with sword_effect_4_show
// and attack_4 with sword_effect_3_show. Take both from the same row instead of working one out
// from the other.
constexpr swing k_swings[4] = {{"attack_1", &effect_script::sword_effect_1_show},
                               {"attack_2", &effect_script::sword_effect_2_show},
                               {"attack_3", &effect_script::sword_effect_4_show},
                               {"attack_4", &effect_script::sword_effect_3_show}};

void sound(game_state& gs, void (sound_script::*op)()) {
  if (gs.sound != nullptr) (gs.sound->*op)();
}

// Puts the five separate flags in an order that matches k_companions and friend_skelton_ani, so
// one index serves all three. There is no range check: i must stay below 5.
int owned_companion(game_state& gs, std::size_t i) {
  const int flags[5] = {gs.game.friend_1_get_bool, gs.game.friend_2_get_bool, gs.game.friend_3_get_bool, gs.game.friend_4_get_bool,
                        gs.game.friend_5_get_bool};
  return flags[i];
}

}  // namespace

void player_act::player_act_ani() {
  // A monster already defeated and waiting for the next one's refill takes no more strikes.
  if (gs.battle_ui.monster_defeated) return;
  // The heal comes only on a draw of 0 and restores 1 to 2 percent of the maximum: with 1000 max
  // hp and a draw of 1.5 the hero gains 15. It stands before the player_act_load_first return, so
  // that flag does not hold it back.
  if (gs.game.artifact_mammon == 1) {
    mammon_hp_get = eng::random().range_int(0, 30);
    if (mammon_hp_get == 0) {
      mammon_hp_get_plus = eng::random().range_float(1.0f, 2.0f);
      gs.player.heal_plus = gs.game.player_max_hp * eng::decimal(mammon_hp_get_plus * 0.01f);
      gs.battle_ui.hp_player_now += gs.player.heal_plus;
      if (hud != nullptr) hud->hp_player_set();
    }
  }
  if (player_act_load_first) return;
  if (home_pop_wait_obj != nullptr) home_pop_wait_obj->set_active(false);
  // Strikes made under auto play leave the fever and all the combo counters alone. The summon's
  // counter goes up by exactly one because summon_chk tests it for equality with the wanted count,
  // and a larger step could jump past it.
  if (!gs.game.auto_play) {
    if (gs.game.pet_1_level == 1) heal_combo_count += 1;
    if (gs.game.pet_2_level == 1) gs.player.magic_combo_count += 1;
    summon_combo_count += 1;
    if (hud != nullptr) hud->fever_plus();
    combo_text_ani();
    pet_combo_set();
  }
  sound(gs, &sound_script::sword_play);
  // The kill check that the damage runs shakes the strips for a tap.
  player_act_command_act_chk_bool = true;
  strike(&damage_num_script::damage_num_show);

  // act_ran holds the last swing played, 1 to 4, and goes back to 0 after the fourth. A stored 2
  // becomes 3 and picks row 2; a stored 3 becomes 4, picks row 3 and is reset. A value out of
  // range restarts at the first swing, which keeps the table index valid.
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
    if (gs.monster.boss_big_attack) player_skelton_ani->add_animation(0, "swing", true, 0.0f);
    player_skelton_ani->add_animation(0, "idle", true, 0.0f);
  }
}

// The damage routine is passed in as a member pointer, so the hero's swing and the summon's hit
// share this path and its null check. Without a damage component the caller gets a
// value-initialised result.
strike_result player_act::strike(strike_result (damage_num_script::*deal)()) {
  if (damage == nullptr) {
    eng::log::debug("player_act: no damage component wired, the strike lands nothing");
    return {};
  }
  return (damage->*deal)();
}

// Returns true only for the call that defeats the monster. A surviving monster, one already
// defeated, and a boss at 0 while the intro is unfinished all return false.
bool player_act::monster_kill_chk() {
  // A second check before the next monster's refill finds the defeated monster still at 0: it counts
  // nothing again (no second drop, experience or wave step).
  if (gs.battle_ui.monster_defeated) {
    player_act_command_act_chk_bool = false;
    gs.player.skill_attack_bool = false;
    return false;
  }
  bool killed = false;
  // Written as "not above zero" so that a monster at exactly 0 counts as dead, as does one pushed
  // below it by a large hit.
  if (!(gs.battle_ui.hp_monster_now > eng::decimal(0))) {
    roll_pet_speeds();
    // The boss stands at sub-stage 5 with monster number 0. Until intro_chk reaches kIntroDone
    // nothing is granted here and monster_defeated stays unset, so a later check can still count
    // the kill.
    if (gs.game.stage_sub_num == 5 && gs.monster.now_monster_num == 0) {
      if (gs.game.intro_chk == kIntroDone) {
        gs.battle_ui.monster_defeated = true;
        killed = true;
        if (monster != nullptr) monster->boss_die();
        start_coroutine(camera_shake_kill());
        if (gold_get != nullptr) gold_get->item_drop();
        if (hud != nullptr) hud->hp_boss_die();
        grant_exp();
        archive_script::count_boss_kill(gs);
        if (hud != nullptr) hud->player_exp_set();
        if (effects != nullptr) {
          effects->kill_effect_show();
          effects->kill_effect_show();
          effects->kill_effect_boss_show();
        }
        sound(gs, &sound_script::kill_play_boss_many_play);
        stage_clear();
        gs.game.command_start = false;
      }
    } else {
      // Set ahead of the rewards: from here on a further check returns at the top and
      // player_act_ani refuses new strikes.
      gs.battle_ui.monster_defeated = true;
      killed = true;
      // A kill by a skill skips the hero's run and the party's advance; the drop, the experience
      // and the kill count below still follow.
      if (!gs.player.skill_attack_bool) {
        if (player_act_command_act_chk_bool) {
          command_shake();
          player_act_command_act_chk_bool = false;
        }
        player_taget_x += gs.battle_ui.fever_bool ? 100.0f : 150.0f;
        if (player_skelton_ani != nullptr) {
          player_skelton_ani->set_animation(0, "run", false);
          player_skelton_ani->add_animation(0, "idle", true, 0.0f);
        }
        for (std::size_t i = 0; i < 5; ++i) {
          eng::skeleton_animation* f = friend_skelton_ani[i];
          // Only a companion standing idle is moved, so an attack or a run already on its track is
          // not cut short. The first four get a second run queued before idle, the fifth goes from
          // run straight to idle.
          if (owned_companion(gs, i) != 1 || f == nullptr || f->current_animation(0) != k_companions[i].idle) continue;
          f->set_animation(0, k_companions[i].run, true);
          if (i < 4) f->add_animation(0, k_companions[i].run, true, 0.5f);
          f->add_animation(0, k_companions[i].idle, true, 0.0f);
        }
        summon_walk_idle();
      }
      if (effects != nullptr) effects->kill_effect_show();
      sound(gs, &sound_script::kill_play);
      gs.battle_ui.monstart_attack_x_pos = battle_ui_script::attack_timer_empty;
      start_coroutine(camera_shake_kill());
      if (gold_get != nullptr) {
        if (gs.player.dungeon_start_normal_bool) {
          gold_get->dungeon_drop();
        } else {
          gold_get->item_drop();
        }
      }
      // The experience is worked out from gs.monster.monster_hp, so it is granted while that still
      // belongs to the defeated monster, ahead of monster_set.
      grant_exp();
      archive_script::count_kill(gs);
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
    if (!gs.player.skill_attack_bool) {
      // A hit that does not kill moves the hero's target by 20, against 100 or 150 for a kill, and
      // the idle companions step back instead of running.
      player_taget_x += 20.0f;
      for (std::size_t i = 0; i < 5; ++i) {
        eng::skeleton_animation* f = friend_skelton_ani[i];
        if (owned_companion(gs, i) != 1 || f == nullptr || f->current_animation(0) != k_companions[i].idle) continue;
        f->set_animation(0, k_companions[i].back, true);
        f->add_animation(0, k_companions[i].idle, true, 0.0f);
      }
      summon_walk_idle();
    }
  }
  // The skill mark covers one check only. Left set, it would make the next ordinary hit skip the
  // hero's and the party's movement.
  gs.player.skill_attack_bool = false;
  return killed;
}

// The bonus percentage is applied first, then the artifact's doubling: a base of 200 with a bonus
// of 50 gives 300, and 600 with the artifact. exp_plus keeps the final amount, the same one that
// is added to the total.
void player_act::grant_exp() {
  exp_plus_set();
  gs.player.exp_plus = gs.player.exp_plus + gs.player.exp_plus * eng::decimal(static_cast<float>(gs.game.exp_bonus) * 0.01f);
  if (gs.game.artifact_shop[4] == 1) gs.player.exp_plus = gs.player.exp_plus * eng::decimal(2);
  gs.game.player_now_exp = gs.game.player_now_exp + gs.player.exp_plus;
}

void player_act::exp_plus_set() {
  // Stage numbers below 1 are counted as stage 1.
  const std::int64_t s = gs.game.stage_num < 1 ? 1 : gs.game.stage_num;
  gs.player.exp_plus = monsters::exp_of(gs.monster.monster_hp, s);
}

}  // namespace qm
