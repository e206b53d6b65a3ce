// The equipment's shared record: the weapon panel's selection and figures, the armors found, the forge's selection.
// Each record is a plain value owned by the game state; a fresh one holds what a new process starts with.
#pragma once
#include <cstdint>
#include <string>

#include "engine/numeric/decimal.hpp"

namespace qm {

// The weapon number that marks "no new weapon" in the new markers.
inline constexpr int kNoNewSword = 10000;

// Shared by the sword_script component and the components that read it.
struct sword_record {
  // Auto-play strikes per second.
  float auto_play_hit = 0.0f;
  // The attack and next-level cost of the weapon of the latest sword_atk_set.
  std::int64_t sword_atk = 0;
  std::int64_t upgrade_cost = 0;
  // The icon last tapped in the weapon panel, and the weapon the upgrade pop-up shows (and equips).
  std::string select_sword_name;
  int select_sword_num = 0;
  // The weapon whose box carries the new marker; 10000 for none.
  int new_sword_num = 0;
  // Weapons 1..71 known (owned or recipe found), as the latest get_sword_total_count counted them.
  int sword_get_total_int = 0;
};

// Shared by the armor_script component and the components that read it.
struct armor_record {
  // The armor just obtained (its box is marked new); 0 for none.
  int get_armor_num = 0;
  // Armors 8..20 (letters "h".."t") are owned.
  bool armor_h_get_bool = false;
  bool armor_i_get_bool = false;
  bool armor_j_get_bool = false;
  bool armor_k_get_bool = false;
  bool armor_l_get_bool = false;
  bool armor_m_get_bool = false;
  bool armor_n_get_bool = false;
  bool armor_o_get_bool = false;
  bool armor_p_get_bool = false;
  bool armor_q_get_bool = false;
  bool armor_r_get_bool = false;
  bool armor_s_get_bool = false;
  bool armor_t_get_bool = false;
};

// Shared by the blacksmith_script component and the components that read it.
struct blacksmith_record {
  // The weapon of the most recently found recipe, whose box shows a new marker; 10000 for none.
  int new_sword_get_num = kNoNewSword;
  // A forging finished while auto play ran (the battle's weapon button clears it).
  bool black_make_end_use_autoplay_bool = false;
  // The tapped forge box: the sprite name it shows and its place in the list.
  std::string blacksmith_select_sword_name;
  float select_frame_pos_x = 0.0f;
  float select_frame_pos_y = 0.0f;
  float select_frame_pos_z = 0.0f;
};

}  // namespace qm
