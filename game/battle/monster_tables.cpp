/*
 * Holds the numbers and the cast of the battle: formulas that turn a stage and a level into hit
 * points, attack power and experience, and constant tables for looks, bosses and animation names.
 * The functions keep no state and, apart from roll, give the same answer for the same input. A
 * typical path takes a level range, rolls a level in it, and feeds level and stage_factor to a
 * hit-point formula; the look is found separately by number or stage. Lookups return pointers into
 * the constant tables, or null when nothing matches, and most stage tables are read first match
 * first, so row order matters.
 */
#include "game/battle/monster_tables.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/random.hpp"
#include "engine/numeric/float_math.hpp"

namespace qm::monsters {

namespace {

// 128-bit integers are a compiler extension; the marker keeps pedantic builds quiet about it.
__extension__ typedef __int128 i128;
__extension__ typedef unsigned __int128 u128;

using eng::decimal;

// An exact decimal constant: digits x 10^-scale.
decimal exact(std::int64_t digits, int scale) { return decimal::from_parts(u128(digits), scale, false); }

// A float holds whole numbers exactly up to 16777216; larger stages or levels are rounded here.
float to_f(std::int64_t v) { return static_cast<float>(v); }

// R(x) of a float that is whole or nearly so, as a 64-bit integer.
std::int64_t r64(float x) { return eng::rhe_i64(x); }

// L x L x L, exact, as a float.
float cube(std::int64_t level) {
  // In 64 bits the cube would overflow from level 2097152 on. The wide type stays exact, so the
  // single rounding is the conversion to float.
  const i128 l = level;
  return static_cast<float>(l * l * l);
}

// D(R(L^3 x a + b) x (L x c)): the common core of every hit-point formula.
decimal hp_core(std::int64_t level, float a, float b, float c) {
  // For level 100 with 0.05, 150 and 0.1: 1000000 x 0.05 + 150 = 50150, times 100 x 0.1 = 10,
  // gives 501500. The steps are in float and the middle one is made whole, so regrouping them can
  // change the result.
  float x = cube(level) * a;
  x = x + b;
  const float whole = eng::rhe(x);
  const float lc = to_f(level) * c;
  const float product = whole * lc;
  return decimal(product);
}

// ---- the stage factor's k by stage band, in thousandths
struct factor_row {
  std::int64_t last_stage;
  std::int64_t k_milli;
};
// Ascending by last stage, and the first row that reaches the stage is used: stage 50 takes 15,
// stage 51 takes 22. A row out of order would hide those after it.
constexpr factor_row k_factor_rows[] = {
    {50, 15},          {100, 22},         {150, 33},         {200, 57},         {250, 115},
    {300, 254},        {350, 609},        {400, 1585},       {450, 4439},       {500, 13000},
    {550, 28000},      {600, 62000},      {650, 138000},     {700, 304000},     {750, 669000},
    {800, 1473000},    {850, 3242000},    {900, 7133000},    {950, 15692000},   {1000, 34527000},
    {1100, 75961000},
};

// ---- experience per hit point by stage band, as digits x 10^-scale
struct exp_row {
  std::int64_t first_stage;
  std::int64_t digits;
  int scale;
};
// Descending by first stage, the reverse of the table above. Stage 480 stops at the 475 row with
// 0.0004 and stage 460 at the 451 row with 0.0008. The last row starts at the lowest possible
// number, so a stage always finds a rate.
constexpr exp_row k_exp_rows[] = {
    {1001, 8, 5},  {951, 9, 5},   {901, 1, 4},   {851, 11, 5}, {801, 12, 5}, {751, 13, 5}, {701, 14, 5},
    {651, 15, 5},  {601, 16, 5},  {551, 17, 5},  {501, 2, 4},  {475, 4, 4},  {451, 8, 4},  {401, 16, 4},
    {351, 325, 5}, {301, 75, 4},  {251, 15, 3},  {201, 3, 2},  {151, 6, 2},  {101, 12, 2}, {76, 16, 2},
    {51, 17, 2},   {26, 18, 2},   {std::numeric_limits<std::int64_t>::min(), 19, 2},
};

// ---- the wave monsters, n = 1..31
constexpr wave_look k_wave_looks[wave_look_count] = {
    {wave_rig::slime, "slime", 1, ""},
    {wave_rig::slime, "bird", 4, ""},
    {wave_rig::slime, "cactus", 3, ""},
    {wave_rig::slime, "mushroom", 2, ""},
    {wave_rig::slime, "bee", 8, ""},
    {wave_rig::slime, "snake", 7, ""},
    {wave_rig::slime, "mandragora", 5, ""},
    {wave_rig::slime, "snail", 6, ""},
    {wave_rig::slime, "pig", 11, ""},
    {wave_rig::slime, "frog", 10, ""},
    {wave_rig::goblin, "orc_soldier", 27, "orc_soldier"},
    {wave_rig::goblin, "soldier", 19, ""},
    {wave_rig::goblin, "sorcerer", 20, ""},
    {wave_rig::goblin, "thief", 18, "thief"},
    {wave_rig::goblin, "worker", 17, ""},
    {wave_rig::goblin, "frog", 21, "orc_soldier"},
    {wave_rig::goblin, "frog_g", 23, "orc_soldier"},
    {wave_rig::goblin, "frog_s", 22, "orc_soldier"},
    {wave_rig::slime, "bat", 9, ""},
    {wave_rig::slime, "entbaby", 12, ""},
    {wave_rig::slime, "mimic", 13, ""},
    {wave_rig::slime, "spider", 15, ""},
    {wave_rig::slime, "turtlebady", 14, ""},
    {wave_rig::slime, "scolrpion", 16, ""},
    {wave_rig::goblin, "skeleton", 24, "orc_soldier"},
    {wave_rig::goblin, "s_sword", 26, "orc_soldier"},
    {wave_rig::goblin, "sspear", 25, "sspear"},
    {wave_rig::goblin, "hell_goblin", 58, ""},
    {wave_rig::goblin, "hell_goblin_1", 59, ""},
    {wave_rig::goblin, "hell_goblin_2", 60, ""},
    {wave_rig::slime, "hell_pig", 61, ""},
};

// Both ends of the stage range and both ends of the look range belong to the row.
struct band_row {
  std::int64_t first_stage;
  std::int64_t last_stage;
  number_band numbers;
};
// Stages outside these rows, such as 150 to 500 and those past 1000, use the band below. The hell
// looks 28 to 31 therefore come up only on stages 501 to 1000.
constexpr band_row k_wave_bands[] = {
    {1, 4, {1, 5}},      {5, 24, {1, 10}},     {25, 44, {6, 10}},
    {45, 89, {6, 18}},   {90, 149, {11, 27}},  {501, 1000, {24, 31}},
};
constexpr number_band k_wave_band_other{6, 27};

// ---- the boss looks
constexpr boss_look goblin_boss{"goblin", boss_rig::goblin_orc, "goblin_boss", 28, ""};
constexpr boss_look orc_boss_1{"orc", boss_rig::goblin_orc, "orc_boss_1", 29, ""};
constexpr boss_look orc_warrior{"orc", boss_rig::goblin_orc, "orc_warrior", 30, ""};
constexpr boss_look wolf{"wolf", boss_rig::wolf, "wolf", 31, ""};
constexpr boss_look whitewolf{"wolf", boss_rig::wolf, "whitewolf", 32, ""};
constexpr boss_look lizardman{"wolf", boss_rig::wolf, "lizardman", 33, ""};
// Same skin and portrait as the plain lizardman, but the last field switches its big attack to
// "attack_3". Fixed stages 6 and 20 use the plain one, the random list this one; ent has the same
// pair.
constexpr boss_look lizardman_what{"wolf", boss_rig::wolf, "lizardman", 33, "lizardman"};
constexpr boss_look turtleman{"wolf", boss_rig::wolf, "turtleman", 34, "turtleman"};
constexpr boss_look crab{"wolf", boss_rig::wolf, "crab", 35, ""};
constexpr boss_look ent{"wolf", boss_rig::wolf, "ent", 36, ""};
constexpr boss_look ent_what{"wolf", boss_rig::wolf, "ent", 36, "ent"};
constexpr boss_look golem{"stone", boss_rig::stone, "golem", 37, ""};
constexpr boss_look crystal{"stone", boss_rig::stone, "crystal", 38, ""};
constexpr boss_look fire{"stone", boss_rig::stone, "fire", 39, ""};
constexpr boss_look desert{"stone", boss_rig::stone, "desert", 40, ""};
constexpr boss_look stone{"stone", boss_rig::stone, "stone", 41, ""};
constexpr boss_look sking{"stone", boss_rig::stone, "sking", 42, ""};
constexpr boss_look oger{"orge", boss_rig::orge, "oger", 43, ""};
constexpr boss_look ogerking{"orge", boss_rig::orge, "ogerking", 44, ""};
constexpr boss_look gladiator{"orge", boss_rig::orge, "gladiator", 45, ""};
constexpr boss_look minotaurus{"orge", boss_rig::orge, "minotaurus", 46, ""};
constexpr boss_look crocodile{"orge", boss_rig::orge, "crocodile", 47, ""};
// The hell looks belong to the stone family, so they share its rig, animations and power rule;
// only skin and portrait differ.
constexpr boss_look hell_golem{"stone", boss_rig::stone, "hell_golem", 53, ""};
constexpr boss_look hell_eye{"stone", boss_rig::stone, "hell_eye", 54, ""};
constexpr boss_look hell_snake{"stone", boss_rig::stone, "hell_snake", 55, ""};
constexpr boss_look hell_troll{"stone", boss_rig::stone, "hell_troll", 56, ""};
constexpr boss_look hell_oger{"stone", boss_rig::stone, "hell_oger", 57, ""};

// The stages whose boss is fixed (0 ends a row's list).
struct fixed_row {
  std::array<short, 12> stages;
  const boss_look* look;
};
// Unlisted places in a row are 0 and end it. The stone row fills all 12 places and has no 0, so
// there the search ends with the array. A stage belongs in one row only, since the first match
// wins.
constexpr fixed_row k_fixed_bosses[] = {
    {{1, 44, 140}, &goblin_boss},
    {{2, 19, 39, 380}, &golem},
    {{3}, &orc_boss_1},
    {{4, 9, 25, 450}, &wolf},
    {{5, 51}, &orc_warrior},
    {{6, 20}, &lizardman},
    {{7}, &ent},
    {{8, 22, 65, 85, 249, 280, 330, 349, 399}, &sking},
    {{10, 21, 45, 100, 110, 170, 240, 290, 315, 351, 365, 400}, &stone},
    {{14, 23}, &whitewolf},
    {{15, 160, 230, 425}, &crystal},
    {{17, 161}, &turtleman},
    {{18}, &crab},
    {{24, 35, 251}, &fire},
    {{40}, &desert},
    {{95}, &oger},
    {{99}, &ogerking},
    {{169, 475}, &crocodile},
    {{171, 300, 498}, &gladiator},
    {{231, 248}, &ent_what},
    {{499}, &minotaurus},
};

// Random bosses 0..24 on an ordinary backdrop; 4, 10, 11 and 12 change with the backdrop.
constexpr const boss_look* k_random_bosses[] = {
    &orc_boss_1, &orc_warrior, &goblin_boss, &wolf,      &crab,       &lizardman_what, &whitewolf,
    &turtleman,  &ent_what,    &golem,      &crystal,   &fire,       &desert,         &sking,
    &stone,      &gladiator,   &crocodile,  &minotaurus, &oger,      &ogerking,       &hell_troll,
    &hell_eye,   &hell_golem,  &hell_oger,  &hell_snake,
};

// ---- the families on the field
constexpr wave_traits k_wave_traits[] = {
    {"slime", wave_rig::slime, "atk"},
    {"goblin", wave_rig::goblin, "g_w_s_attack"},
};
struct skin_attack {
  std::string_view what;
  std::string_view attack;
};
// Keyed by the look's last field, not its skin: several looks, such as the skeleton, carry
// "orc_soldier" just to get that attack.
constexpr skin_attack k_wave_skin_attacks[] = {
    {"orc_soldier", "orc_s_attack"},
    {"thief", "g_t_attck"},
    {"sspear", "g_t_attck"},
};
constexpr skin_attack k_boss_skin_big_attacks[] = {
    {"turtleman", "attack_3"},
    {"lizardman", "attack_3"},
    {"ent", "attack_3"},
};

// Short names that keep the five flag columns of the next table readable.
constexpr bool yes = true;
constexpr bool no = false;
// family, rig, idle, attack, big attack, hurt, die, walks in, by the hero, devil, speaks, skin's big
// attack, power digits and scale
constexpr boss_traits k_boss_traits[] = {
    {"goblin", boss_rig::goblin_orc, "g_boss_idle", "g_boss_attack_1", "g_boss_attack_2", "g_boss_dmg", "g_boss_die",
     no, no, no, no, no, 0, 0},
    {"orc", boss_rig::goblin_orc, "orc_boss_idle", "orc_boss_attack_1", "orc_boss_attack_2", "orc_boss_dmg",
     "orc_boss_die", yes, no, no, no, no, 0, 0},
    {"stone", boss_rig::stone, "idle", "attack_1", "attack_2", "damage", "die", yes, no, no, no, no, 0, 0},
    {"orge", boss_rig::orge, "idle", "attack_1", "attack_2", "dmg", "die", yes, no, no, no, no, 0, 0},
    {"wolf", boss_rig::wolf, "idle", "attack_1", "attack_2", "dmg", "die", yes, no, no, no, yes, 0, 0},
    {"king", boss_rig::king, "idle", "attack_1", "attack_2", "damage", "die", yes, no, no, no, no, 12, 6},
    {"mammon", boss_rig::devil, "idle", "attack_1", "attack_2", "damage", "die", yes, no, yes, yes, no, 15, 6},
    {"lilith", boss_rig::devil, "idle", "attack_1", "attack_2", "damage", "die", yes, no, yes, yes, no, 15, 6},
    {"ares", boss_rig::devil, "idle", "attack_1", "attack_2", "damage", "die", yes, no, yes, yes, no, 15, 6},
    {"sin", boss_rig::devil, "idle", "attack_1", "attack_2", "damage", "die", yes, yes, yes, no, no, 3, 8},
};

std::string_view skin_attack_of(std::span<const skin_attack> rows, std::string_view what) {
  // An empty result means the family's own attack stays. No row has an empty key, so looks without
  // a special attack end up there.
  for (const skin_attack& r : rows)
    if (r.what == what) return r.attack;
  return {};
}

// story_boss picks these by position, so the order is tied to its cases. The number at the end is
// the boss's fixed level, used without a roll. The king has no skin name, and callers skip the
// skin change for it.
constexpr story_boss_look k_story_bosses[] = {
    {{"mammon", boss_rig::devil, "mammon", 48, ""}, 3000},
    {{"lilith", boss_rig::devil, "lilith", 49, ""}, 5000},
    {{"ares", boss_rig::devil, "ares", 50, ""}, 7000},
    {{"king", boss_rig::king, "", 51, ""}, 9999},
    {{"sin", boss_rig::devil, "sin", 62, ""}, 50000},
};

}  // namespace

// ---------------------------------------------------------------- scaling

decimal stage_factor(std::int64_t s) {
  // Hit points are multiplied by this. Stage 10 gives 1 + 10 x 0.015 = 1.15 and stage 500 gives 1
  // + 500 x 13 = 6501. From 501 the result is tripled: 1 + 501 x 28 = 14029 becomes 42087.
  decimal f;
  if (s >= 1101) {
    // Past the table the growth is quadratic: stage 1101 gives 100 x 1101 x 1101 + 1 = 121220101,
    // before the tripling. The square is taken in 128 bits to leave room for the multiplication.
    const u128 sq = u128(s) * u128(s);
    f = decimal::from_parts(sq * 100u + 1u, 0, false);
  } else {
    // The starting value is the last row's, though the loop always finds a row here, because
    // stages up to 1100 are covered.
    std::int64_t k = k_factor_rows[std::size(k_factor_rows) - 1].k_milli;
    for (const factor_row& r : k_factor_rows) {
      if (s <= r.last_stage) {
        k = r.k_milli;
        break;
      }
    }
    f = decimal(1) + decimal(s) * exact(k, 3);
  }
  if (s >= 501) f = f * decimal(3);
  return f;
}

// Grows with the square of the stage, about 0.007 x s x s: stage 100 gives 70 x 1 = 70. Wave and
// ordinary boss levels get it on top of their roll.
std::int64_t level_extra(std::int64_t s) {
  const float a = to_f(s) * 0.7f;
  const float b = to_f(s) * 0.01f;
  return r64(a * b);
}

// The top of wave 4 with the extra included: on stage 100 that is 250 + 4 + 70 = 324, matching the
// upper end of wave_level_range(100, 4) plus 70.
std::int64_t strongest_level(std::int64_t s) { return r64(to_f(s) * 2.5f) + 4 + level_extra(s); }

level_range wave_level_range(std::int64_t s, std::int64_t w) {
  // The wave number shifts both ends alike: stage 100 gives 201 to 251 in wave 1 and 204 to 254 in
  // wave 4. level_extra is left to the caller.
  return {w + 2 * s, w + r64(to_f(s) * 2.5f)};
}

level_range boss_level_range(std::int64_t s) {
  // Stage 100 gives 342 to 362, before the caller adds level_extra.
  float lo = to_f(s) * 3.4f;
  lo = lo + 2.0f;
  float hi = to_f(s) * 3.6f;
  hi = hi + 2.0f;
  return {r64(lo), r64(hi)};
}

// Stage 100 gives 500 to 600. The caller adds the hero's level here, in place of level_extra.
level_range dungeon_boss_level_range(std::int64_t s) { return {5 * s, r64(to_f(s) * 6.0f)}; }

decimal wave_hp(std::int64_t level, std::int64_t s, const decimal& factor) {
  // The stage's flat part is added after the factor and is not scaled by it. Level 100 on stage
  // 10: 501500 x 1.15 + 100 = 576825.
  return hp_core(level, 0.05f, 150.0f, 0.1f) * factor + decimal(10 * s);
}

decimal boss_hp(std::int64_t level, std::int64_t s, const decimal& factor) {
  // Level 100 has a core of 40100 x 15 = 601500, so with a factor of 1 a boss starts from 1804500
  // plus 50 for each stage.
  return hp_core(level, 0.04f, 100.0f, 0.15f) * decimal(3) * factor + decimal(50 * s);
}

decimal story_boss_hp(std::int64_t level, const decimal& factor) {
  return hp_core(level, 0.04f, 200.0f, 0.15f) * decimal(4) * factor;
}

decimal dungeon_boss_hp(std::int64_t level, const decimal& factor, int revival_count) {
  // Level 100 gives 1001500 x 4 = 4006000. With a factor of 1 and one revival that becomes 4006000
  // x 0.9 x 2 + 10000 = 7220800; the flat 10000 does not grow with revivals.
  const decimal base = hp_core(level, 0.1f, 150.0f, 0.1f) * decimal(4);
  const decimal scaled = base * factor * exact(9, 1);
  return scaled * decimal(std::int64_t(revival_count) + 1) + decimal(10000);
}

// Wave 5 gives 3 + 10 = 13 and wave 0 gives 10, so later waves last a little longer.
int kill_target(int w) { return int(r64(static_cast<float>(w) * 0.6f)) + 10; }

// The share of the strongest monster's hit points that counts as enough damage for rush mode: 20%
// with a friend_total of 1, 14% with 2, and 25% for any other number, 0 included.
decimal rush_threshold(const decimal& strongest_hp, int friend_total) {
  if (friend_total == 1) return strongest_hp * exact(2, 1);
  if (friend_total == 2) return strongest_hp * exact(14, 2);
  return strongest_hp * exact(25, 2);
}

decimal monster_power(bool ordinary, std::string_view boss_name, std::int64_t s, const decimal& hp) {
  // The flat parts keep the power above 0 however few hit points there are. With 1000000 hit
  // points on stage 100, a wave monster gets 1200 + 101 = 1301, a stone boss 200 + 302 = 502 and
  // mammon 15 + 302 = 317.
  const decimal one_more = decimal(s) + decimal(1);
  const decimal boss_base = decimal(3 * s) + decimal(2);
  // Decided before the name is looked at, since the name may still be that of an earlier boss.
  if (ordinary) return hp * (s <= 500 ? exact(12, 4) : exact(12, 5)) + one_more;
  const boss_traits* t = boss_traits_of(boss_name);
  // Power digits of 0 mean the family has no rate of its own and falls through to the stage rules;
  // an unknown name does the same.
  if (t != nullptr && t->power_digits != 0) return hp * exact(t->power_digits, t->power_scale) + boss_base;
  if (s <= 500) return hp * exact(2, 4) + boss_base;
  return hp * exact(2, 5) + one_more;
}

decimal exp_rate(std::int64_t s) {
  decimal rate;
  if (s >= 1101) {
    // Falls slowly with the stage: stage 10000 gives 0.00007 - 0.00001 = 0.00006. At about stage
    // 70000 it would turn negative, so it is held at 0 and no experience is ever taken away.
    const float tiny = to_f(s) * 1e-9f;
    rate = exact(7, 5) - decimal(tiny);
    if (rate < decimal(0)) rate = decimal(0);
  } else {
    for (const exp_row& r : k_exp_rows) {
      if (s >= r.first_stage) {
        rate = exact(r.digits, r.scale);
        break;
      }
    }
  }
  return rate;
}

decimal exp_of(const decimal& hp, std::int64_t s) {
  // The stage's rate first, then past the story the 0.33 on the product: folded into the rate first, it
  // rounds differently once the product needs all the digits an amount has.
  decimal exp = hp * exp_rate(s);
  // With 1000000 hit points on stage 501 the rate of 0.0002 gives 200, and this step leaves 66.
  if (s >= 501) exp = exp * exact(33, 2);
  return exp;
}

std::int64_t roll(std::int64_t lo, std::int64_t hi) {
  constexpr std::int64_t lo_int = std::numeric_limits<int>::min();
  constexpr std::int64_t hi_int = std::numeric_limits<int>::max();
  // Both ends are brought into int range before the cast, so a level past 2147483647 stays at that
  // limit instead of wrapping to an unrelated number.
  const int a = int(std::clamp(lo, lo_int, hi_int));
  const int b = int(std::clamp(hi, lo_int, hi_int));
  return eng::random().range_int(a, b);
}

// ---------------------------------------------------------------- roster

const wave_look* wave_look_of(int n) {
  // Looks are numbered from 1 while the array starts at 0, hence the check and the shift below.
  if (n < 1 || n > wave_look_count) return nullptr;
  return &k_wave_looks[n - 1];
}

number_band wave_band(std::int64_t s) {
  for (const band_row& r : k_wave_bands) {
    if (s >= r.first_stage && s <= r.last_stage) return r.numbers;
  }
  return k_wave_band_other;
}

const boss_look* fixed_boss(std::int64_t s) {
  for (const fixed_row& r : k_fixed_bosses) {
    for (short st : r.stages) {
      // Leaves this row only, and comes before the comparison, so stage 0 can never match the
      // filler.
      if (st == 0) break;
      if (st == s) return r.look;
    }
  }
  return nullptr;
}

number_band random_boss_band(std::int64_t s) {
  // These numbers go to roll unchanged. In {20, 25} the second is one past the end of the random
  // list, which stops at 24.
  if (s <= 49) return {0, 9};
  if (s <= 99) return {2, 15};
  if (s >= 501 && s <= 1000) return {20, 25};
  return {2, 20};
}

const boss_look* random_boss(int n, int bg) {
  if (n < 0 || n >= int(std::size(k_random_bosses))) return nullptr;
  // The numbers handled here ignore the list, whose entries at 4, 10, 11 and 12 just repeat the
  // ordinary choice. A change to one of them has to be made in its case.
  switch (n) {
    case 4:
      return bg == 1 ? &lizardman_what : &crab;
    case 10:
      return bg == 1 ? &desert : &crystal;
    case 11:
      return bg == 5 ? &crystal : &fire;
    case 12:
      return (bg == 3 || bg == 5 || bg == 6) ? &golem : &desert;
    default:
      return k_random_bosses[n];
  }
}

// A story boss stays until its event is counted: stage 250 brings mammon with an event_ok_count of
// 249 and null from 250 on, after which the stage has an ordinary boss. Stage 1000 looks at
// pet_4_level instead.
const story_boss_look* story_boss(std::int64_t s, int event_ok_count, int pet_4_level) {
  switch (s) {
    case 250:
      return event_ok_count <= 249 ? &k_story_bosses[0] : nullptr;
    case 350:
      return event_ok_count <= 349 ? &k_story_bosses[1] : nullptr;
    case 400:
      return event_ok_count <= 399 ? &k_story_bosses[2] : nullptr;
    case 500:
      return event_ok_count <= 499 ? &k_story_bosses[3] : nullptr;
    case 1000:
      return pet_4_level == 0 ? &k_story_bosses[4] : nullptr;
    default:
      return nullptr;
  }
}

// ---------------------------------------------------------------- families

const wave_traits* wave_traits_of(std::string_view family) {
  // Names must match exactly, and an empty one finds nothing.
  for (const wave_traits& t : k_wave_traits)
    if (t.family == family) return &t;
  return nullptr;
}

// The key is the family, not the skin: "wolf" answers for crab, turtleman and ent as well. The
// pointer stays valid for the whole run because the table is constant.
const boss_traits* boss_traits_of(std::string_view family) {
  for (const boss_traits& t : k_boss_traits)
    if (t.family == family) return &t;
  return nullptr;
}

std::span<const boss_traits> all_boss_traits() { return k_boss_traits; }

// Separate from the boss version below, so a wave look and a boss look could share a key without
// sharing an attack.
std::string_view wave_skin_attack(std::string_view what) { return skin_attack_of(k_wave_skin_attacks, what); }

std::string_view boss_skin_big_attack(std::string_view what) { return skin_attack_of(k_boss_skin_big_attacks, what); }

}  // namespace qm::monsters
