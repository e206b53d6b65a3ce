/*
 * Checks the single-precision rounding helpers and the text forms for floats, integers and
 * decimals. Two nearest-integer rules are compared: rhe takes ties to even on the exact value,
 * while round_r adds a half in float first and so differs where that sum rounds. The text forms
 * cut a float to seven significant digits before anything else and round ties away from zero,
 * unlike the conversion to decimal, which takes them to even. Hand-made tables cover the edge
 * cases, and seeded random floats are compared with results computed by another route.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/numeric/float_math.hpp"
#include "engine/numeric/float_text.hpp"

namespace {

using eng::decimal;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kI64Min = std::numeric_limits<std::int64_t>::min();

// Random bit patterns reach every exponent, denormals, infinities and NaN, which a uniform range
// of values would hardly touch. memcpy reinterprets the bits without breaking the aliasing rules.
float from_bits(std::uint32_t b) {
  float f;
  std::memcpy(&f, &b, sizeof f);
  return f;
}

// ---------------------------------------------------------------- whole numbers

TEST(FloatRounding, NearestTiesToEven) {
  // 0.49999997f must give 0, which rules out adding 0.5f and flooring, since that sum rounds to 1.
  // From 2^23 on every float is whole and comes back unchanged. EXPECT_EQ treats -0.0 and 0.0 as
  // equal, so the sign of a zero result is not checked.
  struct c {
    float in, out;
  } cases[] = {
      {0.5f, 0.0f},       {1.5f, 2.0f},          {2.5f, 2.0f},           {-0.5f, -0.0f},
      {-1.5f, -2.0f},     {-2.5f, -2.0f},        {0.49999997f, 0.0f},    {2.4999998f, 2.0f},
      {3.2f, 3.0f},       {-3.7f, -4.0f},        {8388607.5f, 8388608.0f}, {8388609.0f, 8388609.0f},
      {16777215.0f, 16777215.0f}, {1e30f, 1e30f}, {-kInf, -kInf},
  };
  for (const auto& k : cases) EXPECT_EQ(eng::rhe(k.in), k.out) << k.in;
  EXPECT_TRUE(std::isnan(eng::rhe(kNaN)));
  EXPECT_EQ(eng::rhe_i64(kNaN), 0);
  // 1e30 is far outside int64, where a plain cast would be undefined behaviour; the helper clamps
  // instead, and NaN above becomes 0.
  EXPECT_EQ(eng::rhe_i64(1e30f), kI64Max);
  EXPECT_EQ(eng::rhe_i64(-1e30f), kI64Min);
  EXPECT_EQ(eng::rhe_i64(-2.5f), -2);

  // Worked rewards: stage x 4.5 (revival gems), stage x 0.05 (bonus gems), stage x 0.03.
  EXPECT_EQ(eng::rhe_i64(1.0f * 4.5f), 4);
  // 13.5 is a tie and goes up to the even 14, while the 4.5 above goes down to 4.
  EXPECT_EQ(eng::rhe_i64(3.0f * 4.5f), 14);
  EXPECT_EQ(eng::rhe_i64(10.0f * 0.05f), 0);  // 0.5 rounds to 0
  EXPECT_EQ(eng::rhe_i64(50.0f * 0.05f), 2);  // 2.5 rounds to 2
  EXPECT_EQ(eng::rhe_i64(17.0f * 0.03f), 1);
  EXPECT_EQ(eng::rhe_i64(1.0f * 2.5f), 2);  // first stage's strongest level term
  EXPECT_EQ(eng::rhe_i64(216.0f * 0.05f + 150.0f), 161);
}

// std::nearbyint follows the current rounding mode, which is nearest-even by default. The fixed
// seed makes a failure repeatable.
TEST(FloatRounding, NearestMatchesHardwareRoundingOnRandomFloats) {
  std::mt19937 rng(5);
  for (int i = 0; i < 200000; ++i) {
    float x = from_bits(rng());
    // NaN never equals itself, so the comparison below would fail on it.
    if (std::isnan(x)) continue;
    ASSERT_EQ(eng::rhe(x), std::nearbyint(x)) << x;
  }
}

// Rule R takes exact halves to even and otherwise adds 0.5f away from zero, in float, and drops
// the fraction. For 9996989 the sum 9996989.5 lies between two floats and ties to 9996990, so even
// a whole number can move by one. 8388608 stays, as its sum ties back down.
TEST(FloatRounding, SinglePrecisionRuleR) {
  struct c {
    float in, r, even;
  } cases[] = {
      {9996989.0f, 9996990.0f, 9996989.0f},   // odd whole x in [2^23, 2^24): x + 0.5f ties up
      {8388609.0f, 8388610.0f, 8388609.0f},   {8388608.0f, 8388608.0f, 8388608.0f},
      {16777215.0f, 16777216.0f, 16777215.0f}, {16777216.0f, 16777216.0f, 16777216.0f},
      {0.49999997f, 1.0f, 0.0f},              // 0.49999997f + 0.5f rounds to 1
      {-0.49999997f, -1.0f, -0.0f},           {2.5f, 2.0f, 2.0f},
      {3.5f, 4.0f, 4.0f},                     {-2.5f, -2.0f, -2.0f},
      {2.4f, 2.0f, 2.0f},                     {-2.6f, -3.0f, -3.0f},
      {1e30f, 1e30f, 1e30f},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(eng::round_r(k.in), k.r) << k.in;
    EXPECT_EQ(eng::rhe(k.in), k.even) << k.in;
  }
  EXPECT_TRUE(std::isnan(eng::round_r(kNaN)));
  EXPECT_EQ(eng::round_r_i64(kNaN), 0);
  EXPECT_EQ(eng::round_r_i64(-kInf), kI64Min);

  // Against the rule computed another way: the float sum taken from the exact double sum.
  std::mt19937 rng(8);
  std::uniform_real_distribution<float> span(-3e7f, 3e7f);
  for (int i = 0; i < 100000; ++i) {
    // Half of the samples reach past 2^24, where the float sum itself rounds; the other half
    // shrink to about -30..30, where fractions matter.
    float x = i % 2 ? span(rng) : span(rng) * 1e-6f;
    float t = std::trunc(x);
    float want;
    // Exact halves are settled first, because adding 0.5 would send 2.5 to 3 instead of the even
    // 2.
    if (std::fabs(x - t) == 0.5f)
      want = std::nearbyint(x);
    else if (x >= 0)
      want = std::floor(static_cast<float>(double(x) + 0.5));
    else
      want = std::ceil(static_cast<float>(double(x) - 0.5));
    ASSERT_EQ(eng::round_r(x), want) << x;
  }
}

TEST(FloatRounding, WeaponAttackChainStepByStep) {
  // Weapon 30 (base 1,851,294) at level 20: every product rounded to float before the next.
  const std::int64_t b = 1851294;
  // L stays an integer so that L x L is exact and only the products with floats round.
  const int L = 20;
  float s1 = static_cast<float>(b) * 0.09f;
  EXPECT_EQ(s1, 166616.46875f);
  float s2 = s1 * static_cast<float>(L * L);
  // The unrounded product is 66646587.5, but floats of this size are 4 apart, so it moves to
  // 66646588.
  EXPECT_EQ(s2, 66646588.0f);
  float s3 = s2 * 0.15f;
  EXPECT_EQ(s3, 9996989.0f);
  // Rule R lifts the whole number 9996989 to 9996990, and 1851294 + 9996990 + 20 = 11848304.
  EXPECT_EQ(b + eng::round_r_i64(s3) + L, 11848304);
  EXPECT_EQ(b + eng::rhe_i64(s3) + L, 11848303);  // the other rule gives one less

  // Weapon 0 (base 8) at level 10: g = R(10.8) = 11, next h = R(13.068) = 13.
  EXPECT_EQ(eng::round_r_i64(8.0f * 0.09f * 100.0f * 0.15f), 11);
  EXPECT_EQ(eng::round_r_i64(8.0f * 0.09f * 121.0f * 0.15f), 13);

  // Gold at stage 9 with a 30 percent bonus: 30 x 0.01 x 25 lies just below 7.5.
  float base = eng::round_r(81.0f * 0.3f) + 1.0f;
  EXPECT_EQ(base, 25.0f);
  EXPECT_LT(30.0f * 0.01f * base, 7.5f);
  // Just below the tie it rounds down to 7; an exact 7.5 would have gone to the even 8.
  EXPECT_EQ(eng::round_r_i64(30.0f * 0.01f * base), 7);

  // Kill targets R(w x 0.6) + 10 for waves 1..5.
  const std::int64_t targets[] = {11, 11, 12, 12, 13};
  // The products are about 0.6, 1.2, 1.8, 2.4 and 3, which round to 1, 1, 2, 2 and 3.
  for (int w = 1; w <= 5; ++w) EXPECT_EQ(eng::round_r_i64(static_cast<float>(w) * 0.6f) + 10, targets[w - 1]) << w;
}

TEST(FloatRounding, TruncationSaturates) {
  EXPECT_EQ(eng::trunc(2.9f), 2.0f);
  EXPECT_EQ(eng::trunc(-2.9f), -2.0f);
  EXPECT_EQ(eng::trunc_i64(2.9f), 2);
  EXPECT_EQ(eng::trunc_i64(-2.9f), -2);
  // The int64 maximum is not a float; converted, it rounds up to 2^63. The upper limit must
  // therefore clamp 2^63 itself, not just values above it.
  EXPECT_EQ(eng::trunc_i64(9223372036854775808.0f), kI64Max);
  // -2^63 is a float and fits int64 exactly, so here the result is the true value.
  EXPECT_EQ(eng::trunc_i64(-9223372036854775808.0f), kI64Min);
  EXPECT_EQ(eng::trunc_i64(1e30f), kI64Max);
  EXPECT_EQ(eng::trunc_i64(-kInf), kI64Min);
  EXPECT_EQ(eng::trunc_i64(kNaN), 0);
  EXPECT_EQ(eng::trunc_i64(std::nextafter(9223372036854775808.0f, 0.0f)), 9223371487098961920);  // 2^63 - 2^39
  // The revival gem bonus: 50 % of 7 gems in single precision, truncated.
  EXPECT_EQ(eng::trunc_i64(50.0f * 0.01f * 7.0f), 3);
}

// ---------------------------------------------------------------- text forms

TEST(FloatText, GeneralForm) {
  // Plain notation is used for decimal exponents from -4 to 6, and E with a sign and at least two
  // digits outside them. The choice is made after rounding: 9999999.5 becomes 10000000 and so
  // prints as 1E+07. Trailing zeros are dropped, and negative zero prints without a sign.
  struct c {
    float in;
    const char* out;
  } cases[] = {
      {0.1f, "0.1"},
      {161.0f * 0.6f, "96.60001"},
      {250.0f * 0.0100001f, "2.500025"},  // the skill-damage log line
      {5.0f * 0.02f, "0.09999999"},
      {2.5f, "2.5"},
      {100.0f, "100"},
      {1234567.0f, "1234567"},
      {1e7f, "1E+07"},
      {12345678.0f, "1.234568E+07"},
      {16777215.0f, "1.677722E+07"},
      {0.0001f, "0.0001"},
      {0.00012345678f, "0.0001234568"},
      {0.00001f, "1E-05"},
      {1.5e-5f, "1.5E-05"},
      {1e-45f, "1.401298E-45"},
      {std::numeric_limits<float>::max(), "3.402823E+38"},
      {-1.5f, "-1.5"},
      {-0.0f, "0"},
      {0.0f, "0"},
      {1234567.5f, "1234568"},  // exact ties go away from zero
      {1234568.5f, "1234569"},
      {-1234568.5f, "-1234569"},
      {9999999.5f, "1E+07"},
      {kNaN, "NaN"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
  };
  for (const auto& k : cases) EXPECT_EQ(eng::text_g(k.in), k.out) << k.out;

  // The fever-time line: level x 0.2 for levels 0..10.
  const char* fever[] = {"0", "0.2", "0.4", "0.6", "0.8", "1", "1.2", "1.4", "1.6", "1.8", "2"};
  // 3 x 0.2f is about 0.600000024; seven digits hide the float error and give 0.6.
  for (int L = 0; L <= 10; ++L) EXPECT_EQ(eng::text_g(static_cast<float>(L) * 0.2f), fever[L]) << L;
  // Armor 8 with artifact 13 at level 3: 1 + 3 x 0.2.
  EXPECT_EQ(eng::text_g(1.0f + 3.0f * 0.2f), "1.6");
}

// The float's exact expansion from the C library, cut to 7 digits by hand, half away.
double seven_digit_reference(float x) {
  char buf[200];
  // The exact value of a float has at most 112 significant digits, so 150 decimals lose nothing
  // and the cut below is the only rounding.
  std::snprintf(buf, sizeof buf, "%.150e", double(x < 0 ? -x : x));
  std::string s(buf);
  // Skips the point at index 1, so that digits[0] to digits[6] are the seven to keep.
  std::string digits = s.substr(0, 1) + s.substr(2, 150);
  int exp10 = std::atoi(s.c_str() + s.find('e') + 1);
  long long kept = std::atoll(digits.substr(0, 7).c_str());
  // Looking at the eighth digit alone is enough for half away from zero, since a tie and anything
  // above it both go up. For 96.6000061 the kept 9660000 is followed by a 6 and becomes 9660001,
  // read back as 9660001E-5.
  if (digits[7] >= '5') ++kept;
  double v = double(kept) * std::pow(10.0, exp10 - 6);
  // Through text, so the comparison sees one rounding of the same decimal.
  std::snprintf(buf, sizeof buf, "%lldE%d", kept, exp10 - 6);
  v = std::strtod(buf, nullptr);
  return x < 0 ? -v : v;
}

TEST(FloatText, GeneralFormMatchesExactExpansionOnRandomFloats) {
  std::mt19937 rng(31337);
  for (int i = 0; i < 50000; ++i) {
    float x = from_bits(rng());
    // Infinities and NaN have no digits to compare, and zero has no leading significant digit.
    if (!std::isfinite(x) || x == 0.0f) continue;
    std::string t = eng::text_g(x);
    // Both sides are parsed from text of the same decimal, so they must be the same double; two
    // different seven-digit values would not be.
    ASSERT_EQ(std::strtod(t.c_str(), nullptr), seven_digit_reference(x)) << t;
    // No trailing zeros in the fraction, seven digits at most.
    std::string mant = t.substr(0, t.find('E'));
    // Only zeros after a point are forbidden; a whole number such as 100 keeps its own.
    if (mant.find('.') != std::string::npos) {
      ASSERT_NE(mant.back(), '0') << t;
    }
    int digits = 0;
    bool leading = true;
    for (char ch : mant) {
      // Zeros before the first nonzero digit only place the point, so 0.0001234568 counts as seven
      // digits; later zeros do count.
      if (ch >= '1' && ch <= '9') leading = false;
      if (ch >= '0' && ch <= '9' && !leading) ++digits;
    }
    ASSERT_LE(digits, 7) << t;
  }
}

// Rounding happens twice, first to seven digits and then to the requested decimals, both half away
// from zero. That is why 0.35f, slightly below 0.35, still gives 0.4. A carry can add a digit and
// a separator, as 999.95 does, and a result of zero loses its minus sign.
TEST(FloatText, FixedAndGroupedForms) {
  struct c {
    float in;
    int decimals;
    const char* f;
    const char* n;
  } cases[] = {
      {35.0f, 1, "35.0", "35.0"},
      {0.35f, 1, "0.4", "0.4"},  // 0.349999994 -> 7 digits 0.3500000 -> 0.4
      {0.25f, 1, "0.3", "0.3"},
      {0.05f, 1, "0.1", "0.1"},
      {-0.05f, 1, "-0.1", "-0.1"},
      {-0.04f, 1, "0.0", "0.0"},  // rounded to zero: no sign
      {2.5f, 0, "3", "3"},
      {9.96f, 1, "10.0", "10.0"},
      {999.95f, 1, "1000.0", "1,000.0"},
      {1234.5f, 2, "1234.50", "1,234.50"},
      {-1234567.0f, 2, "-1234567.00", "-1,234,567.00"},
      {123456789.0f, 1, "123456800.0", "123,456,800.0"},
      {0.005f, 2, "0.01", "0.01"},  // 0.004999999888 -> 0.005000000 -> 0.01
      {1e-10f, 2, "0.00", "0.00"},
      {999.999f, 2, "1000.00", "1,000.00"},
      {100.0f, 0, "100", "100"},
      {kNaN, 2, "NaN", "NaN"},
      {-kInf, 1, "-Infinity", "-Infinity"},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(eng::text_f(k.in, k.decimals), k.f) << k.f;
    EXPECT_EQ(eng::text_n(k.in, k.decimals), k.n) << k.n;
  }

  // Collection percentages with one decimal: armors of 20, summons of 15, weapons of 71.
  EXPECT_EQ(eng::text_f(1.0f / 20.0f * 100.0f, 1), "5.0");
  EXPECT_EQ(eng::text_f(7.0f / 20.0f * 100.0f, 1), "35.0");
  EXPECT_EQ(eng::text_f(20.0f / 20.0f * 100.0f, 1), "100.0");
  EXPECT_EQ(eng::text_f(0.0f / 20.0f * 100.0f, 1), "0.0");
  EXPECT_EQ(eng::text_f(1.0f / 15.0f * 100.0f, 1), "6.7");
  EXPECT_EQ(eng::text_f(2.0f / 15.0f * 100.0f, 1), "13.3");
  EXPECT_EQ(eng::text_f(1.0f / 71.0f * 100.0f, 1), "1.4");
  EXPECT_EQ(eng::text_f(71.0f / 71.0f * 100.0f, 1), "100.0");
}

TEST(FloatText, CompanionPeriodLines) {
  // Period P x (1 - 0.02 L) kept to hundredths in single precision, and the saving from P
  // in "N2": p = L x -0.02 x P + P; k = rhe(p x -100 + 100P); period = k x -0.01 + P.
  struct c {
    float P;
    float hundred_p;
    int L;
    const char* period;
    const char* saving;
  } cases[] = {
      {2.5f, 250.0f, 0, "2.5", "0.00"},
      {3.3f, 330.0f, 1, "3.23", "0.07"},
      {2.5f, 250.0f, 20, "1.5", "1.00"},
      {3.1f, 310.0f, 3, "2.91", "0.19"},
  };
  for (const auto& k : cases) {
    // For P = 3.3 and L = 1 this gives 3.234; the next step is rhe(-323.4 + 330) = 7, so the
    // period is 3.23 and the saving 0.07.
    float p = static_cast<float>(k.L) * -0.02f * k.P + k.P;
    float step = eng::rhe(p * -100.0f + k.hundred_p);
    float period = step * -0.01f + k.P;
    float step2 = eng::rhe(period * -100.0f + k.hundred_p);
    EXPECT_EQ(eng::text_g(period), k.period) << k.L;
    // The saving always shows two decimals, as in 1.00, while the period goes through text_g and
    // drops its zeros, as in 1.5.
    EXPECT_EQ(eng::text_n(step2 * 0.01f, 2), k.saving) << k.L;
  }
}

// Separators go between groups only, so 100000 does not begin with one. The int64 minimum is
// included because its magnitude cannot be held as a positive int64.
TEST(IntegerText, GroupedDigits) {
  struct c {
    std::int64_t in;
    const char* out;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {-1234567, "-1,234,567"},
      {100000, "100,000"},
      {kI64Max, "9,223,372,036,854,775,807"},
      {kI64Min, "-9,223,372,036,854,775,808"},
  };
  for (const auto& k : cases) EXPECT_EQ(eng::text_n0(k.in), k.out);
}

TEST(DecimalTextForms, FixedAndGroupedRoundHalfAway) {
  // Dereferences the optional unchecked, so every literal passed to it must parse.
  auto D = [](const char* t) { return *decimal::parse(t); };
  EXPECT_EQ(eng::text_f(D("2.345"), 2), "2.35");
  EXPECT_EQ(eng::text_f(D("-2.345"), 2), "-2.35");
  // Rounded once from all its digits; going through three decimals first would give 2.345 and then
  // 2.35.
  EXPECT_EQ(eng::text_f(D("2.344999"), 2), "2.34");
  EXPECT_EQ(eng::text_f(D("2.5"), 0), "3");
  EXPECT_EQ(eng::text_f(D("1.5"), 3), "1.500");
  EXPECT_EQ(eng::text_f(D("0.001"), 2), "0.00");
  // A value that rounds to zero loses its sign, as in the float forms.
  EXPECT_EQ(eng::text_f(D("-0.001"), 2), "0.00");
  EXPECT_EQ(eng::text_f(D("9.995"), 2), "10.00");
  EXPECT_EQ(eng::text_n(D("1234567.891"), 2), "1,234,567.89");
  EXPECT_EQ(eng::text_n(D("999999.995"), 2), "1,000,000.00");
  // Decimals are not cut to seven digits as floats are: all 29 digits appear.
  EXPECT_EQ(eng::text_n(D("79228162514264337593543950335"), 0), "79,228,162,514,264,337,593,543,950,335");
  EXPECT_EQ(eng::text_n(D("0.0000000000000000000000000001"), 28), "0.0000000000000000000000000001");
  EXPECT_EQ(eng::text_n(decimal(0), 2), "0.00");
}

}  // namespace
