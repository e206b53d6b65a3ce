// The monsters of the battle: what comes after every kill (the next monster of the wave, the end of the
// wave, the boss, a story boss), each monster's level, hit points and attack scaled by stage, rush mode,
// the look of every monster and boss, and their approach, idle, attack, hurt and death animations.
// One instance in the scene "play"; the scene builder wires the rigs and the hero.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/numeric/decimal.hpp"
#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/battle/monster_tables.hpp"
#include "game/battle/story_link.hpp"
#include "game/state/game_component.hpp"
#include "game/state/hub_link.hpp"

namespace eng {
class skeleton_animation;
class sprite_renderer;
class ui_image;
class ui_text;
}  // namespace eng

namespace qm {

class player_act;
class battle_ui_script;
class effect_script;

class monster_script : public game_component {
 public:
  using game_component::game_component;

  // ---- engine
  void awake() override;
  void update() override;        // the boss closes in
  void fixed_update() override;  // the wave closes in

  // ---- choice and scaling
  void monster_reset();
  void monster_first_set();
  void monster_set();
  void monster_dungeon_set_normal();
  void monster_dungeon_set_boss();
  void king_boss_set();

  // ---- actions
  void monster_idle();
  void monster_attack();
  void monster_damage();
  void boss_die();
  void lilith_pos_x_left();
  void devil_groggy();
  void devil_die();
  void devil_hide();

  // ---- looks
  void monster_face_empty();
  // The level label while no monster stands in the panel.
  static constexpr std::string_view no_level_text = "lv. ?";
  void boss_obj_false();
  void boss_ran_show(int num_start, int num_end);

  // ---- the boss counter panel
  // The opening of a boss's big attack: input shut for half a second while the attack plays, then the
  // chain of six arrows in slow motion against a shrinking time bar.
  eng::sequence command_attack_start();
  // The chain's two ends: all six arrows tapped, or a wrong arrow or the time run out.
  void command_success();
  void command_failed();

  // ---- instance state
  int stage_next_monster_kill_count = 0;
  std::int64_t monster_level_chk = 0;
  eng::decimal monster_hp_chk{};
  eng::decimal plus_method{};
  eng::decimal rush_attack_chk{};
  std::int64_t monster_level = 0;
  std::string normal_monster_name;
  std::string boss_name;
  std::string monster_what;
  int ran_monster_number = 0;
  int boss_ran = 0;
  int ran_boss_hit_sound = 0;
  // The counter panel's target height: 360 out of sight, 0 in view.
  int command_attack_y_pos = 360;
  // The chain can still fail by time.
  bool command_attack_active_bool = false;
  // The prologue's first chained attack is under way (its opening wait included): a boss attack meanwhile
  // starts no second chain and no second hint.
  bool intro_chain_started = false;
  // The time bar's horizontal scale: the time left, 1 full, 0 empty.
  float command_attack_time_bar_x = 1.0f;

  // ---- references (wired by the scene builder; any may be null)
  eng::scene_object* monster_set_1_obj = nullptr;  // the wave rig group
  eng::skeleton_animation* slime_obj = nullptr;
  eng::skeleton_animation* goblin_obj = nullptr;
  eng::scene_object* boss_set_obj = nullptr;  // the boss rig group
  // By boss rig: goblin/orc, stone, orge, wolf, king, devil.
  std::array<eng::skeleton_animation*, monsters::boss_rig_count> boss_obj{};
  // A boss's scale, and how high above its feet it may reach (world units, 0: no limit) so that its head
  // stays under the HUD's panels; a taller look is drawn smaller (set by the scene builder).
  float boss_scale = 175.0f;
  float boss_head_room = 0.0f;
  eng::scene_object* player_obj = nullptr;
  player_act* player = nullptr;
  story_link story;
  eng::ui_text* monster_lv_text = nullptr;
  eng::ui_image* monster_face_Image = nullptr;
  // The counter panel and its time bar, the dark backdrop behind the chain, the combo label and the
  // label of the chain's result; the input and the effects.
  eng::scene_object* command_attack_set_obj = nullptr;
  eng::ui_image* command_attack_time_bar = nullptr;
  eng::sprite_renderer* bg_black_skill_sprite = nullptr;
  eng::ui_text* combo_text_text = nullptr;
  eng::ui_text* combo_3_text_text = nullptr;
  // The game's manager, the village hub and the ads above (the scene connects them).
  hub_link hub;
  effect_script* effect_manager_effect_script = nullptr;
  std::vector<std::string> monster_face_sprite_script;
  // The figure of the boss named by boss_name (null for none).
  eng::skeleton_animation* boss_now() const;
  // True while the boss is one of the three devils.
  bool devil_boss() const;

 private:
  void plus_method_set();
  void monster_nomal_set();
  void boss_set();
  void boss_set_dungeon();
  void monster_power_set();
  // The portrait of monster_face_num.
  void show_face();
  // The boss figure at its scale, smaller where its look would reach past boss_head_room.
  void fit_boss(eng::skeleton_animation* fig) const;
  void show_level();
  void show_boss(const monsters::boss_look& look);
  void boss_arrival();
  eng::skeleton_animation* boss_fig(monsters::boss_rig rig) const;
  eng::skeleton_animation* wave_now() const;
  float hero_x() const;
  float hero_z() const;
  std::int64_t stage() const;
  eng::sequence devil_hide_corou();
  void command_attack_panel_update();
  void command_attack_panel_fixed_update();
  void command_attack_chain_set_up(bool slow);
  void draw_time_bar();
};

}  // namespace qm
