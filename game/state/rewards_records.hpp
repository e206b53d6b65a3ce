// The rewards' shared record: the achievements' tracks and counters, the artifacts' roll, the pickups' last amounts and markers, the summons, the dark merchant.
// Each record is a plain value owned by the game state; a fresh one holds what a new process starts with.
#pragma once
#include <cstdint>
#include <string>

#include "engine/numeric/decimal.hpp"

namespace qm {

// Shared by the archive_script component and the components that read it.
struct archive_record {
  // The steps of each achievement track.
  static constexpr int kSteps = 5;

  // Claimed steps of each track, 0..5 (5: the track is complete).
  int archive_step_1_stage = 0;
  int archive_step_2_level = 0;
  int archive_step_3_atk = 0;
  int archive_step_4_kill_1 = 0;
  int archive_step_5_kill_2 = 0;
  int archive_step_6_upgrade = 0;
  int archive_step_7_make = 0;
  int archive_step_8_combo = 0;
  int archive_step_9_dungeon = 0;
  int archive_step_10_heal = 0;
  int archive_step_11_magic = 0;
  int archive_step_12_revival = 0;

  // Counters, raised by the code that does the counted thing; the full save stores them.
  std::int64_t monster_kill_count = 0;    // monsters that were not a stage boss
  std::int64_t monster_kill_count_2 = 0;  // stage bosses
  std::string monster_kill_count_string;
  std::string monster_kill_count_2_string;
  int upgrade_count = 0;
  int blacksmith_make_count = 0;
  int combo_max = 0;
  int dungeon_count = 0;
  int heal_count = 0;
  int magic_count = 0;

  // What the goal-text lookup writes for the panel to read at once.
  std::string archive_info_text;
};

// Shared by the treasure_script component and the components that read it.
struct treasure_record {
  // One code per owned artifact, newest first: "a".."x" = 1..24, "A".."D" = 30..33, "1".."3" = 27..29;
  // "0" is filler.
  std::string treasure_save_string;
  // The artifact won last whose new marker shows (0: none); the adventure chest writes it too.
  int get_treasure_num = 0;
  // The roll's price in gems.
  int treasure_gem_cost = 0;
  // What the text lookups write for the caller to read at once.
  std::string treasure_name_string;
  std::string treasure_skill_1_string;
  std::string treasure_skill_2_string;
  std::string top_hp_text;
  std::string top_d_text;
  std::string treasure_no_text_string;
};

// Shared by the gold_get_script component and the components that read it.
struct gold_get_record {
  // A new armor (or special item) or a new or levelled summon waits for the battle home button's marker.
  bool new_home_armor_bool = false;
  bool new_home_summon_bool = false;
  // The last adventure chest granted an artifact.
  bool adven_item_get_bool = false;
  // What the last pickup of each currency added (gems are always worth 1).
  std::int64_t monstet_drop_gold = 1;
  std::int64_t monstet_drop_iron = 1;
  std::int64_t monstet_drop_key = 1;
  int monstet_drop_gem = 1;
};

// Shared by the summon_script component and the components that read it.
struct summon_record {
  // The combo at which the equipped summon joins the battle, its attack in percent of the hero's damage and
  // the seconds between its strikes.
  int summon_show_combo = 0;
  int summon_atk = 0;
  int summon_speed = 0;
  // The summon just obtained or levelled (its row is marked new); -1 for none.
  int get_summon_num = 0;
};

// Shared by the dark_shop_script component and the components that read it.
struct dark_shop_record {
  // One letter "a".."o" per owned relic, newest first.
  std::string dark_item_get_string;
  // The relics a visit may offer: the early seven or all fifteen, less the owned ones.
  std::string dark_all_dice_string;
  // The merchant has nothing left to offer.
  bool dark_cat_hide_bool = false;
};

}  // namespace qm
