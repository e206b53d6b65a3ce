// The blacksmith. Here: the end of a forging, which the forge countdown calls when its time is up.
#pragma once
#include <string>

#include "engine/scene/scene.hpp"

namespace qm {

class reward_ad_script;

class blacksmith_script : public eng::component {
 public:
  // The weapon of a newly found recipe; 10000 for none.
  static inline int new_sword_get_num = 0;
  // A forging finished while auto play ran.
  static inline bool black_make_end_use_autoplay_bool = false;
  // The forge list's selection: the tapped icon's sprite name and where its frame goes.
  static inline std::string blacksmith_select_sword_name;
  static inline float select_frame_pos_x = 0.0f;
  static inline float select_frame_pos_y = 0.0f;
  static inline float select_frame_pos_z = 0.0f;

  static void reset_statics();

  // Ends the forging now: the forge is idle again and the chosen weapon is owned at level 1.
  void blacksmith_make_end();
  // The forge panel, its buttons and new markers follow with the forge screen.
  void blacksmith_first_set() {}
  void blacksmith_make_ad_click();
  void blacksmith_make_iron_click() {}
  void select_make_sword() {}
  void sword_make_get_set() {}
  void btn_blacksmith_show_weapon_pop() {}
  void end_pop_close_chk() {}
  void new_home_blacksmith_icon_chk() {}
  void new_home_blacksmith_icon_chk_2() {}

  reward_ad_script* reward_ad_manager = nullptr;
};

}  // namespace qm
