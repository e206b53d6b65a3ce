// The monsters' numbers by stage: the stage factor, levels, hit points, attack power and kill targets,
// from the worked examples and first principles; the 64-bit and saturation rules past the 32-bit range.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.hpp"
#include "engine/numeric/decimal.hpp"
#include "game/battle/monster_tables.hpp"

namespace {

using eng::decimal;
namespace mt = qm::monsters;

decimal dec(const char* text) { return *decimal::parse(text); }

TEST(StageFactor, ByBandAndFromStage1101) {
  struct row {
    std::int64_t s;
    const char* factor;
  } rows[] = {
      {1, "1.015"},                 // 1 + 1 x 0.015
      {50, "1.75"},                 // last stage of the first band
      {51, "2.122"},                // 1 + 51 x 0.022
      {500, "6501"},                // 1 + 500 x 13
      {501, "42087"},               // (1 + 501 x 28) x 3
      {1000, "103581003"},          // (1 + 1000 x 34527) x 3
      {1100, "250671303"},          // (1 + 1100 x 75961) x 3
      {1101, "363660303"},          // (1101^2 x 100 + 1) x 3
      {4634, "6442186803"},         // 4634^2 x 100 + 1 still fits 32 bits; x 3 does not
      {4635, "6444967503"},         // 4635^2 x 100 + 1 = 2148322501 is past 2^31
      {100000, "3000000000003"},    // (10^10 x 100 + 1) x 3
  };
  for (const row& r : rows) EXPECT_EQ(mt::stage_factor(r.s), dec(r.factor)) << "stage " << r.s;
}

TEST(MonsterLevels, StrongestAndExtraByStage) {
  // R(s x 2.5) + 4 + R((s x 0.7) x (s x 0.01)), halves to even.
  struct row {
    std::int64_t s;
    std::int64_t strongest;
    std::int64_t extra;
  } rows[] = {
      {1, 6, 0},    // R(2.5) = 2
      {2, 9, 0},    // R(5) + 4 + R(0.028)
      {3, 12, 0},   // R(7.5) = 8
      {10, 30, 1},  // R(25) + 4 + R(0.7)
      {100, 324, 70},
      {1000, 9504, 7000},
  };
  for (const row& r : rows) {
    EXPECT_EQ(mt::strongest_level(r.s), r.strongest) << "stage " << r.s;
    EXPECT_EQ(mt::level_extra(r.s), r.extra) << "stage " << r.s;
  }
}

TEST(MonsterLevels, RandomRangesByStageAndWave) {
  struct row {
    std::int64_t s;
    std::int64_t w;
    std::int64_t lo;
    std::int64_t hi;
  } waves[] = {
      {1, 1, 3, 3},    // empty: always 3
      {1, 4, 6, 6},
      {2, 1, 5, 6},
      {10, 3, 23, 28},
  };
  for (const row& r : waves) {
    const mt::level_range got = mt::wave_level_range(r.s, r.w);
    EXPECT_EQ(got.lo, r.lo) << r.s << "-" << r.w;
    EXPECT_EQ(got.hi, r.hi) << r.s << "-" << r.w;
  }
  // Boss: [R(s x 3.4 + 2), R(s x 3.6 + 2)); stage 2 gives [9, 9), always 9.
  EXPECT_EQ(mt::boss_level_range(2).lo, 9);
  EXPECT_EQ(mt::boss_level_range(2).hi, 9);
  EXPECT_EQ(mt::boss_level_range(10).lo, 36);
  EXPECT_EQ(mt::boss_level_range(10).hi, 38);
  // Dungeon boss: [5s, R(6s)).
  EXPECT_EQ(mt::dungeon_boss_level_range(7).lo, 35);
  EXPECT_EQ(mt::dungeon_boss_level_range(7).hi, 42);
}

TEST(MonsterHitPoints, WorkedExamples) {
  // Stage 1: the strongest monster (level 6): R(216 x 0.05 + 150) = 161; 161 x 0.6 in single precision
  // becomes the decimal 96.60001; x 1.015 + 10.
  EXPECT_EQ(mt::wave_hp(6, 1, mt::stage_factor(1)), dec("108.04901015"));
  // Each ordinary monster of stage 1 (level 3): R(151.35) = 151; 151 x 0.3 is 45.3; x 1.015 + 10.
  EXPECT_EQ(mt::wave_hp(3, 1, mt::stage_factor(1)), dec("55.9795"));
  // Stage 1's boss at level 5: R(125 x 0.04 + 100) = 105; x 0.75 = 78.75; x 3 x 1.015 + 50.
  EXPECT_EQ(mt::boss_hp(5, 1, mt::stage_factor(1)), dec("289.79375"));
  // Stage 2's boss at level 9: R(29.16 + 100) = 129; 129 x 1.35 is 174.15; x 3 x 1.03 + 100.
  EXPECT_EQ(mt::boss_hp(9, 2, mt::stage_factor(2)), dec("638.1235"));
  // A story boss has no stage term: level 10 at factor 1: R(40 + 200) = 240; x 1.5 = 360; x 4.
  EXPECT_EQ(mt::story_boss_hp(10, decimal(1)), dec("1440"));
  // Dungeon boss, level 10 at factor 1, no revival: R(100 + 150) = 250; x 1 = 250; x 4 x 0.9 x 1 + 10000.
  EXPECT_EQ(mt::dungeon_boss_hp(10, decimal(1), 0), dec("10900"));
  EXPECT_EQ(mt::dungeon_boss_hp(10, decimal(1), 2), dec("12700"));
}

TEST(MonsterHitPoints, PastTheDecimalRangeTheySaturate) {
  // Stage 100,000: the strongest level's cube (about 3.5e23) is past 64 bits, and the hit points past
  // the decimal maximum; they hold there instead of wrapping.
  const std::int64_t s = 100000;
  const std::int64_t level = mt::strongest_level(s);
  EXPECT_EQ(level, 70000000 + 250000 + 4);
  EXPECT_EQ(mt::wave_hp(level, s, mt::stage_factor(s)), decimal::max_value());
  EXPECT_EQ(mt::boss_hp(level, s, mt::stage_factor(s)), decimal::max_value());
  EXPECT_FALSE(mt::wave_hp(level, s, mt::stage_factor(s)).is_negative());
}

TEST(KillTargets, ElevenElevenTwelveTwelveThirteen) {
  const int expected[] = {11, 11, 12, 12, 13};
  for (int w = 1; w <= 5; ++w) EXPECT_EQ(mt::kill_target(w), expected[w - 1]) << "wave " << w;
}

TEST(RushThreshold, ShareOfTheStrongestByCompanions) {
  const decimal hp(1000);
  EXPECT_EQ(mt::rush_threshold(hp, 0), decimal(250));
  EXPECT_EQ(mt::rush_threshold(hp, 1), decimal(200));
  EXPECT_EQ(mt::rush_threshold(hp, 2), decimal(140));
  EXPECT_EQ(mt::rush_threshold(hp, 3), decimal(250));
  EXPECT_EQ(mt::rush_threshold(hp, 5), decimal(250));
}

TEST(MonsterPower, EveryRow) {
  const decimal hp(1000000);
  struct row {
    bool ordinary;
    const char* boss;
    std::int64_t s;
    const char* power;
  } rows[] = {
      {true, "", 500, "1701"},       // hp x 0.0012 + s + 1
      {true, "", 501, "622"},        // hp x 0.00012 + s + 1
      {false, "sin", 1000, "3002.03"},
      {false, "king", 500, "1514"},  // hp x 0.000012 + 3s + 2
      {false, "mammon", 250, "767"},
      {false, "ares", 400, "1217"},
      {false, "lilith", 350, "1067"},
      {false, "wolf", 500, "1702"},  // hp x 0.0002 + 3s + 2
      {false, "stone", 501, "522"},  // hp x 0.00002 + s + 1
  };
  for (const row& r : rows) {
    EXPECT_EQ(mt::monster_power(r.ordinary, r.boss, r.s, hp), dec(r.power)) << r.boss << " " << r.s;
  }
  EXPECT_EQ(mt::monster_power(true, "", 1, dec("55.9795")), dec("2.0671754"));
}

TEST(RandomRolls, ReversedBoundsGiveTheLowerEnd) {
  eng::random().seed(7);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(mt::roll(10, 2), 10);
    EXPECT_EQ(mt::roll(-3, -9), -3);
    EXPECT_EQ(mt::roll(5, 5), 5);
  }
  // Bounds past the 32-bit range are held at its ends instead of wrapping.
  EXPECT_EQ(mt::roll(std::int64_t(1) << 40, std::int64_t(1) << 41), 2147483647);
}

}  // namespace
