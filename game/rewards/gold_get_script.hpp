// Loot and pickups. Here: the top bar's four currency totals, redrawn with the number display.
#pragma once
#include "engine/scene/scene.hpp"

namespace eng {
class ui_text;
}

namespace qm {

class gold_get_script : public eng::component {
 public:
  // A new armor (or special item) or a new or levelled summon waits for the battle home button's marker.
  static inline bool new_home_armor_bool = false;
  static inline bool new_home_summon_bool = false;
  // The last adventure chest granted an artifact.
  static inline bool adven_item_get_bool = false;

  static void reset_statics() {
    new_home_armor_bool = false;
    new_home_summon_bool = false;
    adven_item_get_bool = false;
  }

  // Loot of the monster just killed, of a dungeon monster and of the adventure's goal chest.
  void item_drop();
  void dungeon_drop();
  void adven_drop();
  // Grants a companion's reward armor (num 1, 2) or armor 20 (num 3).
  void friend_armor_get(int num);

  void gold_total_set();
  void iron_total_set();
  void key_total_set();
  void gem_total_set();

  eng::ui_text* gold_total_text = nullptr;
  eng::ui_text* iron_total_text = nullptr;
  eng::ui_text* key_total_text = nullptr;
  eng::ui_text* gem_total_text = nullptr;
};

}  // namespace qm
