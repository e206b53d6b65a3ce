// The battle's shared record: the hero's movement and party, the hit-point bars and the fever gauge, the current monster, the arrow strips' roll and the strike's random part.
// Each record is a plain value owned by the game state; a fresh one holds what a new process starts with.
#pragma once
#include <cstdint>
#include <string>

#include "engine/numeric/decimal.hpp"

namespace qm {

// Shared by the player_act component and the components that read it.
struct player_record {
  // A rewarded revival ad was asked for and has neither rewarded nor ended yet. While it is set and
  // the hero still lives with input shut, leaving the battle is refused.
  bool reward_ad_wait = false;
  // The hero's movement state: 1 fighting, 2 running into a battle, 3 fading in, 4 leaving, 5 in the
  // village, 10 running into the dungeon or the adventure run, 100 on the adventure run.
  int battle_ready = 5;
  // The adventure run and the endless dungeon are on.
  bool adven_bool = false;
  bool dungeon_start_normal_bool = false;
  // The party walks forward: the walk target runs ahead by 300 per second.
  bool player_go_right_bool = false;
  // Seconds the stage clear waits for the boss's drops (the drops set it).
  float drop_wait_time = 2.0f;
  // The last heal amount; the magic pet's charge; a lightning strike is under way; the current
  // monster's experience.
  eng::decimal heal_plus{};
  int magic_combo_count = 0;
  bool skill_attack_bool = false;
  eng::decimal exp_plus{};
  // Companions in the party (0..5).
  int friend_total = 0;
  // The adventure run's ground sensor touches ground (only a jump clears it).
  bool jump_ready = false;
};

// Shared by the battle_ui_script component and the components that read it.
struct battle_ui_record {
  // The hero's current hit points and their share of the maximum (0..1).
  eng::decimal hp_player_now{};
  float player_hp_percent = 0.0f;
  // The current monster's hit points.
  eng::decimal hp_monster_now{};
  // The monster was defeated and waits for the next monster's refill: it cannot be struck or killed again.
  bool monster_defeated = false;
  // The fever gauge (0..100) and whether a fever runs.
  float fever_num = 0.0f;
  bool fever_bool = false;
  float exp_percent = 0.0f;
  // The monster attack timer: 68 empty, 185 full (the monster strikes).
  float monstart_attack_x_pos = 68.0f;
  float monster_hp_bar_x_pos = 190.0f;
  // The prologue's demonstrations of the timer and of the fever gauge.
  bool intro_monster_damage_bar_minus = false;
  bool intro_fever_bar_plus = false;
};

// Shared by the monster_script component and the components that read it.
struct monster_record {
  // A boss big attack (the counter panel) runs.
  bool boss_big_attack = false;
  // Auto play is suspended and resumes later.
  bool auto_play_true_chk = false;
  // Rush mode: the hero's strike is strong for the stage; waves chain without walking.
  bool rush_atk_bool = false;
  // The current monster's maximum hit points; 1 after a reset.
  eng::decimal monster_hp{1};
  // 1 while a wave of ordinary monsters runs, 0 for the boss.
  int now_monster_num = 0;
  // The current monster's portrait (index into the portrait list).
  int monster_face_num = 0;
  // How fast the counter panel's time bar runs; 2.5 at each boss set-up.
  float command_attack_time_bar_speed = 2.5f;
};

// Shared by the command_script component and the components that read it.
struct command_record {
  // The last arrow rolled by any pair (0 left, 1 right); the next roll builds on it.
  int ran_command = 0;
  // Hit-zone contacts left after a fever during which a wrong tap is no miss; held at 6 in a fever.
  int fever_end_delay = 0;
};

// Shared by the damage_num_script component and the components that read it.
struct damage_num_record {
  // The amount of the last hit computed: a hero, companion, summon or dragon strike, or a monster's hit on
  // the hero.
  eng::decimal damage_ran{};
};

}  // namespace qm
