// Damage amounts and their floating numbers. Here: the hero's strike and the monster's hit on the hero;
// critical rolls, the party's strikes and the numbers on screen come with the damage formulas.
#pragma once

#include "engine/numeric/decimal.hpp"
#include "engine/scene/scene.hpp"

namespace qm {

class battle_ui_script;

class damage_num_script : public eng::component {
 public:
  // The amount of the last hit computed.
  static inline eng::decimal damage_ran{};
  static void reset_statics() { damage_ran = eng::decimal(0); }

  // One hero strike: the hero's total damage lowers the monster's hit points, and the display follows.
  void damage_num_show();
  // The current monster's hit on the hero: its power times a random 0.8 to 1.2, less the defence.
  void damage_num_show_player();
  // The pools of numbers and the strike effects come with the numbers.
  void first_load_resource() {}
  void hit_effect_show() {}
  void command_effect_show() {}

  battle_ui_script* hud = nullptr;
};

}  // namespace qm
