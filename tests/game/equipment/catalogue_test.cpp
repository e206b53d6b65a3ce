// The weapon catalogue: the worked attack and cost examples, the icon names, and what happens where the
// formula leaves the 32-bit and 64-bit ranges.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>

#include "game/content/content.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/game_state.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/equipment/weapon_catalog.hpp"

namespace {

using qm::game_manager;
using qm::sword_script;
namespace weapons = qm::weapons;

constexpr std::int64_t top = INT64_MAX;

class catalogue : public ::testing::Test {
 protected:
  qm::game_state gs;
  sword_script sword{gs};
};

struct example {
  int weapon, level, bonus;
  std::int64_t attack, next, plus, cost;
};
// The worked examples of the catalogue.
constexpr example examples[] = {
    {0, 1, 0, 9, 10, 1, 3},
    {0, 2, 0, 10, 12, 2, 10},
    {0, 10, 0, 29, 32, 3, 83},
    {1, 1, 0, 18, 20, 2, 6},
    {5, 3, 0, 161, 175, 14, 116},
    {30, 20, 0, 11'848'304, 12'872'995, 1'024'691, 50'209'851},
    {30, 20, 30, 11'848'304, 12'872'995, 1'024'691, 35'146'895},
    {71, 1, 0, 8'437'096'983'930, 8'774'247'927'163, 337'150'943'233, 1'146'313'187'329},
};

TEST_F(catalogue, WorkedExamplesThroughTheWeaponComponent) {
  for (const example& e : examples) {
    gs.game.sword_level[e.weapon] = e.level;
    gs.game.upgrade_bonus = e.bonus;
    sword.sword_atk_set(e.weapon);
    SCOPED_TRACE("weapon " + std::to_string(e.weapon) + " level " + std::to_string(e.level));
    EXPECT_EQ(gs.sword.sword_atk, e.attack);
    EXPECT_EQ(sword.damage_sword, eng::decimal(e.attack));
    EXPECT_EQ(sword.damage_next, e.next);
    EXPECT_EQ(sword.damage_plus, e.plus);
    EXPECT_EQ(gs.sword.upgrade_cost, e.cost);
    EXPECT_EQ(sword.sword_first_atk, weapons::base_attack[std::size_t(e.weapon)]);
    EXPECT_EQ(sword.sword_increase_level, e.level);
    // The comparison lookup gives the same attack.
    sword.sword_atk_chk_up_icon(e.weapon);
    EXPECT_EQ(sword.sword_atk_chk, e.attack);
  }
}

TEST_F(catalogue, Weapon30AtLevel20TakesTheSinglePrecisionSteps) {
  // Exact arithmetic would give 11,848,302; rounding 9,996,989 + 0.5 in single precision gives 9,996,990.
  const std::int64_t a = weapons::attack_at(weapons::base_attack[30], 20);
  EXPECT_EQ(a, 11'848'304);
  EXPECT_NE(a, 11'848'302);
  EXPECT_NE(a, 11'848'303);
}

TEST_F(catalogue, TheComparisonLookupLeavesTheUpgradeFiguresAlone) {
  gs.game.sword_level[0] = 2;
  gs.game.sword_level[30] = 20;
  sword.sword_atk_set(0);
  sword.sword_atk_chk_up_icon(30);
  EXPECT_EQ(sword.sword_atk_chk, 11'848'304);
  EXPECT_EQ(gs.sword.sword_atk, 10);
  EXPECT_EQ(gs.sword.upgrade_cost, 10);
  EXPECT_EQ(sword.damage_sword, eng::decimal(10));
  EXPECT_EQ(sword.damage_next, 12);
  EXPECT_EQ(sword.damage_plus, 2);
  // The full computation of another weapon replaces all of them.
  sword.sword_atk_set(30);
  EXPECT_EQ(gs.sword.sword_atk, 11'848'304);
  EXPECT_EQ(gs.sword.upgrade_cost, 50'209'851);
  EXPECT_EQ(sword.damage_next, 12'872'995);
}

TEST_F(catalogue, ANumberWithoutAWeaponRecomputesThePreviousOne) {
  gs.game.sword_level[5] = 3;
  sword.sword_atk_set(5);
  gs.game.sword_level[5] = 9;  // the previous call's level stays in use
  for (int bad : {-1, 72, 10000}) {
    sword.sword_atk_set(bad);
    EXPECT_EQ(sword.sword_first_atk, 141) << bad;
    EXPECT_EQ(gs.sword.sword_atk, 161) << bad;
    EXPECT_EQ(gs.sword.upgrade_cost, 116) << bad;
  }
  sword.sword_atk_chk_up_icon(5);
  sword.sword_atk_chk_up_icon(-3);
  EXPECT_EQ(sword.sword_first_atk_chk, 141);
}

TEST_F(catalogue, LookupsIgnoreNumbersOutsideTheirRanges) {
  gs.game.sword_level[0] = 4;
  gs.game.sword_level[71] = 6;
  gs.game.sword_limit[0] = 1;
  gs.game.sword_limit[71] = 7000;
  sword.sword_level_get_set(71);
  EXPECT_EQ(sword.sword_get_level_view, 6);
  sword.sword_level_get_set(72);
  sword.sword_level_get_set(-1);
  EXPECT_EQ(sword.sword_get_level_view, 6);
  sword.sword_level_get_set(0);
  EXPECT_EQ(sword.sword_get_level_view, 4);
  sword.sword_limit_chk_void(71);
  EXPECT_EQ(sword.sword_limit_chk, 7000);
  // Weapon 0 has no lookup: it is never locked.
  sword.sword_limit_chk_void(0);
  sword.sword_limit_chk_void(72);
  EXPECT_EQ(sword.sword_limit_chk, 7000);
}

TEST_F(catalogue, IconNamesNameTheirWeapons) {
  const struct {
    const char* name;
    int weapon;
  } names[] = {{"weapon_7", 0},    {"weapon_9", 1},    {"weapon_129", 61}, {"weapon_204", 62}, {"weapon_232", 63},
               {"weapon_230", 64}, {"weapon_228", 65}, {"weapon_234", 66}, {"weapon_244", 71}, {"weapon_8", -1},
               {"weapon_131", -1}, {"weapon_5", -1},   {"weapon_07", -1},  {"weapon_", -1},    {"weapon_7x", -1},
               {"sword_7", -1},    {"", -1},           {"weapon_246", -1}, {"weapon_-7", -1}};
  for (const auto& n : names) EXPECT_EQ(weapons::number_of_icon(n.name), n.weapon) << n.name;
  // Every weapon's picture names it, and no two share a name.
  std::set<std::string> seen;
  for (int w = 0; w < weapons::count; ++w) {
    EXPECT_EQ(weapons::number_of_icon(qm::content::weapon_sprite(w)), w);
    EXPECT_TRUE(seen.insert(qm::content::weapon_sprite(w)).second);
  }
}

TEST_F(catalogue, TheLevelSquareStaysExactPast32Bits) {
  // 46,341 squared is 2,147,488,281, past the 32-bit range: as a wrapped 32-bit product the attack would
  // fall below the base. In single precision: 8 x 0.09 = 0.72000003, x 2,147,488,256 (the square's nearest
  // float) = 1,546,191,616, x 0.15 = 231,928,752; with the base and the level, 231,928,752 + 8 + 46,341.
  EXPECT_EQ(weapons::attack_at(8, 46'340), 231'965'100);
  EXPECT_EQ(weapons::attack_at(8, 46'341), 231'928'752 + 8 + 46'341);
  const weapons::level_numbers n = weapons::numbers_at(8, 46'340, 0);
  EXPECT_EQ(n.next, 231'975'101);
  EXPECT_GT(n.cost, 0);
}

TEST_F(catalogue, PastThe64BitRangeTheFiguresHoldAtTheTop) {
  const std::int64_t b71 = weapons::base_attack[71];
  // The cost of weapon 71 leaves the 64-bit range a little past level 4,130; the attack near level 9,060.
  const weapons::level_numbers below = weapons::numbers_at(b71, 4'100, 0);
  EXPECT_GT(below.cost, 9'000'000'000'000'000'000);
  EXPECT_LT(below.cost, top);
  const weapons::level_numbers past = weapons::numbers_at(b71, 4'200, 0);
  EXPECT_EQ(past.cost, top);
  EXPECT_LT(past.attack, top);
  EXPECT_EQ(weapons::attack_at(b71, 9'000) < top, true);
  EXPECT_EQ(weapons::attack_at(b71, 9'100), top);
  // At the highest level every figure is the top value, and the upgrade is never free.
  for (int level : {INT_MAX, INT_MAX - 1, 1'000'000}) {
    const weapons::level_numbers r = weapons::numbers_at(b71, level, 30);
    EXPECT_EQ(r.attack, top) << level;
    EXPECT_EQ(r.next, top) << level;
    EXPECT_EQ(r.plus, 0) << level;
    EXPECT_EQ(r.cost, top) << level;
  }
}

TEST_F(catalogue, ADiscountAbove100PercentMakesTheUpgradeFreeNotAPayout) {
  // With the stored artifact levels out of range the upgrade discount can pass 100 %: the raw formula
  // gives weapon 0 at level 10 a cost of 83 - R(1.5 x 83) = 83 - 124, which would add gold.
  EXPECT_EQ(weapons::numbers_at(8, 10, 150).cost, 0);
  EXPECT_EQ(weapons::numbers_at(8, 10, 100).cost, 0);
  EXPECT_EQ(weapons::numbers_at(8, 10, 50).cost, 83 - 42);  // R(41.5) is the even 42
}

}  // namespace
