// The story director. Here: the dialog overlay's root and the revival's black fade.
#pragma once

#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"

namespace eng {
class ui_image;
}

namespace qm {

class player_act;

class event_script : public eng::component {
 public:
  // A story scene hid the summon; the next stage brings it back.
  static inline bool event_sommon_hide_bool = false;
  static void reset_statics() { event_sommon_hide_bool = false; }

  // After a stage clear: the stage's story scene when it has one still ahead, else the next stage. The
  // scenes come with the story; until then every clear goes straight on to the next stage.
  void event_chk();
  // The prologue's steps the battle starts (their scenes come with the story).
  void intro_1_start() {}
  void intro_2_start();
  void intro_3_player_die_start();
  void big_attack_info() {}
  // The rush banner (it comes with the banners).
  void stage_no_delay() {}

  // The revival's black fade: shown, alpha 0.1 up to 0.9 in short waits, 1 for a second, down again, hidden.
  void all_black_bg_hide_revival_void();

  // The right speech bubble's height: lowered for most speakers, raised for the four who speak from
  // above (the speaker lookup moves it on every call).
  static constexpr float pop_right_low = 250.0f;
  static constexpr float pop_right_high = 320.0f;
  void pop_right_down();
  void pop_right_up();
  float pop_right_height() const { return pop_right_height_; }
  eng::scene_object* pop_right_obj = nullptr;

  // The dialog overlay's root; shown while a story scene plays.
  eng::scene_object* event_pop_obj = nullptr;
  player_act* player = nullptr;
  eng::scene_object* all_black_bg_obj = nullptr;
  eng::ui_image* all_black_bg_Image = nullptr;

 private:
  void move_pop_right(float y);
  eng::sequence all_black_bg_hide_revival();
  float pop_right_height_ = pop_right_low;
};

}  // namespace qm
