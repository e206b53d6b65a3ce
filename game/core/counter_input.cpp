// The boss counter panel, the input's part: the six arrows rolled and revealed, their flashes, and the taps
// of a side while the chain runs; the panel's motion and results are the monster's (battle/counter_panel.cpp).
#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/sound_script.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/game_state.hpp"

namespace qm {

namespace {

void set_sprite(eng::ui_image* img, const std::vector<std::string>& looks, std::size_t i) {
  if (img != nullptr && i < looks.size()) img->set_sprite(looks[i]);
}

}  // namespace

void game_manager::command_attack_command_set() {
  start_coroutine(command_attack_reveal());
  for (std::size_t k = 0; k < 6; ++k) {
    const int r = eng::random().range_int(0, 2);
    set_sprite(command_attack_Image[k], command_attack_sprite_script, std::size_t(3 + r));
    command_attack_what[k] = r;
  }
}

eng::sequence game_manager::command_attack_reveal() {
  // The arrows show lit while they are revealed, then flash, turn plain and take taps.
  gs.game.command_attack_step = -1;
  co_await eng::wait(0.05f);
  gs.game.command_attack_step = 1;
  for (std::size_t k = 0; k < 6; ++k) {
    start_coroutine(command_attack_flash(k));
    set_sprite(command_attack_Image[k], command_attack_sprite_script, std::size_t(command_attack_what[k]));
  }
}

eng::sequence game_manager::command_attack_flash(std::size_t k) {
  eng::ui_image* img = k < command_attack_effect_Image.size() ? command_attack_effect_Image[k] : nullptr;
  if (img == nullptr) co_return;
  img->set_color({1.0f, 1.0f, 1.0f, 1.0f});
  for (std::size_t f = 0; f < 5; ++f) {
    set_sprite(img, command_attack_effect_sprite_script, f);
    co_await eng::wait(0.003f);
  }
  img->set_color({1.0f, 1.0f, 1.0f, 0.0f});
}

void game_manager::command_attack_tap(int side) {
  const int k = gs.game.command_attack_step;
  // During the reveal and after the end a tap asks nothing.
  if (k < 1 || k > 6) return;
  const std::size_t i = std::size_t(k - 1);
  if (command_attack_what[i] != side) {
    if (monster != nullptr) monster->command_failed();
    return;
  }
  if (k < 6) gs.game.command_attack_step = k + 1;
  start_coroutine(command_attack_flash(i));
  set_sprite(command_attack_Image[i], command_attack_sprite_script, std::size_t(3 + side));
  if (gs.sound != nullptr) gs.sound->kill_play_2();
  if (k == 6) command_success();
}

void game_manager::command_success() {
  if (monster != nullptr) monster->command_success();
  gs.game.combo_count += 6;
  if (text_Text != nullptr) text_Text->set_text("Combo " + std::to_string(gs.game.combo_count));
  if (player != nullptr) player->player_act_ani();
}

}  // namespace qm
