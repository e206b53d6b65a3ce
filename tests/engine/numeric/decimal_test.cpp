/*
 * Pins down the observable behaviour of eng::decimal, a signed number held as a 96-bit magnitude
 * and a scale of 0 to 28. Tables of literals are run through conversion, parsing, arithmetic and
 * rounding, and the printed text is compared where the scale matters, because == treats 1.5 and
 * 1.50 as equal. Digits that do not fit are rounded half to even; arithmetic past the range
 * saturates at kMax or kMin, while parsing refuses such text. Overflow, NaN and division by zero
 * each log once per process, so tests that count those lines use a fixture that re-arms them.
 */
#include "engine/numeric/decimal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/log.hpp"
#include "engine/numeric/float_math.hpp"

namespace {

using eng::decimal;

// Keeps the scale of the literal, so D("1.50") has scale 2. Bad text records a failure without
// stopping the test; the caller then goes on with a default decimal instead of reading an empty
// optional.
decimal D(const char* text) {
  auto d = decimal::parse(text);
  EXPECT_TRUE(d.has_value()) << "bad literal in test: " << text;
  return d.value_or(decimal{});
}

// 2^96 - 1, the largest magnitude 96 bits can hold, at scale 0. The same digits at scale 28 are
// 7.9228162514264337593543950335.
const char* kMax = "79228162514264337593543950335";
// The range is symmetric, so unlike int64 the smallest value has a positive counterpart; the abs()
// check further down relies on that.
const char* kMin = "-79228162514264337593543950335";

// Silences stderr and re-arms the once-per-process log lines for one test.
class DecimalLog : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::set_quiet(true);
    // Drops lines left by earlier tests, since the checks here compare exact counts.
    eng::log::clear();
    // An overflow in an earlier test of the same process would already have used up the single log
    // line, and the counts below would then be 0 instead of 1.
    decimal::reset_log_once();
  }
  // Quiet mode is set on the log itself, not on this object, so it would stay on for later tests
  // if it were not switched off here.
  void TearDown() override { eng::log::set_quiet(false); }
};

// ---------------------------------------------------------------- float -> decimal

struct float_case {
  float value;
  const char* text;
  const char* where;
};

TEST(DecimalFromFloat, SevenSignificantDigitsFromTheExactValue) {
  // Float operands keep L x 0.1f in single precision, and that rounded product is what the
  // expected digits depend on.
  const float L6 = 6.0f, L3 = 3.0f;
  const float_case cases[] = {
      // first stage's strongest monster: R(216 x 0.05 + 150) x (L x 0.1) with L = 6
      {eng::rhe(216.0f * 0.05f + 150.0f) * (L6 * 0.1f), "96.60001", "161 x 0.6f = 96.6000061"},
      // its level-3 wave monsters: R(27 x 0.05 + 150) x (3 x 0.1)
      {eng::rhe(27.0f * 0.05f + 150.0f) * (L3 * 0.1f), "45.3", "151 x 0.3f = 45.2999992"},
      {5.0f * 0.02f, "0.09999999", "five hit-point stat points x 0.02 = 0.099999994f"},
      {200.0f * 0.0100001f, "2.00002", "critical damage 200 x 0.0100001"},
      {250.0f * 0.0100001f, "2.500025", "skill strike charge 50 + 200"},
      {150.0f * 0.01f, "1.5", "relic combo bonus of 150"},
      {1101.0f * 1e-9f, "0.000001101", "experience rate term past stage 1100"},
      {50.0f * 0.01f, "0.5", "hit-point bonus 50 percent"},
      {1.21f, "1.21", "top of the strike's random factor"},
      {0.8f, "0.8", "bottom of the strike's random factor"},
      {100.0f, "100", "whole float keeps no fraction"},
      {1e10f, "10000000000", "large whole float"},
      {123456789.0f, "123456800", "8+ digit whole float keeps 7 digits (float 123456792)"},
      {16777215.0f, "16777220", "exact tie 1677721.5e1 goes to even"},
      {1234567.5f, "1234568", "exact tie, odd neighbour below: up"},
      {1234568.5f, "1234568", "exact tie, even neighbour below: down"},
      {-2.5f, "-2.5", "negative"},
      {0.0f, "0", "zero"},
      {-0.0f, "0", "negative zero is zero"},
      {3.4e-5f, "0.000034", "small value keeps 7 digits, trailing zeros removed"},
      {1.5e-27f, "0.0000000000000000000000000015", "scale capped at 28"},
      {5e-29f, "0.0000000000000000000000000001", "5.0000000159e-29 rounds up at scale 28"},
      {4e-29f, "0", "rounds to zero at scale 28"},
      {1e-45f, "0", "denormal"},
      {7.9e28f, "79000000000000000000000000000", "just below the largest amount"},
  };
  for (const auto& c : cases) {
    decimal d(c.value);
    EXPECT_EQ(d.to_string(), c.text) << c.where;
  }
  // The exchange's fractions k x 0.1 become exactly k tenths.
  const char* tenths[] = {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"};
  // 3 x 0.1f, for example, is about 0.300000012 in single precision. Seven digits give 0.3000000,
  // and removing the zeros leaves 0.3.
  for (int k = 0; k <= 10; ++k) EXPECT_EQ(decimal(static_cast<float>(k) * 0.1f).to_string(), tenths[k]) << k;
}

// The scale is that of the float written with 7 significant digits, chosen before rounding; the rounded digits
// then lose their trailing zeros, but at most six and never below scale 0. A float just under a power of ten
// rounds up into an eighth digit at the same scale, so one zero stays: 0.01f is 0.00999999977, whose 7 digits
// 9999999.77 at scale 9 round to 10000000, and 0.010000000 less six zeros is 0.010.
TEST_F(DecimalLog, FloatTextKeepsTheSevenDigitScaleLessAtMostSixZeros) {
  // The last row saturates and therefore logs an overflow, which is why this table runs under the
  // log fixture.
  const float_case cases[] = {
      {0.01f, "0.010", "0.00999999977 rounds up into an eighth digit"},
      {-0.01f, "-0.010", "the same below zero"},
      {1e-4f, "0.00010", "0.0000999999975 likewise"},
      {1e-5f, "0.000010", "0.00000999999975 likewise"},
      {0.001f, "0.001", "0.00100000005 is just above: all six zeros go"},
      {0.1f, "0.1", "0.100000001 is just above"},
      {1.0f, "1", "scale 6 minus six zeros"},
      {100.0f, "100", "scale 4: four zeros go, not below scale 0"},
      {110.09f, "110.09", "110.089996 at scale 4 is 1100900: two zeros"},
      {1e6f, "1000000", "seven digits at scale 0"},
      {1234567.0f, "1234567", "seven digits, no zeros"},
      {0.5f, "0.5", "5000000 at scale 7"},
      {1.5e-7f, "0.00000015", "1.50000005e-7 at scale 13 is 1500000"},
      {3.4e38f, kMax, "far beyond the largest amount: saturates"},
  };
  for (const auto& c : cases) EXPECT_EQ(decimal(c.value).to_string(), c.text) << c.where;

  // Ten-level hit points with a one-point hit-point bonus: 109.0 + 109.0 x 0.010.
  const decimal a = decimal(10) * decimal(10) * D("0.7") + decimal(10 + 29);
  // a is 70.0 + 39 = 109.0. The factor is 0.010 with scale 3, so the product is 1.0900 with scale
  // 1 + 3 = 4, and the sum takes the larger scale. A factor of 0.01 would print 110.090.
  EXPECT_EQ((a + a * decimal(1.0f * 0.01f)).to_string(), "110.0900");
  // 50 x 0.01f becomes 0.5 with scale 1, so the product is 54.50 and the sum keeps two decimals.
  EXPECT_EQ((a + a * decimal(50.0f * 0.01f)).to_string(), "163.50");
}

TEST_F(DecimalLog, FloatOutOfRangeSaturatesOrGivesZero) {
  // 8e28 is only slightly above 2^96 - 1, about 7.92e28, so the limit is checked close to its edge
  // as well as at the float maximum and infinity.
  EXPECT_EQ(decimal(8e28f).to_string(), kMax);
  EXPECT_EQ(decimal(std::numeric_limits<float>::max()).to_string(), kMax);
  EXPECT_EQ(decimal(-std::numeric_limits<float>::infinity()).to_string(), kMin);
  // Three conversions saturated above, yet only the first one logs.
  EXPECT_EQ(eng::log::count("decimal overflow"), 1u);
  EXPECT_TRUE(decimal(std::numeric_limits<float>::quiet_NaN()).is_zero());
  EXPECT_TRUE(decimal(-std::numeric_limits<double>::quiet_NaN()).is_zero());
  // The float and the double constructor share one NaN line, and NaN turns into zero whatever its
  // sign.
  EXPECT_EQ(eng::log::count("NaN"), 1u);
}

// Doubles follow the same scheme as floats with 15 digits in place of 7, so 2/3 ends in a rounded
// 7 and an 18-digit whole number ends in three zeros.
TEST(DecimalFromDouble, FifteenSignificantDigits) {
  EXPECT_EQ(decimal(0.1).to_string(), "0.1");
  // Just under 0.1: 15 digits at scale 16 round up into a sixteenth digit; at most 14 zeros go.
  EXPECT_EQ(decimal(std::nextafter(0.1, 0.0)).to_string(), "0.10");
  EXPECT_EQ(decimal(1e-6).to_string(), "0.000001");
  EXPECT_EQ(decimal(6e-29).to_string(), "0.0000000000000000000000000001");  // rounds at scale 28
  // In units of 1e-28 this is 0.4 and rounds down to zero, while the 6e-29 above is 0.6 and rounds
  // up to one unit.
  EXPECT_EQ(decimal(4e-29).to_string(), "0");
  EXPECT_EQ(decimal(0.7).to_string(), "0.7");
  EXPECT_EQ(decimal(1.0 / 3.0).to_string(), "0.333333333333333");
  EXPECT_EQ(decimal(2.0 / 3.0).to_string(), "0.666666666666667");
  EXPECT_EQ(decimal(123456789012345678.0).to_string(), "123456789012346000");
  EXPECT_EQ(decimal(-1e-20).to_string(), "-0.00000000000000000001");
  EXPECT_EQ(decimal(1e29).to_string(), kMax);
}

// ---------------------------------------------------------------- integers

TEST(DecimalFromInteger, Exact) {
  EXPECT_EQ(decimal(0).to_string(), "0");
  EXPECT_EQ(decimal(-17).to_string(), "-17");
  EXPECT_EQ(decimal(std::numeric_limits<std::int32_t>::min()).to_string(), "-2147483648");
  // The magnitude 2^63 has no positive int64, so negating the argument as a signed value would
  // overflow.
  EXPECT_EQ(decimal(std::numeric_limits<std::int64_t>::min()).to_string(), "-9223372036854775808");
  EXPECT_EQ(decimal(std::numeric_limits<std::int64_t>::max()).to_string(), "9223372036854775807");
  // Needs the unsigned path: read as a signed int64, this bit pattern would be -1.
  EXPECT_EQ(decimal(std::numeric_limits<std::uint64_t>::max()).to_string(), "18446744073709551615");
  constexpr decimal c = 42;  // usable in constant expressions
  static_assert(c.magnitude() == 42 && c.scale() == 0);
}

// ---------------------------------------------------------------- text

TEST(DecimalText, PrintParseRoundTripKeepsScale) {
  const char* texts[] = {"0",
                         "1.50",
                         "-1.50",
                         "0.00",
                         "123.4500",
                         kMax,
                         kMin,
                         "0.0000000000000000000000000001",
                         "-0.0000000000000000000000000001",
                         "7.9228162514264337593543950335",
                         "18446744073709551616",  // 2^64: the two-limb print path
                         "1000000000000000000.0000000001"};
  // Both printing routes must agree, and each must give back the literal unchanged, including
  // trailing zeros such as those of 123.4500.
  for (const char* t : texts) {
    decimal d = D(t);
    EXPECT_EQ(d.to_string(), t);
    // The string below is built from what to_chars returns, so the buffer needs no room for a
    // terminator.
    char buf[decimal::max_text_size];
    EXPECT_EQ(std::string(buf, d.to_chars(buf)), t);
  }
  EXPECT_EQ(D("1.50").scale(), 2);
  // The longest text is a sign, one digit, the point and 28 decimals, 31 characters in all.
  // Printing more than that would overrun buffers of max_text_size.
  EXPECT_EQ(D("-0.0000000000000000000000000001").to_string().size(), decimal::max_text_size);
}

// Rounding looks at all the remaining digits, not just the next one: a tail of exactly 5 goes to
// the even neighbour, but 50001 is above the tie and goes up. In the last row scale 1 would need
// ...50335.5 rounded to 2^96, which does not fit, so the value is rounded at scale 0 to ...5034.
TEST(DecimalText, ParseNormalisesAndRounds) {
  struct c {
    const char* in;
    const char* out;
  } cases[] = {
      {"-0", "0"},
      {"-0.00", "0.00"},
      {"+5", "5"},
      {" \t12\n", "12"},
      {"007", "7"},
      {".5", "0.5"},
      {"5.", "5"},
      // more than 28 fraction digits: rounded half to even at scale 28
      {"0.11111111111111111111111111111111", "0.1111111111111111111111111111"},
      {"1.00000000000000000000000000005", "1.0000000000000000000000000000"},
      {"1.00000000000000000000000000015", "1.0000000000000000000000000002"},
      {"1.000000000000000000000000000050001", "1.0000000000000000000000000001"},
      {"0.000000000000000000000000000000001", "0.0000000000000000000000000000"},
      // 29 digits that do not fit 96 bits lose a place
      {"9.99999999999999999999999999995", "10.000000000000000000000000000"},
      {"79228162514264337593543950335.4", kMax},
      {"7922816251426433759354395033.55", "7922816251426433759354395034"},
  };
  for (const auto& k : cases) {
    auto d = decimal::parse(k.in);
    // Stops the test here on a rejected literal, because the next line dereferences the optional.
    ASSERT_TRUE(d.has_value()) << k.in;
    EXPECT_EQ(d->to_string(), k.out) << k.in;
  }
  // Zero carries no sign, even when the text had one.
  EXPECT_FALSE(D("-0").is_negative());
}

// Out-of-range text is refused, not saturated. ...50335.4 still rounds down to kMax and parses,
// but ...50335.5 ties up to 2^96 and is rejected. Exponents, group separators and inner spaces are
// rejected too.
TEST(DecimalText, ParseRejectsBadText) {
  const char* bad[] = {"",     " ",    "-",    "+",     ".",   "-.",    "1e5", "1E5", "1,000", "abc",
                       "1.2.3", "--1", "1-",   "0x10",  "1 000", "12a", "\xd9\xa1", "NaN", "Infinity",
                       "79228162514264337593543950336", "100000000000000000000000000000",
                       "79228162514264337593543950335.5"};
  for (const char* t : bad) EXPECT_FALSE(decimal::parse(t).has_value()) << '"' << t << '"';
  // The two-argument form reports failure by its return value and leaves the target as it was, so
  // a caller can preset a default.
  decimal keep = 7;
  EXPECT_FALSE(decimal::parse("1,5", keep));
  EXPECT_EQ(keep, 7);
  EXPECT_TRUE(decimal::parse("2.5", keep));
  EXPECT_EQ(keep.to_string(), "2.5");
}

// ---------------------------------------------------------------- arithmetic

struct op_case {
  const char* a;
  char op;
  const char* b;
  const char* result;  // exact text, scale included
};

// Anything but '+', '-' and '*' divides, so a mistyped operator in a table row shows up as a wrong
// quotient and not as an error.
decimal apply(const op_case& c) {
  decimal a = D(c.a), b = D(c.b);
  switch (c.op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    default: return a / b;
  }
}

// A sum takes the larger scale and a product the sum of both scales, as long as the digits fit.
// Otherwise places are dropped from the exact result with one half-even rounding: 10 + 15e-28
// needs 30 digits, so at scale 27 the tail 1.5 becomes 2. Products past scale 28 are cut likewise:
// 15e-29 becomes 2e-28.
TEST(DecimalArithmetic, TableOfExactResults) {
  // A quotient starts from the dividend's scale less the divisor's, but not below 0, and gains
  // places only as needed: 1.00 / 1 stays 1.00, while 1 / 8 grows to 0.125. An endless quotient
  // fills up to 28 decimals, or fewer when the magnitude would pass 2^96, as in 600 / 7 with 26.
  const op_case cases[] = {
      {"0.1", '+', "0.2", "0.3"},
      {"1.5", '+', "1.50", "3.00"},
      {"1.50", '-', "1.50", "0.00"},
      {"-1", '+', "1", "0"},
      {"2", '-', "5.5", "-3.5"},
      {"1", '+', "0.0000000000000000000000000001", "1.0000000000000000000000000001"},
      // 30 digits do not fit: the 28-29 digit boundary, half to even
      {"10", '+', "0.0000000000000000000000000001", "10.000000000000000000000000000"},
      {"10", '+', "0.0000000000000000000000000005", "10.000000000000000000000000000"},
      {"10", '+', "0.0000000000000000000000000015", "10.000000000000000000000000002"},
      {"10", '+', "0.0000000000000000000000000025", "10.000000000000000000000000002"},
      {"10", '+', "0.0000000000000000000000000026", "10.000000000000000000000000003"},
      {"79228162514264337593543950334", '+', "0.5", "79228162514264337593543950334"},
      {"79228162514264337593543950334", '+', "0.50000000000000000001", kMax},
      {"79228162514264337593543950335", '-', "0.5", "79228162514264337593543950334"},
      {kMax, '-', kMax, "0"},
      {kMin, '+', "1", "-79228162514264337593543950334"},
      {"1.50", '*', "2", "3.00"},
      {"-1.5", '*', "-1.5", "2.25"},
      {"0", '*', "1.5", "0.0"},
      {"3.3333333333333333333333333333", '*', "3", "10.000000000000000000000000000"},  // 29 nines pass 2^96
      {"3.333333333333333333333333333", '*', "3", "9.999999999999999999999999999"},
      {"1.0000000000000000000000000001", '*', "1.0000000000000000000000000001", "1.0000000000000000000000000002"},
      {"0.0000000000001", '*', "0.0000000000001", "0.00000000000000000000000001"},
      {"0.00000000000005", '*', "0.000000000000001", "0.0000000000000000000000000000"},
      {"0.00000000000015", '*', "0.000000000000001", "0.0000000000000000000000000002"},
      {"0.00000000000025", '*', "0.000000000000001", "0.0000000000000000000000000002"},
      {kMax, '*', "-1", kMin},
      {kMax, '*', "0.1", "7922816251426433759354395033.5"},
      {kMax, '*', "0.5", "39614081257132168796771975168"},  // .5 tie -> even
      {"1", '/', "3", "0.3333333333333333333333333333"},
      {"2", '/', "3", "0.6666666666666666666666666667"},
      {"1", '/', "1", "1"},
      {"1.00", '/', "1", "1.00"},
      {"1", '/', "4", "0.25"},
      {"1", '/', "8", "0.125"},
      {"1", '/', "0.5", "2"},
      {"10", '/', "0.5", "20"},
      {"5", '/', "2.0", "2.5"},
      {"2.50", '/', "2", "1.25"},
      {"1.50", '/', "3", "0.50"},
      {"-7", '/', "2", "-3.5"},
      {"0.00", '/', "5", "0.00"},
      {"0", '/', "0.05", "0"},
      {"10", '/', "3", "3.3333333333333333333333333333"},
      {"100", '/', "3", "33.333333333333333333333333333"},
      {"1", '/', "7", "0.1428571428571428571428571429"},
      {"600", '/', "7", "85.71428571428571428571428571"},  // 29 digits would pass 2^96
      {kMax, '/', "10", "7922816251426433759354395033.5"},
      {kMax, '/', "2", "39614081257132168796771975168"},
      {kMax, '/', kMax, "1"},
      {"1", '/', kMax, "0.0000000000000000000000000000"},
      {"0.0000000000000000000000000001", '/', "3", "0.0000000000000000000000000000"},
      {"0.0000000000000000000000000002", '/', "3", "0.0000000000000000000000000001"},
      {"0.0000000000000000000000000001", '/', "0.0000000000000000000000000001", "1"},
      {"7.9228162514264337593543950335", '/', "0.0000000000000000000000000001", kMax},
  };
  for (const auto& c : cases) {
    decimal r = apply(c);
    EXPECT_EQ(r.to_string(), c.result) << c.a << ' ' << c.op << ' ' << c.b;
  }
}

// Follows whole formulas in which a factor is first computed in float and then converted. The
// float error becomes part of the decimal, so the order of the steps decides the last digits.
TEST(DecimalArithmetic, WorkedGameAmounts) {
  // The first stage's strongest monster: D(161 x 0.6f) x 1.015 + 10.
  decimal strong = decimal(161.0f * 0.6f) * D("1.015") + 10;
  // 96.60001 x 1.015 = 98.04901015 with scale 5 + 3 = 8, and adding 10 leaves the scale alone.
  EXPECT_EQ(strong.to_string(), "108.04901015");
  // Its level-3 wave monsters: D(151 x 0.3f) x 1.015 + 10.
  EXPECT_EQ((decimal(151.0f * 0.3f) * D("1.015") + 10).to_string(), "55.9795");

  // Maximum hit points: A = L x L x 0.7 + (L + 29); B = A + A x d(bonus x 0.01f);
  // F = (B + s) + (B x s) x d(s x 0.02f).
  auto max_hp = [](int level, int hp_bonus, int stat_hp) {
    decimal L = level;
    decimal a = L * L * D("0.7") + (level + 29);
    // The bonus is scaled in float before the conversion. Multiplying decimals by an exact 0.01
    // would not reproduce the float rounding.
    decimal b = a + a * decimal(static_cast<float>(hp_bonus) * 0.01f);
    float s = static_cast<float>(stat_hp);
    return (b + stat_hp) + (b * stat_hp) * decimal(s * 0.02f);
  };
  EXPECT_EQ(max_hp(1, 0, 0), D("30.7"));
  EXPECT_EQ(max_hp(10, 0, 0), D("109.0"));
  EXPECT_EQ(max_hp(10, 50, 0), D("163.5"));
  EXPECT_EQ(max_hp(10, 0, 5).to_string(), "168.499994550");  // 545.0 x 0.09999999 has scale 9
  EXPECT_EQ(max_hp(10, 0, 5), D("168.49999455"));
  // 5 x 0.02f converts to 0.09999999, so the stat term is 54.49999455 instead of 54.5.
  EXPECT_NE(max_hp(10, 0, 5), D("168.5"));
  EXPECT_EQ(max_hp(10, 0, 5) * 2, D("336.9999891"));        // the attack boost doubles it

  // A strike on a total attack of 1000.
  decimal total = 1000;
  decimal crit = total * decimal(200.0f * 0.0100001f);
  EXPECT_EQ(crit, D("2000.02"));
  // to_int64 drops the fraction .02.
  EXPECT_EQ(crit.to_int64(), 2000);
  EXPECT_EQ(crit + crit * decimal(150.0f * 0.01f), D("5000.05"));  // relic combo of 150
  EXPECT_EQ(total * decimal(250.0f * 0.0100001f), D("2500.025"));  // skill strike
  EXPECT_EQ(total * decimal(1.21f), 1210);                          // top random factor

  // Experience rate from stage 1101 on: 0.00007 - D(s x 1e-9f).
  EXPECT_EQ((D("0.00007") - decimal(1101.0f * 1e-9f)).to_string(), "0.000068899");

  // The exchange: 30 percent of 12345 iron, times 20 in gold.
  decimal iron = decimal(12345) * decimal(3.0f * 0.1f);
  // 3 x 0.1f becomes exactly 0.3, so no float residue reaches the product.
  EXPECT_EQ(iron.to_string(), "3703.5");
  EXPECT_EQ((iron * 20).to_string(), "74070.0");
  EXPECT_EQ((iron * D("0.05")).to_string(), "185.175");

  // Experience to the next level at level 1: (L x L x L x 2) x (L x 0.8) + 39.
  decimal L = 1;
  // 2 x 0.8 + 39 = 40.6; the integer factors have scale 0 and add no decimals.
  EXPECT_EQ(((L * L * L * 2) * (L * D("0.8")) + 39).to_string(), "40.6");
}

// Each operator saturates on the side of the true result's sign, so a large positive value times
// -10 ends at kMin.
TEST_F(DecimalLog, OverflowSaturatesAndLogsOnce) {
  decimal big = D("10000000000000000000000000000");  // 1e28
  EXPECT_EQ((big * 10).to_string(), kMax);
  EXPECT_EQ((big * -10).to_string(), kMin);
  EXPECT_EQ((D(kMax) + 1).to_string(), kMax);
  EXPECT_EQ((D(kMin) - 1).to_string(), kMin);
  EXPECT_EQ((D(kMax) * D(kMax)).to_string(), kMax);
  EXPECT_EQ((D(kMax) / D("0.1")).to_string(), kMax);
  EXPECT_EQ((D(kMin) / D("0.5")).to_string(), kMin);
  EXPECT_EQ((D(kMax) + D("0.5")).to_string(), kMax);  // ties up to 2^96 at scale 0
  // Eight results saturated above, and they all share one log line.
  EXPECT_EQ(eng::log::count("decimal overflow"), 1u);
  EXPECT_EQ(eng::log::lines().size(), 1u);
}

// Division by zero does not throw: the result is zero, whatever the scale of the zero divisor, and
// /= stores that zero in its target.
TEST_F(DecimalLog, DivisionByZeroGivesZeroAndLogsOnce) {
  EXPECT_TRUE((decimal(5) / 0).is_zero());
  EXPECT_TRUE((D("-1.5") / D("0.00")).is_zero());
  decimal x = 3;
  x /= 0;
  EXPECT_EQ(x, 0);
  EXPECT_EQ(eng::log::count("division by zero"), 1u);
}

// ---------------------------------------------------------------- comparison

TEST(DecimalCompare, ValuesAcrossScalesAndSigns) {
  EXPECT_EQ(D("1.5"), D("1.50"));
  // identical() also compares the scale, which == and <=> ignore.
  EXPECT_FALSE(D("1.5").identical(D("1.50")));
  EXPECT_TRUE((D("1.5") <=> D("1.50")) == 0);
  EXPECT_EQ(D("-0.00"), 0);
  EXPECT_EQ(-decimal(0), decimal(0));
  // Negating zero must not leave a sign behind, or zero would report itself as negative.
  EXPECT_FALSE((-decimal(0)).is_negative());
  EXPECT_LT(D("-2"), D("-1.5"));
  EXPECT_LT(D("-1.5"), D("0"));
  EXPECT_GT(D("0.0000000000000000000000000001"), 0);
  EXPECT_LT(D("-0.0000000000000000000000000001"), 0);
  // Both sides have the magnitude 2^96 - 1 and differ only in scale, so comparing magnitudes alone
  // would call them equal.
  EXPECT_LT(D("7922816251426433759354395033.5"), D(kMax));
  EXPECT_GT(D(kMax), D("1.0000000000000000000000000001"));  // scale gap > 9: wide path
  // For two negative values the larger magnitude is the smaller number, so the comparison is
  // reversed.
  EXPECT_LT(D(kMin), D("-1.0000000000000000000000000001"));
  EXPECT_EQ(D("1.0000000000000000000000000000"), 1);
  // with integers on either side
  EXPECT_LT(decimal(5), 6);
  EXPECT_LT(5, D("5.5"));
  EXPECT_GE(D("5.0"), 5);
  EXPECT_NE(D("5.01"), 5);
  EXPECT_LT(decimal(std::numeric_limits<std::int64_t>::min()), std::numeric_limits<std::int64_t>::max());
  // Converting the left side through a signed integer would make it -1 and turn the result round.
  EXPECT_GT(decimal(std::numeric_limits<std::uint64_t>::max()), std::numeric_limits<std::int64_t>::max());
}

// ---------------------------------------------------------------- conversions

TEST(DecimalConvert, TruncateToInt64Saturates) {
  // The fraction is dropped toward zero before the range matters: 9223372036854775807.9 gives the
  // maximum because it truncates to it, while ...808 is clamped. On the negative side -2^63 still
  // fits and only ...809 is clamped.
  struct c {
    const char* in;
    std::int64_t out;
  } cases[] = {
      {"1.9", 1},
      {"-1.9", -1},
      {"0.0000000000000000000000000001", 0},
      {"9223372036854775807.9", std::numeric_limits<std::int64_t>::max()},
      {"9223372036854775808", std::numeric_limits<std::int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
      {"-9223372036854775809", std::numeric_limits<std::int64_t>::min()},
      {kMax, std::numeric_limits<std::int64_t>::max()},
      {kMin, std::numeric_limits<std::int64_t>::min()},
  };
  for (const auto& k : cases) EXPECT_EQ(D(k.in).to_int64(), k.out) << k.in;
}

TEST(DecimalConvert, ToFloatAndDouble) {
  // EXPECT_EQ demands the very double that the literal 0.1 gives; a neighbour one step away fails.
  EXPECT_EQ(D("0.1").to_double(), 0.1);
  EXPECT_EQ(D("-2.5").to_float(), -2.5f);
  EXPECT_EQ(D("96.60001").to_float(), 96.60001f);
  EXPECT_EQ(D("168.49999455").to_float(), 168.49999455f);
  // EXPECT_DOUBLE_EQ allows four units in the last place, so at the two ends of the range the
  // nearest double is not required.
  EXPECT_DOUBLE_EQ(D(kMax).to_double(), 7.9228162514264337593543950335e28);
  EXPECT_DOUBLE_EQ(D("0.0000000000000000000000000001").to_double(), 1e-28);
  EXPECT_EQ(decimal(0).to_float(), 0.0f);
}

TEST(DecimalConvert, WholeNumberRounding) {
  struct c {
    const char* in;
    const char* trunc;
    const char* floor;
    const char* ceil;
    const char* round;
  } cases[] = {
      {"2.5", "2", "2", "3", "2"},      {"3.5", "3", "3", "4", "4"},       {"-2.5", "-2", "-3", "-2", "-2"},
      {"-2.51", "-2", "-3", "-2", "-3"}, {"1.00", "1", "1", "1", "1"},     {"0.4", "0", "0", "1", "0"},
      {"-0.4", "0", "-1", "0", "0"},     {"0.5000000000000000000000000001", "0", "0", "1", "1"},
      {kMax, kMax, kMax, kMax, kMax},    {"7922816251426433759354395033.5", "7922816251426433759354395033",
                                          "7922816251426433759354395033", "7922816251426433759354395034",
                                          "7922816251426433759354395034"},
  };
  for (const auto& k : cases) {
    decimal d = D(k.in);
    EXPECT_EQ(eng::truncate(d).to_string(), k.trunc) << k.in;
    EXPECT_EQ(eng::floor(d).to_string(), k.floor) << k.in;
    EXPECT_EQ(eng::ceil(d).to_string(), k.ceil) << k.in;
    EXPECT_EQ(eng::round_half_even(d).to_string(), k.round) << k.in;
  }
}

TEST(DecimalConvert, NegationAbsAndParts) {
  EXPECT_EQ((-D("1.50")).to_string(), "-1.50");
  EXPECT_EQ(eng::abs(D(kMin)).to_string(), kMax);
  EXPECT_EQ(eng::abs(D("2.0")).to_string(), "2.0");
  EXPECT_EQ(decimal::from_parts(15, 1, true).to_string(), "-1.5");
  // A negative scale multiplies: 123 x 10^2.
  EXPECT_EQ(decimal::from_parts(123, -2, false).to_string(), "12300");
  // 2^96 is one more than the magnitude can hold, so a place is dropped: 2^96 / 10 = ...5033.6,
  // which rounds to ...5034 at scale 0.
  EXPECT_EQ(decimal::from_parts(decimal::u128(1) << 96, 1, false).to_string(), "7922816251426433759354395034");
  // Scale 29 is over the limit; 25e-29 is 2.5 units at scale 28, a tie that goes to the even 2.
  EXPECT_EQ(decimal::from_parts(25, 29, false).to_string(), "0.0000000000000000000000000002");
  EXPECT_EQ(decimal::from_parts(0, 2, true).to_string(), "0.00");
  decimal a = D("1.25");
  a += D("0.75");
  a -= 1;
  a *= D("1.5");
  // 1.25 + 0.75 = 2.00, less 1 is 1.00, times 1.5 is 1.500: the compound operators carry the scale
  // along as the binary ones do.
  EXPECT_EQ(a.to_string(), "1.500");
}

}  // namespace
