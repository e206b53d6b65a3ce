// The hero's component: the movement states with the camera, the backdrops and the party following, the
// battle sequences from the village to the next stage, the hero's strike and the kill check with the
// experience, the hit, the death and the continue, leaving the battle and the automatic restart, and the
// battle's shakes. One instance, on the hero's figure in the scene "play".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/numeric/decimal.hpp"
#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/battle/music_track.hpp"
#include "game/battle/story_link.hpp"
#include "game/state/game_component.hpp"
#include "game/state/hub_link.hpp"

namespace eng {
class skeleton_animation;
class sprite_renderer;
class camera;
class ui_image;
class ui_text;
class ui_button;
class box_collider;
class rigid_body;
}  // namespace eng

namespace qm {

class banner_ad_script;
class monster_script;
class battle_ui_script;
class damage_num_script;
struct strike_result;
class effect_script;
class bg_repeat_script;
class npc_script;
class text_script;
class sword_script;
class gold_get_script;
class adven_script;

class player_act : public game_component {
 public:
  using game_component::game_component;

  // Hero scale in the battle (facing right; mirrored to face left).
  static constexpr float hero_scale = 175.0f;
  // Hero depth while fighting.
  static constexpr float hero_depth = -7.0f;
  // Where the battle camera rests above the figures' line (the village's camera stands at 0): the fighters
  // stand in the lower half of the view, so that a boss's head stays below the HUD's panels.
  static constexpr float battle_camera_y = 90.0f;

  // ---------------------------------------------------------------- engine
  void awake() override;
  void start() override;
  void update() override;
  void fixed_update() override;

  // ---------------------------------------------------------------- movement and party
  void friend_show_chk();
  void player_show();
  void player_hide();
  void new_battle_home_show();
  void new_battle_home_hide();
  // The party lines up around the hero while the status screen is open, and goes back after.
  void state_friend_pos_up();
  void state_friend_pos_down();

  // ---------------------------------------------------------------- battle sequences
  void battle_start();
  void battle_next();
  void stage_clear();
  void next_stage_corou_start();
  void all_idle();
  eng::sequence intro_start();

  // ---------------------------------------------------------------- strike and kill check
  void player_act_ani();
  // The kill check after damage to the current monster: true when it raised the kill (hit points at 0 and
  // not yet defeated), false for the hurt reaction or a monster already defeated.
  bool monster_kill_chk();
  // One strike of the hero, a pet or the summon: deals its damage through the damage component, whose
  // kill check raises the kill, and hands back what it did.
  strike_result strike(strike_result (damage_num_script::*deal)());
  void exp_plus_set();

  // ---------------------------------------------------------------- hit, death and continue
  void player_damage_ani();
  void player_die_ani();
  void continue_pop_open();
  void game_continue();
  void revival_light_start();

  // ---------------------------------------------------------------- leaving and restart
  void battle_out_pop_open();
  void battle_out_pop_close();
  void battle_out();
  void battle_restart();

  // ---------------------------------------------------------------- auto play (auto_play.cpp)
  void auto_play_pop_open();
  void auto_play_pop_close();
  void auto_play_no_pop_close();
  void auto_play_btn();
  void auto_play_start();
  void auto_play_end();
  void auto_play_end_event();
  void auto_play_event_end_re_show();
  // A left or right tap: it ends the short pause after a hit too, which would otherwise bring auto play back.
  void auto_play_tap();
  // A driver loop or its start guard is alive (at most one loop strikes).
  bool auto_play_looping() const { return auto_token_.running(); }

  // ---------------------------------------------------------------- the dungeon panel and its runs (dungeon.cpp)
  struct dungeon_prices {
    int exploration = 0;  // the adventure run
    int infinite = 0;     // the endless dungeon
  };
  // The key prices at n = hero level + stage.
  static dungeon_prices dungeon_price(int n);
  void dungeon_no_cost_chk();
  void dungeon_start_nomal();
  void dungeon_start_adven();

  // ---------------------------------------------------------------- the adventure run (adventure.cpp)
  // The hero's collider touched an object of that name.
  void player_contact(const std::string& other);
  // The seconds the win waits before the hero leaves (10, 3 more when the chest granted an artifact).
  static constexpr float adven_win_wait = 10.0f;
  static constexpr float adven_win_artifact_wait = 3.0f;

  // ---------------------------------------------------------------- music
  // The battle theme on (the sad one off); the sad theme on; fades of the village, the battle and the
  // boss themes, and the boss themes' entries over the battle theme.
  void battle_music_on();
  void sad_music_on();
  void house_music_off();
  void battle_music_off();
  void boss_music_on();
  void boss_king_music_on();
  void boss_music_off();

  // ---------------------------------------------------------------- shakes, pets and summon
  void camera_miss();
  void command_shake();
  void command_shake_2();
  // The combo texts: the flicker of the labels, the combo label's pulse with the milestone words, the
  // counter chain's result word (whose end closes the boss's big attack), the check label after a wave.
  void combo_text_effect();
  void combo_text_ani();
  void combo_text_2_ani();
  void combo_text_3_ani_start();
  void combo_text_chk_ani();
  // The word praised at a combo, or empty when the combo is not a milestone.
  static std::string_view combo_milestone_word(int combo);
  void player_jump();

  // ---------------------------------------------------------------- companions (party.cpp)
  // Companion n's (1..5) attack sequence: it strikes once per period while the battle runs. The
  // caller starts it; friend_attack_start() starts it under the companion's own token.
  eng::sequence friend_attack_corou(int n);
  eng::sequence friend_1_attack_corou() { return friend_attack_corou(1); }
  eng::sequence friend_2_attack_corou() { return friend_attack_corou(2); }
  eng::sequence friend_3_attack_corou() { return friend_attack_corou(3); }
  eng::sequence friend_4_attack_corou() { return friend_attack_corou(4); }
  eng::sequence friend_5_attack_corou() { return friend_attack_corou(5); }
  void friend_attack_start(int n);
  // The owned companions' and the dragon's attack sequences, as a battle, a restart or a stage begins.
  void companions_attack_start();
  // A battle that is left or restarted: every companion's and the dragon's sequence ends, so the next
  // start makes fresh ones.
  void party_attacks_reset();
  // The idle poses at scene start; on a new game it starts the prologue.
  eng::sequence friend_idle_delay();
  // What every party strike needs to land: a monster with hit points, a living hero, time running at
  // exactly 1, the fight under way and input open, and a monster not yet defeated.
  bool party_battle_condition() const;
  // A companion's wait: base - (2 x artifact 24) x step - (2 x artifact 22) x step, in single precision.
  float friend_wait(float base, float step) const;
  // Companion n's attack animation (Aron's by his spacing).
  std::string_view friend_attack_animation(int n) const;

  // ---------------------------------------------------------------- pets (pets.cpp)
  // The heal pet's and the magic pet's skills (the up and down keys and their buttons).
  void skill_heal();
  void skill_attack();
  // The two percent labels after a strike.
  void pet_combo_set();
  // The labels after a monster's hit took the charges down.
  void pet_labels_after_hit();
  // The cool-downs: 10 s shown on the icon; another start replaces a running one.
  void pet_heal_count_start();
  void pet_magic_count_start();
  void pet_dragon_attack_start();
  eng::sequence pet_skill_ani_delay();

  // ---------------------------------------------------------------- summon (summon_battle.cpp)
  void summon_first_set();
  void summon_setactive(int num);
  void summon_chk();
  void summon_show();
  void summon_hide();
  void summon_walk();
  void summon_idle();
  void summon_walk_idle();
  // The pets' flight heights while the summon is on the field (the large ogres lift them higher).
  static constexpr std::array<float, 4> pet_y_default{220.0f, 170.0f, 270.0f, 200.0f};
  static constexpr std::array<float, 4> pet_y_summon{330.0f, 280.0f, 380.0f, 310.0f};
  static constexpr std::array<float, 4> pet_y_ogre{405.0f, 355.0f, 455.0f, 385.0f};

  // ---------------------------------------------------------------- instance state
  float player_taget_x = -100.0f;
  int act_ran = 0;
  int mammon_hp_get = 0;
  float mammon_hp_get_plus = 0.0f;
  int heal_combo_count = 0;
  int summon_combo_count = 0;
  bool player_act_command_act_chk_bool = false;
  bool player_act_load_first = false;
  bool event_chk_bool = false;
  int revival_ad_count_int = 6;
  int game_auto_revival_count = 0;
  bool remember_sub_stage_bool = false;
  int remember_sub_stage = 0;
  int summon_hp = 0;
  float chk_magic_combo_count = 0.0f;
  bool monster_kill_bool = false;
  int ran_pet_heal_speed = 3;
  int ran_pet_skill_speed = 2;
  int ran_pet_dragon_speed = 4;
  int ran_pet_sin_speed = 2;
  // Each companion's distance behind the hero.
  std::array<int, 5> friend_x_pos{180, 120, 180, 180, 140};
  // How far above the hero's line each companion stands (scene content): companions that share a
  // spacing stand one behind the other instead of on top of each other; the status screen keeps it.
  std::array<float, 5> friend_y_offset{};
  // Where each companion stands in battle: how far behind the hero, how far above his line, and how much
  // deeper than him it is drawn. A lone companion stands where the follow table puts him; in a larger
  // party the table's places fall on each other at our figures' sizes, so the party lines up by its own rule
  // (friend_stand_set); friend_x_pos keeps the table's distances for the rules that read them.
  struct stand {
    float behind = 0.0f;
    float lift = 0.0f;
    float depth = 0.01f;
  };
  std::array<stand, 5> friend_stand{};
  // Where the pets keep by the party (the follow table's distances and flight heights bring them over the
  // companions' faces and up under the HUD), and how far above his line the summon rests behind the hero.
  std::array<stand, 4> pet_stand{};
  float summon_rest_lift = 0.0f;
  float summon_line_y = -8.0f;  // the summon's ground (the monsters'), set by the scene
  float hero_line_y = -6.0f;    // the hero's ground
  float hero_reach = 0.0f;      // how high he reaches above his feet (from his pictures, once)
  // The height a pet flies at: its stand by the party, or its flight height without one.
  float pet_flight_y(std::size_t pet) const;
  // The view's room for the party, in world units from the hero's feet (set by the scene): behind him to the
  // screen's edge and above his line to the HUD. 0: the follow table's places, whatever they cover.
  float party_room_behind = 0.0f;
  float party_room_up = 0.0f;
  void friend_stand_set();
  int friend_scale_direct_right = 165;
  int friend_scale_direct_left = -165;
  // The pets' flight heights.
  std::array<float, 4> pet_y_pos{220.0f, 170.0f, 270.0f, 200.0f};
  float summon_pos_x = 0.0f;
  std::array<bool, 5> friend_activate_bool{};
  bool pet_dragon_activate_bool = false;
  // A companion's strike is wound up and may land.
  std::array<bool, 5> f_act_bool{};
  // Where the companions and the pets stood when the status screen lined them up.
  std::array<float, 5> friend_x_pos_chk{};
  std::array<float, 4> pet_x_pos_chk{};
  std::array<float, 4> pet_y_pos_chk{};
  // The pets: the cool-downs' seconds left, the heal charge's sparkle frame, a dragon strike wound up.
  int pet_1_count = 0;
  int pet_2_count = 0;
  int heal_ani_count = 0;
  bool pet_dragon_bool = false;
  // The summon: its rig (1 wolf, 2 golem, 3 ogre, 4 Ares), a strike wound up.
  int summon_type = 0;
  bool summon_act_bool = false;
  // Auto play: the start's guard is on (a loop that wakes meanwhile ends).
  bool auto_play_overlab_bool = false;
  // The dungeon panel's prices.
  int dungeon_key_cost_1 = 0;
  int dungeon_key_cost_2 = 0;
  // The adventure run: the jump is re-armed (false for 0.3 s after each jump); the run's one revival is left.
  bool jump_ready_chk_2 = true;
  bool adven_revival = false;

  // ---------------------------------------------------------------- references (any may be null)
  eng::skeleton_animation* player_skelton_ani = nullptr;
  std::array<eng::skeleton_animation*, 5> friend_skelton_ani{};
  std::array<eng::skeleton_animation*, 4> pet_skelton_ani{};
  eng::scene_object* summon_obj = nullptr;
  // The summon's four rigs: wolf, golem, ogre, Ares.
  std::array<eng::skeleton_animation*, 4> summon_skeleton_ani{};
  // The pets' skill buttons: the icon group, the icon with its looks (0 cooling, 1 ready, 2 and 3 the
  // upgraded ones), the overlay (0 cooling, 1 ready), the countdown and the percent label.
  eng::scene_object* pet_heal_obj = nullptr;
  eng::scene_object* pet_magic_obj = nullptr;
  eng::ui_image* pet_heal_Image = nullptr;
  eng::ui_image* pet_magic_Image = nullptr;
  std::vector<std::string> pet_heal_sprite_script;
  std::vector<std::string> pet_magic_sprite_script;
  eng::ui_image* pet_heal_Image_top = nullptr;
  eng::ui_image* pet_magic_Image_top = nullptr;
  std::vector<std::string> pet_heal_sprite_script_top;
  std::vector<std::string> pet_magic_sprite_script_top;
  eng::ui_text* pet_1_count_text = nullptr;
  eng::ui_text* pet_2_count_text = nullptr;
  eng::ui_text* heal_per = nullptr;
  eng::ui_text* magic_per = nullptr;
  eng::scene_object* heal_per_obj = nullptr;
  eng::scene_object* magic_per_obj = nullptr;
  // The heal's sparkle over the hero and its frames.
  eng::sprite_renderer* heal_effect_sprite = nullptr;
  std::vector<std::string> heal_effect_sprite_script;
  eng::camera* main_camera = nullptr;
  eng::scene_object* camera_obj = nullptr;
  eng::scene_object* bg_1_set = nullptr;
  eng::scene_object* bg_2_set = nullptr;
  eng::scene_object* wood_set = nullptr;
  eng::scene_object* cloud_set_obj = nullptr;
  eng::scene_object* home_obj = nullptr;
  // The village's far backdrop, which a new game moves aside for the prologue.
  eng::scene_object* bg_obj = nullptr;
  eng::scene_object* bg_black_bg_obj = nullptr;
  eng::sprite_renderer* bg_black_bg_sprite = nullptr;
  eng::scene_object* event_pop_obj = nullptr;
  eng::scene_object* new_battle_home = nullptr;
  eng::scene_object* home_back_pop_obj = nullptr;
  eng::scene_object* home_pop_wait_obj = nullptr;
  eng::scene_object* auto_play_pop_obj = nullptr;
  eng::scene_object* auto_play_no_pop_obj = nullptr;
  eng::scene_object* auto_play_bottom_obj = nullptr;
  eng::scene_object* auto_play_text_1 = nullptr;
  eng::scene_object* auto_play_text_2 = nullptr;
  eng::scene_object* auto_play_boss_icon = nullptr;
  eng::scene_object* continue_pop_obj = nullptr;
  eng::scene_object* continue_ad_icon_obj = nullptr;
  eng::ui_text* revivla_ad_count = nullptr;
  eng::scene_object* revival_light_obj = nullptr;
  eng::scene_object* combo_text_obj = nullptr;
  eng::ui_text* combo_text_text = nullptr;
  eng::scene_object* combo_text_2_obj = nullptr;
  eng::ui_text* combo_text_2_text = nullptr;
  eng::scene_object* combo_text_3_obj = nullptr;
  eng::ui_text* combo_text_3_text = nullptr;
  eng::ui_text* combo_text_chk_text = nullptr;
  // The options' music switch: while this holder is off, every theme is silent.
  eng::scene_object* music_obj = nullptr;
  music_track house_music_source{"house_music_source", "music_village"};
  music_track battle_music_source{"battle_music_source", "music_battle"};
  music_track boss_music_source{"boss_music_source", "music_boss"};
  music_track boss_king_source{"boss_king_source", "music_story_boss"};
  music_track dungeon_music_source{"dungeon_music_source", "music_dungeon"};
  music_track sad_music_source{"sad_music_source", "music_sad"};
  eng::ui_text* text_battle_start = nullptr;
  eng::ui_text* hp_monster_text = nullptr;
  eng::ui_text* lv_monster_text = nullptr;
  eng::scene_object* monster_1_obj = nullptr;
  eng::scene_object* boss_1_obj = nullptr;
  eng::ui_image* btn_left_Image = nullptr;
  eng::ui_image* btn_right_Image = nullptr;
  std::vector<std::string> btn_left_sprite_script;
  std::vector<std::string> btn_right_sprite_script;
  eng::ui_button* home_btn_Button = nullptr;
  eng::ui_button* auto_btn_Button = nullptr;
  eng::scene_object* command_set_1_obj = nullptr;
  eng::scene_object* command_set_2_obj = nullptr;
  eng::scene_object* command_now_obj = nullptr;
  eng::box_collider* player_collider = nullptr;
  eng::rigid_body* player_body = nullptr;
  // The dungeon panel: the two prices, the covers over what the keys do not pay for, the start buttons and the
  // marks of the three exploration rewards (artifacts 27, 28, 29).
  eng::scene_object* dungeon_pop_obj = nullptr;
  eng::ui_text* dungeon_key_text_1 = nullptr;
  eng::ui_text* dungeon_key_text_2 = nullptr;
  eng::scene_object* dungeon_no_cost_obj_1 = nullptr;
  eng::scene_object* dungeon_no_cost_obj_2 = nullptr;
  eng::scene_object* dungeon_btn_1_obj = nullptr;
  eng::scene_object* dungeon_btn_2_obj = nullptr;
  std::array<eng::scene_object*, 3> adven_get_obj{};

  monster_script* monster = nullptr;
  battle_ui_script* hud = nullptr;
  damage_num_script* damage = nullptr;
  effect_script* effects = nullptr;
  bg_repeat_script* backdrop = nullptr;
  npc_script* npc = nullptr;
  text_script* texts = nullptr;
  sword_script* sword = nullptr;
  story_link story;
  hub_link hub;
  gold_get_script* gold_get = nullptr;
  banner_ad_script* banner_ad = nullptr;
  adven_script* adven = nullptr;

 private:
  // Battle sequences.
  // The three ways a fight opens: from the village's battle button, the prologue's fight against the demon
  // king, and the restart at wave 4 after a death in auto play. One sequence runs them all; the steps that
  // only some of them take are decided by which one it is.
  enum class opening { village, prologue, restart };
  eng::sequence battle_first();
  eng::sequence battle_opening(opening how);
  void village_set_off();
  void prologue_set_off();
  void restart_set_off();
  eng::sequence battle_next_corou();
  eng::sequence stage_clear_corou(bool king);
  eng::sequence next_stage_corou();
  eng::sequence start_text_ani_corou();
  // Hit, death and continue.
  eng::sequence player_damage_ani_corou();
  eng::sequence auto_play_damage_delay();
  eng::sequence player_die_slow();
  eng::sequence game_continue_corou();
  eng::sequence revival_light_start_corou();
  // Leaving and restart.
  eng::sequence battle_out_corou();
  eng::sequence battle_restart_corou();
  eng::sequence chk_home_pop();
  // Auto play.
  eng::sequence auto_play_overlab_chk();
  eng::sequence auto_play_loop();
  // The dungeon's and the adventure's sequences.
  eng::sequence dungeon_start_corou();
  eng::sequence adven_start_corou();
  eng::sequence jump_ready_chk_2_corou();
  eng::sequence adven_failed();
  eng::sequence adven_re_start();
  eng::sequence adven_win_corou();
  // Pays a run's keys and leaves the village for it, raising the run's flag.
  bool dungeon_enter(int cost, bool& run_flag);
  void run_in_prepare();
  void run_in_place();
  void adven_body_on();
  // Shakes.
  eng::sequence camera_shake_kill();
  eng::sequence camera_shake_miss();
  eng::sequence command_shake_corou(const float* scales, int count);
  eng::sequence combo_text_corou();
  eng::sequence combo_text_effect_corou();
  eng::sequence combo_text_2_corou();
  eng::sequence combo_text_3_ani();
  eng::sequence combo_text_chk_ani_ani();
  eng::sequence combo_text_chk_blink();
  eng::sequence pulse(eng::scene_object* label);
  eng::sequence shrink(eng::scene_object* label);
  // Music.
  eng::sequence music_start_corou();
  eng::sequence house_music_off_corou();
  eng::sequence battle_music_off_corou();
  eng::sequence boss_music_on_corou();
  eng::sequence boss_king_music_on_corou();
  eng::sequence boss_music_off_corou();
  void sync_music_mute();

  // Shared steps.
  // Input shut, the village's menu closed and the fight's theme up at full volume.
  void battle_off(music_track& theme);
  // The cover brought to the hero, who runs: battle_ready 2 into a battle, 10 off to the left into a run.
  void run_in_start(int ready);
  void honour_leave_request();
  // Both tap buttons back to their resting picture.
  void tap_buttons_at_rest();
  // The hero made ready for a fight from the village: no automatic revival used yet, the damage reckoned,
  // full hit points, no kills in the wave, the tap buttons at rest, the bars redrawn, no fever. A battle also
  // clears the monster's bar and its attack timer; a run leaves them to its first monster.
  enum class monster_bar { reset, keep };
  void hero_refill(monster_bar bar);
  // Under the dark screen: the walk target, the arrow strips rolled afresh, the village hidden, camera and
  // cover at x 0, the backdrop at its start, the hero at x -400 and (unless he fights alone) the companions
  // at -800; then the fade-in with the villagers gone.
  void start_line(bool with_party);
  // The fight is on: the hero swings and idles, the companions idle.
  void fight_ready();
  void resume_auto_play();
  void grant_exp();
  void party_run();
  void party_idle();
  void hero_run();
  void hero_idle();
  void roll_pet_speeds();
  void place_companions(float x);
  void place_hero(float x, float y, float z);
  void hero_scale_set(float sx);
  void cover_to_hero();
  void set_cover_alpha(float a);
  float cover_alpha() const;
  void move_by(eng::scene_object* o, float dx, float dy);
  float hero_x() const;
  bool hero_alive() const;
  const std::string& hero_animation() const;
  void party_alpha(float a);
  void party_follow(float dt);

  eng::cancel_token sequence_token_;  // the battle flow: one start, wave change, clear, leave or restart at a time
  eng::cancel_token death_token_;
  eng::cancel_token auto_token_;
  eng::cancel_token auto_delay_token_;
  eng::cancel_token auto_guard_token_;
  eng::cancel_token jump_token_;
  eng::cancel_token continue_token_;
  eng::cancel_token combo_token_;

  // Companions, pets and summon.
  eng::sequence friend_effect_show(int n);
  eng::sequence pet_count_corou(int pet);
  eng::sequence pet_heal_effect_start();
  eng::sequence label_pulse_corou(int pet);
  eng::sequence heal_re_start();
  eng::sequence pet_2_attack_re();
  eng::sequence skill_zoom();
  eng::sequence pet_dragon_attack_corou();
  eng::sequence pet_dragon_effect_show();
  eng::sequence summon_act();
  eng::sequence summon_effect_show();
  eng::sequence summon_hide_corou();
  void pet_icon_look(int pet, int look);
  void pet_top_look(int pet, int look);
  void set_heal_label(int percent);
  void set_magic_label(int percent);
  std::array<eng::cancel_token, 5> friend_token_;
  eng::cancel_token dragon_token_;
  std::array<eng::cancel_token, 2> pet_count_token_;
  eng::cancel_token heal_fx_token_;
  eng::cancel_token summon_act_token_;
  eng::cancel_token summon_fade_token_;
  std::uint64_t summon_charge_frame_ = ~std::uint64_t(0);
  eng::sequence_wait wait_01 = eng::wait(0.1f);
  eng::sequence_wait wait_003 = eng::wait(0.03f);
};

}  // namespace qm
