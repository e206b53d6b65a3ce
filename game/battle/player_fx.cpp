// The battle's screen reactions (the kill and miss shakes, the hit-zone pulses, the combo pulse) and the
// auto-play driver loop.
#include <algorithm>
#include <iterator>

#include "engine/render/camera.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/damage_num_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_script.hpp"

namespace qm {

namespace {

using gm = game_manager;

constexpr float k_kill_pulse[] = {3.0f, 2.9f, 2.6f, 2.2f, 2.0f};
constexpr float k_hit_pulse[] = {2.4f, 2.3f, 2.2f, 2.0f};
constexpr float k_combo_pulse[] = {1.3f, 1.2f, 1.1f, 1.05f, 1.0f};

}  // namespace

// ------------------------------------------------------------------ shakes

eng::sequence player_act::camera_shake_kill() {
  monster_kill_bool = true;
  move_by(camera_obj, -5.0f, -5.0f);
  co_await wait_003;
  move_by(camera_obj, 7.0f, 7.0f);
  co_await wait_003;
  move_by(camera_obj, -4.0f, -4.0f);
  co_await wait_003;
  move_by(camera_obj, 2.0f, 2.0f);
  co_await wait_003;
  monster_kill_bool = false;
}

void player_act::camera_miss() { start_coroutine(camera_shake_miss()); }

eng::sequence player_act::camera_shake_miss() {
  gm::command_start = false;
  if (damage != nullptr) damage->damage_num_show_player();
  if (player_skelton_ani != nullptr) player_skelton_ani->set_material_color("_Black", {0.7f, 0.7f, 0.7f, 1.0f});
  auto strips = [this](float d) {
    move_by(command_set_1_obj, d, d);
    move_by(command_set_2_obj, d, d);
    move_by(command_now_obj, d, d);
  };
  if (hero_alive()) {
    move_by(camera_obj, -25.0f, -25.0f);
    strips(-15.0f);
    co_await wait_003;
    move_by(camera_obj, 15.0f, 15.0f);
    strips(15.0f);
    co_await wait_003;
    move_by(camera_obj, -15.0f, -15.0f);
    strips(-10.0f);
    co_await wait_003;
    move_by(camera_obj, 25.0f, 25.0f);
    strips(10.0f);
    co_await wait_003;
    move_by(camera_obj, 5.0f, 5.0f);
    co_await wait_003;
    move_by(camera_obj, -5.0f, -5.0f);
    co_await wait_01;
  } else {
    co_await wait_01;
  }
  if (player_skelton_ani != nullptr) player_skelton_ani->set_material_color("_Black", eng::color::clear());
  co_await wait_01;
  co_await wait_01;
  co_await wait_01;
  gm::command_start = battle_ui_script::player_hp_percent > 0.0f;
}

void player_act::command_shake() {
  if (!gm::auto_play) start_coroutine(command_shake_corou(k_kill_pulse, int(std::size(k_kill_pulse))));
}

void player_act::command_shake_2() {
  if (!gm::auto_play) start_coroutine(command_shake_corou(k_hit_pulse, int(std::size(k_hit_pulse))));
}

eng::sequence player_act::command_shake_corou(const float* scales, int count) {
  for (int i = 0; i < count; ++i) {
    if (command_now_obj != nullptr) command_now_obj->set_local_scale(scales[i], scales[i]);
    if (i + 1 < count) co_await wait_003;
  }
}

// ------------------------------------------------------------------ combo texts

void player_act::combo_text_ani() { start_coroutine(combo_text_corou(), &combo_token_); }

eng::sequence player_act::combo_text_corou() {
  for (float s : k_combo_pulse) {
    if (combo_text_obj != nullptr) combo_text_obj->set_local_scale(s, s);
    if (s != 1.0f) co_await wait_003;
  }
}

void player_act::combo_text_chk_ani() {
  // The label that repeats the combo after a wave comes with the combo texts.
}

// ------------------------------------------------------------------ auto play

void player_act::auto_play_start() { start_coroutine(auto_play_loop(), &auto_token_); }

eng::sequence player_act::auto_play_loop() {
  if (auto_play_bottom_obj != nullptr) auto_play_bottom_obj->set_active(true);
  monster_script::auto_play_true_chk = false;
  gm::combo_count = 0;
  if (combo_text_text != nullptr) combo_text_text->set_text("");
  if (main_camera != nullptr) {
    const float size = main_camera->orthographic_size();
    const float f = std::clamp(eng::time::delta_time() * 3.0f, 0.0f, 1.0f);
    main_camera->set_orthographic_size(size + (770.0f - size) * f);
  }
  for (;;) {
    if (!gm::auto_play) co_return;
    if (!player_go_right_bool && gm::command_start) player_act_ani();
    co_await eng::wait(gm::auto_play_sec);
  }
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

}  // namespace qm
