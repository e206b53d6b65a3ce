// The monsters' numbers and looks as data: the stage factor, levels, hit points, attack power, kill
// targets and experience rates by stage, and the roster (wave monsters by stage band, fixed bosses by
// stage, random bosses with their backdrop variants, story bosses).
//
// Arithmetic: floats one operation at a time in the written order, whole numbers by round-half-even,
// level cubes exact (128-bit) before they become floats, decimals last. Every integer the formulas make
// is 64-bit; past the decimal range the amounts saturate at the decimal maximum (about 7.9e28).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/numeric/decimal.hpp"

namespace qm::monsters {

// ---------------------------------------------------------------- scaling

// 1 + s x k by stage band (k exact), s x s x 100 + 1 from stage 1101; times 3 from stage 501.
eng::decimal stage_factor(std::int64_t s);
// The level every monster of a stage gains on top of its roll: R((s x 0.7) x (s x 0.01)).
std::int64_t level_extra(std::int64_t s);
// The level of the strongest monster a stage can bring: R(s x 2.5) + 4 + the extra.
std::int64_t strongest_level(std::int64_t s);

// Half-open ranges of random levels, before the extra is added.
struct level_range {
  std::int64_t lo = 0;
  std::int64_t hi = 0;
};
level_range wave_level_range(std::int64_t s, std::int64_t w);  // [w + 2s, w + R(s x 2.5))
level_range boss_level_range(std::int64_t s);                  // [R(s x 3.4 + 2), R(s x 3.6 + 2))
level_range dungeon_boss_level_range(std::int64_t s);          // [5s, R(s x 6))

// Hit points of a monster of level L at stage s under the stage factor.
eng::decimal wave_hp(std::int64_t level, std::int64_t s, const eng::decimal& factor);
eng::decimal boss_hp(std::int64_t level, std::int64_t s, const eng::decimal& factor);
eng::decimal story_boss_hp(std::int64_t level, const eng::decimal& factor);
eng::decimal dungeon_boss_hp(std::int64_t level, const eng::decimal& factor, int revival_count);

// Kills that end wave w: R(w x 0.6) + 10.
int kill_target(int w);
// The strike that switches rush mode on: a share of the strongest monster's hit points by the companions.
eng::decimal rush_threshold(const eng::decimal& strongest_hp, int friend_total);

// The current monster's attack. `ordinary` is a wave monster; otherwise boss_name picks the row.
eng::decimal monster_power(bool ordinary, std::string_view boss_name, std::int64_t s, const eng::decimal& hp);

// Experience per hit point of a monster at stage s, by the stage's row. Never negative: from stage 70,000
// the rate would fall below zero and is held at zero.
eng::decimal exp_rate(std::int64_t s);
// The experience of a monster of `hp` hit points at stage s: hp times the rate, then times 0.33 from
// stage 501.
eng::decimal exp_of(const eng::decimal& hp, std::int64_t s);

// A random integer in [lo, hi) from the engine's generator; lo when hi <= lo. Bounds beyond the 32-bit
// range are held at its ends.
std::int64_t roll(std::int64_t lo, std::int64_t hi);

// ---------------------------------------------------------------- roster

// The two wave rigs and the six boss rigs.
enum class wave_rig : std::uint8_t { slime, goblin };
enum class boss_rig : std::uint8_t { goblin_orc, stone, orge, wolf, king, devil };
inline constexpr int boss_rig_count = 6;

struct wave_look {
  wave_rig rig;
  std::string_view skin;
  int portrait;
  std::string_view what;  // "" when the skin does not change the attack
};
struct boss_look {
  std::string_view family;  // what boss_name holds: "goblin", "orc", "stone", "orge", "wolf", "king", ...
  boss_rig rig;
  std::string_view skin;    // "" keeps the rig's own
  int portrait;
  std::string_view what;
};
struct story_boss_look {
  boss_look look;
  std::int64_t level;
};

// What a family decides once it stands on the field, keyed by the name normal_monster_name or
// boss_name holds: its rig and its animations, and for a boss how it stands to the hero, whether it is one
// of the devils and which row of the attack power it takes.
struct wave_traits {
  std::string_view family;  // "slime", "goblin"
  wave_rig rig;
  std::string_view attack;  // its attack unless its skin brings its own (wave_skin_attack)
};
struct boss_traits {
  std::string_view family;
  boss_rig rig;
  std::string_view idle;      // its rest, looping; every animation below returns to it
  std::string_view attack_1;  // the usual attack
  std::string_view attack_2;  // the big attack
  std::string_view hurt;      // a hit
  std::string_view die;
  bool walks_in;         // arrives with "walk" once before its rest
  bool by_hero;          // rests, is hit and dies just behind the hero (+0.1) and attacks just in front (-0.1)
  bool devil;            // one of the devils, on the devil rig the story's devil calls move
  bool speaks;           // speaks in its stage's scene: stays standing while that scene is ahead
  bool skin_big_attack;  // a skin with a big attack of its own (boss_skin_big_attack) uses it
  // Its attack power: hp x power_digits x 10^-power_scale + 3 s + 2; 0 digits: the regular boss's row.
  int power_digits;
  int power_scale;
};
// Null for a family with no such row.
const wave_traits* wave_traits_of(std::string_view family);
const boss_traits* boss_traits_of(std::string_view family);
std::span<const boss_traits> all_boss_traits();
// The attack that a wave monster's skin (monster_what) brings on the goblin rig, or "" for the rig's own.
std::string_view wave_skin_attack(std::string_view what);
// The big attack that a boss's skin (monster_what) brings, or "" for the family's own.
std::string_view boss_skin_big_attack(std::string_view what);

inline constexpr int wave_look_count = 31;
// Wave monster n = 1..31; null outside.
const wave_look* wave_look_of(int n);
// The wave monsters a stage draws from: n in [first, last].
struct number_band {
  int first = 0;
  int last = 0;
};
number_band wave_band(std::int64_t s);

// The boss a stage always brings, or null when its boss is drawn at random.
const boss_look* fixed_boss(std::int64_t s);
// The random boss numbers a stage draws from: n in [first, last).
number_band random_boss_band(std::int64_t s);
// Random boss n = 0..24 on backdrop set bg; null outside.
const boss_look* random_boss(int n, int bg);
// The story boss of stage s while its story is ahead (event_ok_count below s; at 1000 the fourth pet
// not owned), or null.
const story_boss_look* story_boss(std::int64_t s, int event_ok_count, int pet_4_level);

}  // namespace qm::monsters
