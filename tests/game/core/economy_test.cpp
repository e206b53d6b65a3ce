// The currencies' earn and spend functions: a spend refuses what is not held and changes nothing, an
// earning stops at the top the save keeps (2147483647 for gems and keys, the largest 96-bit decimal
// for gold and iron), and each function touches its own currency only.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/numeric/decimal.hpp"
#include "game/core/economy.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/reset_statics.hpp"

namespace {

using gm = qm::game_manager;
using eng::decimal;

decimal dec(const char* text) { return decimal::parse(text).value(); }

constexpr std::int64_t k_top = 2147483647;  // a 32-bit count's top
const char* const k_decimal_top = "79228162514264337593543950335";

class economy : public ::testing::Test {
 protected:
  void SetUp() override {
    qm::reset_all_statics();
    gm::gold_total = dec("11");
    gm::iron_total = dec("22");
    gm::key_total = 33;
    gm::gem_total = 44;
  }
  void TearDown() override { qm::reset_all_statics(); }
};

// ---------------------------------------------------------------- gems and keys

struct count_case {
  const char* what;
  bool spend;  // else earn
  std::int64_t held;
  std::int64_t amount;
  bool paid;  // a spend's answer
  std::int64_t after;
};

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
  int* field;
  int* other;  // a count that must not move
  std::function<void(std::int64_t)> earn;
  std::function<bool(std::int64_t)> spend;
};

TEST_F(economy, GemsAndKeysEarnAndSpendAtAndPastTheirLimits) {
  const count_currency currencies[] = {
      {"gems", &gm::gem_total, &gm::key_total, qm::economy::earn_gems, qm::economy::spend_gems},
      {"keys", &gm::key_total, &gm::gem_total, qm::economy::earn_keys, qm::economy::spend_keys},
  };
  for (const count_currency& c : currencies) {
    for (const count_case& r : k_counts) {
      *c.field = int(r.held);
      *c.other = 5;
      gm::gold_total = dec("11");
      gm::iron_total = dec("22");
      bool paid = true;
      if (r.spend) {
        paid = c.spend(r.amount);
      } else {
        c.earn(r.amount);
      }
      EXPECT_EQ(paid, r.paid) << c.name << ": " << r.what;
      EXPECT_EQ(*c.field, r.after) << c.name << ": " << r.what;
      EXPECT_EQ(*c.other, 5) << c.name << ": " << r.what << " leaves the other count alone";
      EXPECT_EQ(gm::gold_total, dec("11")) << c.name << ": " << r.what;
      EXPECT_EQ(gm::iron_total, dec("22")) << c.name << ": " << r.what;
    }
  }
}

// ---------------------------------------------------------------- gold and iron

struct amount_case {
  const char* what;
  bool spend;
  const char* held;
  const char* amount;
  bool paid;
  const char* after;
};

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
  std::function<void(const decimal&)> earn;
  std::function<bool(const decimal&)> spend;
};

TEST_F(economy, GoldAndIronEarnAndSpendAtAndPastTheirLimits) {
  const amount_currency currencies[] = {
      {"gold", &gm::gold_total, &gm::iron_total, qm::economy::earn_gold, qm::economy::spend_gold},
      {"iron", &gm::iron_total, &gm::gold_total, qm::economy::earn_iron, qm::economy::spend_iron},
  };
  for (const amount_currency& c : currencies) {
    for (const amount_case& r : k_amounts) {
      *c.field = dec(r.held);
      *c.other = dec("5");
      gm::key_total = 33;
      gm::gem_total = 44;
      bool paid = true;
      if (r.spend) {
        paid = c.spend(dec(r.amount));
      } else {
        c.earn(dec(r.amount));
      }
      EXPECT_EQ(paid, r.paid) << c.name << ": " << r.what;
      EXPECT_EQ(*c.field, dec(r.after)) << c.name << ": " << r.what << " gives " << c.field->to_string();
      EXPECT_EQ(*c.other, dec("5")) << c.name << ": " << r.what << " leaves the other amount alone";
      EXPECT_EQ(gm::key_total, 33) << c.name << ": " << r.what;
      EXPECT_EQ(gm::gem_total, 44) << c.name << ": " << r.what;
    }
  }
}

// ---------------------------------------------------------------- revival and the load's floor

TEST_F(economy, ARevivalTakesGoldIronAndKeysAndLeavesTheGems) {
  qm::economy::revival_reset();
  EXPECT_EQ(gm::gold_total, decimal(0));
  EXPECT_EQ(gm::iron_total, decimal(0));
  EXPECT_EQ(gm::key_total, 0);
  EXPECT_EQ(gm::gem_total, 44);
}

TEST_F(economy, TotalsBelowZeroComeBackToZeroAndTheRestStay) {
  gm::gold_total = dec("-0.5");
  gm::iron_total = dec("3.5");
  gm::key_total = -1;
  gm::gem_total = 9;
  qm::economy::floor_at_zero();
  EXPECT_EQ(gm::gold_total, decimal(0));
  EXPECT_EQ(gm::iron_total, dec("3.5"));
  EXPECT_EQ(gm::key_total, 0);
  EXPECT_EQ(gm::gem_total, 9);
  gm::gold_total = dec("2");
  gm::iron_total = dec("-7");
  gm::key_total = 4;
  gm::gem_total = -2147483647 - 1;
  qm::economy::floor_at_zero();
  EXPECT_EQ(gm::gold_total, dec("2"));
  EXPECT_EQ(gm::iron_total, decimal(0));
  EXPECT_EQ(gm::key_total, 4);
  EXPECT_EQ(gm::gem_total, 0);
}

}  // namespace
