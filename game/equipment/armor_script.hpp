// The armors. Here: the equipped armor and the owned-armor string, loaded when the scene starts, and
// the owned flags of armors 8..20 that the reward chests read.
#pragma once
#include "engine/scene/scene.hpp"

namespace qm {

class armor_script : public eng::component {
 public:
  // The armor just obtained (its box is marked new); 0 for none.
  static inline int get_armor_num = 0;
  // Armors 8..20 (letters "h".."t") are owned.
  static inline bool armor_h_get_bool = false;
  static inline bool armor_i_get_bool = false;
  static inline bool armor_j_get_bool = false;
  static inline bool armor_k_get_bool = false;
  static inline bool armor_l_get_bool = false;
  static inline bool armor_m_get_bool = false;
  static inline bool armor_n_get_bool = false;
  static inline bool armor_o_get_bool = false;
  static inline bool armor_p_get_bool = false;
  static inline bool armor_q_get_bool = false;
  static inline bool armor_r_get_bool = false;
  static inline bool armor_s_get_bool = false;
  static inline bool armor_t_get_bool = false;
  // The owned flag of a letter "h".."t", or null.
  static bool* armor_get_flag(char letter);

  static void reset_statics();

  void start() override;
  // Normalises the owned-armor string (filler dropped, doubled story letters collapsed, padded to 20)
  // and rebuilds the panel.
  void armor_get_set();
  void armor_box_new_all_hide();

  // The stored prologue state as read when the scene started.
  int intro_chk = 0;
};

}  // namespace qm
