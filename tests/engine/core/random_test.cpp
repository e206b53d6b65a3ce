/*
 * Checks the seeded generator eng::rng and the shared one behind eng::random(). Integer ranges
 * leave out their upper end while float ranges include it, and an empty or reversed range gives
 * its first argument. Edge cases are checked value by value, and the spread of values by counting
 * many draws against a tolerance. Seeds are fixed, so a statistical check gives the same verdict
 * on every run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cfloat>
#include <vector>

#include "engine/core/random.hpp"

namespace {

TEST(Random, RangeIntEmptyOrReversedRangeGivesA) {
  eng::rng r(1);
  struct span {
    int a, b;
  };
  // From INT_MAX to INT_MIN the difference b - a does not fit in an int, so the order has to be
  // settled without relying on that subtraction.
  for (const span s : {span{3, 3}, span{7, 3}, span{0, -1}, span{INT_MAX, INT_MIN}, span{-5, -5}}) {
    for (int i = 0; i < 20; ++i) EXPECT_EQ(r.range_int(s.a, s.b), s.a) << s.a << ", " << s.b;
  }
  for (int i = 0; i < 20; ++i) EXPECT_EQ(r.range_int(4, 5), 4);  // a one-value range
}

TEST(Random, RangeIntStaysInHalfOpenRangeAndReachesBothEdges) {
  eng::rng r(2);
  struct span {
    int a, b;
  };
  // The last two spans touch the limits of int, where a careless a + offset or b + 1 would
  // overflow.
  for (const span s : {span{0, 2}, span{-3, 2}, span{2, 20}, span{INT_MIN, INT_MIN + 3}, span{INT_MAX - 3, INT_MAX}}) {
    bool low = false;
    bool high = false;
    for (int i = 0; i < 2000; ++i) {
      const int v = r.range_int(s.a, s.b);
      ASSERT_GE(v, s.a);
      ASSERT_LT(v, s.b);
      low |= v == s.a;
      high |= v == s.b - 1;
    }
    EXPECT_TRUE(low && high) << s.a << ", " << s.b;
  }
}

TEST(Random, RangeIntFullIntRangeCoversBothSigns) {
  eng::rng r(3);
  int negative = 0;
  for (int i = 0; i < 10000; ++i) {
    const int v = r.range_int(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    negative += v < 0;
  }
  // Half of 10000 draws should be negative, with a standard deviation of 50, so 300 allows six
  // deviations.
  EXPECT_NEAR(negative, 5000, 300);
}

// Chi-square over buckets; 27.88 is the 0.1 % critical value for 9 degrees of freedom.
TEST(Random, RangeIntIsRoughlyUniform) {
  for (std::uint64_t seed : {11u, 12u, 13u}) {
    eng::rng r(seed);
    std::array<int, 10> hits{};
    constexpr int draws = 100000;
    for (int i = 0; i < draws; ++i) ++hits[static_cast<std::size_t>(r.range_int(0, 10))];
    double chi2 = 0;
    // Each bucket expects 10000 hits; one with 10100 adds 100 * 100 / 10000 = 1 to the sum.
    for (int h : hits) chi2 += (h - draws / 10.0) * (h - draws / 10.0) / (draws / 10.0);
    EXPECT_LT(chi2, 27.88) << "seed " << seed;
  }
}

// With a span of 3 * 2^29, 32 random bits taken modulo the span would put 56 % of the draws in
// the lower half.
TEST(Random, RangeIntLargeSpanHasNoModuloBias) {
  eng::rng r(5);
  constexpr int span = 3 << 29;
  int low_half = 0;
  constexpr int draws = 60000;
  for (int i = 0; i < draws; ++i) low_half += r.range_int(0, span) < span / 2;
  // The standard deviation is about 122, so 600 is nearly five of them, while a 56 % share would
  // give about 33600 instead of 30000.
  EXPECT_NEAR(low_half, draws / 2, 600);
}

TEST(Random, SameSeedSameSequenceAndReseedRestarts) {
  eng::rng a(42);
  eng::rng b(42);
  eng::rng c(43);
  std::vector<int> first;
  int differ = 0;
  for (int i = 0; i < 100; ++i) {
    const int va = a.range_int(0, 1000000);
    EXPECT_EQ(va, b.range_int(0, 1000000));
    differ += va != c.range_int(0, 1000000);
    first.push_back(va);
  }
  // Two unrelated draws agree about once in a million, so 90 of 100 is a loose bound.
  EXPECT_GT(differ, 90);
  // Reseeding a used generator must replay the sequence from its first draw.
  a.seed(42);
  for (int v : first) EXPECT_EQ(a.range_int(0, 1000000), v);
}

TEST(Random, SharedGeneratorIsSeedable) {
  eng::random().seed(7);
  eng::rng same(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(eng::random().range_float(-1.0f, 1.0f), same.range_float(-1.0f, 1.0f));
  EXPECT_EQ(&eng::random(), &eng::random());
}

TEST(Random, RangeFloatStaysInsideClosedRange) {
  eng::rng r(8);
  struct span {
    float a, b;
  };
  // Hard cases for a + (b - a) * t: two ends only a couple of float steps apart, a width that
  // overflows float to infinity, and an upper end that is subnormal.
  for (const span s : {span{0.1f, 0.7f}, span{-3.5f, -3.25f}, span{1.0f, 1.0000002f}, span{-FLT_MAX, FLT_MAX},
                       span{0.0f, 1e-40f}, span{100.0f, 1e7f}}) {
    for (int i = 0; i < 5000; ++i) {
      const float v = r.range_float(s.a, s.b);
      ASSERT_GE(v, s.a);
      ASSERT_LE(v, s.b);
    }
  }
}

TEST(Random, RangeFloatEmptyOrReversedRangeGivesA) {
  eng::rng r(9);
  EXPECT_EQ(r.range_float(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(r.range_float(3.0f, -1.0f), 3.0f);
}

// Both ends come out exactly. Each draw picks one of the 2^24 + 1 grid points k / 2^24; the seeds
// below are the first ones (trying 1, 2, 3, ...) whose first draw is k = 2^24 (value() == 1) and
// k = 0 (value() == 0).
TEST(Random, RangeFloatReturnsBothEndsExactly) {
  eng::rng top(8280086);
  EXPECT_EQ(top.range_float(2.0f, 5.0f), 5.0f);
  // The draw above moved the generator on, so it is seeded again to get the same first draw.
  top.seed(8280086);
  EXPECT_EQ(top.range_float(0.1f, 0.7f), 0.7f);  // b - a is inexact here, b still exact
  top.seed(8280086);
  EXPECT_EQ(top.value(), 1.0f);
  eng::rng bottom(15115159);
  EXPECT_EQ(bottom.range_float(2.0f, 5.0f), 2.0f);
  bottom.seed(15115159);
  EXPECT_EQ(bottom.value(), 0.0f);
}

TEST(Random, ValueMeanAndSpread) {
  eng::rng r(10);
  double sum = 0;
  // Each starts at the opposite end of the range, so the first draw can replace it.
  float lo = 1;
  float hi = 0;
  for (int i = 0; i < 100000; ++i) {
    const float v = r.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // The mean of 100000 uniform draws has a standard deviation of about 0.0009, so 0.005 allows
  // more than five.
  EXPECT_NEAR(sum / 100000, 0.5, 0.005);
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
}

}  // namespace
