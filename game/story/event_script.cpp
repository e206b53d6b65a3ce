#include "game/story/event_script.hpp"

#include "engine/ui/image.hpp"
#include "game/battle/player_act.hpp"
#include "game/core/game_manager.hpp"

namespace qm {

void event_script::move_pop_right(float y) {
  pop_right_height_ = y;
  if (pop_right_obj == nullptr) return;
  eng::vec3 p = pop_right_obj->local_position();
  p.y = y;
  pop_right_obj->set_local_position(p);
}

void event_script::pop_right_down() { move_pop_right(pop_right_low); }
void event_script::pop_right_up() { move_pop_right(pop_right_high); }

void event_script::event_chk() {
  if (player != nullptr) player->next_stage_corou_start();
}

void event_script::intro_2_start() { game_manager::intro_chk = 1; }
void event_script::intro_3_player_die_start() { game_manager::intro_chk = 4; }

void event_script::all_black_bg_hide_revival_void() { start_coroutine(all_black_bg_hide_revival()); }

eng::sequence event_script::all_black_bg_hide_revival() {
  if (all_black_bg_obj == nullptr || all_black_bg_Image == nullptr) co_return;
  all_black_bg_obj->set_active(true);
  for (int i = 1; i <= 9; ++i) {
    all_black_bg_Image->set_alpha(0.1f * float(i));
    co_await eng::wait(0.033f);
  }
  all_black_bg_Image->set_alpha(1.0f);
  co_await eng::wait(1.0f);
  for (int i = 9; i >= 1; --i) {
    all_black_bg_Image->set_alpha(0.1f * float(i));
    co_await eng::wait(0.033f);
  }
  all_black_bg_Image->set_alpha(0.0f);
  all_black_bg_obj->set_active(false);
}

}  // namespace qm
