/*
 * Runs one arrow slot of the two strips: it deals the slot a random arrow, tells gs which input
 * counts when the slot meets the hit zone, and deals again when the slot is recycled. The slot's
 * code ran_set_command of 1, 2 or 3 becomes command_now_num 0, 1 or 2, where 2 accepts either
 * side. Each deal builds on gs.command.ran_command in the shared state, not on an arrow remembered
 * by the slot.
 */
#include "game/battle/command_script.hpp"

#include "engine/core/random.hpp"
#include "engine/ui/image.hpp"
#include "game/battle/battle_ui_script.hpp"


namespace qm {

namespace {


void set_sprite(eng::ui_image* img, const std::vector<std::string>& list, std::size_t i) {
  if (img != nullptr && i < list.size()) img->set_sprite(list[i]);
}

}  // namespace

void command_script::awake() {
  ran_set();
  gs.command.fever_end_delay = 0;
}

void command_script::ran_set() {
  const int p = gs.command.ran_command;
  auto fresh = [] { return eng::random().range_int(0, 2); };
  // Half of the draws flip the last arrow and the rest toss a coin, so the side changes three
  // times in four. The flip needs p to be 0 or 1.
  auto alternating = [&] { return eng::random().range_int(0, 2) == 1 ? fresh() : 1 - p; };
  int arrow;
  if (gs.game.stage_sub_num == 5) {
    arrow = alternating();
  } else if (gs.game.combo_count <= 99) {
    // Two draws in three repeat the last arrow and the third tosses a coin, so the side stays the
    // same five times in six. Combos from 100 to 250 get an even toss.
    arrow = eng::random().range_int(0, 3) == 0 ? fresh() : p;
  } else if (gs.game.combo_count >= 251) {
    arrow = alternating();
  } else {
    arrow = fresh();
  }
  gs.command.ran_command = arrow;
  show_arrow(arrow);
}

void command_script::show_arrow(int arrow) {
  if (arrow == 1) {
    set_sprite(command_1_Image, command_1_sprite_script, 0);
    set_sprite(command_2_Image, command_2_sprite_script, 1);
    ran_set_command = 2;
  } else {
    set_sprite(command_1_Image, command_1_sprite_script, 1);
    set_sprite(command_2_Image, command_2_sprite_script, 0);
    ran_set_command = 1;
  }
}

void command_script::show_either() {
  set_sprite(command_1_Image, command_1_sprite_script, 2);
  set_sprite(command_2_Image, command_2_sprite_script, 2);
}

void command_script::button_look(int look) {
  set_sprite(btn_left_Image, btn_left_sprite_script, std::size_t(look));
  set_sprite(btn_right_Image, btn_right_sprite_script, std::size_t(look));
}

void command_script::strips_line_up(game_state& gs, eng::scene_object* strip_1, eng::scene_object* strip_2,
                                    const std::array<eng::scene_object*, 6>& slots_1,
                                    const std::array<eng::scene_object*, 6>& slots_2) {
  gs.game.command_now_x_pos_1 = 0.0f;
  gs.game.command_now_x_pos_2 = 0.0f;
  for (eng::scene_object* strip : {strip_1, strip_2}) {
    if (strip == nullptr) continue;
    eng::vec3 p = strip->local_position();
    p.x = 0.0f;
    strip->set_local_position(p);
  }
  for (std::size_t i = 0; i < 6; ++i) {
    const float x = 100.0f + pitch * float(i);
    if (slots_1[i] != nullptr) slots_1[i]->set_local_position(-x, 0.0f, 0.0f);
    if (slots_2[i] != nullptr) slots_2[i]->set_local_position(x, 0.0f, 0.0f);
  }
}

void command_script::contact_begin(eng::scene_object& other) { on_contact(other.name()); }

void command_script::on_contact(const std::string& other_name) {
  if (other_name == hit_zone_name) {
    if (gs.battle_ui.fever_bool) {
      // The mark outlasts the fever until the slot is recycled, so a slot marked here still
      // accepts either side.
      ran_set_command = 3;
      gs.game.command_now_num = 2;
    }
    if (gs.command.fever_end_delay >= 1) gs.command.fever_end_delay -= 1;
    if (ran_set_command == 3) {
      gs.game.command_now_num = 2;
      button_look(1);
    } else {
      button_look(0);
    }
    if (ran_set_command == 2) gs.game.command_now_num = 1;
    if (ran_set_command == 1) gs.game.command_now_num = 0;
  }
  if (other_name == recycle_name) {
    if (gs.battle_ui.fever_bool) {
      ran_set_command = 3;
      gs.game.command_now_num = 2;
      show_either();
    } else {
      ran_set();
    }
    if (command_1 != nullptr && command_last_1 != nullptr) {
      // Placed one pitch from where the last slot stands now, with the sign mirrored between the
      // strips, so the spacing follows that slot.
      command_1->set_local_position(command_last_1->local_position().x + pitch, 0.0f, 0.0f);
    }
    if (command_2 != nullptr && command_last_2 != nullptr) {
      command_2->set_local_position(command_last_2->local_position().x - pitch, 0.0f, 0.0f);
    }
  }
}

}  // namespace qm
