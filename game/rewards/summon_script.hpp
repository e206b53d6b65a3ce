// The summon roster. Here: its stored state, loaded when the scene starts, and the equipped summon's
// three battle values.
#pragma once
#include "engine/scene/scene.hpp"

namespace qm {

class summon_script : public eng::component {
 public:
  // Strikes of the hero before the equipped summon joins, its attack in percent of the hero's damage
  // and the seconds between its strikes.
  static inline int summon_show_combo = 0;
  static inline int summon_atk = 0;
  static inline int summon_speed = 0;
  // The summon just obtained or levelled (its row is marked new); -1 for none.
  static inline int get_summon_num = 0;

  static void reset_statics();

  void start() override;
  // Recomputes the three battle values from the equipped letter; any other letter keeps them.
  void summon_now_set();
  // Drops the "0" filler, pads the owned string to 15 and rebuilds the list.
  void summon_get_set();
  void new_summon_box_all_hide();
  void summon_pos_reset();
  void summon_pos_up();

  // Owned summons, counted by summon_get_set.
  int scroll_height = 0;
};

}  // namespace qm
