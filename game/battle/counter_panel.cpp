// The boss counter panel, the monster's part: when a boss attacks in manual play, the game slows to a tenth
// of its speed and a panel of six arrows drops in with a shrinking time bar; the six arrows tapped in order
// are a "PERFECT!" (+6 combo and a strike), a wrong arrow or an empty bar a "FAILED!" (the miss and a hit).
// Each new chain against the same boss gets less time. The arrows, their flashes and the taps are the
// input's (game_manager, core/counter_input.cpp).
#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/actors/effect_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/state/game_state.hpp"

namespace qm {

namespace {

constexpr float k_max_bar_speed = 6.5f;
// Above this the panel is out of sight (it comes down from 360 to 0).
constexpr float k_panel_seen_below = 200.0f;
constexpr float k_time_scale_chain = 0.1f;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

bool hero_alive(game_state& gs) { return gs.battle_ui.hp_player_now > eng::decimal(0); }

}  // namespace

// ================================================================ the monster's part

eng::sequence monster_script::command_attack_start() {
  gs.monster.command_attack_time_bar_speed = std::min(gs.monster.command_attack_time_bar_speed + 0.5f, k_max_bar_speed);
  if (gs.game.intro_chk == 2) {
    // The prologue explains the chain first; closing the explanation slows the time. Only its first
    // attack does: the chain and its hint are set up once.
    if (intro_chain_started) co_return;
    intro_chain_started = true;
    co_await eng::wait(0.5f);
    if (story.big_attack_info) story.big_attack_info();
    command_attack_chain_set_up(false);
    co_return;
  }
  if (command_attack_y_pos == 0) co_return;
  gs.game.command_start = false;
  co_await eng::wait(0.5f);
  // A battle left meanwhile gets nothing back; a fallen hero gets no input back either: his death
  // decides what follows.
  if (gs.player.battle_ready != 1) co_return;
  gs.game.command_start = hero_alive(gs);
  if (gs.battle_ui.player_hp_percent > 0.0f) command_attack_chain_set_up(true);
}

void monster_script::command_attack_chain_set_up(bool slow) {
  run_step(hub.command_attack_command_set);
  gs.monster.boss_big_attack = true;
  command_attack_active_bool = true;
  if (bg_black_skill_sprite != nullptr) bg_black_skill_sprite->set_color({1.0f, 1.0f, 1.0f, 1.0f});
  command_attack_y_pos = 0;
  if (slow) eng::time::set_time_scale(k_time_scale_chain);
}

void monster_script::command_success() {
  if (effect_manager_effect_script != nullptr) effect_manager_effect_script->FX_item_get_play();
  if (combo_3_text_text != nullptr) combo_3_text_text->set_text("PERFECT!");
  if (player != nullptr) player->combo_text_3_ani_start();
  command_attack_active_bool = false;
  command_attack_y_pos = 360;
  eng::time::set_time_scale(1.0f);
  gs.game.command_attack_step = 0;
  gs.game.command_start = hero_alive(gs);
}

void monster_script::command_failed() {
  if (effect_manager_effect_script != nullptr) effect_manager_effect_script->FX_command_failed_play();
  if (combo_3_text_text != nullptr) combo_3_text_text->set_text("FAILED!");
  if (player != nullptr) player->combo_text_3_ani_start();
  gs.game.command_attack_step = 0;
  command_attack_active_bool = false;
  if (player != nullptr) player->camera_miss();
  if (combo_text_text != nullptr) combo_text_text->set_text("MISS!");
  command_attack_y_pos = 360;
  eng::time::set_time_scale(1.0f);
}

void monster_script::draw_time_bar() {
  if (command_attack_time_bar != nullptr) command_attack_time_bar->set_fill_amount(command_attack_time_bar_x);
}

void monster_script::command_attack_panel_update() {
  if (command_attack_set_obj == nullptr) return;
  if (!gs.monster.boss_big_attack) {
    command_attack_set_obj->set_active(false);
    return;
  }
  const float dt = eng::time::delta_time();
  eng::vec3 p = command_attack_set_obj->local_position();
  p.y += (float(command_attack_y_pos) - p.y) * clamp01(100.0f * dt);
  p.x = 0.0f;
  command_attack_set_obj->set_local_position(p);
  command_attack_set_obj->set_active(p.y < k_panel_seen_below);
  if (p.y < 10.0f) {
    command_attack_time_bar_x -= dt * gs.monster.command_attack_time_bar_speed;
    // Exactly empty, never below: the time-out waits for 0.
    if (command_attack_time_bar_x < 0.0f) command_attack_time_bar_x = 0.0f;
  }
  draw_time_bar();
}

void monster_script::command_attack_panel_fixed_update() {
  if (eng::time::time_scale() == 1.0f) {
    command_attack_time_bar_x = 1.0f;
    if (command_attack_set_obj != nullptr) {
      eng::vec3 p = command_attack_set_obj->local_position();
      p.y += (float(command_attack_y_pos) - p.y) * clamp01(10.0f * eng::time::fixed_delta_time());
      command_attack_set_obj->set_local_position(p);
    }
    draw_time_bar();
  }
  if (gs.game.intro_chk != 2 && command_attack_active_bool && command_attack_time_bar_x == 0.0f &&
      command_attack_y_pos == 0 && gs.monster.monster_hp > eng::decimal(0)) {
    command_failed();
  }
}

}  // namespace qm
