// The weapons and the derived stats. Here: the parts of the derived stats that the state refresh needs
// now (bonus reset and the auto-play pace, the hero's maximum hit points); the weapon catalogue, the
// bonus sums and the attack follow with the weapon screens.
#pragma once
#include "engine/numeric/decimal.hpp"
#include "engine/scene/scene.hpp"

namespace qm {

class summon_script;

class sword_script : public eng::component {
 public:
  // Auto-play strikes per second.
  static inline float auto_play_hit = 0.0f;

  static void reset_statics();

  void item_total_set();
  void sword_now_set();
  void damage_total_set();
  void player_hp_total_set();
  // Equips the best owned weapon the hero may use, when the automatic-weapon relic is owned.
  void auto_sword_set();
  void new_sword_box_all_hide();
  // Recomputes the attack and rebuilds the weapon panel.
  void weapon_all_set();

  // The hero's maximum hit points before the boost factor.
  eng::decimal hp_max{};
  // The revival factor of the bonuses.
  int rebirth_bonus = 0;

  summon_script* summon_manager = nullptr;
};

}  // namespace qm
