// The blacksmith: the forge panel with its list of found recipes, the selection with its prices and time,
// forging for iron on the forge countdown (which runs on while the panel and the game are closed), finishing
// at once for gems or by a rewarded ad, the result with its "use" and "weapons" buttons, and the new markers.
// One instance in the scene "play"; the scene builder wires every reference (any may be null: what is
// missing is skipped).
//
// The panel has four looks, told by what is shown: Empty (the hint), Selected (a recipe with its prices and
// the pay buttons), Forging (the recipe with the countdown and the ad button), Finished (the result).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"
#include "game/state/hub_link.hpp"

namespace eng {
class ui_image;
class ui_text;
class ui_scroll_area;
}  // namespace eng

namespace qm {

class sprite_script;
class sword_script;
class text_script;

class blacksmith_script : public game_component {
 public:
  using game_component::game_component;

  static constexpr int box_count = 72;
  static constexpr int no_new_sword = kNoNewSword;
  // The list's scroll content: this wide, and one row of this height per five recipes plus one.
  static constexpr float list_width = 515.0f;
  static constexpr float list_row = 110.0f;
  // Where the selection frame waits while no box is chosen.
  static constexpr float frame_parked = 10000.0f;

  void awake() override;

  // ---- the list ----
  void sword_make_get_set();
  void new_home_blacksmith_icon_chk();
  void new_home_blacksmith_icon_chk_2();
  // The weapons of the forge list in box order, 0 where a box is empty.
  const std::array<int, box_count>& make_list() const { return list_; }

  // ---- the panel ----
  void blacksmith_first_set();
  void select_make_sword();
  void blacksmith_make_iron_click();
  void blacksmith_make_gem_click();
  void blacksmith_make_ad_click();
  // The rewarded ad's reward: finishes the forging the ad was shown for, if it still runs.
  void blacksmith_ad_reward();
  void blacksmith_make_end();
  void blacksmith_make_start();
  eng::sequence weapon_make_effect_corou();
  void btn_blacksmith_now_use();
  void btn_blacksmith_show_weapon_pop();
  void end_pop_close_chk();

  // ---- state ----
  int select_make_sword_num = 0;
  std::int64_t make_iron_cost = 0;
  int make_gem_cost = 0;
  eng::sequence_wait wait_effect_delay = eng::wait(0.033f);

  // ---- references ----
  // The game's manager, the village hub and the ads above (the scene connects them).
  hub_link hub;
  sword_script* sword_manager = nullptr;
  text_script* text_manager = nullptr;
  // Neighbours that arrive with other screens: the battle's home badge and the blacksmith resident's work
  // at the forge. Unset, they do nothing.
  std::function<void()> new_battle_home_show;
  std::function<void()> blacksmith_work_play;

  // Sprite lists: recipe icons and weapon pictures by weapon number, the four backgrounds, the five hammer
  // frames.
  sprite_script* weapon_box_make_sprite_script = nullptr;
  sprite_script* weapon_box_now_sprite_script = nullptr;
  sprite_script* blacksmith_make_bg_sprite_script = nullptr;
  sprite_script* weapon_make_sprite_script = nullptr;

  eng::scene_object* blacksmith_make_text_obj = nullptr;
  eng::ui_image* blacksmith_make_bg_Image = nullptr;
  eng::ui_image* weapon_box_make_select_Image = nullptr;
  eng::ui_image* weapon_box_make_what = nullptr;
  eng::ui_image* weapon_box_make = nullptr;
  eng::ui_text* blacksmith_make_select_name_text = nullptr;
  eng::ui_text* blacksmith_make_time_text = nullptr;
  eng::ui_text* make_iron_cost_text = nullptr;
  eng::ui_text* make_gem_cost_text = nullptr;
  eng::scene_object* blacksmith_make_step_2_obj = nullptr;
  eng::scene_object* blacksmith_make_step_2_btn_set_obj = nullptr;
  eng::scene_object* blacksmith_make_step_3_btn_set_obj = nullptr;
  eng::scene_object* blacksmith_make_step_4_obj = nullptr;
  eng::ui_image* weapon_box_make_end = nullptr;
  eng::ui_text* blacksmith_make_end_name_text = nullptr;
  eng::ui_text* blacksmith_make_end_damage_text = nullptr;
  eng::scene_object* weapon_make_frame_obj = nullptr;
  eng::ui_image* weapon_make_effect_Image = nullptr;
  eng::scene_object* blacksmith_no_cost_obj = nullptr;
  eng::scene_object* new_blacksmith = nullptr;
  eng::scene_object* new_blacksmith_obj = nullptr;
  eng::scene_object* blacksmith_pop_obj = nullptr;
  eng::scene_object* weapon_pop_obj = nullptr;
  eng::ui_scroll_area* weapon_scroll = nullptr;
  // The list's top: boxes hang at negative y from it (kept at the top of the scroll content).
  eng::scene_object* weapon_list_top = nullptr;
  std::array<eng::scene_object*, box_count> weapon_box_obj{};
  std::array<eng::ui_image*, box_count> weapon_box_Image{};
  std::array<eng::scene_object*, box_count> weapon_box_new_obj{};

 private:
  void set_list_size(float height);
  void show_selected_look(bool forging);
  bool pay_allowed() const;

  std::array<int, box_count> list_{};
  // Counts the iron forgings started; a rewarded ad finishes only the one it was shown for.
  int forging_run_ = 0;
  int ad_run_ = -1;
  eng::cancel_token effect_token_;
};

}  // namespace qm
