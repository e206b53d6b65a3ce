// The 72 weapons: their base attacks, the attack and upgrade-cost formula, and the icon names by which the
// weapon panel tells a tapped weapon. Pure functions over the table; the weapon component keeps the results
// of its latest call in its own fields.
//
// The formula is single-precision float arithmetic taken one step at a time, with the whole numbers taken
// by eng::round_r. Integer steps are done in 64 bits and saturate: a level square past 32 bits stays exact
// (the level is a 32-bit number, so its square always fits 64 bits), and an attack or a cost that would
// leave the 64-bit range is held at its largest value (a saturated cost can never be paid: no upgrade is
// ever free).
#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace qm::weapons {

inline constexpr int count = 72;
inline constexpr std::int64_t max_amount = std::numeric_limits<std::int64_t>::max();

// Base attack by weapon number.
inline constexpr std::array<std::int64_t, count> base_attack = {
    8,              17,             33,             57,             91,             141,
    214,            319,            473,            696,            1020,           1491,
    2177,           3173,           4622,           6729,           9792,           14246,
    20722,          30137,          43827,          63732,          92673,          134752,
    195933,         284889,         414228,         602283,         875710,         1273263,
    1851294,        2691732,        3913704,        5690412,        8273691,        12029699,
    17490818,       25431116,       36976063,       53762057,       78168373,       113654400,
    165249983,      240268360,      349342756,      507933546,      738519638,      1073784669,
    1561249629,     2270008571,     3300522100,     4798856825,     6977389068,     10144907414,
    14750380897,    21446596570,    31182686577,    45338659628,    65921005610,    95847098614,
    139358710133,   202623244421,   293803704410,   426015371395,   617722288522,   895697318357,
    1298761111618,  1883203611845,  2730645237176,  3959435593905,  5741181611162,  8324713336185,
};

constexpr bool valid(int n) { return n >= 0 && n < count; }

// A weapon's attack with base b at level L: b + R(((b x 0.09) x L^2) x 0.15) + L.
std::int64_t attack_at(std::int64_t base, int level);
inline std::int64_t attack_of(int n, int level) { return valid(n) ? attack_at(base_attack[n], level) : 0; }

// Everything the upgrade shows for base b at level L.
struct level_numbers {
  std::int64_t attack = 0;  // at L
  std::int64_t next = 0;    // at L + 1
  std::int64_t plus = 0;    // next - attack
  std::int64_t cost = 0;    // gold from L to L + 1, after the upgrade discount (never below 0)
};
// upgrade_bonus: percent of the cost saved.
level_numbers numbers_at(std::int64_t base, int level, int upgrade_bonus);

// The icon names: "weapon_7", "weapon_9", ... "weapon_129" for weapons 0..61, then ten names out of order
// (weapons 63 and 65 trade places). The weapon of an icon name, or -1 for a name that is none of them.
inline constexpr std::array<int, 10> icon_tail = {204, 232, 230, 228, 234, 236, 238, 240, 242, 244};
int number_of_icon(std::string_view sprite_name);

}  // namespace qm::weapons
