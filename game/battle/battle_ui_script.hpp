// The battle HUD. Here: the hero's hit points and their bar.
#pragma once

#include "engine/numeric/decimal.hpp"
#include "engine/scene/scene.hpp"

namespace eng {
class ui_image;
class ui_text;
}  // namespace eng

namespace qm {

class battle_ui_script : public eng::component {
 public:
  // The hero's current hit points.
  static inline eng::decimal hp_player_now{};
  // Their fraction of the maximum, as the bar shows it.
  static inline float player_hp_percent = 0.0f;

  static void reset_statics() {
    hp_player_now = eng::decimal(0);
    player_hp_percent = 0.0f;
  }

  // Redraws the hero's hit-point bar and label from hp_player_now and the maximum.
  void hp_player_set();

  eng::ui_image* hp_player_bar = nullptr;
  eng::ui_text* hp_player_text = nullptr;
};

}  // namespace qm
