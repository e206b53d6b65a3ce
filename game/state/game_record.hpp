// The game's record: story progress, currencies, the hero and his stat points, the stage, the weapons,
// artifacts, companions, pets, armor and summons, the relics' effects, the countdowns and the offline
// clock, the battle's flags. The full save writes most of it; a fresh record is a new game.
#pragma once
#include <cstdint>
#include <string>

#include "engine/numeric/decimal.hpp"

namespace qm {

// Highest stage and hero level the game accepts from the store.
inline constexpr int kMaxStage = 99999;
inline constexpr int kMaxPlayerLevel = 99999;
// The top level of an artifact, which its upgrades never pass.
inline constexpr int kArtifactMaxLevel = 10;
// The most stat points a hero can hold: one per level-up from level 1 to the level cap (a revival takes
// them all back).
inline constexpr int kMaxStatPoints = kMaxPlayerLevel - 1;
// Hero level while the prologue has not been finished.
inline constexpr int kPrologueLevel = 4159;
// The prologue is finished when intro_chk reaches this.
inline constexpr int kIntroDone = 100;
inline constexpr int kSwordCount = 72;
inline constexpr int kArmorCount = 21;
// Artifact numbers run 1..33; 25 and 26 do not exist.
inline constexpr int kArtifactSlots = 34;
inline constexpr bool artifact_exists(int n) { return n >= 1 && n <= 33 && n != 25 && n != 26; }
// Seconds between two saves while the game is played.
inline constexpr float kAutoSaveSeconds = 60.0f;
// Scaled seconds the erase waits before the title is shown again.
inline constexpr float kEraseWaitSeconds = 3.0f;

struct game_record {
  // Story progress.
  int intro_chk = 0;
  int event_ok_count = 0;

  // Currencies.
  eng::decimal gold_total{};
  eng::decimal iron_total{};
  int key_total = 0;
  int gem_total = 0;

  // Hero.
  int player_level = 0;
  eng::decimal player_now_exp{};
  int revival_count = 0;
  eng::decimal player_max_hp{};
  eng::decimal damage_total{};

  // Stat points.
  int stat_total = 0;
  int stat_hp = 0;
  int stat_atk = 0;
  int stat_cri = 0;
  int stat_lucky = 0;
  int auto_stat_int = 0;

  // Base values and derived bonuses.
  float fever_time = 0.0f;
  int cri_damage = 0;
  int cri_rate = 0;
  float auto_play_sec = 0.0f;
  int revival_gem_bonus = 0;
  int sword_make_bonus = 0;
  int defense_bonus = 0;
  int upgrade_bonus = 0;
  int gold_bonus = 0;
  int iron_bonus = 0;
  int exp_bonus = 0;
  int cri_damage_bonus = 0;
  int cri_rate_bonus = 0;
  int pet_heal_bonus = 0;
  int pet_skill_bonus = 0;
  float damage_bonus = 0.0f;
  float hp_bonus = 0.0f;
  float fever_time_bonus = 0.0f;

  // Stage.
  int stage_num = 0;
  int stage_sub_num = 0;
  int stage_monster_kill = 0;

  // Weapons: sword_level[n] is weapon n's level (0 not found, -1 recipe found, 1+ owned),
  // sword_limit[n] the hero level it needs.
  int sword_now_num = 0;
  int sword_level[kSwordCount] = {};
  int sword_limit[kSwordCount] = {};

  // Artifacts: artifact_level[n] for n = 1..24 and 27..33; artifact_shop[n] for n = 1..8.
  int artifact_level[kArtifactSlots] = {};
  int artifact_shop[9] = {};
  int artifact_lilith = 0;
  int artifact_mammon = 0;

  // Companions and pets.
  int friend_1_get_bool = 0;
  int friend_2_get_bool = 0;
  int friend_3_get_bool = 0;
  int friend_4_get_bool = 0;
  int friend_5_get_bool = 0;
  int friend_1_up_bool = 0;
  int friend_2_up_bool = 0;
  int pet_1_level = 0;
  int pet_2_level = 0;
  int pet_3_level = 0;
  int pet_4_level = 0;
  int pet_1_up = 0;
  int pet_2_up = 0;

  // Armor and summons.
  std::string armor_save_string;
  int armor_now_num = 0;
  std::string summon_save_string;
  std::string summon_now_string;
  int summon_ent_lv = 0;
  int summon_wolf_lv = 0;
  int summon_white_wolf_lv = 0;
  int summon_lizard_lv = 0;
  int summon_turtle_lv = 0;
  int summon_crab_lv = 0;
  int summon_golem_lv = 0;
  int summon_ice_golem_lv = 0;
  int summon_fire_golem_lv = 0;
  int summon_sandman_lv = 0;
  int summon_iron_golem_lv = 0;
  int summon_skeleton_lv = 0;
  int summon_oger_lv = 0;
  int summon_oger_king_lv = 0;
  bool summon_active_bool = false;

  // Relic effects.
  int auto_stat_get = 0;
  int auto_sword_get = 0;
  int dark_d_int = 0;
  int dark_e_int = 0;
  int dark_h_int = 0;
  int dark_f_1_int = 0;
  int dark_f_2_int = 0;
  int dark_g_1_int = 0;
  int dark_g_2_int = 0;
  int dark_o_int = 0;
  bool dark_defence_item_bool = false;
  bool dark_summon_atk_bool = false;
  bool dark_revival_bonus_bool = false;

  // Countdowns and the offline clock.
  int comback_second = 0;
  int comback_second_x2 = 0;
  int comback_second_bonus = 0;
  int comback_second_bonus_2 = 0;
  int x2_int = 0;
  int x2_time_progress = 0;
  int bonus_time_progress = 0;
  int bonus_time_progress_2 = 0;
  int blacksmith_making_now = 0;
  int blacksmith_time_total = 0;
  int blacksmith_time_progress = 0;

  // Battle flags.
  bool battle_start = false;
  bool command_start = false;
  bool auto_play = false;
  bool auto_play_boss_die = false;
  int command_now_num = 0;
  int combo_count = 0;
  float command_now_x_pos_1 = 0.0f;
  float command_now_x_pos_2 = 0.0f;
  int command_attack_step = 0;
  eng::decimal monster_power{};

  // Number display output.
  std::string number_string;
  std::string number_string_2;

  // The stored decimal texts as the last load read them.
  std::string gold_total_string;
  std::string iron_total_string;
  std::string player_now_exp_string;
};

}  // namespace qm
