// The monsters of the battle. Here: the flags the village hub reads and resets.
#pragma once

#include "engine/scene/scene.hpp"

namespace qm {

class monster_script : public eng::component {
 public:
  // A boss big attack (the counter panel) runs.
  static inline bool boss_big_attack = false;
  // Auto play is suspended and resumes later.
  static inline bool auto_play_true_chk = false;
  // Rush mode: waves chain without walking.
  static inline bool rush_atk_bool = false;

  static void reset_statics() {
    boss_big_attack = false;
    auto_play_true_chk = false;
    rush_atk_bool = false;
  }
};

}  // namespace qm
