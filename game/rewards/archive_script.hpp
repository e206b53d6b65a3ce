// The achievements: twelve tracks of five steps each. Here: the claimed steps and the counters the
// game raises, loaded when the scene starts (the full save stores the counters).
#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/scene.hpp"

namespace qm {

class archive_script : public eng::component {
 public:
  // Claimed steps of each track, 0..5.
  static inline int archive_step_1_stage = 0;
  static inline int archive_step_2_level = 0;
  static inline int archive_step_3_atk = 0;
  static inline int archive_step_4_kill_1 = 0;
  static inline int archive_step_5_kill_2 = 0;
  static inline int archive_step_6_upgrade = 0;
  static inline int archive_step_7_make = 0;
  static inline int archive_step_8_combo = 0;
  static inline int archive_step_9_dungeon = 0;
  static inline int archive_step_10_heal = 0;
  static inline int archive_step_11_magic = 0;
  static inline int archive_step_12_revival = 0;

  // Counters.
  static inline std::int64_t monster_kill_count = 0;
  static inline std::int64_t monster_kill_count_2 = 0;
  static inline std::string monster_kill_count_string;
  static inline std::string monster_kill_count_2_string;
  static inline int upgrade_count = 0;
  static inline int blacksmith_make_count = 0;
  static inline int combo_max = 0;
  static inline int dungeon_count = 0;
  static inline int heal_count = 0;
  static inline int magic_count = 0;

  static void reset_statics();

  void start() override;
  // Rebuilds the achievements panel; shows or hides its new marker.
  void archive_set();
  void new_archive_chk();

  // Step rewards in gems.
  int gem_get_1 = 0, gem_get_2 = 0, gem_get_3 = 0, gem_get_4 = 0, gem_get_5 = 0;
};

}  // namespace qm
