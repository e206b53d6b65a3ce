// Visual effects. Here: the short white flash over the view, the fever banner's slide, and the battle's
// effect calls, which flash or do nothing until the particle bursts, slashes and banners are drawn.
#pragma once

#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"

namespace eng {
class sprite_renderer;
}

namespace qm {

class effect_script : public eng::component {
 public:
  // The fever banner is moving.
  static inline bool fever_bool = false;
  static void reset_statics() { fever_bool = false; }

  // A white flash: the white backdrop at the camera's x, alpha 0.07 for two waits of 0.03 s, then 0.
  void bg_white_on_void();
  // A kill: a short white flash (the blood bursts come with the particles).
  void kill_effect_show();

  // Effects that come with the particles, slashes and banners.
  void FX_hit() {}
  void FX_item_get_play() {}
  void FX_command_failed_play() {}
  void effect_show_first() {}
  void player_damage_FX_show() {}
  void level_up_effect_show() {}
  void level_up_effect_show_no_text() {}
  void sword_effect_1_show() {}
  void sword_effect_2_show() {}
  void sword_effect_3_show() {}
  void sword_effect_4_show() {}
  // The fever banner: placed at x 700, it slides to the middle while the fever starts (in real time, as
  // the game is slowed then) and leaves to the left once the start is over.
  void fever_text_show();
  void summon_effect_show() {}
  void update() override;

  eng::scene_object* camera_obj = nullptr;
  eng::scene_object* bg_white_obj = nullptr;
  eng::sprite_renderer* bg_white_sprite = nullptr;
  eng::scene_object* fever_text_obj = nullptr;

 private:
  eng::sequence bg_white_on();
};

}  // namespace qm
