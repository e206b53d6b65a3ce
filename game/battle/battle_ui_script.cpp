/*
 * Turns the shared battle numbers in gs into the HUD and runs the timer that makes the monster
 * strike. Hits and experience change the numbers at once; update() then moves the fever gauge,
 * while fixed_update() eases the other bars, advances the timer and calls monster_attack() when it
 * is full. fever_plus() fills the gauge and starts a fever, and update() drains it and ends the
 * fever. The attack warning runs beside this as two coroutines that start each other in turn.
 */
#include "game/battle/battle_ui_script.hpp"

#include <algorithm>

#include "engine/physics/physics.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/actors/effect_script.hpp"
#include "game/battle/command_script.hpp"
#include "game/battle/damage_num_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/sound_script.hpp"
#include "game/content/ui_ops.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/state/game_state.hpp"
#include "game/state/number_display.hpp"

namespace qm {

namespace {


float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

using ui_ops::set_text;

// Hands out the one shared string in gs, which the next call overwrites, so callers copy the
// result before converting a second amount.
const std::string& shown(game_state& gs, const eng::decimal& amount) {
  number_string_convert(gs, amount);
  return gs.game.number_string;
}

// The integer part of fraction x 100, with "%".
std::string percent_text(const eng::decimal& fraction) {
  return std::to_string((fraction * eng::decimal(100)).to_int64()) + "%";
}

}  // namespace

// ------------------------------------------------------------------ engine

void battle_ui_script::start() {
  gs.battle_ui.fever_num = 0.0f;
  gs.battle_ui.fever_bool = false;
  monster_hp_percent = eng::decimal(1);
  gs.battle_ui.player_hp_percent = 1.0f;
  gs.battle_ui.exp_percent = 1.0f;
  set_text(lv_text, "Lv." + std::to_string(gs.game.player_level));
  gs.battle_ui.monstart_attack_x_pos = attack_timer_empty;
  wait_monster_bar_die_sec = eng::wait(0.03f);
  set_warning_alpha(0.0f);
  start_coroutine(damage_bar_warning_corou_show());
}

void battle_ui_script::update() {
  const float dt = eng::time::delta_time();
  if (fever_label != nullptr && fever_label->active_self() != gs.battle_ui.fever_bool) fever_label->set_active(gs.battle_ui.fever_bool);
  // A gauge below 0 ends a fever, and this also catches a hit's loss of 15 outside one: 10 becomes
  // -5 and is put back to 0 here.
  if (gs.battle_ui.fever_num < 0.0f) {
    gs.battle_ui.fever_bool = false;
    gs.battle_ui.fever_num = 0.0f;
  } else if (gs.battle_ui.fever_bool) {
    gs.game.command_now_num = 2;
    all_either();
    // Held at 6 through the fever; afterwards each arrow slot that reaches the hit zone takes one
    // off.
    gs.command.fever_end_delay = 6;
    if (gs.player.player_go_right_bool || !gs.game.command_start) return;
    // A full gauge lasts fever_time plus fever_time_bonus seconds: with 8 and 2 it loses 10 a
    // second. Walking or shut input holds the drain, as the return above skips it.
    gs.battle_ui.fever_num += dt * (-100.0f / (gs.game.fever_time + gs.game.fever_time_bonus));
    fever_shown_ = gs.battle_ui.fever_num;
    if (fever_bar != nullptr) fever_bar->set_fill_amount(fever_shown_ * 0.01f);
    return;
  }
  fever_shown_ += (gs.battle_ui.fever_num - fever_shown_) * clamp01(dt * 5.0f);
  if (fever_bar != nullptr) fever_bar->set_fill_amount(fever_shown_ * 0.01f);
}

void battle_ui_script::fixed_update() {
  const float dt = eng::time::fixed_delta_time();
  // The dark backdrop of a skill, a fever or the counter chain fades back out.
  if (gs.game.intro_chk != 2 && bg_black_skill_sprite != nullptr) {
    const float a = bg_black_skill_sprite->alpha();
    bg_black_skill_sprite->set_color({1.0f, 1.0f, 1.0f, a + (0.0f - a) * clamp01(dt * 1.0f)});
  }
  // The bars ease toward their values: the monster's fast, the hero's and the experience slower.
  gs.battle_ui.monster_hp_bar_x_pos = monster_hp_percent.to_float() * -120.0f + 190.0f;
  // The stored position is turned back into a fill: half the hit points give 0.5 * -120 + 190 =
  // 130, and (190 - 130) / 120 is 0.5 again. With a step of 0.01 s or more the factor reaches 1
  // and the bar lands at once.
  hp_monster_bar_shown_ += ((190.0f - gs.battle_ui.monster_hp_bar_x_pos) / 120.0f - hp_monster_bar_shown_) * clamp01(dt * 100.0f);
  if (hp_monster_bar != nullptr) hp_monster_bar->set_fill_amount(hp_monster_bar_shown_);
  player_hp_bar_x_pos = gs.battle_ui.player_hp_percent * 120.0f - 190.0f;
  hp_player_bar_shown_ += ((player_hp_bar_x_pos + 190.0f) / 120.0f - hp_player_bar_shown_) * clamp01(dt * 10.0f);
  if (hp_player_bar != nullptr) hp_player_bar->set_fill_amount(hp_player_bar_shown_);
  exp_bar_shown_ += ((exp_bar_x_pos + 185.0f) / 117.0f - exp_bar_shown_) * clamp01(dt * 10.0f);
  if (exp_bar != nullptr) exp_bar->set_fill_amount(exp_bar_shown_);

  if (gs.game.intro_chk >= 2) {
    const bool walking = gs.player.player_go_right_bool;
    // In manual play the timer can run on every stage while both sides have hit points left; in
    // auto play it runs only when stage_sub_num is 5.
    const bool manual = gs.game.command_start && !gs.game.auto_play && gs.battle_ui.player_hp_percent > 0.0f &&
                        monster_hp_percent > eng::decimal(0) && !gs.monster.boss_big_attack &&
                        gs.player.battle_ready != 5;
    const bool auto_boss = gs.game.auto_play && gs.game.stage_sub_num == 5 && !walking;
    if (manual || auto_boss) {
      // Tested before adding, so a full timer strikes one step later. The reset comes first
      // because monster_attack() redraws the bar from the new value. Filling from 68 to 185 at 25
      // a second takes 4.68 s.
      if (gs.battle_ui.monstart_attack_x_pos >= attack_timer_full) {
        gs.battle_ui.monstart_attack_x_pos = attack_timer_empty;
        monster_attack();
        return;
      }
      if (manual && walking) return;
      if (!manual && !gs.game.command_start) return;
      gs.battle_ui.monstart_attack_x_pos += dt * attack_timer_rate;
    }
  } else {
    if (gs.battle_ui.intro_monster_damage_bar_minus) {
      // In the intro the timer runs past full without a strike and clears its own flag beyond 300,
      // about 9.3 s after starting from empty.
      gs.battle_ui.monstart_attack_x_pos += dt * attack_timer_rate;
      if (gs.battle_ui.monstart_attack_x_pos > 300.0f) gs.battle_ui.intro_monster_damage_bar_minus = false;
    }
    if (gs.battle_ui.intro_fever_bar_plus) {
      gs.battle_ui.fever_num += 0.3f;
    } else {
      gs.battle_ui.fever_num = 0.0f;
      fever_shown_ = 0.0f;
    }
  }
  draw_timer_bar();
}

void battle_ui_script::draw_timer_bar() {
  if (damage_bar != nullptr) {
    // Maps 68 to 185 onto 0 to 1, so a timer of 126.5 draws half a bar. The clamp covers the
    // intro's overrun and fever_plus(), which can leave the timer a little below empty.
    damage_bar->set_fill_amount(
        clamp01((gs.battle_ui.monstart_attack_x_pos - attack_timer_empty) / (attack_timer_full - attack_timer_empty)));
  }
}

// ------------------------------------------------------------------ the attack warning

void battle_ui_script::set_warning_alpha(float a) {
  warning_alpha_ = a;
  if (damage_bar_warning != nullptr) damage_bar_warning->set_color({1.0f, 1.0f, 1.0f, a});
  if (bg_alert_Image != nullptr) bg_alert_Image->set_color({1.0f, 1.0f, 1.0f, a});
}

eng::sequence battle_ui_script::damage_bar_warning_corou_show() {
  for (;;) {
    co_await wait_monster_bar_die_sec;
    // 150 is about 70% of the bar, 1.4 s of filling before the strike. Each tick adds 0.08, so the
    // seventh reaches 0.56 and the next hands over to the fade-out; ending here leaves a single
    // coroutine changing the alpha.
    if (gs.battle_ui.monstart_attack_x_pos >= 150.0f && gs.battle_ui.hp_monster_now > eng::decimal(0)) {
      if (warning_alpha_ >= 0.5f) {
        start_coroutine(damage_bar_warning_corou_hide());
        co_return;
      }
      set_warning_alpha(warning_alpha_ + 0.08f);
    } else {
      set_warning_alpha(0.0f);
    }
  }
}

eng::sequence battle_ui_script::damage_bar_warning_corou_hide() {
  for (;;) {
    co_await wait_monster_bar_die_sec;
    if (warning_alpha_ <= 0.01f) {
      start_coroutine(damage_bar_warning_corou_show());
      co_return;
    }
    set_warning_alpha(warning_alpha_ - 0.08f);
  }
}

// ------------------------------------------------------------------ hero

void battle_ui_script::hp_player_set() {
  const eng::decimal& max = gs.game.player_max_hp;
  if (level_up_hp_full) {
    gs.battle_ui.hp_player_now = max;
    level_up_hp_full = false;
  }
  if (gs.battle_ui.hp_player_now >= max) gs.battle_ui.hp_player_now = max;
  const std::string max_text = shown(gs, max);
  std::string now_text = shown(gs, gs.battle_ui.hp_player_now);
  eng::decimal p = max > eng::decimal(0) ? gs.battle_ui.hp_player_now / max : eng::decimal(0);
  if (p > eng::decimal(1)) p = eng::decimal(1);
  if (p < eng::decimal(0)) p = eng::decimal(0);
  gs.battle_ui.player_hp_percent = p.to_float();
  std::string pct = percent_text(p);
  if (!(p > eng::decimal(0))) {
    pct = "0%";
    now_text = '0';
  }
  // A living hero never reads 0%: 3 of 1000 hit points is 0.3%, cut to 0 and shown as 1%.
  if (pct == "0%" && gs.battle_ui.hp_player_now > eng::decimal(0)) pct = "1%";
  set_text(hp_player_text, now_text + "/" + max_text);
  set_text(hp_player_text_p, pct);
}

bool battle_ui_script::fever_minus() { return fever_minus(gs.damage_num.damage_ran); }

bool battle_ui_script::fever_minus(const eng::decimal& amount) {
  // A dead hero takes no further hits: the death sequence runs once and spends nothing twice.
  if (!(gs.battle_ui.hp_player_now > eng::decimal(0))) return false;
  if (gs.game.intro_chk == 4) {
    intro_player_hp_0_count += 1;
    // Emptied before the amount comes off, so the second hit counted at intro_chk 4 fells the hero
    // however small it is.
    if (intro_player_hp_0_count == 2) gs.battle_ui.hp_player_now = eng::decimal(0);
  }
  if (!gs.battle_ui.fever_bool) gs.battle_ui.fever_num -= 15.0f;
  gs.battle_ui.hp_player_now -= amount;
  const bool fell = !(gs.battle_ui.hp_player_now > eng::decimal(0));
  if (fell) {
    if (player != nullptr) player->player_die_ani();
    gs.battle_ui.player_hp_percent = 0.0f;
    gs.game.command_start = false;
  } else {
    // A hit the hero survives sets the monster's timer back by 1.2 s of filling, though not below
    // empty: 100 becomes 70, but 80 becomes 68.
    gs.battle_ui.monstart_attack_x_pos = std::max(gs.battle_ui.monstart_attack_x_pos - 30.0f, attack_timer_empty);
    if (player != nullptr) player->player_damage_ani();
  }
  hp_player_set();
  return fell;
}

void battle_ui_script::fever_plus() {
  if (!gs.battle_ui.fever_bool && !gs.game.auto_play) gs.battle_ui.fever_num += 1.0f;
  // The exact comparison relies on whole steps: outside a fever and the intro this class adds 1 or
  // takes 15, and restarts at 0. A fractional gain could step over 100 and no fever would start.
  if (gs.battle_ui.fever_num == 100.0f) {
    if (gs.sound != nullptr) gs.sound->fever_start_play();
    gs.battle_ui.fever_bool = true;
    fever_start();
  }
  // Each call delays the strike by 0.12 s of filling. The test looks at the value before the
  // subtraction, so the timer can dip to 65 until a later call lifts it to 68.
  if (gs.battle_ui.monstart_attack_x_pos < attack_timer_empty) {
    gs.battle_ui.monstart_attack_x_pos = attack_timer_empty;
  } else {
    gs.battle_ui.monstart_attack_x_pos -= 3.0f;
  }
  draw_timer_bar();
}

void battle_ui_script::all_either() {
  for (eng::ui_image* img : command_1_images) {
    if (img != nullptr && command_1_1_sprite_script.size() > 2) img->set_sprite(command_1_1_sprite_script[2]);
  }
  for (eng::ui_image* img : command_2_images) {
    if (img != nullptr && command_2_1_sprite_script.size() > 2) img->set_sprite(command_2_1_sprite_script[2]);
  }
}

void battle_ui_script::fever_start() {
  gs.game.command_now_num = 2;
  all_either();
  for (eng::circle_collider* c : command_2_colliders) {
    if (c != nullptr) c->set_enabled(true);
  }
  start_coroutine(fever_start_effect());
  set_command_line_up();
}

eng::sequence battle_ui_script::fever_start_effect() {
  eng::time::set_time_scale(0.02f);
  if (effects != nullptr) effects->fever_text_show();
  if (bg_black_skill_sprite != nullptr) bg_black_skill_sprite->set_color({1.0f, 1.0f, 1.0f, 0.7f});
  // 1.5 s of real time in slow motion.
  co_await eng::wait(0.03f);
  if (effects != nullptr) effects->FX_item_get_play();
  eng::time::set_time_scale(1.0f);
  // This is the effect state's own flag; the gauge's fever_bool stays on until update() has
  // drained the fever.
  gs.effect.fever_bool = false;
}

void battle_ui_script::summon_start_effect() {
  if (bg_black_skill_sprite != nullptr) bg_black_skill_sprite->set_color({1.0f, 1.0f, 1.0f, 0.7f});
  if (effects != nullptr) effects->summon_effect_show();
}

void battle_ui_script::set_command_line_up() {
  command_script::strips_line_up(gs, command_set_1_obj, command_set_2_obj, command_1_slots, command_2_slots);
}

// ------------------------------------------------------------------ experience

void battle_ui_script::next_exp_set() {
  const eng::decimal l(gs.game.player_level);
  // Comes to 1.6 times the level to the fourth power, plus 39: 40.6 at level 1 and 64.6 at level
  // 2. The tenth added to the experience below means 40.5 already fills level 1.
  next_exp = ((l * l * l) * eng::decimal(2)) * (l * eng::decimal::from_parts(8, 1, false)) + eng::decimal(39);
  gs.battle_ui.exp_percent = next_exp > eng::decimal(0)
                    ? ((gs.game.player_now_exp + eng::decimal::from_parts(1, 1, false)) / next_exp).to_float()
                    : 0.0f;
}

void battle_ui_script::player_exp_set() {
  // Each pass raises at most one level; the loop ends once the experience is no longer negative. A hard
  // bound keeps a damaged value from spinning forever.
  for (int pass = 0; pass < 100000; ++pass) {
    set_text(lv_text, "Lv." + std::to_string(gs.game.player_level));
    if (gs.game.player_level >= kMaxPlayerLevel) {
      set_text(lv_text, "Lv." + std::to_string(kMaxPlayerLevel));
      set_text(exp_text, "MAX LEVEL");
      exp_bar_x_pos = -172.0f;
    } else {
      next_exp_set();
      if (gs.battle_ui.exp_percent * 100.0f >= 100.0f) {
        // The surplus is kept negative as the sign for another pass. With 50 at level 1, 40.6 - 50
        // leaves -9.4 and the level becomes 2; the end of the pass turns it into 9.4, which the
        // next pass measures against 64.6. The subtraction needs the old level's threshold, so it
        // comes before the second next_exp_set().
        gs.game.player_now_exp = next_exp - gs.game.player_now_exp;
        gs.game.player_level += 1;
        set_text(lv_text, "Lv." + std::to_string(gs.game.player_level));
        next_exp_set();
        exp_bar_shown_ = 0.0f;
        // Used up by hp_player_set() below, which fills the hero to the maximum as it stands after
        // the sword's recount.
        level_up_hp_full = true;
        if (sword != nullptr) {
          sword->item_total_set();
          sword->player_hp_total_set();
          sword->damage_total_set();
        }
        hp_player_set();
        if (effects != nullptr) effects->level_up_effect_show();
        if (gs.sound != nullptr) gs.sound->level_up_play();
        // The point of the level, while the hero holds fewer than the most the save keeps.
        if (gs.game.stat_total < kMaxStatPoints) gs.game.stat_total += 1;
        run_step(hub.auto_new_stat_chk);
      }
      const std::string next_text = shown(gs, next_exp);
      const std::string now_text = gs.game.player_now_exp < eng::decimal(0) ? std::string("0") : shown(gs, gs.game.player_now_exp);
      set_text(exp_text, now_text + "/" + next_text);
      exp_bar_x_pos = gs.battle_ui.exp_percent * 117.0f - 185.0f;
    }
    if (!(gs.game.player_now_exp < eng::decimal(0))) return;
    gs.game.player_now_exp = gs.game.player_now_exp * eng::decimal(-1);
  }
}

// ------------------------------------------------------------------ monster

void battle_ui_script::hp_monster_first_set() {
  set_text(hp_monster_text_p, "100%");
  set_text(hp_monster_text, "?/?");
  gs.battle_ui.monstart_attack_x_pos = attack_timer_empty;
  monster_hp_percent = eng::decimal(1);
  hp_monster_bar_shown_ = 1.0f;
  gs.battle_ui.monster_defeated = false;
}

void battle_ui_script::hp_monster_set() { start_coroutine(monster_die()); }

// Zeroes the old monster's texts, then refills everything from gs.monster.monster_hp. Up to
// stage_sub_num 4 the zero stays for 0.03 s; above that the new numbers follow without a wait.
eng::sequence battle_ui_script::monster_die() {
  if (gs.player.battle_ready == 1) {
    set_text(hp_monster_text_p, "0%");
    set_text(hp_monster_text, "0/" + monster_max_hp_string);
  }
  if (gs.game.stage_sub_num <= 4) {
    set_text(hp_monster_text, "0/" + monster_max_hp_string);
    co_await wait_monster_bar_die_sec;
  }
  hp_monster_bar_shown_ = 1.0f;
  gs.battle_ui.hp_monster_now = gs.monster.monster_hp;
  gs.battle_ui.monster_defeated = false;
  monster_hp_percent = gs.monster.monster_hp > eng::decimal(0) ? gs.battle_ui.hp_monster_now / gs.monster.monster_hp
                                                                    : eng::decimal(0);
  if (monster_hp_percent > eng::decimal(1)) monster_hp_percent = eng::decimal(1);
  monster_max_hp_string = shown(gs, gs.monster.monster_hp);
  const std::string now_text = shown(gs, gs.battle_ui.hp_monster_now);
  set_text(hp_monster_text_p, percent_text(monster_hp_percent));
  set_text(hp_monster_text, now_text + "/" + monster_max_hp_string);
}

void battle_ui_script::monster_hp_down() {
  monster_hp_percent = gs.monster.monster_hp > eng::decimal(0) ? gs.battle_ui.hp_monster_now / gs.monster.monster_hp
                                                                    : eng::decimal(0);
  // The floor of 0.01 keeps at least 1% on the bar and in the text; the 0% for a beaten monster is
  // written by monster_die() or hp_boss_die().
  const eng::decimal low = eng::decimal::from_parts(1, 2, false);
  if (monster_hp_percent < low) monster_hp_percent = low;
  if (monster_hp_percent > eng::decimal(1)) monster_hp_percent = eng::decimal(1);
  const std::string now_text = shown(gs, gs.battle_ui.hp_monster_now);
  set_text(hp_monster_text_p, percent_text(monster_hp_percent));
  set_text(hp_monster_text, now_text + "/" + monster_max_hp_string);
}

void battle_ui_script::hp_boss_die() {
  set_text(hp_monster_text_p, "0%");
  set_text(hp_monster_text, "0/" + monster_max_hp_string);
}

void battle_ui_script::monster_attack() {
  run_step(hub.miss_func);
  if (monster != nullptr) monster->monster_attack();
  // fixed_update() returns straight after the strike and skips its own drawing, so the emptied bar
  // is drawn here.
  draw_timer_bar();
}

}  // namespace qm
