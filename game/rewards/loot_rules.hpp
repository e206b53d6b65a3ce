// The numbers behind the loot: what one pickup of each currency is worth at a stage, the adventure
// chest's gold, the chest odds by the weapons already known and by luck, the weapon reveal order, the
// wave and dungeon roll tables and the summons that a boss's chest can raise.
//
// The worth of a pickup follows the game's single-precision formulas step by step (R(x) of
// eng::round_r); every whole-number step is 64-bit and saturates, so a large gold bonus at a high stage
// never wraps into a loss.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace qm::loot {

// ---------------------------------------------------------------- worth of a pickup
// 1 up to stage 500, then one more per hundred stages up to 6 from stage 901.
int stage_factor(int stage);
// Gold: R(s*s*0.3) + 1, the bonus percent of it, times the stage factor. Iron: the same with 0.1 and
// the iron bonus. Keys: R(s*0.05) + 1. Stages below 1 count as 1.
std::int64_t gold_gain(int stage, int gold_bonus);
std::int64_t iron_gain(int stage, int iron_bonus);
std::int64_t key_gain(int stage);
// The adventure chest's gold: s * (R(s*s*3) + 1 + bonus), times 1.2 .. 2.6 from stage 501.
std::int64_t adventure_chest_gold(int stage, int gold_bonus);

// Saturating 64-bit steps.
std::int64_t add_sat(std::int64_t a, std::int64_t b);
std::int64_t mul_sat(std::int64_t a, std::int64_t b);
// A 32-bit total raised by a gain, kept inside the 32-bit range.
int add_sat_32(int total, std::int64_t gain);

// ---------------------------------------------------------------- chests
// One weapon chest in m: m for the number of weapons 1..71 already known.
int weapon_chest_range(int known);
// Luck tier 0..5 of the luck stat points.
int luck_tier(int stat_lucky);
// The reveal roll's range for the weapons known; 0 when no roll is made (more than 70 known).
int reveal_roll_range(int known);
// The stage from which a chest may reveal weapon n's recipe; -1 for weapons a chest never reveals.
int reveal_stage(int weapon);
// The lowest weapon whose level value is 0 and whose reveal stage the stage reaches; -1 for none.
// levels: the 72 weapon level values.
int next_reveal(std::span<const int> levels, int stage);

// ---------------------------------------------------------------- roll tables
// What one roll of a wave or dungeon kill asks for at once, in order, and the burst it starts.
enum class burst : std::uint8_t { none, iron_drop_delay, gold_drop_delay, gold_drop_delay_2 };
struct roll_row {
  int lo, hi;                // the rolls [lo, hi] this row covers
  std::string_view before;   // requested before the burst starts: 'g' gold, 'i' iron, 'm' gem
  burst starts;
  std::string_view after;    // requested after the burst has started
};
const roll_row& wave_roll(int roll);
const roll_row& dungeon_roll(int roll);
// Extra gold of a wave kill at the stage: 1 at 501..600, 2 at 601..800, 3 from 801.
int wave_extra_gold(int stage);

// ---------------------------------------------------------------- summons by the boss's face
struct face_summon {
  int face;
  int index;    // summon index 0..13
  char letter;  // its owned-summon code
};
// The summon a boss of that look raises, or null.
const face_summon* summon_of_face(int face);

// ---------------------------------------------------------------- armors of the chest's dice
struct dice_armor {
  char letter;  // "h".."s"
  int armor;    // armor number 8..19
  int picture;  // entry of the armor reward box's picture list
};
std::span<const dice_armor> dice_armors();
const dice_armor* dice_armor_of(char letter);

}  // namespace qm::loot
