// The weapons: the catalogue's attack and cost of one weapon, the derived stats (bonuses, attack rate,
// hit points, total attack), the weapon panel with its grid of owned weapons, the upgrade pop-up with its
// press-and-hold repeat, equipping from the pop-up, the forge or automatically after a boss, and the
// equipped-weapon display. One instance in the scene "play"; the scene builder wires every reference (any
// may be null: what is missing is skipped).
#pragma once
#include <array>
#include <functional>
#include <cstdint>
#include <string>

#include "engine/numeric/decimal.hpp"
#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"
#include "game/state/hub_link.hpp"

namespace eng {
class ui_image;
class ui_text;
class ui_scroll_area;
class skeleton_animation;
class sprite_renderer;
}  // namespace eng

namespace qm {


class text_script;
class blacksmith_script;
class sprite_script;

class sword_script : public game_component {
 public:
  using game_component::game_component;

  static constexpr int box_count = 72;
  // The new-weapon number that marks nothing.
  static constexpr int no_new_sword = kNoNewSword;
  // The grid's scroll content: this wide, and one row of this height per five owned weapons plus one.
  static constexpr float grid_width = 515.0f;
  static constexpr float grid_row = 110.0f;

  void awake() override;

  // ---- catalogue (one weapon; results in the fields below) ----
  void sword_atk_set(int num);
  void sword_atk_chk_up_icon(int num);
  void sword_level_get_set(int n);
  void sword_limit_chk_void(int n);

  // ---- derived stats ----
  void item_total_set();
  void player_hp_total_set();
  void damage_total_set();

  // ---- the upgrade pop-up ----
  void sword_upgrade_pop_open();
  void upgrade_pop_damage_set();
  void weapon_upgrade_click();
  void sword_upgrade_pop_close();
  void weapon_upgrade_effect_start();
  eng::sequence weapon_upgrade_effect_corou_1();
  eng::sequence weapon_upgrade_effect_corou_2();
  eng::sequence weapon_upgrade_effect_corou_3();
  // The upgrade button held down: one level at once, then more while it stays down (see upgrade_hold_corou).
  void weapon_upgrade_press();
  void weapon_upgrade_release();
  bool upgrade_held() const { return upgrade_held_; }

  // ---- the weapon panel ----
  void sword_get_set();
  void new_home_sword_icon_chk();
  void new_sword_box_all_hide();
  void get_sword_total_count();
  void sword_get_make_total_count();
  void collect_set();
  // How far the grid is scrolled down from its top, in grid units.
  float scroll_offset() const;
  // Scrolls the grid to the equipped weapon's box (the panel's opening does).
  void scroll_to_equipped();

  // ---- equipping ----
  void sword_use_click();
  void sword_use_blacksmith_click();
  void weapon_all_set();
  void sword_now_set();
  void auto_sword_set();
  void auto_sword_ok();
  eng::sequence weapon_use_effect_corou();
  eng::sequence weapon_auto_effect_corou();
  void weapon_auto_effect_start();
  void king_sword_get();
  void intro_reset_main_sword_icon();

  // The equipped weapon: sword_now_num, or weapon 0 (with a log line) while it holds no weapon number.
  static int equipped_weapon(game_state& gs);

  // ---- results of the catalogue lookups ----
  eng::decimal damage_sword{};
  std::int64_t damage_next = 0;
  std::int64_t damage_plus = 0;
  std::int64_t sword_first_atk = 0;
  int sword_increase_level = 0;
  std::int64_t sword_atk_chk = 0;
  std::int64_t sword_first_atk_chk = 0;
  int sword_get_level_view = 0;
  int sword_limit_chk = 0;

  // ---- derived-stat state ----
  eng::decimal hp_max{};
  int rebirth_bonus = 0;

  // ---- panel state ----
  float collect_p = 0.0f;
  int sword_get_make_total_int = 0;
  float sword_get_make_total_int_float = 0.0f;
  int auto_sword_change_num = 0;
  // The step wait of the upgrade and equip flashes.
  eng::sequence_wait wait_effect_delay = eng::wait(0.033f);

  // ---- references ----
  // The game's manager, the village hub and the ads above (the scene connects them).
  hub_link hub;
  // The summon's figures follow the derived stats (the scene connects it; skipped while empty).
  std::function<void()> summon_now_set;
  text_script* text_manager = nullptr;
  blacksmith_script* blacksmith_manager = nullptr;

  // Sprite lists: weapon icons by number, armor icons by number, the status icon (0 arrow, 1 level lock),
  // the five flash frames.
  sprite_script* weapon_box_sprite_script = nullptr;
  sprite_script* armor_now_main_sprite_script = nullptr;
  sprite_script* up_icon_sprite_script = nullptr;
  sprite_script* weapon_use_sprite_script = nullptr;

  // The upgrade pop-up.
  eng::scene_object* weapon_upgrade_pop = nullptr;
  eng::ui_image* weapon_box_select_Image = nullptr;
  eng::ui_text* weapon_select_name_text = nullptr;
  eng::ui_text* weapon_select_lv_text = nullptr;
  eng::ui_text* weapon_select_damage_text = nullptr;
  eng::ui_text* weapon_upgrade_plus_text = nullptr;
  eng::ui_text* weapon_upgrade_next_text = nullptr;
  eng::ui_text* weapon_upgrade_cost_text = nullptr;
  eng::scene_object* sword_cost_no_obj = nullptr;
  eng::scene_object* up_icon_select = nullptr;
  eng::ui_image* up_icon_select_Image = nullptr;
  eng::ui_text* weapon_use_no_level = nullptr;
  std::array<eng::ui_image*, 3> weapon_upgrade_effect_Image{};
  // The equip button's face, from its list: 0 usable, 1 refused by the level lock.
  eng::ui_image* weapon_use_btn_Image = nullptr;
  sprite_script* weapon_use_btn_sprite_script = nullptr;

  // The grid: box k shows the k-th owned weapon.
  std::array<eng::scene_object*, box_count> weapon_box_obj{};
  std::array<eng::ui_image*, box_count> weapon_box_Image{};
  std::array<eng::ui_text*, box_count> weapon_box_lv_text{};
  std::array<eng::scene_object*, box_count> weapon_box_new_obj{};
  std::array<eng::scene_object*, box_count> up_icon_obj{};
  std::array<eng::ui_image*, box_count> up_icon_Image{};
  eng::scene_object* weapon_use_frame = nullptr;
  // The in-use marker, put on the equipped weapon's box with the frame; hidden while no box shows it.
  eng::scene_object* sword_now_use_obj = nullptr;
  eng::ui_scroll_area* weapon_scroll = nullptr;
  // The grid's top: boxes sit at negative y from it (kept at the top of the scroll content).
  eng::scene_object* weapon_grid_top = nullptr;
  eng::scene_object* new_sword_obj = nullptr;
  eng::ui_text* collect_p_text = nullptr;

  // The equipped-weapon display.
  eng::ui_image* weapon_now_main_Image = nullptr;
  eng::ui_image* weapon_box_now_Image = nullptr;
  eng::ui_image* armor_now_main_Image = nullptr;
  eng::ui_text* weapon_now_damage_text = nullptr;
  eng::ui_text* weapon_now_name_text = nullptr;
  eng::ui_text* weapon_now_level_text = nullptr;
  eng::ui_text* lv_sword_state_Text = nullptr;
  eng::skeleton_animation* player_skeleton_ani = nullptr;
  eng::ui_image* weapon_use_effect_Image = nullptr;
  eng::sprite_renderer* weapon_auto_effect_sprite = nullptr;

 private:
  eng::sequence upgrade_effect(int slot);
  eng::sequence upgrade_hold_corou();
  void set_grid_size(float height);
  bool level_locked(int n) const;

  bool upgrade_held_ = false;
  int equipped_box_ = -1;  // the box the latest rebuild put the equipped frame on
  eng::cancel_token upgrade_hold_token_;
};

// The button of every weapon icon in the weapon panel and the forge: routes a tap by the open pop-up.
class sword_name_chk : public game_component {
 public:
  using game_component::game_component;

  void sword_click();

  sword_script* sword_manager_sword_script = nullptr;
  blacksmith_script* blacksmith_pop_blacksmith_script = nullptr;
  eng::scene_object* new_icon = nullptr;
  // The box whose place the forge's selection frame takes (the icon's own object when null).
  eng::scene_object* box = nullptr;
};

}  // namespace qm
