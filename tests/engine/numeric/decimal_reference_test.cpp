// Random amounts checked against a slow exact model: big integers for the exact sum, product
// or quotient, then the amount's rounding rule written out plainly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/numeric/decimal.hpp"

namespace {

using eng::decimal;
using u128 = decimal::u128;

// Unsigned 384-bit integer in base 2^32: enough for any aligned sum or full product.
struct big {
  std::uint32_t w[12] = {};

  static big of(u128 v) {
    big b;
    for (int i = 0; i < 4; ++i, v >>= 32) b.w[i] = std::uint32_t(v);
    return b;
  }
  void mul_small(std::uint32_t m) {
    std::uint64_t carry = 0;
    for (auto& x : w) {
      std::uint64_t t = std::uint64_t(x) * m + carry;
      x = std::uint32_t(t);
      carry = t >> 32;
    }
  }
  std::uint32_t div_small(std::uint32_t d) {
    std::uint64_t rem = 0;
    for (int i = 11; i >= 0; --i) {
      std::uint64_t cur = (rem << 32) | w[i];
      w[i] = std::uint32_t(cur / d);
      rem = cur % d;
    }
    return std::uint32_t(rem);
  }
  bool zero() const {
    for (auto x : w)
      if (x != 0) return false;
    return true;
  }
  friend int cmp(const big& a, const big& b) {
    for (int i = 11; i >= 0; --i)
      if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
  }
  friend big operator+(big a, const big& b) {
    std::uint64_t carry = 0;
    for (int i = 0; i < 12; ++i) {
      std::uint64_t t = std::uint64_t(a.w[i]) + b.w[i] + carry;
      a.w[i] = std::uint32_t(t);
      carry = t >> 32;
    }
    return a;
  }
  friend big operator-(big a, const big& b) {  // a >= b
    std::int64_t borrow = 0;
    for (int i = 0; i < 12; ++i) {
      std::int64_t d = std::int64_t(a.w[i]) - b.w[i] - borrow;
      borrow = d < 0 ? 1 : 0;
      a.w[i] = std::uint32_t(d + (borrow << 32));
    }
    return a;
  }
  friend big operator*(const big& a, const big& b) {
    big r;
    for (int i = 0; i < 12; ++i) {
      std::uint64_t carry = 0;
      for (int j = 0; i + j < 12; ++j) {
        std::uint64_t cur = r.w[i + j] + carry + std::uint64_t(a.w[i]) * b.w[j];
        r.w[i + j] = std::uint32_t(cur);
        carry = cur >> 32;
      }
    }
    return r;
  }
  big times_pow10(int k) const {
    big r = *this;
    for (int i = 0; i < k; ++i) r.mul_small(10);
    return r;
  }
  std::string digits() const {  // decimal text, "0" for zero
    big t = *this;
    std::string s;
    do s.insert(s.begin(), char('0' + t.div_small(10)));
    while (!t.zero());
    return s;
  }
};

const u128 kTwo96 = u128(1) << 96;

struct model {  // expected result
  bool overflow = false;
  u128 mag = 0;
  int scale = 0;
  bool neg = false;
};

// Decimal digit text of at most 29 digits to its value, or false when it reaches 2^96.
bool fits96(const std::string& digits, u128& out) {
  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    out = 0;
    return true;
  }
  if (digits.size() - first > 29) return false;
  u128 v = 0;
  for (std::size_t i = first; i < digits.size(); ++i) v = v * 10 + unsigned(digits[i] - '0');
  out = v;
  return v < kTwo96;
}

// Rounds v x 10^-s (v exact) to at most 96 bits and scale 28, ties to even, by cutting the
// digit text: the kept digits, and what the cut-off digits say about one half.
model round_exact(const big& v, int s, bool neg) {
  const std::string text = v.digits();
  for (int j = s > 28 ? s - 28 : 0;; ++j) {
    std::string padded = std::string(std::size_t(std::max(0, j + 1 - int(text.size()))), '0') + text;
    std::string kept = padded.substr(0, padded.size() - std::size_t(j));
    std::string cut = padded.substr(padded.size() - std::size_t(j));
    u128 q;
    if (!fits96(kept, q)) continue;
    bool up = false;
    if (!cut.empty()) {
      bool rest_zero = cut.find_first_not_of('0', 1) == std::string::npos;
      up = cut[0] > '5' || (cut[0] == '5' && (!rest_zero || (q & 1) != 0));
    }
    if (up && ++q >= kTwo96) continue;  // rounded up to 2^96: one place fewer, from the exact value
    model m;
    if (s - j < 0) {
      m.overflow = true;
      m.neg = neg;
      return m;
    }
    m.mag = q;
    m.scale = s - j;
    m.neg = neg && q != 0;
    return m;
  }
}

model ref_add(const decimal& a, const decimal& b, bool subtract) {
  int s = std::max(a.scale(), b.scale());
  big am = big::of(a.magnitude()).times_pow10(s - a.scale());
  big bm = big::of(b.magnitude()).times_pow10(s - b.scale());
  bool an = a.is_negative(), bn = b.is_negative() != subtract;
  if (an == bn) return round_exact(am + bm, s, an);
  if (cmp(am, bm) >= 0) return round_exact(am - bm, s, an);
  return round_exact(bm - am, s, bn);
}

model ref_mul(const decimal& a, const decimal& b) {
  return round_exact(big::of(a.magnitude()) * big::of(b.magnitude()), a.scale() + b.scale(),
                     a.is_negative() != b.is_negative());
}

// Schoolbook long division, one decimal digit at a time (each digit by repeated subtraction).
// The answer: the exact quotient at the smallest scale >= max(0, sa - sb) that holds it, when
// one fits in 96 bits; otherwise the most digits that fit, ties to even.
model ref_div(const decimal& a, const decimal& b) {
  const bool neg = a.is_negative() != b.is_negative();
  const int base = a.scale() - b.scale();
  const u128 B = b.magnitude();
  u128 q = 0, r = 0;
  auto step = [&](int digit) {
    r = r * 10 + unsigned(digit);
    int d = 0;
    while (r >= B) {
      r -= B;
      ++d;
    }
    q = q * 10 + unsigned(d);
  };
  for (char c : decimal::from_parts(a.magnitude(), 0, false).to_string()) step(c - '0');
  int t = base;
  model over;
  over.overflow = true;
  over.neg = neg;
  for (; t < 0; ++t) {
    step(0);
    if (q >= kTwo96) return over;
  }
  struct entry {
    u128 q, r;
    int t;
  };
  std::vector<entry> seq;  // quotient and remainder at each scale that still fits
  for (; t <= 28 && q < kTwo96; ++t) {
    seq.push_back({q, r, t});
    if (t < 28) step(0);
  }
  if (seq.empty()) return over;
  for (const auto& e : seq)
    if (e.r == 0) return model{false, e.q, e.t, neg && e.q != 0};
  for (std::size_t i = seq.size(); i-- > 0;) {
    u128 qq = seq[i].q, twice = seq[i].r * 2;
    if (twice > B || (twice == B && (qq & 1) != 0)) ++qq;
    if (qq < kTwo96) return model{false, qq, seq[i].t, neg && qq != 0};
  }
  return over;
}

std::string show(const model& m) {
  if (m.overflow) return m.neg ? "-MAX" : "MAX";
  return decimal::from_parts(m.mag, m.scale, m.neg).to_string();
}
std::string show(const decimal& d) {
  if (d.identical(decimal::max_value())) return "MAX";
  if (d.identical(decimal::min_value())) return "-MAX";
  return d.to_string();
}

// Amounts of every size: magnitudes by bit length, scales leaning small as in play.
decimal random_amount(std::mt19937_64& rng) {
  std::uniform_int_distribution<int> bits_d(0, 96), scale_d(0, 28), small_d(0, 4), kind(0, 9);
  int k = kind(rng);
  if (k == 0) return decimal(std::int64_t(rng() % 2001) - 1000);
  int bits = bits_d(rng);
  u128 mag = (u128(rng()) << 64) | rng();
  mag = bits == 0 ? 0 : (bits >= 128 ? mag : mag & ((u128(1) << bits) - 1));
  mag &= (u128(1) << 96) - 1;
  int scale = k < 5 ? small_d(rng) : scale_d(rng);
  return decimal::from_parts(mag, scale, (rng() & 1) != 0);
}

class DecimalReference : public ::testing::Test {
 protected:
  void SetUp() override { eng::log::set_quiet(true); }
  void TearDown() override { eng::log::set_quiet(false); }
};

TEST_F(DecimalReference, AddSubtractMultiplyDivideMatchExactModel) {
  std::mt19937_64 rng(20240611);
  int mismatches = 0;
  for (int i = 0; i < 20000 && mismatches < 10; ++i) {
    decimal a = random_amount(rng), b = random_amount(rng);
    struct {
      char op;
      decimal got;
      model want;
    } results[] = {
        {'+', a + b, ref_add(a, b, false)},
        {'-', a - b, ref_add(a, b, true)},
        {'*', a * b, ref_mul(a, b)},
    };
    for (const auto& r : results) {
      if (show(r.got) != show(r.want)) {
        ++mismatches;
        ADD_FAILURE() << a.to_string() << ' ' << r.op << ' ' << b.to_string() << " = " << show(r.got)
                      << ", expected " << show(r.want);
      }
    }
    if (!b.is_zero()) {
      decimal q = a / b;
      model want = ref_div(a, b);
      if (show(q) != show(want)) {
        ++mismatches;
        ADD_FAILURE() << a.to_string() << " / " << b.to_string() << " = " << show(q) << ", expected " << show(want);
      }
    }
  }
}

TEST_F(DecimalReference, SmallDivisorsMatchExactModel) {
  // Dividing by small whole numbers and short fractions: the common case in play, and the one
  // where exact quotients and trailing-zero removal matter.
  std::mt19937_64 rng(77);
  const char* divisors[] = {"3", "7", "4", "0.5", "2.0", "1.50", "100", "0.03", "9999999", "0.0000001"};
  for (int i = 0; i < 2000; ++i) {
    decimal a = random_amount(rng);
    for (const char* t : divisors) {
      decimal b = *decimal::parse(t);
      ASSERT_EQ(show(a / b), show(ref_div(a, b))) << a.to_string() << " / " << t;
    }
  }
}

TEST(DecimalRoundTrip, PrintThenParseIsIdentity) {
  std::mt19937_64 rng(99);
  for (int i = 0; i < 20000; ++i) {
    decimal a = random_amount(rng);
    char buf[decimal::max_text_size];
    std::size_t n = a.to_chars(buf);
    auto back = decimal::parse(std::string_view(buf, n));
    ASSERT_TRUE(back.has_value()) << std::string(buf, n);
    ASSERT_TRUE(back->identical(a)) << std::string(buf, n) << " came back as " << back->to_string();
  }
}

// The float's exact decimal expansion from the C library (exact for floats), rounded by hand: 7 significant
// digits (at most 28 fraction digits), the scale fixed before rounding, then at most six trailing zeros removed.
decimal float_reference(float x) {
  char buf[400];
  double ax = x < 0 ? -double(x) : double(x);
  if (ax == 0.0) return decimal{};
  std::snprintf(buf, sizeof buf, "%.200f", ax);  // every float's expansion ends well before this
  std::string s(buf);
  std::size_t point = s.find('.');
  std::string digits = s.substr(0, point) + s.substr(point + 1);
  int frac = int(s.size() - point - 1);
  std::size_t first = digits.find_first_not_of('0');
  // Keep 7 significant digits, but no more than 28 fraction digits.
  int keep_end = std::min(int(first) + 7, int(digits.size()) - frac + 28);
  std::string kept = digits.substr(0, std::size_t(keep_end)), rest = digits.substr(std::size_t(keep_end));
  bool above = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
  bool tie = rest[0] == '5' && !above;
  u128 m = 0;
  for (char c : kept) m = m * 10 + unsigned(c - '0');
  if (above || (tie && (m & 1) != 0)) ++m;
  if (m == 0) return decimal{};
  int scale = int(kept.size()) - (int(digits.size()) - frac);
  for (int zeros = 0; zeros < 6 && scale > 0 && m != 0 && m % 10 == 0; ++zeros) {
    m /= 10;
    --scale;
  }
  return decimal::from_parts(m, scale, x < 0);
}

TEST(DecimalFromFloatReference, RandomFloatsMatchTheExactExpansion) {
  std::mt19937 rng(4242);
  std::uniform_real_distribution<float> play(0.0f, 1e7f);
  for (int i = 0; i < 20000; ++i) {
    float x;
    if (i % 2 == 0) {
      std::uint32_t bits = rng();
      std::memcpy(&x, &bits, sizeof x);
      if (!(std::fabs(x) < 7.9e28f)) continue;
    } else {
      x = play(rng) * (i % 4 == 1 ? 1.0f : 1e-6f);
    }
    decimal got(x), want = float_reference(x);
    ASSERT_TRUE(got.identical(want)) << x << ": got " << got.to_string() << ", expected " << want.to_string();
  }
}

// Floats next to powers of ten are where rounding carries into a new digit, and the smallest ones round at
// scale 28.
TEST(DecimalFromFloatReference, FloatsBesidePowersOfTenMatchTheExactExpansion) {
  for (int k = -30; k <= 28; ++k) {
    const float p = std::stof("1e" + std::to_string(k));
    for (float x : {std::nextafter(p, 0.0f), p, std::nextafter(p, 1e30f), 5.0f * p, std::nextafter(5.0f * p, 0.0f)}) {
      decimal got(x), want = float_reference(x);
      ASSERT_TRUE(got.identical(want)) << x << ": got " << got.to_string() << ", expected " << want.to_string();
    }
  }
}

}  // namespace
