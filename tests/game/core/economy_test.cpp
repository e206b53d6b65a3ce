// The currencies' earn and spend functions: a spend refuses what is not held and changes nothing, an
// earning stops at the top the save keeps (2147483647 for gems and keys, the largest 96-bit decimal
// for gold and iron), and each function touches its own currency only.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/numeric/decimal.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/economy.hpp"
#include "game/state/game_state.hpp"

namespace {

using eng::decimal;

// Drives the earn and spend functions of the four currencies through two tables, one for whole
// counts and one for decimal amounts. Each table runs once per currency of its kind, through
// pointers to the fields and the functions under test, so both currencies of a pair must behave
// alike. Before every row the tested field gets the row's holding and the other three get known
// values, which must be unchanged afterwards. Two further tests cover the revival and the floor at
// zero.
decimal dec(const char* text) { return decimal::parse(text).value(); }

// Held in 64 bits, so that rows can set amounts beyond it, such as 1LL << 40, without overflowing.
constexpr std::int64_t k_top = 2147483647;  // a 32-bit count's top
// This is 2 to the 96th power minus 1, kept as text because no 64-bit integer holds it.
const char* const k_decimal_top = "79228162514264337593543950335";

class economy : public ::testing::Test {
 protected:
  qm::game_state gs;
  // Four different values, so a function that writes to the wrong currency cannot go unnoticed.
  void SetUp() override {
    gs.game.gold_total = dec("11");
    gs.game.iron_total = dec("22");
    gs.game.key_total = 33;
    gs.game.gem_total = 44;
  }
};

// ---------------------------------------------------------------- gems and keys

struct count_case {
  const char* what;
  bool spend;  // else earn
  // Narrowed to int when it is put into the field, so a row's holding has to lie between 0 and
  // k_top. The amount is passed on in full 64 bits.
  std::int64_t held;
  std::int64_t amount;
  // Stays true in the earn rows, since an earn gives no answer.
  bool paid;  // a spend's answer
  std::int64_t after;
};

// Earning stops at the top: 2147483640 and 100 more give 2147483647. Spending is all or nothing:
// 11 from 10 is refused and leaves 10. Spending 0 is accepted even from an empty holding, but a
// negative spend is refused.
const count_case k_counts[] = {
    {"earn a few", false, 10, 5, true, 15},
    {"earn nothing", false, 10, 0, true, 10},
    {"earn up to the top exactly", false, k_top - 7, 7, true, k_top},
    {"earn past the top", false, k_top - 7, 100, true, k_top},
    {"earn at the top", false, k_top, 1, true, k_top},
    {"earn more than 32 bits hold", false, 0, 1000000000000LL, true, k_top},
    {"a negative earning changes nothing", false, 10, -3, true, 10},
    {"spend less than held", true, 10, 3, true, 7},
    {"spend all that is held", true, 10, 10, true, 0},
    {"spend one more than held", true, 10, 11, false, 10},
    {"spend from nothing", true, 0, 1, false, 0},
    {"spend nothing from nothing", true, 0, 0, true, 0},
    {"spend the top from the top", true, k_top, k_top, true, 0},
    {"spend more than 32 bits hold", true, k_top, 1LL << 40, false, k_top},
    {"a negative spend changes nothing", true, 10, -5, false, 10},
};

struct count_currency {
  const char* name;
  // Points into the fixture's gs, the same state that is passed to earn and spend, so the result
  // can be read through it.
  int* field;
  int* other;  // a count that must not move
  std::function<void(qm::game_state&, std::int64_t)> earn;
  std::function<bool(qm::game_state&, std::int64_t)> spend;
};

TEST_F(economy, GemsAndKeysEarnAndSpendAtAndPastTheirLimits) {
  const count_currency currencies[] = {
      {"gems", &gs.game.gem_total, &gs.game.key_total, qm::economy::earn_gems, qm::economy::spend_gems},
      {"keys", &gs.game.key_total, &gs.game.gem_total, qm::economy::earn_keys, qm::economy::spend_keys},
  };
  for (const count_currency& c : currencies) {
    for (const count_case& r : k_counts) {
      *c.field = int(r.held);
      *c.other = 5;
      // Set again for every row, so that a function which moves gold is reported for that row and
      // not for all later ones.
      gs.game.gold_total = dec("11");
      gs.game.iron_total = dec("22");
      // Matches the true in the earn rows, so one comparison below serves both kinds.
      bool paid = true;
      if (r.spend) {
        paid = c.spend(gs, r.amount);
      } else {
        c.earn(gs, r.amount);
      }
      EXPECT_EQ(paid, r.paid) << c.name << ": " << r.what;
      EXPECT_EQ(*c.field, r.after) << c.name << ": " << r.what;
      EXPECT_EQ(*c.other, 5) << c.name << ": " << r.what << " leaves the other count alone";
      EXPECT_EQ(gs.game.gold_total, dec("11")) << c.name << ": " << r.what;
      EXPECT_EQ(gs.game.iron_total, dec("22")) << c.name << ": " << r.what;
    }
  }
}

// ---------------------------------------------------------------- gold and iron

struct amount_case {
  const char* what;
  bool spend;
  // Amounts are written as text and parsed by dec, which keeps them exact; a double could not hold
  // 123.45.
  const char* held;
  const char* amount;
  bool paid;
  const char* after;
};

// The gold and iron rows add fractions to the same rules: 123.46 from 123.45 is refused for one
// hundredth and leaves 123.45. Earning on the full top leaves the top.
const amount_case k_amounts[] = {
    {"earn a fraction", false, "1.25", "0.5", true, "1.75"},
    {"earn nothing", false, "7", "0", true, "7"},
    {"earn on the top", false, k_decimal_top, "1", true, k_decimal_top},
    {"earn the top on the top", false, k_decimal_top, k_decimal_top, true, k_decimal_top},
    {"a negative earning changes nothing", false, "7", "-2", true, "7"},
    {"spend part", true, "123.45", "100.05", true, "23.40"},
    {"spend all", true, "123.45", "123.45", true, "0"},
    {"spend a hundredth more than held", true, "123.45", "123.46", false, "123.45"},
    {"spend from nothing", true, "0", "0.01", false, "0"},
    {"spend the top from the top", true, k_decimal_top, k_decimal_top, true, "0"},
    {"a negative spend changes nothing", true, "7", "-1", false, "7"},
};

struct amount_currency {
  const char* name;
  decimal* field;
  decimal* other;
  std::function<void(qm::game_state&, const decimal&)> earn;
  std::function<bool(qm::game_state&, const decimal&)> spend;
};

// Built like the test for the counts, with gems and keys now the bystanders.
TEST_F(economy, GoldAndIronEarnAndSpendAtAndPastTheirLimits) {
  const amount_currency currencies[] = {
      {"gold", &gs.game.gold_total, &gs.game.iron_total, qm::economy::earn_gold, qm::economy::spend_gold},
      {"iron", &gs.game.iron_total, &gs.game.gold_total, qm::economy::earn_iron, qm::economy::spend_iron},
  };
  for (const amount_currency& c : currencies) {
    for (const amount_case& r : k_amounts) {
      *c.field = dec(r.held);
      *c.other = dec("5");
      gs.game.key_total = 33;
      gs.game.gem_total = 44;
      bool paid = true;
      if (r.spend) {
        paid = c.spend(gs, dec(r.amount));
      } else {
        c.earn(gs, dec(r.amount));
      }
      EXPECT_EQ(paid, r.paid) << c.name << ": " << r.what;
      // Compared as amounts and not as text; the text is only added to the failure message.
      EXPECT_EQ(*c.field, dec(r.after)) << c.name << ": " << r.what << " gives " << c.field->to_string();
      EXPECT_EQ(*c.other, dec("5")) << c.name << ": " << r.what << " leaves the other amount alone";
      EXPECT_EQ(gs.game.key_total, 33) << c.name << ": " << r.what;
      EXPECT_EQ(gs.game.gem_total, 44) << c.name << ": " << r.what;
    }
  }
}

// ---------------------------------------------------------------- revival and the load's floor

TEST_F(economy, ARevivalTakesGoldIronAndKeysAndLeavesTheGems) {
  // Starts from the values of SetUp, all above zero, so every zero below comes from the reset.
  qm::economy::revival_reset(gs);
  EXPECT_EQ(gs.game.gold_total, decimal(0));
  EXPECT_EQ(gs.game.iron_total, decimal(0));
  EXPECT_EQ(gs.game.key_total, 0);
  EXPECT_EQ(gs.game.gem_total, 44);
}

// Two rounds, so that each currency is once below zero and once above it.
TEST_F(economy, TotalsBelowZeroComeBackToZeroAndTheRestStay) {
  gs.game.gold_total = dec("-0.5");
  gs.game.iron_total = dec("3.5");
  gs.game.key_total = -1;
  gs.game.gem_total = 9;
  qm::economy::floor_at_zero(gs);
  EXPECT_EQ(gs.game.gold_total, decimal(0));
  EXPECT_EQ(gs.game.iron_total, dec("3.5"));
  EXPECT_EQ(gs.game.key_total, 0);
  EXPECT_EQ(gs.game.gem_total, 9);
  gs.game.gold_total = dec("2");
  gs.game.iron_total = dec("-7");
  gs.game.key_total = 4;
  // The lowest 32-bit value, written as a subtraction because 2147483648 does not fit an int.
  gs.game.gem_total = -2147483647 - 1;
  qm::economy::floor_at_zero(gs);
  EXPECT_EQ(gs.game.gold_total, dec("2"));
  EXPECT_EQ(gs.game.iron_total, decimal(0));
  EXPECT_EQ(gs.game.key_total, 4);
  EXPECT_EQ(gs.game.gem_total, 0);
}

}  // namespace
