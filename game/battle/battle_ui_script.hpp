// The battle HUD and the battle's live numbers: the hero's and the monster's hit points with their bars
// and texts, the hero's level and experience with the level-up rule, the fever gauge, and the monster
// attack timer whose filling makes the monster strike. One instance in the scene "play".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/numeric/decimal.hpp"
#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"
#include "game/state/hub_link.hpp"

namespace eng {
class circle_collider;
class sprite_renderer;
class ui_image;
class ui_text;
}  // namespace eng

namespace qm {

class player_act;
class monster_script;
class sword_script;
class effect_script;

class battle_ui_script : public game_component {
 public:
  using game_component::game_component;

  static constexpr float attack_timer_empty = 68.0f;
  static constexpr float attack_timer_full = 185.0f;
  static constexpr float attack_timer_rate = 25.0f;

  // ---- engine
  void start() override;
  void update() override;
  void fixed_update() override;

  // ---- operations
  void fever_plus();
  // The one way a hit reaches the hero: the amount comes off the hero's hit points; the fall is raised
  // once, by the hit that takes them to 0 (a fallen hero takes no more hits). True when this hit felled
  // the hero. The form without an amount lands the last hit computed (gs.damage_num.damage_ran).
  bool fever_minus(const eng::decimal& amount);
  bool fever_minus();
  void hp_player_set();
  void player_exp_set();
  void next_exp_set();
  void hp_monster_first_set();
  void hp_monster_set();
  void hp_boss_die();
  void monster_hp_down();
  void monster_attack();
  void fever_start();
  void set_command_line_up();
  void summon_start_effect();

  // ---- instance state
  eng::decimal next_exp{};
  eng::decimal monster_hp_percent{1};
  bool level_up_hp_full = false;
  int intro_player_hp_0_count = 0;
  float exp_bar_x_pos = -185.0f;
  float player_hp_bar_x_pos = -70.0f;
  std::string monster_max_hp_string;

  // ---- references (wired by the scene builder; any may be null)
  // The game's manager, the village hub and the ads above (the scene connects them).
  hub_link hub;
  player_act* player = nullptr;
  monster_script* monster = nullptr;
  sword_script* sword = nullptr;
  effect_script* effects = nullptr;
  // Bars as fills from 0 to 1 (the fever bar by the gauge / 100, the timer by its filling).
  eng::ui_image* hp_player_bar = nullptr;
  eng::ui_text* hp_player_text = nullptr;
  eng::ui_text* hp_player_text_p = nullptr;
  eng::ui_image* hp_monster_bar = nullptr;
  eng::ui_text* hp_monster_text = nullptr;
  eng::ui_text* hp_monster_text_p = nullptr;
  eng::ui_image* exp_bar = nullptr;
  eng::ui_text* exp_text = nullptr;
  eng::ui_text* lv_text = nullptr;
  eng::ui_image* fever_bar = nullptr;
  // The word on the fever gauge, shown while a fever runs.
  eng::scene_object* fever_label = nullptr;
  eng::ui_image* damage_bar = nullptr;
  // The glow over the timer bar and the screen's alert tint, which pulse while the monster is about to
  // strike; the dark backdrop behind skills, fevers and the counter chain.
  eng::ui_image* damage_bar_warning = nullptr;
  eng::ui_image* bg_alert_Image = nullptr;
  eng::sprite_renderer* bg_black_skill_sprite = nullptr;
  // The twelve arrow slots and their looks (index 2 the either-side arrow), the strips' objects.
  eng::scene_object* command_set_1_obj = nullptr;
  eng::scene_object* command_set_2_obj = nullptr;
  std::array<eng::scene_object*, 6> command_1_slots{};
  std::array<eng::scene_object*, 6> command_2_slots{};
  std::array<eng::ui_image*, 6> command_1_images{};
  std::array<eng::ui_image*, 6> command_2_images{};
  std::vector<std::string> command_1_1_sprite_script;
  std::vector<std::string> command_2_1_sprite_script;
  std::array<eng::circle_collider*, 6> command_2_colliders{};

 private:
  eng::sequence monster_die();
  eng::sequence fever_start_effect();
  eng::sequence damage_bar_warning_corou_show();
  eng::sequence damage_bar_warning_corou_hide();
  void set_warning_alpha(float a);
  void draw_timer_bar();
  void show_monster_hp();
  void all_either();
  float fever_shown_ = 0.0f;
  float hp_player_bar_shown_ = 1.0f;
  float hp_monster_bar_shown_ = 1.0f;
  float exp_bar_shown_ = 0.0f;
  float warning_alpha_ = 0.0f;
  eng::sequence_wait wait_monster_bar_die_sec = eng::wait(0.03f);
};

}  // namespace qm
