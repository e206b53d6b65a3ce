// The worth of a pickup and of the adventure chest by stage and bonus, the chest odds, the reveal order
// and the roll tables, as pure rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "game/rewards/loot_rules.hpp"

namespace {

using namespace qm::loot;

// Calls the pure functions of qm::loot with chosen inputs and compares the answers with fixed
// tables, without a scene, a harness or random draws. The inputs sit mostly on both sides of a
// threshold, so a bound that moves by one shows up. Amounts that pass through single precision are
// expected exactly as that arithmetic leaves them, not as exact fractions would. The tests share
// no state and can run in whatever order.
struct gain_case {
  int stage;
  int bonus;
  std::int64_t amount;
};

TEST(PickupWorth, GoldByStageAndBonus) {
  // The amounts without bonus fit three tenths of the stage squared, rounded, plus 1, times the
  // stage factor: 501 x 501 x 0.3 = 75300.3, so 75301, times 2 = 150602. A bonus is rounded by
  // itself before it is added: 50% of 3001 is 1500.5, which becomes 1500 and gives 4501.
  const gain_case cases[] = {
      {1, 0, 1},          {5, 0, 9},           {10, 0, 31},         {100, 0, 3001},   {500, 0, 75001},
      {501, 0, 150602},   {601, 0, 325083},    {901, 0, 1461246},   {100, 50, 4501},  {100, 100, 6002},
      {1, 50, 1},         {1, 100, 2},
      // 30% of 25 in single precision lies just below 7.5: a bonus of 7, not 8.
      {9, 30, 32},
  };
  for (const gain_case& c : cases) {
    EXPECT_EQ(gold_gain(c.stage, c.bonus), c.amount) << "stage " << c.stage << " bonus " << c.bonus;
  }
}

TEST(PickupWorth, IronByStage) {
  // These fit a tenth of the stage squared, rounded, plus 1, times the stage factor: stage 501
  // gives 25100.1, so 25101, times 2 = 50202.
  const gain_case cases[] = {{1, 0, 1}, {10, 0, 11}, {100, 0, 1001}, {501, 0, 50202}};
  for (const gain_case& c : cases) EXPECT_EQ(iron_gain(c.stage, c.bonus), c.amount) << "stage " << c.stage;
}

TEST(PickupWorth, KeysRoundHalvesToEven) {
  // The values fit a twentieth of the stage, rounded, plus 1. Stage 30 gives 1.5, rounded to 2, so
  // 3 keys; stage 50 gives 2.5, also rounded to 2, so 3 again, where rounding halves up would pay
  // 4.
  const std::pair<int, std::int64_t> cases[] = {{1, 1}, {10, 1}, {30, 3}, {50, 3}, {100, 6}};
  for (const auto& [stage, keys] : cases) EXPECT_EQ(key_gain(stage), keys) << "stage " << stage;
}

TEST(PickupWorth, StageFactorSteps) {
  // Both ends of each band are listed; from 901 on the factor stays at 6, as stage 5000 shows.
  const std::pair<int, int> cases[] = {{1, 1}, {500, 1}, {501, 2}, {600, 2}, {601, 3}, {700, 3},
                                       {701, 4}, {800, 4}, {801, 5}, {900, 5}, {901, 6}, {5000, 6}};
  for (const auto& [stage, f] : cases) EXPECT_EQ(stage_factor(stage), f) << "stage " << stage;
}

// A large gold bonus at a high stage passes the 32-bit range: the gain stays the true, positive amount
// (base 216751, bonus 2000 x 216751 in single precision = 433502016, times 5) instead of wrapping into a loss.
TEST(PickupWorth, LargeBonusesPassThe32BitRangeWithoutWrapping) {
  // 216751 + 433502016 = 433718767, times 5 = 2168593835. The exact bonus would be 433502000, but
  // a float of that size moves in steps of 32, so the expected total carries the rounding.
  EXPECT_EQ(gold_gain(850, 200000), 2168593835LL);
  EXPECT_GT(gold_gain(850, 200000), std::int64_t(std::numeric_limits<std::int32_t>::max()));
  // The highest stage the store accepts with the largest bonus still fits (and never goes negative).
  EXPECT_GT(gold_gain(99999, std::numeric_limits<int>::max()), 0);
}

TEST(PickupWorth, StagesBelowOneCountAsOne) {
  // The expected values are those the tables above give for stage 1.
  EXPECT_EQ(gold_gain(0, 0), 1);
  EXPECT_EQ(iron_gain(-5, 0), 1);
  EXPECT_EQ(key_gain(0), 1);
}

TEST(PickupWorth, ThirtyTwoBitTotalsSaturate) {
  const int top = std::numeric_limits<int>::max();
  // The sum would pass the top by 4, so it has to stop there instead of turning negative.
  EXPECT_EQ(add_sat_32(top - 2, 6), top);
  EXPECT_EQ(add_sat_32(10, 6), 16);
  EXPECT_EQ(add_sat(std::numeric_limits<std::int64_t>::max() - 1, 5), std::numeric_limits<std::int64_t>::max());
  // 2^62 x 4 is 2^64, whose low 64 bits are all zero: a product that wrapped would come out as 0,
  // not as a large number.
  EXPECT_EQ(mul_sat(std::int64_t(1) << 62, 4), std::numeric_limits<std::int64_t>::max());
}

TEST(AdventureChest, GoldByStageAndBonus) {
  // The bonus applies to the value before it is multiplied by the stage. At stage 10 that value is
  // 301, half of it rounds to 150, and 451 x 10 = 4510; half of the final 3010 would have led to
  // 4515.
  const gain_case cases[] = {{1, 0, 4}, {10, 0, 3010}, {10, 50, 4510}, {100, 0, 3000100}};
  for (const gain_case& c : cases) {
    EXPECT_EQ(adventure_chest_gold(c.stage, c.bonus), c.amount) << "stage " << c.stage << " bonus " << c.bonus;
  }
  // Stage 600: 600 x (R(360000 x 3) + 1) = 648000600, times 1.2 in single precision.
  EXPECT_EQ(adventure_chest_gold(600, 0), 777600704);
  // A bonus of 200,000% at stage 1000 is 6,000,002,000 gold on its own: far past 32 bits, kept whole.
  EXPECT_EQ(adventure_chest_gold(1000, 200000), 15607805247488LL);
}

TEST(ChestOdds, WeaponChestRangeByWeaponsKnown) {
  // The range is the m in "one time in m" for the weapon chest, so knowing more weapons makes it
  // rarer. The bands are 5 weapons wide up to 29 known, then 10 wide, and end at 12 from 70 on.
  const std::pair<int, int> cases[] = {{0, 2},   {4, 2},   {5, 3},   {9, 3},   {10, 4},  {14, 4},  {15, 5},
                                       {19, 5},  {20, 6},  {24, 6},  {25, 7},  {29, 7},  {30, 8},  {39, 8},
                                       {40, 9},  {49, 9},  {50, 10}, {59, 10}, {60, 11}, {69, 11}, {70, 12},
                                       {71, 12}};
  for (const auto& [known, m] : cases) EXPECT_EQ(weapon_chest_range(known), m) << known << " known";
}

TEST(ChestOdds, LuckTiers) {
  // The tier stops at 5 however high the luck is.
  const std::pair<int, int> cases[] = {{0, 0},   {99, 0},  {100, 1}, {299, 1}, {300, 2},   {499, 2},
                                       {500, 3}, {699, 3}, {700, 4}, {999, 4}, {1000, 5}, {50000, 5}};
  for (const auto& [luck, tier] : cases) EXPECT_EQ(luck_tier(luck), tier) << "luck " << luck;
}

TEST(ChestOdds, RevealRollRange) {
  // With 71 known the range drops to 0, which leaves nothing to draw from; a caller has to handle
  // that before it rolls.
  const std::pair<int, int> cases[] = {{0, 1},  {9, 1},  {10, 2}, {39, 2}, {40, 3}, {45, 3},
                                       {49, 3}, {50, 4}, {59, 4}, {60, 5}, {70, 5}, {71, 0}};
  for (const auto& [known, n] : cases) EXPECT_EQ(reveal_roll_range(known), n) << known << " known";
}

TEST(RevealOrder, StageBounds) {
  // -1 marks a number that no stage reveals: 0 and 72, outside the weapons 1 to 71, and 62 among
  // them.
  const std::pair<int, int> cases[] = {{0, -1},  {1, 0},     {10, 0},    {11, 10},  {12, 15},  {29, 100},
                                       {30, 110}, {31, 120}, {61, 420},  {62, -1},  {63, 500}, {64, 530},
                                       {71, 740}, {72, -1}};
  for (const auto& [weapon, stage] : cases) EXPECT_EQ(reveal_stage(weapon), stage) << "weapon " << weapon;
}

TEST(RevealOrder, LowestUnknownWeaponTheStageReaches) {
  std::array<int, 72> levels{};
  levels[0] = 1;
  EXPECT_EQ(next_reveal(levels, 1), 1);
  // Only 0 means unknown. The mix of -1 and 3 shows that both a negative and a positive level
  // count as known and are passed over.
  for (int n = 1; n <= 10; ++n) levels[std::size_t(n)] = n % 2 == 0 ? -1 : 3;
  EXPECT_EQ(next_reveal(levels, 9), -1) << "weapons 1..10 known, weapon 11 needs stage 10";
  EXPECT_EQ(next_reveal(levels, 10), 11);
  for (int n = 11; n <= 61; ++n) levels[std::size_t(n)] = -1;
  EXPECT_EQ(next_reveal(levels, 450), -1) << "62 is never revealed, 63 needs stage 500";
  EXPECT_EQ(next_reveal(levels, 500), 63);
  // 20 and 63 are now both unknown and within reach of stage 500, so the answer shows which one
  // wins.
  levels[20] = 0;
  EXPECT_EQ(next_reveal(levels, 500), 20) << "the lowest unknown weapon comes first";
}

// Requests per roll: counted by kind, with the burst's own.
struct roll_case {
  int roll;
  // Despite the names, these three counts cover the requests on both sides of the burst's start,
  // since the tests join before and after. The burst's own pickups are not in them.
  int gold_before;
  int iron_before;
  int gem_before;
  burst starts;
};

// In the rows 'g' stands for a gold request, 'i' for iron and 'm' for a gem.
int count(std::string_view s, char c) { return int(std::count(s.begin(), s.end(), c)); }

TEST(RollTables, WaveRows) {
  const roll_case cases[] = {
      {0, 2, 0, 0, burst::iron_drop_delay},   {1, 1, 0, 0, burst::iron_drop_delay},
      {2, 1, 1, 0, burst::none},              {9, 1, 1, 0, burst::none},
      {10, 1, 1, 0, burst::iron_drop_delay},  {20, 1, 1, 0, burst::iron_drop_delay},
      {21, 0, 0, 0, burst::iron_drop_delay},  {40, 0, 0, 0, burst::iron_drop_delay},
      {41, 0, 0, 0, burst::none},             {49, 0, 0, 0, burst::none},
      {50, 0, 0, 0, burst::gold_drop_delay},  {70, 0, 0, 0, burst::gold_drop_delay},
      {71, 0, 0, 0, burst::none},             {89, 0, 0, 0, burst::none},
      {90, 0, 0, 0, burst::gold_drop_delay_2}, {99, 0, 0, 0, burst::gold_drop_delay_2},
  };
  for (const roll_case& c : cases) {
    const roll_row& r = wave_roll(c.roll);
    const std::string all = std::string(r.before) + std::string(r.after);
    EXPECT_EQ(count(all, 'g'), c.gold_before) << "roll " << c.roll;
    EXPECT_EQ(count(all, 'i'), c.iron_before) << "roll " << c.roll;
    EXPECT_EQ(count(all, 'm'), c.gem_before) << "roll " << c.roll;
    EXPECT_EQ(r.starts, c.starts) << "roll " << c.roll;
  }
  // Of the 100 rolls, 41 bring iron, 21 start the short gold burst and 10 the long one.
  int iron = 0, short_burst = 0, long_burst = 0;
  for (int roll = 0; roll < 100; ++roll) {
    const roll_row& r = wave_roll(roll);
    // Rolls 10 to 20 have iron in the row and start the iron burst as well; the "or" counts such a
    // roll once. Rolls 0 to 40 make up the 41.
    if (count(r.before, 'i') > 0 || r.starts == burst::iron_drop_delay) ++iron;
    if (r.starts == burst::gold_drop_delay) ++short_burst;
    if (r.starts == burst::gold_drop_delay_2) ++long_burst;
  }
  EXPECT_EQ(iron, 41);
  EXPECT_EQ(short_burst, 21);
  EXPECT_EQ(long_burst, 10);
}

TEST(RollTables, DungeonRows) {
  const roll_case cases[] = {
      {0, 0, 0, 1, burst::none},             {1, 2, 0, 0, burst::none},
      {2, 1, 0, 0, burst::iron_drop_delay},  {9, 1, 0, 0, burst::iron_drop_delay},
      {10, 2, 1, 0, burst::iron_drop_delay}, {20, 2, 1, 0, burst::iron_drop_delay},
      {21, 1, 1, 0, burst::none},            {40, 1, 1, 0, burst::none},
      {41, 0, 0, 0, burst::none},            {75, 0, 0, 0, burst::none},
      {50, 0, 0, 0, burst::gold_drop_delay}, {95, 0, 0, 0, burst::gold_drop_delay_2},
  };
  for (const roll_case& c : cases) {
    const roll_row& r = dungeon_roll(c.roll);
    const std::string all = std::string(r.before) + std::string(r.after);
    EXPECT_EQ(count(all, 'g'), c.gold_before) << "roll " << c.roll;
    EXPECT_EQ(count(all, 'i'), c.iron_before) << "roll " << c.roll;
    EXPECT_EQ(count(all, 'm'), c.gem_before) << "roll " << c.roll;
    EXPECT_EQ(r.starts, c.starts) << "roll " << c.roll;
  }
  // Roll 10..20: one gold, then the iron burst starts, then iron and gold.
  EXPECT_EQ(dungeon_roll(15).before, "g");
  EXPECT_EQ(dungeon_roll(15).after, "ig");
}

TEST(RollTables, WaveExtraGoldByStage) {
  // The steps are not those of stage_factor: nothing changes at 701, and 601 to 800 share an extra
  // of 2.
  const std::pair<int, int> cases[] = {{1, 0}, {500, 0}, {501, 1}, {600, 1}, {601, 2}, {800, 2}, {801, 3}};
  for (const auto& [stage, extra] : cases) EXPECT_EQ(wave_extra_gold(stage), extra) << "stage " << stage;
}

TEST(ChestContents, SummonsByBossFace) {
  // Face 36 comes first, ahead of 31 to 35, so the letter cannot be had by subtracting a constant
  // from the face. The index, in contrast, is simply the letter's place counted from 'a'.
  const std::array<std::pair<int, char>, 14> faces = {{{36, 'a'}, {31, 'b'}, {32, 'c'}, {33, 'd'}, {34, 'e'},
                                                       {35, 'f'}, {37, 'g'}, {38, 'h'}, {39, 'i'}, {40, 'j'},
                                                       {41, 'k'}, {42, 'l'}, {43, 'm'}, {44, 'n'}}};
  for (const auto& [face, letter] : faces) {
    const face_summon* f = summon_of_face(face);
    ASSERT_NE(f, nullptr) << face;
    EXPECT_EQ(f->letter, letter) << face;
    EXPECT_EQ(f->index, letter - 'a') << face;
  }
  EXPECT_EQ(summon_of_face(30), nullptr);
  EXPECT_EQ(summon_of_face(45), nullptr);
  EXPECT_EQ(summon_of_face(13), nullptr);
}

TEST(ChestContents, DiceArmorsHToS) {
  const std::string letters = "hijklmnopqrs";
  const int pictures[12] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12};
  // Has to hold before the loop: with equal sizes, the twelve letters account for the whole table.
  ASSERT_EQ(dice_armors().size(), letters.size());
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const dice_armor* d = dice_armor_of(letters[i]);
    ASSERT_NE(d, nullptr) << letters[i];
    // Letter h is armor 8 and s is armor 19. The pictures run apart from the armors after k: l is
    // armor 12 with picture 5.
    EXPECT_EQ(d->armor, int(8 + i)) << letters[i];
    EXPECT_EQ(d->picture, pictures[i]) << letters[i] << ": the box's picture 4 is armor g";
  }
  EXPECT_EQ(dice_armor_of('g'), nullptr);
  EXPECT_EQ(dice_armor_of('t'), nullptr);
}

}  // namespace
