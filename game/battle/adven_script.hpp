// The adventure run's course and overlay: the trap layer with its 18 trap sets, of which each run lays out 13
// in a random order along the way, the top bar that slides in with the progress icon riding on it, and the
// blinking hint. One instance in the scene "play"; the hero's component runs the run itself. The ground
// sensor under the hero's feet is adven_ground_chk.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"

namespace eng {
class ui_text;
}

namespace qm {

class adven_script : public game_component {
 public:
  using game_component::game_component;

  // The trap sets, lettered "a" to "r" in order; a course takes 13 of them at x 2000, 4000, .., 26000.
  static constexpr std::string_view all_trap_sets = "abcdefghijklmnopqr";
  static constexpr int trap_set_count = 18;
  static constexpr int course_length = 13;
  static constexpr float trap_pitch = 2000.0f;
  static constexpr float trap_height = 35.0f;
  // The sets left out wait here, out of the hero's reach.
  static constexpr float parked_height = 5000.0f;
  // The top bar's heights out of view and in view, and its step per 0.033 s.
  static constexpr float top_hidden_y = 700.0f;
  static constexpr float top_shown_y = 460.0f;
  static constexpr float top_step = 15.0f;
  // The progress icon's x per unit of the camera's x.
  static constexpr float run_icon_rate = 0.0125f;
  // The hint waits this long, then blinks this many times.
  static constexpr float info_delay = 1.0f;
  static constexpr int info_blinks = 50;

  void start() override;

  // Lays out a new course and starts the overlay: the progress icon, the trap layer, the top bar, the hint.
  void adven_start();
  // Slides the top bar up.
  void adven_end();
  // Hides the trap layer.
  void adven_trap_hide();

  // ---- state
  std::string trap_total_string;
  std::string select_trap;
  int ani_count = 0;

  // ---- references (wired by the scene builder; any may be null)
  eng::scene_object* trap_obj = nullptr;
  // The run's screen parts that come and go with the trap layer (the hint, the jump faces on the tap buttons).
  eng::scene_object* trap_ui = nullptr;
  // The battle's screen parts the run does not use, hidden while its screen shows.
  std::vector<eng::scene_object*> battle_only;
  std::array<eng::scene_object*, trap_set_count> trap_set_obj{};
  eng::scene_object* run_icon = nullptr;
  eng::scene_object* top_set = nullptr;
  eng::ui_text* adven_info_text = nullptr;
  eng::scene_object* camera_obj = nullptr;

 private:
  eng::sequence top_set_down();
  eng::sequence top_set_up();
  eng::sequence run_icon_corou();
  eng::sequence adven_info_text_ani();
  void set_top_y(float y);

  eng::sequence_wait wait_0033 = eng::wait(0.033f);
  eng::cancel_token top_token_;
  eng::cancel_token icon_token_;
  eng::cancel_token info_token_;
};

// The ground sensor under the hero's feet: touching the course's ground or a stone arms the jump.
class adven_ground_chk : public game_component {
 public:
  using game_component::game_component;

  static constexpr std::string_view ground_1 = "ground_set_1";
  static constexpr std::string_view ground_2 = "ground_set_2";
  static constexpr std::string_view stone = "stone";
  void contact(const std::string& other);
};

}  // namespace qm
