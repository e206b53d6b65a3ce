// The derived stats: the worked hit-point and attack examples, the auto-play pace, every bonus term and the
// caps of the stage, level and revival terms.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/game_state.hpp"
#include "game/content/small_components.hpp"
#include "game/equipment/sword_script.hpp"

namespace {

using qm::sword_script;

// Expected values are written as text so that a figure such as 168.49999455 is compared digit for
// digit, without first being rounded by a binary float literal.
eng::decimal dec(const char* text) { return eng::decimal::parse(text).value(); }

// gs is declared before sword because sword is constructed from it. The constructor body runs
// after both members exist, so the component sees these starting values only when a test calls one
// of its methods.
class derived_stats : public ::testing::Test {
 protected:
  qm::game_state gs;
  // A neutral start: x2_int multiplies the hit-point and attack results, so 1 leaves them
  // unchanged, and with the intro done damage_total_set does not put the borrowed gear on the
  // icons. Weapon 0 at level 1 gives the attack of 9 that the attack test builds on.
  derived_stats() {
    gs.game.player_level = 1;
    gs.game.stage_num = 1;
    gs.game.x2_int = 1;
    gs.game.intro_chk = qm::kIntroDone;
    gs.game.sword_level[0] = 1;
  }
  sword_script sword{gs};
};

// The percentage bonus scales the level's base: 109 x 1.5 = 163.5. The stat adds its own points
// plus a share of the base: 109 + 5 + 109 x 0.49999995 = 168.49999455, where 0.49999995 is 5 x
// 0.09999999. x2_int doubles the finished sum, so the single-precision error is doubled with it.
TEST_F(derived_stats, MaximumHitPoints) {
  const struct {
    int level;
    float hp_bonus;
    int stat_hp;
    int x2;
    const char* expected;
  } cases[] = {
      {1, 0, 0, 1, "30.7"},
      {10, 0, 0, 1, "109.0"},
      {10, 50, 0, 1, "163.5"},
      // 5 x 0.02 in single precision is 0.099999994, which becomes the decimal 0.09999999.
      {10, 0, 5, 1, "168.49999455"},
      {10, 0, 5, 2, "336.9999891"},
  };
  for (const auto& c : cases) {
    gs.game.player_level = c.level;
    gs.game.hp_bonus = c.hp_bonus;
    gs.game.stat_hp = c.stat_hp;
    gs.game.x2_int = c.x2;
    sword.player_hp_total_set();
    EXPECT_EQ(gs.game.player_max_hp, dec(c.expected)) << c.expected << " got " << gs.game.player_max_hp.to_string();
    // hp_max keeps the figure before the doubling, while player_max_hp includes it.
    EXPECT_EQ(sword.hp_max * eng::decimal(c.x2), gs.game.player_max_hp);
  }
  // Exact arithmetic would give 168.5 here. The inequality pins the single-precision step, so
  // replacing it with a decimal 0.1 would fail.
  gs.game.player_level = 10;
  gs.game.stat_hp = 5;
  gs.game.hp_bonus = 0;
  gs.game.x2_int = 1;
  sword.player_hp_total_set();
  EXPECT_NE(gs.game.player_max_hp, dec("168.5"));
}

// The order of the terms matters. The percentage bonus is applied to the weapon's attack first,
// the stat's share is then taken from that raised value, and x2_int multiplies last: (9 x 2) + 10
// + 18 x 0.5 = 37. damage_total_set reads damage_bonus as it stands and does not rebuild it, so
// item_total_set has to run first when gear has changed.
TEST_F(derived_stats, TotalAttack) {
  const struct {
    int stat_atk;
    float damage_bonus;
    int x2;
    const char* expected;
  } cases[] = {
      {0, 0, 1, "9"},      // weapon 0 at level 1
      {10, 0, 1, "23.5"},  // 9 + (10 + 9 x 0.5)
      {10, 0, 2, "47.0"},
      {10, 100, 1, "37.0"},  // T1 = 18, 18 + (10 + 18 x 0.5)
  };
  for (const auto& c : cases) {
    gs.game.stat_atk = c.stat_atk;
    gs.game.damage_bonus = c.damage_bonus;
    gs.game.x2_int = c.x2;
    sword.damage_total_set();
    EXPECT_EQ(gs.game.damage_total, dec(c.expected)) << c.expected << " got " << gs.game.damage_total.to_string();
    // The bonuses go into damage_total alone; the weapon's own attack stays at 9 in every row.
    EXPECT_EQ(gs.sword.sword_atk, 9);
  }
}

// There is no call to sword_atk_set here: damage_total_set looks up the attack of sword_now_num at
// its stored level by itself.
TEST_F(derived_stats, TheTotalAttackFollowsTheEquippedWeapon) {
  gs.game.sword_level[30] = 20;
  gs.game.sword_now_num = 30;
  sword.damage_total_set();
  EXPECT_EQ(gs.game.damage_total, eng::decimal(11'848'304));
}

// Hits per second are a base chosen by the exact pair of shop_3 and lilith, plus cri / 100, held
// at 5; the delay is 1 / hits. With 0, 0 and 299 that is 2 + 2.99 = 4.99, and with 1, 1 and 250
// the sum 7.5 is cut to 5, a delay of 0.2 s.
TEST_F(derived_stats, AutoPlayPace) {
  const struct {
    int shop_3, lilith, cri;
    float hits, sec;
  } cases[] = {
      {0, 0, 0, 2.0f, 0.5f},
      {0, 1, 0, 3.0f, 1.0f / 3.0f},
      {1, 0, 0, 4.0f, 0.25f},
      {1, 1, 0, 5.0f, 0.2f},
      {2, 0, 0, 2.0f, 0.5f},  // any other combination gives the base 2
      {1, 2, 0, 2.0f, 0.5f},
      {0, 0, 299, 4.99f, 1.0f / 4.99f},
      {0, 0, 300, 5.0f, 0.2f},  // reached, not clamped
      {0, 0, 301, 5.0f, 0.2f},  // clamped
      {1, 1, 250, 5.0f, 0.2f},
  };
  for (const auto& c : cases) {
    gs.game.artifact_shop[3] = c.shop_3;
    gs.game.artifact_lilith = c.lilith;
    gs.game.stat_cri = c.cri;
    sword.item_total_set();
    SCOPED_TRACE(std::to_string(c.shop_3) + "/" + std::to_string(c.lilith) + "/" + std::to_string(c.cri));
    EXPECT_FLOAT_EQ(gs.sword.auto_play_hit, c.hits);
    EXPECT_FLOAT_EQ(gs.game.auto_play_sec, c.sec);
  }
  // One point below the cap the delay must still be measurably longer than 0.2 s, which shows that
  // the cap does not take hold early.
  gs.game.artifact_shop[3] = 0;
  gs.game.artifact_lilith = 0;
  gs.game.stat_cri = 299;
  sword.item_total_set();
  EXPECT_NEAR(gs.game.auto_play_sec, 0.2004f, 0.00001f);
  EXPECT_GT(gs.game.auto_play_sec, 0.2f);
}

// What a source adds, in the order: damage, hp, critical damage, critical rate, pet heal, pet skill, forge
// discount, upgrade discount, defence, revival gems, experience, gold, iron.
struct adds {
  // Rows are filled by position, so a new field in the middle would shift the values of every
  // table below. An empty {} means that nothing is added.
  int d, h, cd, cr, ph, ps, fd, ud, def, rg, exp, g, i;
};
// All thirteen totals are compared, including those expected to be zero, so a source that leaks
// into a total it should not touch fails too. The damage and hit-point totals are floats; the
// others are compared as integers.
void expect_bonuses(qm::game_state& gs, const adds& a, int times, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(gs.game.damage_bonus, float(a.d * times));
  EXPECT_EQ(gs.game.hp_bonus, float(a.h * times));
  EXPECT_EQ(gs.game.cri_damage_bonus, a.cd * times);
  EXPECT_EQ(gs.game.cri_rate_bonus, a.cr * times);
  EXPECT_EQ(gs.game.pet_heal_bonus, a.ph * times);
  EXPECT_EQ(gs.game.pet_skill_bonus, a.ps * times);
  EXPECT_EQ(gs.game.sword_make_bonus, a.fd * times);
  EXPECT_EQ(gs.game.upgrade_bonus, a.ud * times);
  EXPECT_EQ(gs.game.defense_bonus, a.def * times);
  EXPECT_EQ(gs.game.revival_gem_bonus, a.rg * times);
  EXPECT_EQ(gs.game.exp_bonus, a.exp * times);
  EXPECT_EQ(gs.game.gold_bonus, a.g * times);
  EXPECT_EQ(gs.game.iron_bonus, a.i * times);
}

// Each row holds the terms for one level, and the artifact is tested at level 3. A flat bonus
// would pass at level 1 but not here: artifact 5 must give 3 x 70 = 210 damage and 3 x 30 = 90
// critical damage.
TEST_F(derived_stats, EveryArtifactAddsItsTermsPerLevel) {
  const struct {
    int artifact;
    adds a;
  } rows[] = {
      {1, {100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  {2, {100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {3, {0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  {4, {0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {5, {70, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  {6, {70, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {7, {70, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},   {8, {0, 50, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
      {9, {50, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0}},  {10, {30, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0}},
      {11, {30, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0}},  {12, {30, 70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {13, {50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  {14, {0, 50, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0}},
      {15, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 50}}, {16, {0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50}},
      {17, {30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0}}, {18, {0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0}},
      {19, {0, 30, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0}},  {20, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 50}},
      {21, {20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  {22, {0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {23, {20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  {24, {0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {27, {0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0}}, {28, {0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50}},
      {29, {0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0}}, {30, {200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {31, {0, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {32, {100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {33, {100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& r : rows) {
    // Levels from the previous row would add to this one's totals, so they are all cleared first.
    for (int& l : gs.game.artifact_level) l = 0;
    gs.game.artifact_level[r.artifact] = 3;
    sword.item_total_set();
    expect_bonuses(gs, r.a, 3, "artifact " + std::to_string(r.artifact));
  }
}

TEST_F(derived_stats, EveryArmorAddsItsTerms) {
  // The index is the armor number, so the order of the rows matters. If kArmorCount grows without
  // a new row here, the language fills the gap with zeros and the test expects the new armor to
  // add nothing.
  const adds rows[qm::kArmorCount] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},     {0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},    {40, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 50},  {100, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0},
      {0, 100, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0},  {100, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},    {0, 0, 200, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {70, 0, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0},
      {0, 0, 0, 0, 20, 200, 0, 0, 0, 0, 0, 0, 0},  {80, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0},  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 100},
      {0, 70, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0},   {100, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0},
      {0, 100, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0},  {70, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {500, 0, 0, 20, 0, 0, 0, 0, 10, 0, 0, 0, 0},
  };
  // No clearing is needed between rows, because armor_now_num names a single armor and replacing
  // it drops the previous one's terms. Armor has no level, hence the factor of 1.
  for (int a = 0; a < qm::kArmorCount; ++a) {
    gs.game.armor_now_num = a;
    sword.item_total_set();
    expect_bonuses(gs, rows[a], 1, "armor " + std::to_string(a));
    // The fever time bonus has no field in adds, so it is checked separately; armor 8 alone gives
    // it.
    EXPECT_EQ(gs.game.fever_time_bonus, a == 8 ? 1.0f : 0.0f);
  }
  // A number without a row adds nothing.
  for (int a : {-1, 21, 999}) {
    gs.game.armor_now_num = a;
    sword.item_total_set();
    expect_bonuses(gs, rows[0], 1, "armor " + std::to_string(a));
  }
}

TEST_F(derived_stats, CombinedExamples) {
  // Artifact 13 at level 3 with armor 8: 1 + 3 x 0.2 in single precision.
  gs.game.artifact_level[13] = 3;
  gs.game.armor_now_num = 8;
  sword.item_total_set();
  EXPECT_EQ(gs.game.fever_time_bonus, 1.6f);
  EXPECT_EQ(gs.game.damage_bonus, 150.0f + 70.0f);

  // Armor 12 with artifact 8 at level 4 and artifact 9 at level 5.
  gs.reset();
  // Armor and artifact terms sum: pet heal is 20 + 4 x 2 = 28 and pet skill is 200 + 5 x 30 = 350.
  gs.game.armor_now_num = 12;
  gs.game.artifact_level[8] = 4;
  gs.game.artifact_level[9] = 5;
  sword.item_total_set();
  EXPECT_EQ(gs.game.pet_heal_bonus, 28);
  EXPECT_EQ(gs.game.pet_skill_bonus, 350);

  // The relic's 300 with artifact 5 at level 2 and armor 9.
  gs.reset();
  // Three sources meet in one total: 300 + 2 x 30 + 200 = 560. The critical rate of 20 comes from
  // the armor alone.
  gs.game.dark_g_2_int = 300;
  gs.game.artifact_level[5] = 2;
  gs.game.armor_now_num = 9;
  sword.item_total_set();
  EXPECT_EQ(gs.game.cri_damage_bonus, 560);
  EXPECT_EQ(gs.game.cri_rate_bonus, 20);
}

// Several relic fields feed the same total: damage is 2000 + 1500 + 1000, hit points are 2000 +
// 1500. The luck stat adds its 7 to both gold and iron, so gold is 2000 + 7 while iron shows the 7
// alone.
TEST_F(derived_stats, RelicStatAndRevivalTerms) {
  gs.game.dark_d_int = 2000;
  gs.game.dark_g_1_int = 1500;
  gs.game.dark_o_int = 1000;
  gs.game.dark_e_int = 2000;
  gs.game.dark_f_1_int = 1500;
  gs.game.dark_f_2_int = 20;
  gs.game.dark_h_int = 2000;
  gs.game.stat_lucky = 7;
  sword.item_total_set();
  EXPECT_EQ(gs.game.damage_bonus, 4500.0f);
  EXPECT_EQ(gs.game.hp_bonus, 3500.0f);
  EXPECT_EQ(gs.game.defense_bonus, 20);
  EXPECT_EQ(gs.game.gold_bonus, 2007);
  EXPECT_EQ(gs.game.iron_bonus, 7);

  // Each revival is worth 10, held at 100,000 from 10,000 revivals on. The doubling comes after
  // the cap, so 12,000 revivals give 100,000 x 2 = 200,000; doubling before it would give 100,000.
  const struct {
    int revivals;
    bool doubled;
    int each;
  } revivals[] = {{3, false, 30}, {3, true, 60}, {10'000, false, 100'000}, {12'000, false, 100'000},
                  {12'000, true, 200'000}};
  for (const auto& r : revivals) {
    // The relic and luck terms set above, and the previous row's doubling flag, would otherwise be
    // added to these totals.
    gs.reset();
    gs.game.revival_count = r.revivals;
    gs.game.dark_revival_bonus_bool = r.doubled;
    sword.item_total_set();
    SCOPED_TRACE(r.revivals);
    EXPECT_EQ(gs.game.gold_bonus, r.each);
    EXPECT_EQ(gs.game.iron_bonus, r.each);
    EXPECT_EQ(gs.game.damage_bonus, float(r.each));
    EXPECT_EQ(gs.game.hp_bonus, float(r.each));
    // rebirth_bonus is a tenth of the granted term, so it follows the cap and the doubling: 3
    // doubled revivals give 6.
    EXPECT_EQ(sword.rebirth_bonus, r.each / 10);
  }
}

// The stage term is twice the stage, capped at 2000 from stage 1000; the level term is the level
// itself, capped at 4000. The rows sit on each cap, one past it, far past it and below it.
TEST_F(derived_stats, ShopArtifactsGrowWithStageAndLevelUpToTheirCaps) {
  const struct {
    int stage, level, stage_term, level_term;
  } cases[] = {{1, 1, 2, 1}, {1000, 4000, 2000, 4000}, {1001, 4001, 2000, 4000}, {5000, 9000, 2000, 4000}, {500, 37, 1000, 37}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    gs.game.stage_num = c.stage;
    gs.game.player_level = c.level;
    for (int& f : gs.game.artifact_shop) f = 0;
    gs.game.artifact_shop[5] = 1;
    gs.game.artifact_shop[8] = 1;
    sword.item_total_set();
    EXPECT_EQ(gs.game.damage_bonus, float(c.stage_term));
    EXPECT_EQ(gs.game.hp_bonus, float(c.level_term));
    // Without this the first pair would still count: in the first row damage would be 2 + 1 = 3
    // instead of 1.
    for (int& f : gs.game.artifact_shop) f = 0;
    gs.game.artifact_shop[6] = 1;
    gs.game.artifact_shop[7] = 1;
    sword.item_total_set();
    EXPECT_EQ(gs.game.damage_bonus, float(c.level_term));
    EXPECT_EQ(gs.game.hp_bonus, float(c.stage_term));
  }
  // Shop artifacts 1, 2 and 4 and the Mammon flag add nothing here.
  for (int& f : gs.game.artifact_shop) f = 0;
  // Stage 500 and level 37 remain from the last row, so a stage or level term from one of these
  // flags would show up as a non-zero total.
  gs.game.artifact_shop[1] = gs.game.artifact_shop[2] = gs.game.artifact_shop[4] = 1;
  gs.game.artifact_mammon = 1;
  sword.item_total_set();
  expect_bonuses(gs, {}, 1, "shop 1, 2, 4");
}

// item_total_set runs twice on purpose: the total is 2 x 100 + 500 = 700, and a version that kept
// adding to the old total would reach 1400. Removing the gear must then bring the totals back to
// zero.
TEST_F(derived_stats, EveryRunStartsFromScratch) {
  gs.game.artifact_level[1] = 2;
  gs.game.armor_now_num = 20;
  sword.item_total_set();
  sword.item_total_set();
  EXPECT_EQ(gs.game.damage_bonus, 700.0f);
  EXPECT_EQ(gs.game.cri_rate_bonus, 20);
  gs.game.artifact_level[1] = 0;
  gs.game.armor_now_num = 0;
  sword.item_total_set();
  EXPECT_EQ(gs.game.damage_bonus, 0.0f);
  EXPECT_EQ(gs.game.cri_rate_bonus, 0);
}

TEST_F(derived_stats, StoredLevelsFarOutOfRangeCannotWrapATotal) {
  // 30,000,000 levels of artifact 1 add 3,000,000,000, past the 32-bit range: the float total keeps it;
  // the integer totals hold at the top instead of wrapping negative.
  gs.game.artifact_level[1] = 30'000'000;
  // 50,000,000 x 50 is 2,500,000,000, which a wrapped 32-bit integer would show as -1,794,967,296.
  gs.game.artifact_level[15] = 50'000'000;
  sword.item_total_set();
  EXPECT_EQ(gs.game.damage_bonus, 3.0e9f);
  EXPECT_EQ(gs.game.gold_bonus, INT32_MAX);
  EXPECT_EQ(gs.game.iron_bonus, INT32_MAX);
}

TEST_F(derived_stats, ThePrologueShowsTheBorrowedGearAfterEveryAttackRefresh) {
  // Each sprite name carries its own index, so the assertions read directly which entry was
  // chosen.
  qm::sprite_script weapons;
  qm::sprite_script armors;
  for (int i = 0; i < 72; ++i) weapons.sprite_img.push_back("w" + std::to_string(i));
  for (int i = 0; i < 21; ++i) armors.sprite_img.push_back("a" + std::to_string(i));
  eng::ui_image weapon_icon("w5");
  eng::ui_image armor_icon("a5");
  // The component is pointed at objects local to this test, so it may use them only while the test
  // body runs. The other tests here attach no images, so the refresh also has to work without
  // them.
  sword.weapon_box_sprite_script = &weapons;
  sword.armor_now_main_sprite_script = &armors;
  sword.weapon_now_main_Image = &weapon_icon;
  sword.armor_now_main_Image = &armor_icon;
  // At step 0 the icons show weapon 36 and armor 2 although weapon 0 is equipped; sword_now_num
  // has no say in the picture.
  gs.game.intro_chk = 0;
  gs.game.sword_now_num = 0;
  sword.damage_total_set();
  EXPECT_EQ(weapon_icon.sprite_name(), "w36");
  EXPECT_EQ(armor_icon.sprite_name(), "a2");
  gs.game.intro_chk = 1;
  // The first refresh left w36 on the icon, so it is set back by hand; otherwise a leftover
  // picture could not be told from a new swap. At step 1 the refresh must leave it alone.
  weapon_icon.set_sprite("w5");
  sword.damage_total_set();
  EXPECT_EQ(weapon_icon.sprite_name(), "w5");
}

}  // namespace
