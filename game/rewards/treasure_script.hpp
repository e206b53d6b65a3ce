// The artifact collection: the owned-artifact string, the gem roll with its animation, the upgrades and the
// panel's list. The panel's objects are built by game/scenes/artifact_panel.cpp, which wires them here.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

class text_script;
class sprite_script;

class treasure_script : public game_component {
 public:
  using game_component::game_component;

  // ---------------------------------------------------------------- the catalogue
  // Artifact number of a code (0 for a character that names none) and the code of a number (0 for none).
  static int artifact_of_code(char code);
  // Drops from the owned string (logged, stored) every code whose artifact stands below level 1.
  void owned_levels_chk();
  static char code_of_artifact(int n);
  // The roll's pool before owned codes are taken out: the 24 first artifacts, and from story progress 500
  // the four last ones too.
  static std::string_view roll_pool_all(const game_state& gs);
  // Gems per current level of an upgrade of artifact n: 200 for 1..29, 400 for 30..33.
  static int upgrade_step(int n);
  // The roll's price for an owned-artifact string: 300 gems and 200 more per code other than the three
  // adventure artifacts'.
  static int roll_price(std::string_view owned);
  // What one more level adds to the first and second effect lines, as the upgrade pop-up appends them, with
  // the unit of the line in the current language ("" where a line gets nothing).
  static std::string upgrade_increment(const game_state& gs, int n, int line);

  // ---------------------------------------------------------------- operations
  void awake() override;
  void start() override;
  // Rebuilds the whole panel from the stored string and refreshes the game state.
  void treasure_get_set();
  // Every box's texts and upgrade price.
  void treasure_name_set();
  // Places and labels the box of one owned code at treasure_box_y_pos.
  void treasure_view_set(char code);
  // The top line: hit-point and attack bonuses.
  void treasure_top_total_text_set();

  // The roll: its button, the offer, the confirm, the animation, the draw.
  void treasure_get_btn_click();
  void get_set_open();
  void treasure_get_start();
  eng::sequence treasure_roll_start();
  void treasure_get_end();

  // Upgrades: a box's button, the pop-up, its OK button.
  void treasure_upgrade_click(int n);
  void upgrade_pop_open_set();
  void treasure_upgrade_btn_ok_click();

  // The flash over the roll's and the upgrade's picture.
  void treasure_end_effect();
  eng::sequence treasure_end_effect_corou();
  // The roll panel with only its notice: 1 not enough gems, 2 more after stage 500, 3 all owned.
  void treasure_set_no_pop_open(int what);
  void treasure_get_pop_close();
  void treasure_upgrade_pop_close();
  // Hides every new marker and forgets the artifact won last.
  void new_icon_hide();
  // Names and effect lines of boxes 0..24 and 27..33 in the current language.
  void treasure_text_set();
  // Closes the hub's pop-ups and opens the hero's status screen.
  void detail_view_click();
  // Rebuilds the owned string from the levels: each owned artifact once.
  void artifact_fix();

  // True while a roll's animation runs (its result is still to be drawn).
  bool rolling() const { return rolling_; }

  // ---------------------------------------------------------------- instance state
  int gem_upgrade_cost = 200;
  int gem_upgrade_cost_2 = 400;
  std::string treasure_dice_all_string;  // the codes a roll may still give
  int treasure_get_total_count = 0;      // codes in the owned string
  int treasure_gem_cost_final = 0;       // codes that count for the roll's price
  int select_upgrade_treasure = 0;       // the artifact in the upgrade pop-up
  int treasure_box_y_pos = 0;            // list position being placed
  eng::sequence_wait wait_effect_delay = eng::wait(0.033f);

  // ---------------------------------------------------------------- scene references (any may be null)
  // The game's manager, the village hub and the ads above (the scene connects them).
  hub_link hub;
  text_script* text_manager = nullptr;

  // The list. Boxes are indexed by artifact number (0 the revival necklace, 25 and 26 the devils').
  struct box_refs {
    eng::scene_object* obj = nullptr;
    eng::ui_text* level_text = nullptr;
    eng::ui_text* name_text = nullptr;
    eng::ui_text* skill_1_text = nullptr;
    eng::ui_text* skill_2_text = nullptr;
    eng::scene_object* new_obj = nullptr;
    eng::scene_object* upgrade_btn = nullptr;
    eng::ui_text* up_gem_cost_text = nullptr;  // treasure_up_gem_cost_<n>_text
  };
  std::array<box_refs, kArtifactSlots> boxes{};
  eng::ui_scroll_area* treasure_scroll = nullptr;
  eng::scene_object* treasure_list_top = nullptr;  // the boxes' parent, at the list's top edge
  eng::ui_text* treasure_gem_cost_text = nullptr;  // the roll button's price
  eng::ui_text* treaser_total_text = nullptr;      // the top line

  // The roll pop-up: its steps, the shared picture and the result's texts.
  eng::scene_object* treasure_get_pop = nullptr;
  eng::scene_object* get_step_1 = nullptr;  // the offer
  eng::scene_object* get_step_2 = nullptr;  // rolling
  eng::scene_object* get_step_3 = nullptr;  // the result
  eng::scene_object* get_step_no = nullptr;  // a notice
  eng::scene_object* get_icon_set = nullptr;  // the picture with its frame
  eng::ui_image* treasure_icon_Image = nullptr;
  sprite_script* treasure_icon_sprite_script = nullptr;  // 0 the neutral picture, n artifact n
  eng::ui_text* get_cost_text = nullptr;
  eng::ui_text* get_name_text = nullptr;
  eng::ui_text* get_skill_1_text = nullptr;
  eng::ui_text* get_skill_2_text = nullptr;
  eng::ui_text* treasure_no_text = nullptr;
  // The flash pictures (over the roll's and the upgrade's picture) and their frames.
  std::vector<eng::ui_image*> treasure_end_effect_Image;
  sprite_script* treasure_end_effect_sprite_script = nullptr;

  // The upgrade pop-up.
  eng::scene_object* treasure_upgrade_pop = nullptr;
  eng::ui_image* upgrade_icon_Image = nullptr;
  eng::ui_text* upgrade_level_text = nullptr;
  eng::ui_text* upgrade_name_text = nullptr;
  eng::ui_text* upgrade_skill_1_text = nullptr;
  eng::ui_text* upgrade_skill_2_text = nullptr;
  eng::ui_text* upgrade_cost_text = nullptr;
  eng::scene_object* upgrade_cost_set = nullptr;  // the price with its gem
  eng::scene_object* upgrade_ok_btn = nullptr;
  eng::scene_object* upgrade_max_obj = nullptr;  // "Max level", where the OK button was

 private:
  // The codes of the roll's pool not owned, ownership read from the levels.
  std::string open_pool() const;
  // The price of one more level of artifact n, or -1 when it cannot be bought (not owned, or at the top).
  std::int64_t upgrade_price(int n) const;
  void set_step(eng::scene_object* step);

  bool rolling_ = false;
  int roll_paid_ = 0;  // gems the running roll took, given back if it finds nothing to draw
};

}  // namespace qm
