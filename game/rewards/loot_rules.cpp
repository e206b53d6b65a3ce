/*
 * Computes pickup worth, chest odds, reveal order and roll results from plain numbers and constant
 * tables, keeping no state between calls. Gold and iron share one path: the stage is clamped,
 * squared, scaled and rounded in single precision, the bonus is added, and the stage factor
 * multiplies the sum last. Integer steps go through the saturating helpers, so a huge result stops
 * at the limit. Threshold chains and tables are searched in order and the first match wins, so
 * their order matters. Lookups return references or pointers into the constant tables, which
 * callers may keep but not free.
 */
#include "game/rewards/loot_rules.hpp"

#include <array>
#include <limits>

#include "engine/numeric/float_math.hpp"

namespace qm::loot {

namespace {

constexpr std::int64_t i64_max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t i64_min = std::numeric_limits<std::int64_t>::min();

// The stage's square as a float, the way the formulas take it (exact in 64 bits for any stage).
float square_f(int stage) {
  const std::int64_t s = stage;
  return static_cast<float>(s * s);
}

// base = R(s*s*k) + 1, bonus = R(bonus% * 0.01 * base), in that order of single-precision steps.
std::int64_t base_and_bonus(int stage, float k, int bonus_percent) {
  // For stage 10, k 0.3 and a bonus of 100 percent, the product rounds to 30, base is 31 and the
  // result 62. Reordering or merging the float steps can change the rounding.
  const float product = square_f(stage) * k;
  // The added 1 keeps a pickup worth something at low stages, where the product is a fraction such
  // as 0.3.
  const std::int64_t base = add_sat(eng::round_r_i64(product), 1);
  const float percent = static_cast<float>(bonus_percent) * 0.01f;
  const float scaled = percent * static_cast<float>(base);
  const std::int64_t bonus = eng::round_r_i64(scaled);
  return add_sat(base, bonus);
}

// Squaring drops the sign, so without this a stage of -10 would pay like stage 10.
int clamp_stage(int stage) { return stage < 1 ? 1 : stage; }

}  // namespace

std::int64_t add_sat(std::int64_t a, std::int64_t b) {
  // The room left is tested before adding, because signed overflow is undefined in C++ and cannot
  // be checked afterwards.
  if (b > 0 && a > i64_max - b) return i64_max;
  if (b < 0 && a < i64_min - b) return i64_min;
  return a + b;
}

std::int64_t mul_sat(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  // The limit follows the sign the true product would have. A zero factor cannot overflow, so it
  // never reaches this choice.
  if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? i64_min : i64_max;
  return r;
}

int add_sat_32(int total, std::int64_t gain) {
  // Added in 64 bits first and then cut to 32: 2,000,000,000 plus 500,000,000 gives 2,147,483,647.
  const std::int64_t r = add_sat(total, gain);
  if (r > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (r < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

int stage_factor(int stage) {
  if (stage >= 901) return 6;
  if (stage >= 801) return 5;
  if (stage >= 701) return 4;
  if (stage >= 601) return 3;
  if (stage >= 501) return 2;
  return 1;
}

std::int64_t gold_gain(int stage, int gold_bonus) {
  stage = clamp_stage(stage);
  return mul_sat(base_and_bonus(stage, 0.3f, gold_bonus), stage_factor(stage));
}

std::int64_t iron_gain(int stage, int iron_bonus) {
  stage = clamp_stage(stage);
  return mul_sat(base_and_bonus(stage, 0.1f, iron_bonus), stage_factor(stage));
}

// Keys take neither a bonus nor the stage factor: stage 100 gives 5 + 1 = 6.
std::int64_t key_gain(int stage) {
  stage = clamp_stage(stage);
  const float product = static_cast<float>(stage) * 0.05f;
  return add_sat(eng::round_r_i64(product), 1);
}

std::int64_t adventure_chest_gold(int stage, int gold_bonus) {
  stage = clamp_stage(stage);
  // The extra factor of the stage makes this grow with its cube: stage 10 without a bonus gives 10
  // * 301 = 3010.
  std::int64_t amount = mul_sat(stage, base_and_bonus(stage, 3.0f, gold_bonus));
  // Zero means no multiplier. Up to stage 500 the amount then skips the trip through float, which
  // would round large values.
  float multiplier = 0.0f;
  if (stage >= 901) {
    multiplier = 2.6f;
  } else if (stage >= 801) {
    multiplier = 2.2f;
  } else if (stage >= 701) {
    multiplier = 1.8f;
  } else if (stage >= 601) {
    multiplier = 1.5f;
  } else if (stage >= 501) {
    multiplier = 1.2f;
  }
  if (multiplier > 0.0f) {
    const float product = static_cast<float>(amount) * multiplier;
    amount = eng::round_r_i64(product);
  }
  return amount;
}

// ---------------------------------------------------------------- chests

int weapon_chest_range(int known) {
  struct step {
    int below;
    int m;
  };
  // Limits must rise, since the first one above the count is taken: 5 known weapons fail the first
  // step and give 3.
  static constexpr step steps[] = {{5, 2},  {10, 3}, {15, 4}, {20, 5},  {25, 6},
                                   {30, 7}, {40, 8}, {50, 9}, {60, 10}, {70, 11}};
  for (const step& s : steps) {
    if (known < s.below) return s.m;
  }
  return 12;
}

int luck_tier(int stat_lucky) {
  if (stat_lucky >= 1000) return 5;
  if (stat_lucky >= 700) return 4;
  if (stat_lucky >= 500) return 3;
  if (stat_lucky >= 300) return 2;
  if (stat_lucky >= 100) return 1;
  return 0;
}

int reveal_roll_range(int known) {
  // Exactly 70 known weapons still roll, with range 5; this must be tested before the lower
  // limits.
  if (known > 70) return 0;
  if (known >= 60) return 5;
  if (known >= 50) return 4;
  if (known >= 40) return 3;
  if (known >= 10) return 2;
  return 1;
}

// Steps widen with the number: weapon 11 opens at stage 10, 29 at 100, 30 at 110, 61 at 420, 63 at
// 500 and 71 at 740.
int reveal_stage(int weapon) {
  if (weapon >= 1 && weapon <= 10) return 0;
  if (weapon >= 11 && weapon <= 29) return 10 + 5 * (weapon - 11);
  if (weapon >= 30 && weapon <= 61) return 110 + 10 * (weapon - 30);
  if (weapon >= 63 && weapon <= 71) return 500 + 30 * (weapon - 63);
  return -1;  // the starting weapon and the demon king's sword
}

int next_reveal(std::span<const int> levels, int stage) {
  // Index 0 is skipped, and a shorter span just ends the search early. At stage 20 with weapons 1
  // to 12 owned, 13 is returned, as its reveal stage is 10 + 5 * 2.
  for (int n = 1; n < static_cast<int>(levels.size()) && n <= 71; ++n) {
    const int from = reveal_stage(n);
    if (from < 0 || levels[std::size_t(n)] != 0) continue;
    if (stage >= from) return n;
  }
  return -1;
}

// ---------------------------------------------------------------- roll tables

namespace {

// Rows must cover 0 to 99 without gaps or overlaps: a gap would quietly give nothing from the
// roll, and in an overlap the earlier row would win.
constexpr roll_row k_wave[] = {
    {0, 0, "gg", burst::iron_drop_delay, ""},   {1, 1, "g", burst::iron_drop_delay, ""},
    {2, 9, "ig", burst::none, ""},              {10, 20, "ig", burst::iron_drop_delay, ""},
    {21, 40, "", burst::iron_drop_delay, ""},   {41, 49, "", burst::none, ""},
    {50, 70, "", burst::gold_drop_delay, ""},   {71, 89, "", burst::none, ""},
    {90, 99, "", burst::gold_drop_delay_2, ""},
};

constexpr roll_row k_dungeon[] = {
    {0, 0, "m", burst::none, ""},               {1, 1, "gg", burst::none, ""},
    {2, 9, "g", burst::iron_drop_delay, ""},    {10, 20, "g", burst::iron_drop_delay, "ig"},
    {21, 40, "ig", burst::none, ""},            {41, 49, "", burst::none, ""},
    {50, 70, "", burst::gold_drop_delay, ""},   {71, 89, "", burst::none, ""},
    {90, 99, "", burst::gold_drop_delay_2, ""},
};

// Has static lifetime, so find_row can return a reference to it for a roll outside the table.
constexpr roll_row k_no_roll{0, 0, "", burst::none, ""};

template <std::size_t N>
const roll_row& find_row(const roll_row (&rows)[N], int roll) {
  for (const roll_row& r : rows) {
    if (roll >= r.lo && roll <= r.hi) return r;
  }
  return k_no_roll;
}

// Face 36 comes first and the rest follow from 31, so the index cannot be worked out from the face
// by subtraction.
constexpr face_summon k_faces[] = {{36, 0, 'a'},  {31, 1, 'b'},  {32, 2, 'c'},  {33, 3, 'd'},  {34, 4, 'e'},
                                   {35, 5, 'f'},  {37, 6, 'g'},  {38, 7, 'h'},  {39, 8, 'i'},  {40, 9, 'j'},
                                   {41, 10, 'k'}, {42, 11, 'l'}, {43, 12, 'm'}, {44, 13, 'n'}};

// Pictures skip entry 4: 'k' uses 3 and 'l' uses 5, so the picture must be read from the row and
// not derived from the letter.
constexpr dice_armor k_dice[] = {{'h', 8, 0},   {'i', 9, 1},   {'j', 10, 2},  {'k', 11, 3},
                                 {'l', 12, 5},  {'m', 13, 6},  {'n', 14, 7},  {'o', 15, 8},
                                 {'p', 16, 9},  {'q', 17, 10}, {'r', 18, 11}, {'s', 19, 12}};

}  // namespace

const roll_row& wave_roll(int roll) { return find_row(k_wave, roll); }
const roll_row& dungeon_roll(int roll) { return find_row(k_dungeon, roll); }

int wave_extra_gold(int stage) {
  if (stage >= 801) return 3;
  if (stage >= 601) return 2;
  if (stage >= 501) return 1;
  return 0;
}

const face_summon* summon_of_face(int face) {
  for (const face_summon& f : k_faces) {
    if (f.face == face) return &f;
  }
  return nullptr;
}

std::span<const dice_armor> dice_armors() { return k_dice; }

const dice_armor* dice_armor_of(char letter) {
  for (const dice_armor& d : k_dice) {
    if (d.letter == letter) return &d;
  }
  return nullptr;
}

}  // namespace qm::loot
