// The forge's recipes: which weapons can be forged, the icon name by which the forge tells a tapped recipe,
// the iron base of each recipe and the price and time formulas. Pure functions over the tables.
//
// The iron price is single-precision float arithmetic taken one step at a time, the whole numbers taken by
// eng::round_r; the integer steps are 64-bit. The largest base times its weapon number is about 8.5e10, far
// inside 64 bits; a discount above 100 % would make the price negative, which is held at 0 (forging is
// then free, it never pays out iron), and a negative discount counts as none.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qm::forge {

inline constexpr int count = 72;

// The iron base by weapon number; 0 for weapons 0 and 62, which are never forged.
inline constexpr std::array<std::int64_t, count> iron_base = {
    0,         8,         12,        16,        23,        32,         45,         63,         89,         124,
    174,       226,       293,       381,       496,       644,        838,        1089,       1416,       1840,
    2393,      3110,      4043,      5256,      6833,      8883,       11548,      15013,      19517,      25372,
    32984,     42879,     55742,     72465,     94205,     122466,     159206,     206967,     269058,     349775,
    454708,    591120,    768456,    998993,    1298690,   1688297,    2194787,    2853223,    3709189,    4821946,
    6268530,   8149089,   10593815,  13771960,  17903548,  23274613,   30256996,   39334095,   51134324,   66474621,
    86417007,  112342110, 0,         146044743, 189858166, 246815616,  320860300,  417118390,  542253908,  704930080,
    916409104, 1191331835,
};

// Weapons 1..71 except 62 (the king's sword, which only the story grants).
constexpr bool forgeable(int n) { return n >= 1 && n < count && n != 62; }

// The recipe icons: "weapon_8", "weapon_10", ... "weapon_128" for weapons 1..61, then nine names out of
// order for weapons 63..71. "" for a weapon that is not forgeable.
inline constexpr std::array<int, 9> icon_tail = {231, 229, 227, 233, 235, 237, 239, 241, 243};
std::string icon_name(int n);
// The recipe of an icon name, or -1 for a name that is none of them.
int number_of_icon(std::string_view sprite_name);

// Seconds of forging: 30 per weapon number, none with the shop's fast forging.
int time_seconds(int n, bool instant);
// The iron price of weapon n with a forge discount in percent: R(f32(base x n) x 1.2) less
// R((discount x 0.01) x that); never below 0. 0 for a weapon that is not forgeable.
std::int64_t iron_price(int n, int discount);
// The gem price: 50 per weapon number.
int gem_price(int n);

}  // namespace qm::forge
