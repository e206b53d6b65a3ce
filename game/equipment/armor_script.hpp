// The armors: the equipped armor and the owned-armor string, the armor panel (the owned armors in a
// scrolling list with their names and effects, the collection percentage, a use button per armor, new
// markers), and the hero dressed in the equipped armor's skin and face. One instance in the scene "play";
// the scene builder wires every reference (any may be null: what is missing is skipped).
//
// The owned string holds each armor's letter once, in the order obtained ("a".."t" = armors 1..20); the
// panel pads it with "0" to 20 places, and the full save stores it so.
#pragma once
#include <array>
#include <string>

#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"
#include "game/state/hub_link.hpp"

namespace eng {
class skeleton_animation;
class ui_image;
class ui_scroll_area;
class ui_text;
}  // namespace eng

namespace qm {

class sprite_script;
class sword_script;
class text_script;

class armor_script : public game_component {
 public:
  using game_component::game_component;

  static constexpr int box_count = 21;  // box 0 (the everyday clothes) and one per armor 1..20
  static constexpr int owned_places = 20;
  // The list's scroll content: this wide; one row of this height per owned armor plus the top margin.
  static constexpr float list_width = 515.0f;
  static constexpr float list_row = 115.0f;
  static constexpr float list_margin = 130.0f;
  // The first owned armor's row, below box 0.
  static constexpr float first_row_y = -182.0f;

  // The owned flag of a letter "h".."t", or null.
  static bool* armor_get_flag(game_state& gs, char letter);
  // The armor of an owned-string letter ("a" 1 .. "t" 20), or 0 for any other character.
  static int armor_of(char letter);

  void awake() override;
  void start() override;

  // Normalises the owned string (each letter once, in the order obtained, no filler), pads it to 20 places
  // and redraws the whole panel.
  void armor_get_set();
  void armor_equip_set();
  void armor_equip_first_set();
  void face_first_set();
  // The portrait of the hero in what he wears now ("" without the panel's portrait).
  std::string face_sprite() const;
  void armor_use_click(int num);
  eng::sequence armor_use_effect_corou();
  void armor_box_new_all_hide();
  void collect_set();
  void armor_name_set();
  void armor_view_set();

  // ---- state ----
  char armor_what_string = 0;
  int armor_y_pos = 0;
  int scroll_height = 0;
  float armor_get_total_float = 0.0f;
  float collect_p = 0.0f;
  // The stored prologue state as read when the scene started.
  int intro_chk = 0;
  eng::sequence_wait wait_effect_delay = eng::wait(0.033f);

  // ---- references ----
  // The game's manager, the village hub and the ads above (the scene connects them).
  hub_link hub;
  sword_script* sword_manager = nullptr;
  text_script* text_manager = nullptr;
  eng::skeleton_animation* player_skeleton_ani = nullptr;
  eng::ui_image* player_face_Image = nullptr;
  sprite_script* player_face_sprite_script = nullptr;
  eng::ui_image* armor_now_main_Image = nullptr;
  sprite_script* armor_now_main_sprite_script = nullptr;
  eng::ui_scroll_area* armor_scroll = nullptr;
  // The list's top: boxes hang at negative y from it (kept at the top of the scroll content).
  eng::scene_object* armor_list_top = nullptr;
  std::array<eng::scene_object*, box_count> armor_box_obj{};  // [0] is the fixed top box
  std::array<eng::scene_object*, box_count> armor_box_new{};  // [0] unused
  std::array<eng::scene_object*, box_count> armor_box_btn{};
  std::array<eng::ui_text*, box_count> armor_name{};
  std::array<eng::ui_text*, box_count> armor_skill{};
  eng::ui_text* collect_p_text = nullptr;
  eng::scene_object* new_cloth = nullptr;
  eng::ui_image* armor_use_effect_Image = nullptr;
  sprite_script* armor_use_sprite_script = nullptr;

 private:
  void set_face(int picture);
  void set_skin(int armor);
  eng::cancel_token effect_token_;
};

}  // namespace qm
