// The arrow-command input of the battle: taps of the left and right buttons and arrow keys, the correct
// tap with its input lock, the miss, the strips' easing and the battle-start roll. These are operations
// of game_manager; the game record holds the combo and the input state.
#include <algorithm>

#include "engine/scene/input.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/command_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/game_state.hpp"

namespace qm {

namespace {

// The hit-zone arrow's picture for the expected side: left, right, either.
constexpr std::size_t k_zone_sprite[3] = {3, 7, 11};

void ease_strip(eng::scene_object* strip, float target, float f) {
  if (strip == nullptr) return;
  eng::vec3 p = strip->local_position();
  p.x += (target - p.x) * f;
  p.z = 0.0f;
  strip->set_local_position(p);
}

bool hero_alive(game_state& gs) { return gs.battle_ui.hp_player_now > eng::decimal(0); }

}  // namespace

void game_manager::update() {
  if (!gs.game.battle_start || gs.game.auto_play) return;
  const float f = std::clamp(15.0f * eng::time::delta_time(), 0.0f, 1.0f);
  ease_strip(command_set_1_obj, gs.game.command_now_x_pos_1, f);
  ease_strip(command_set_2_obj, gs.game.command_now_x_pos_2, f);
  if (command_now_Image_1 != nullptr && gs.game.command_now_num >= 0 && gs.game.command_now_num <= 2) {
    const std::size_t i = k_zone_sprite[gs.game.command_now_num];
    if (i < command_now_sprite_script_1.size()) command_now_Image_1->set_sprite(command_now_sprite_script_1[i]);
  }
  if (event_pop_obj != nullptr && event_pop_obj->active_in_hierarchy()) return;
  const eng::input_state& in = eng::input_state::current();
  if (in.pressed(eng::key::left) && hero_alive(gs)) left_tab();
  if (in.pressed(eng::key::right) && hero_alive(gs)) right_tab();
  // On the adventure run the space bar jumps as well as the two arrows.
  if (in.pressed(eng::key::space) && gs.player.adven_bool && player != nullptr) player->player_jump();
  if (in.pressed(eng::key::up) && gs.game.pet_1_level == 1 && !gs.game.auto_play && player != nullptr) player->skill_heal();
  if (in.pressed(eng::key::down) && gs.game.pet_2_level == 1 && !gs.game.auto_play && player != nullptr) player->skill_attack();
}

void game_manager::fixed_update() {
  const bool closed = !gs.game.command_start || gs.monster.boss_big_attack;
  for (eng::scene_object* cover : command_hide_obj) {
    if (cover != nullptr) cover->set_active(closed);
  }
}

void game_manager::left_tab() { side_tab(0); }

void game_manager::right_tab() { side_tab(1); }

void game_manager::side_tab(int side) {
  if (gs.player.adven_bool && player != nullptr) player->player_jump();
  // A fallen hero strikes nothing, whether by key or by button.
  if (gs.game.command_start && eng::time::time_scale() == 1.0f && !gs.monster.boss_big_attack && hero_alive(gs)) {
    if (gs.game.command_now_num == side || gs.game.command_now_num == 2) {
      command_match();
    } else if (!gs.battle_ui.fever_bool && gs.command.fever_end_delay == 0) {
      miss_func();
    }
  }
  gs.game.auto_play = false;
  if (player != nullptr) player->auto_play_tap();
  // While the boss's big attack runs, the tap goes to the counter chain.
  if (gs.monster.boss_big_attack) command_attack_tap(side);
}

void game_manager::command_match() {
  if (command_input_delay) return;
  gs.game.command_now_x_pos_1 -= command_script::pitch;
  gs.game.command_now_x_pos_2 += command_script::pitch;
  gs.game.combo_count += 1;
  if (text_Text != nullptr) text_Text->set_text("Combo " + std::to_string(gs.game.combo_count));
  combo_max_chk();
  if (player != nullptr) player->player_act_ani();
  command_input_delay = true;
  start_coroutine(command_delay_corou());
}

eng::sequence game_manager::command_delay_corou() {
  co_await wait_sec_command_delay;
  command_input_delay = false;
}

void game_manager::combo_max_chk() { gs.archive.combo_max = std::max(gs.archive.combo_max, gs.game.combo_count); }

void game_manager::miss_func() {
  if (player != nullptr) player->camera_miss();
  if (gs.battle_ui.player_hp_percent > 0.0f && text_Text != nullptr) text_Text->set_text("Miss !");
  gs.game.combo_count = 0;
}

void game_manager::first_command_roll() {
  left_tab();
  right_tab();
  combo_max_chk();
  gs.battle_ui.hp_monster_now = eng::decimal(1);
  gs.battle_ui.monster_defeated = false;
  if (player != nullptr) {
    player->pet_combo_set();
    player->monster_kill_chk();
  }
  if (text_Text != nullptr) text_Text->set_text("START!");
  start_coroutine(command_roll_corou());
}

eng::sequence game_manager::command_roll_corou() {
  for (int step = 0; step <= 18; ++step) {
    if (step % 2 == 0) {
      gs.game.command_now_x_pos_1 -= command_script::pitch;
      gs.game.command_now_x_pos_2 += command_script::pitch;
    }
    if (step < 18) co_await wait_sec_command_delay;
  }
  command_re_set();
}

void game_manager::command_re_set() {
  command_script::strips_line_up(gs, command_set_1_obj, command_set_2_obj, command_1_slots, command_2_slots);
}

}  // namespace qm
