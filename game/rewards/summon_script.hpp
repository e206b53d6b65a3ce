// The summon roster: the fifteen summons, their levels and the equipped one, the three battle values of
// the equipped summon, and the summon panel's list, face, collection and preview. The panel's objects are
// built by game/scenes/summon_panel.cpp, which wires them here.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"
#include "game/state/summon_roster.hpp"

namespace eng {
class ui_image;
class ui_text;
class ui_scroll_area;
class skeleton_animation;
}  // namespace eng

namespace qm {

class text_script;
class sprite_script;

// The roster (summon_roster) is the summons' rules; the component is their panel and their battle.
class summon_script : public game_component, public summon_roster {
 public:
  using game_component::game_component;

  // ---------------------------------------------------------------- operations
  void awake() override;
  void start() override;
  // Recomputes the three battle values, the face and the level label from the equipped letter; with
  // nothing equipped the battle values stay as they were.
  void summon_now_set();
  // Dresses the preview in the equipped summon, shows every use button but its own and stores the letter.
  void summon_equip_set();
  // Shows the preview above the panel; summon_pos_reset hides and parks it.
  void summon_pos_up();
  void summon_pos_reset();
  // Normalises the owned string (each code once, the filler after them), then rebuilds the list.
  void summon_get_set();
  void collect_set();
  void summon_name_set();
  // Places the row of summon_what_string at summon_y_pos with its level and new marker.
  void summon_view_set();
  // Equips summon num (0..14) when it is owned.
  void summon_use_click(int num);
  void summon_use_effect_corou_start();
  eng::sequence summon_use_effect_corou();
  // Forgets the summon obtained last and hides every new marker.
  void new_summon_box_all_hide();

  // ---------------------------------------------------------------- instance state
  int scroll_height = 0;  // owned summons, counted by summon_get_set
  std::string summon_what_string;
  int summon_y_pos = 0;
  float summon_get_total_float = 0.0f;
  float collect_p = 0.0f;
  eng::sequence_wait wait_effect_delay = eng::wait(0.033f);

  // ---------------------------------------------------------------- scene references (any may be null)
  text_script* Text_manager_text_script = nullptr;
  eng::scene_object* camera_obj = nullptr;  // the preview stands at the camera's x

  // The preview: one display holding the four rigs.
  eng::scene_object* summon_obj = nullptr;
  eng::scene_object* summon_wolf_obj = nullptr;
  eng::scene_object* summon_golem_obj = nullptr;
  eng::scene_object* summon_oger_obj = nullptr;
  eng::scene_object* summon_ares_obj = nullptr;
  eng::skeleton_animation* summon_wolf_skeleton_ani = nullptr;
  eng::skeleton_animation* summon_golem_skeleton_ani = nullptr;
  eng::skeleton_animation* summon_oger_skeleton_ani = nullptr;
  eng::skeleton_animation* summon_ares_skeleton_ani = nullptr;

  // The list: one row per summon index.
  struct row_refs {
    eng::scene_object* obj = nullptr;      // summon_box_<i>_obj
    eng::ui_text* name = nullptr;          // summon_name_<i>
    eng::ui_text* skill = nullptr;         // summon_skill_<i>
    eng::ui_text* lv = nullptr;            // summon_lv_<i>
    eng::scene_object* new_obj = nullptr;  // summon_box_<i>_new
    eng::scene_object* btn = nullptr;      // summon_box_<i>_btn
  };
  std::array<row_refs, kCount> rows{};
  eng::ui_scroll_area* summon_scroll = nullptr;
  eng::scene_object* summon_list_top = nullptr;  // the rows' parent, at the content's top edge
  eng::scene_object* new_summon = nullptr;       // the home badge of a new summon

  eng::ui_image* summon_face_Image = nullptr;
  sprite_script* summon_face_sprite_script = nullptr;  // 0 none, i + 1 summon i
  eng::ui_text* summon_lv_text = nullptr;
  eng::scene_object* summon_lv_plate = nullptr;  // the plate of that label, shown while a summon is equipped
  eng::ui_text* collect_p_text = nullptr;
  eng::ui_image* summon_use_effect_Image = nullptr;
  sprite_script* summon_use_sprite_script = nullptr;

  // The list's size in its own units, and where the rows of summons not owned wait out of view.
  static constexpr float list_width = 515.0f;
  static constexpr int row_pitch = 115;
  static constexpr int first_row_y = -67;
  static constexpr int list_margin = 130;

 private:
  eng::skeleton_animation* rig_of(rig_kind k) const;
  eng::scene_object* rig_obj_of(rig_kind k) const;

 public:
  // The summon shown over the summons' panel, or null when none shows.
  const eng::scene_object* preview_shown() const;

 private:
};

}  // namespace qm
