// Damage amounts and their floating numbers: the hero's strike with its critical roll, the combo bonus of
// relic "o" and the magic pet's skill multiplier; the companions', the summon's and the dragon's strikes;
// the monster's hit on the hero less the defence; and the numbers that jump up beside the hero, arc under
// gravity and vanish 0.55 s later, with the command and hit effects of the hero's strikes. One instance in
// the scene "play"; every display object is made with the scene and reused.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/numeric/decimal.hpp"
#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"

namespace eng {
class rigid_body;
class ui_image;
class ui_text;
}  // namespace eng

namespace qm {

class battle_ui_script;
class effect_script;
class player_act;

// What a strike did to the current monster: the amount taken off and whether this strike killed it (at
// most one strike per monster does: a monster already at 0 and waiting for the next one is not killed
// again).
struct strike_result {
  eng::decimal damage;
  bool killed = false;
};

class damage_num_script : public game_component {
 public:
  using game_component::game_component;

  // A body's gravity scale while its number flies; 0 when it is parked and free.
  static constexpr float flying_gravity = 200.0f;
  static constexpr float flight_seconds = 0.55f;
  // The hero's pooled numbers and the command effects their slots start.
  static constexpr std::size_t pool_size = 7;
  static constexpr int pool_command_effect[pool_size] = {1, 2, 3, 4, 5, 1, 2};
  // The green channel (and size) of a normal and of a critical or skill strike's number.
  static constexpr float green_normal = 0.89f;
  static constexpr float green_strong = 0.59f;

  // One floating number.
  struct number {
    eng::scene_object* obj = nullptr;
    eng::ui_text* text = nullptr;
    eng::rigid_body* body = nullptr;
  };

  // ---- engine
  void start() override;

  // ---- the hero's strike
  // Launch parameters, the amount against the monster, the pooled number with its effects.
  strike_result damage_num_show();
  // The amount of one hero strike into damage_ran, taken off the monster's hit points.
  strike_result monster_damage_total_set();
  // damage_total_string := the short number display of damage_ran.
  void damage_view_string_set();

  // ---- the party's strikes and the monster's hit on the hero
  strike_result damage_num_friend_1() { return damage_num_friend(1); }
  strike_result damage_num_friend_2() { return damage_num_friend(2); }
  strike_result damage_num_friend_3() { return damage_num_friend(3); }
  strike_result damage_num_friend_4() { return damage_num_friend(4); }
  strike_result damage_num_friend_5() { return damage_num_friend(5); }
  strike_result damage_num_friend(int n);
  strike_result damage_num_summon();
  strike_result damage_num_pet_3();
  void damage_num_show_player();

  // The one way damage reaches the current monster: its hit points go down by the amount, its bar is
  // redrawn, and the kill check runs at once, raising the kill when this amount takes the hit points to 0.
  strike_result apply_to_monster(const eng::decimal& amount);

  // ---- effects, the warm-up and the heal number
  void hit_effect_show();
  void command_effect_show();
  void first_load_resource();
  void heal_start();

  // Free while parked: the body's gravity scale is 0.
  static bool busy(const number& n);
  // The hero's pooled number k (0..6).
  const number& pool_number(std::size_t k) const { return pool[k]; }

  // ---- the last values of a hit (each hit overwrites them)
  std::string damage_total_string;
  float color_G = green_normal;
  int cri_rate = 0;
  float ran_chk = 0.0f;
  int dark_damage_bonus = 0;
  int pet_damage_plus = 0;
  float defence_total_chk = 0.0f;
  int ran_x = 0;
  int ran_y = 0;
  int rigid_x = 0;
  int rigid_y = 0;
  int hit_effect_ran = 0;
  // Where parked numbers wait, off the screen.
  eng::vec3 damage_num_hide{1000.0f, 1000.0f, 0.0f};

  // ---- references (wired by the scene builder; any may be null)
  eng::scene_object* camera_obj = nullptr;
  eng::scene_object* player_obj = nullptr;
  battle_ui_script* hud = nullptr;
  effect_script* effects = nullptr;
  player_act* player = nullptr;  // runs the kill check after each strike
  std::array<number, pool_size> pool{};
  number player_num;
  std::array<number, 5> friend_num{};
  number summon_num;
  number dragon_num;
  number heal_num;
  std::array<eng::ui_image*, 5> command_effect_images{};
  std::vector<std::string> command_effect_sprite_script;
  std::array<eng::ui_image*, 4> hit_effect_images{};
  std::vector<std::string> hit_effect_sprite_script;

 private:
  void launch(const number& n, std::string_view text, float x_offset, float vx, float vy);
  void park(const number& n);
  void roll_launch(int x_lo, int x_hi, int y_lo, int y_hi, int vx_lo, int vx_hi);
  void roll_hero_damage();
  float hero_screen_x() const;
  eng::sequence pooled_number_show(std::size_t k, bool warm_up);
  eng::sequence single_number_show(const number* n, std::string text, float x_offset, bool vertical);
  eng::sequence damage_num_player_show();
  eng::sequence pop(const number* n, float base);
  eng::sequence hit_effect_corou(std::size_t k, bool warm_up);
  eng::sequence command_effect_corou(std::size_t k, bool warm_up);
  eng::sequence_wait wait_003 = eng::wait(0.03f);
  eng::sequence_wait wait_04 = eng::wait(0.4f);
  eng::sequence_wait wait_damage_num_hide = eng::wait(flight_seconds);
};

}  // namespace qm
