#include "engine/numeric/decimal.hpp"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/numeric/wide_uint.hpp"

namespace eng {

using numeric_detail::digit_dropper;
using numeric_detail::pow10;
using numeric_detail::rest;
using numeric_detail::round_up_even;
using numeric_detail::two_pow_96;
using numeric_detail::u256;
using u128 = decimal::u128;

struct decimal_access {
  static decimal make(u128 mag, int scale, bool neg) noexcept {
    return decimal::raw(std::uint64_t(mag), std::uint32_t(mag >> 64), scale, neg);
  }
};

namespace {

constexpr int kMaxScale = decimal::max_scale;
// 2^96 / 10 rounded to nearest: where a value that rounded up to 2^96 lands one place lower.
constexpr u128 kTwo96Div10Rounded = (two_pow_96 + 5) / 10;

std::atomic<bool> g_overflow_logged{false};
std::atomic<bool> g_div_zero_logged{false};
std::atomic<bool> g_nan_logged{false};

void log_once(std::atomic<bool>& flag, const char* line) {
  if (!flag.exchange(true, std::memory_order_relaxed)) log::debug(line);
}

inline decimal make(u128 mag, int scale, bool neg) { return decimal_access::make(mag, scale, neg); }

decimal saturate(bool neg) {
  log_once(g_overflow_logged, "decimal overflow: result saturated at +-79228162514264337593543950335");
  return neg ? decimal::min_value() : decimal::max_value();
}

int bit_length(const u256& v) {
  for (int i = 3; i >= 0; --i)
    if (v.w[i] != 0) return 64 * i + (64 - std::countl_zero(v.w[i]));
  return 0;
}

// v / 10^s with any v below 2^256 and scale s >= 0: rounds (ties to even) to at most 96 bits
// and scale 28, saturating when even scale 0 cannot hold it.
[[gnu::noinline]] decimal finish_wide(u256 v, int s, bool neg) {
  if (v.below_2_96() && s <= kMaxScale) return make(v.low128(), s, neg);
  digit_dropper drop;
  if (s > kMaxScale) {
    drop.drop(v, s - kMaxScale);
    s = kMaxScale;
  }
  if (!v.below_2_96()) {
    // Jump close to 96 bits without overshooting (10^j <= 2^(bits-97)), then step.
    int bits = bit_length(v);
    int j = int(double(bits - 97) * 0.30102999566398120);
    if (j > 0) {
      drop.drop(v, j);
      s -= j;
    }
    while (!v.below_2_96()) {
      drop.drop(v, 1);
      --s;
    }
  }
  if (s < 0) return saturate(neg);
  if (round_up_even(drop.state(), v.is_odd())) {
    v.increment();
    if (!v.below_2_96()) {
      if (s == 0) return saturate(neg);
      return make(kTwo96Div10Rounded, s - 1, neg);
    }
  }
  return make(v.low128(), s, neg);
}

// low x 10^k +- high at scale s, when low x 10^k passes 128 bits.
[[gnu::noinline]] decimal add_wide(u128 low, bool low_neg, u128 high, bool high_neg, int k, int s) {
  u256 lw = u256::from(low);
  lw.mul_pow10(k);
  u256 hw = u256::from(high);
  if (low_neg == high_neg) {
    lw.add(hw);
    return finish_wide(lw, s, high_neg);
  }
  if (hw < lw) {
    lw.sub(hw);
    return finish_wide(lw, s, low_neg);
  }
  hw.sub(lw);
  return finish_wide(hw, s, high_neg);
}

// Largest magnitude that can take c more digits and stay below 2^96.
struct digit_room_table {
  u128 v[10];
  constexpr digit_room_table() : v{} {
    for (int c = 0; c < 10; ++c) v[c] = (two_pow_96 - 1) / pow10.v[c];
  }
};
constexpr digit_room_table kRoom{};

inline u128 div_u128(u128 a, u128 b, u128& rem) {
  if ((a >> 64) == 0 && (b >> 64) == 0) {
    std::uint64_t a64 = std::uint64_t(a), b64 = std::uint64_t(b);
    rem = a64 % b64;
    return a64 / b64;
  }
  rem = a % b;
  return a / b;
}

inline int sign_of(bool neg) { return neg ? -1 : 1; }

}  // namespace

// ---- construction ----

namespace {

// Powers of ten as doubles (the nearest double from 1e23 on), for the binary conversions.
constexpr double kDoublePow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                   1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                   1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

// The classic decimal type's conversion from binary floating point, step by step, with `digits` significant
// digits (7 for float, 15 for double). ax = |x|, finite; 2^(exp - 1) <= ax < 2^exp.
//  1. The scale p puts `digits` digits before the point: p = digits - 1 - floor(log10 ax), at most 28. It is
//     chosen before rounding.
//  2. ax x 10^p is rounded to a whole number, ties to even. Just under a power of ten this carries into one
//     more digit at the same scale: 0.01f is 0.00999999977, and 9999999.77 at scale 9 becomes 10000000.
//  3. Trailing zeros go, but at most digits - 1 of them and never below scale 0: 0.010000000 gives 0.010,
//     1.000000 gives 1, 1000000 at scale 4 (100.0f) gives 100.
// The arithmetic is in double, as the reference's is. For a float every product and quotient is close enough
// that the result is that of the float's exact value (checked over every float); for a double the rounded
// product decides, so 1e-6 (0.99999999999999995e-6) gives 0.000001, not 0.0000010.
decimal from_binary(double ax, int exp, int digits, bool neg) {
  if (exp < -94) return decimal{};      // below 2^-95: rounds to 0 even at scale 28
  if (exp > 96) return saturate(neg);   // 2^96 and up
  const double lowest = kDoublePow10[digits - 1], past = kDoublePow10[digits];
  // (exp x 19728) >> 16 is floor(exp x log10 2) over this range (19728 / 2^16 is log10 2 a hair low).
  int p = (digits - 1) - ((exp * 19728) >> 16);
  double v = ax;
  if (p >= 0) {
    if (p > kMaxScale) p = kMaxScale;
    v *= kDoublePow10[p];
  } else if (p != -1 || v >= past) {
    v /= kDoublePow10[-p];
  } else {
    p = 0;
  }
  if (v < lowest && p < kMaxScale) {  // the estimate was one place high
    v *= 10.0;
    ++p;
  }
  std::uint64_t mant = std::uint64_t(v);
  const double rest = v - double(mant);
  if (rest > 0.5 || (rest == 0.5 && (mant & 1) != 0)) ++mant;
  if (mant == 0) return decimal{};
  if (p < 0) {
    const u128 mag = u128(mant) * pow10.v[-p];
    if (mag >= two_pow_96) return saturate(neg);
    return make(mag, 0, neg);
  }
  for (int zeros = std::min(p, digits - 1); zeros > 0 && mant % 10 == 0; --zeros) {
    mant /= 10;
    --p;
  }
  return make(mant, p, neg);
}

bool from_nan(double x, decimal& out) {
  if (!std::isnan(x)) return false;
  log_once(g_nan_logged, "decimal from NaN: result 0");
  out = decimal{};
  return true;
}

}  // namespace

decimal::decimal(float f) noexcept {
  if (from_nan(f, *this)) return;
  const int biased = int((std::bit_cast<std::uint32_t>(f) >> 23) & 0xFF);
  *this = from_binary(std::fabs(double(f)), biased - 126, 7, std::signbit(f));
}

decimal::decimal(double d) noexcept {
  if (from_nan(d, *this)) return;
  const int biased = int((std::bit_cast<std::uint64_t>(d) >> 52) & 0x7FF);
  *this = from_binary(std::fabs(d), biased - 1022, 15, std::signbit(d));
}

decimal decimal::from_parts(u128 magnitude, int scale, bool negative) noexcept {
  if (scale < 0) {
    if (magnitude == 0) return decimal{};
    if (scale < -40) return saturate(negative);
    u256 v = u256::from(magnitude);
    v.mul_pow10(-scale);
    if (!v.fits_u128() || v.low128() >= two_pow_96) return saturate(negative);
    return make(v.low128(), 0, negative);
  }
  if (scale > kMaxScale + 40) return make(0, kMaxScale, negative);  // far below the last place
  return finish_wide(u256::from(magnitude), scale, negative);
}

void decimal::reset_log_once() noexcept {
  g_overflow_logged.store(false, std::memory_order_relaxed);
  g_div_zero_logged.store(false, std::memory_order_relaxed);
  g_nan_logged.store(false, std::memory_order_relaxed);
}

// ---- arithmetic ----

decimal decimal::add(const decimal& a, const decimal& b, bool subtract) noexcept {
  const bool an = a.neg_;
  const bool bn = b.neg_ != subtract;
  u128 am = a.magnitude(), bm = b.magnitude();
  int s = a.scale_;
  if (a.scale_ != b.scale_) {
    int d = int(a.scale_) - int(b.scale_);
    u128& low = d > 0 ? bm : am;  // the operand with the smaller scale
    int k = d > 0 ? d : -d;
    s = d > 0 ? a.scale_ : b.scale_;
    if (k <= 9 || (k <= 19 && (low >> 64) == 0)) {
      low *= pow10.v[k];  // stays below 2^128
    } else {
      return d > 0 ? add_wide(bm, bn, am, an, k, s) : add_wide(am, an, bm, bn, k, s);
    }
  }
  // Aligned magnitudes stay below 2^127.3 and 2^96, so the sum cannot wrap.
  if (an == bn) {
    u128 sum = am + bm;
    if (sum < two_pow_96) return make(sum, s, an);
    return finish_wide(u256::from(sum), s, an);
  }
  u128 diff;
  bool neg;
  if (am >= bm) {
    diff = am - bm;
    neg = an;
  } else {
    diff = bm - am;
    neg = bn;
  }
  if (diff < two_pow_96) return make(diff, s, neg);
  return finish_wide(u256::from(diff), s, neg);
}

decimal decimal::mul(const decimal& a, const decimal& b) noexcept {
  const bool neg = a.neg_ != b.neg_;
  const int s = int(a.scale_) + int(b.scale_);
  if (a.hi_ == 0 && b.hi_ == 0) {
    u128 p = u128(a.lo_) * b.lo_;
    if (p < two_pow_96 && s <= kMaxScale) return make(p, s, neg);
    return finish_wide(u256::from(p), s, neg);
  }
  return finish_wide(numeric_detail::mul_wide(a.magnitude(), b.magnitude()), s, neg);
}

decimal decimal::div(const decimal& a, const decimal& b) noexcept {
  if (b.is_zero()) {
    log_once(g_div_zero_logged, "decimal division by zero: result 0");
    return decimal{};
  }
  const bool neg = a.neg_ != b.neg_;
  const u128 bm = b.magnitude();
  int scale = int(a.scale_) - int(b.scale_);
  u128 r;
  u128 q = div_u128(a.magnitude(), bm, r);

  // Append c quotient digits: q*10^c + (r*10^c)/b. r < b < 2^96, so r*10^9 < 2^126.
  auto extend = [&](int c) {
    u128 r10 = r * pow10.v[c];
    u128 r2;
    q = q * pow10.v[c] + div_u128(r10, bm, r2);
    r = r2;
    scale += c;
  };

  // A negative scale means the quotient must become a whole number first.
  while (scale < 0) {
    if (q >= two_pow_96) return saturate(neg);
    extend(-scale < 9 ? -scale : 9);
  }
  if (q >= two_pow_96) return saturate(neg);

  const int base = scale;
  while (r != 0 && scale < kMaxScale) {
    int c = kMaxScale - scale;
    if (c > 9) c = 9;
    while (c > 0 && q > kRoom.v[c]) --c;
    if (c == 0) break;
    extend(c);
    if (q >= two_pow_96) break;
  }

  bool rounded = false;
  if (q >= two_pow_96) {
    // The last chunk's digits overshot 96 bits: drop the excess, the remainder is below them.
    u256 v = u256::from(q);
    digit_dropper drop;
    drop.sticky = r != 0;
    while (!v.below_2_96()) {
      drop.drop(v, 1);
      --scale;
    }
    rest st = drop.state();
    rounded = st != rest::zero;
    q = v.low128();
    if (round_up_even(st, (q & 1) != 0)) ++q;
  } else if (r != 0) {
    rounded = true;
    u128 twice = r << 1;
    if (twice > bm || (twice == bm && (q & 1) != 0)) ++q;
  }
  if (q >= two_pow_96) {  // rounded up to exactly 2^96
    if (scale == 0) return saturate(neg);
    q = kTwo96Div10Rounded;
    --scale;
  }
  if (!rounded)
    while (scale > base && q % 10 == 0) {
      q /= 10;
      --scale;
    }
  return make(q, scale, neg);
}

int decimal::compare(const decimal& a, const decimal& b) noexcept {
  if (a.neg_ != b.neg_) return a.neg_ ? -1 : 1;  // zero is never negative
  const int sign = sign_of(a.neg_);
  u128 am = a.magnitude(), bm = b.magnitude();
  int d = int(a.scale_) - int(b.scale_);
  if (d == 0) return am < bm ? -sign : am > bm ? sign : 0;
  int k = d > 0 ? d : -d;
  u128& low = d > 0 ? bm : am;
  if (k <= 9) {
    low *= pow10.v[k];
    return am < bm ? -sign : am > bm ? sign : 0;
  }
  u256 aw = u256::from(am), bw = u256::from(bm);
  (d > 0 ? bw : aw).mul_pow10(k);
  return aw < bw ? -sign : bw < aw ? sign : 0;
}

// ---- conversions ----

std::int64_t decimal::to_int64() const noexcept {
  u128 q = magnitude() / pow10.v[scale_];
  constexpr u128 kMaxPos = u128(INT64_MAX);
  if (neg_) {
    if (q > kMaxPos) return INT64_MIN;
    return -std::int64_t(q);
  }
  if (q > kMaxPos) return INT64_MAX;
  return std::int64_t(q);
}

double decimal::to_double() const noexcept {
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                      1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                      1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};
  double v = double(magnitude()) / kPow10[scale_];
  return neg_ ? -v : v;
}

float decimal::to_float() const noexcept { return float(to_double()); }

// ---- text ----

std::optional<decimal> decimal::parse(std::string_view text) noexcept {
  auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  std::size_t b = 0, e = text.size();
  while (b < e && is_space(text[b])) ++b;
  while (e > b && is_space(text[e - 1])) --e;
  bool neg = false;
  if (b < e && (text[b] == '-' || text[b] == '+')) {
    neg = text[b] == '-';
    ++b;
  }
  u128 m = 0;
  int scale = 0;
  bool any_digit = false, point = false, dropping = false;
  digit_dropper drop;  // only first/sticky are used: digits past the last place
  for (std::size_t i = b; i < e; ++i) {
    char c = text[i];
    if (c == '.') {
      if (point) return std::nullopt;
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    any_digit = true;
    int dg = c - '0';
    if (dropping) {
      drop.sticky = drop.sticky || dg != 0;
      continue;
    }
    u128 next = m * 10 + unsigned(dg);
    if (!point) {
      if (next >= two_pow_96) return std::nullopt;  // the whole part alone is too large
      m = next;
    } else if (scale < kMaxScale && next < two_pow_96) {
      m = next;
      ++scale;
    } else {
      dropping = true;
      drop.first = dg;
    }
  }
  if (!any_digit) return std::nullopt;
  if (round_up_even(drop.state(), (m & 1) != 0)) {
    ++m;
    if (m >= two_pow_96) {
      if (scale == 0) return std::nullopt;
      m = kTwo96Div10Rounded;
      --scale;
    }
  }
  return make(m, scale, neg);
}

bool decimal::parse(std::string_view text, decimal& out) noexcept {
  auto r = parse(text);
  if (!r) return false;
  out = *r;
  return true;
}

std::size_t decimal::to_chars(char* buf) const noexcept {
  char digits[40];
  int nd = 0;
  u128 mag = magnitude();
  auto put_u64 = [&](std::uint64_t v, int min_width) {
    char tmp[20];
    int n = 0;
    do {
      tmp[n++] = char('0' + v % 10);
      v /= 10;
    } while (v != 0);
    while (n < min_width) tmp[n++] = '0';
    while (n > 0) digits[nd++] = tmp[--n];
  };
  constexpr std::uint64_t k1e19 = 10000000000000000000ull;
  if ((mag >> 64) == 0) {
    put_u64(std::uint64_t(mag), 1);
  } else {
    put_u64(std::uint64_t(mag / k1e19), 1);
    put_u64(std::uint64_t(mag % k1e19), 19);
  }
  std::size_t n = 0;
  if (neg_) buf[n++] = '-';
  const int sc = scale_;
  if (sc >= nd) {
    buf[n++] = '0';
    buf[n++] = '.';
    for (int i = nd; i < sc; ++i) buf[n++] = '0';
    for (int i = 0; i < nd; ++i) buf[n++] = digits[i];
  } else {
    int whole = nd - sc;
    for (int i = 0; i < whole; ++i) buf[n++] = digits[i];
    if (sc > 0) {
      buf[n++] = '.';
      for (int i = whole; i < nd; ++i) buf[n++] = digits[i];
    }
  }
  return n;
}

std::string decimal::to_string() const {
  char buf[max_text_size];
  return std::string(buf, to_chars(buf));
}

// ---- whole numbers ----

decimal abs(const decimal& d) noexcept { return d.is_negative() ? -d : d; }

namespace {
struct split {
  u128 q, r;
};
split split_whole(const decimal& d) {
  u128 p = pow10.v[d.scale()];
  return {d.magnitude() / p, d.magnitude() % p};
}
}  // namespace

decimal truncate(const decimal& d) noexcept { return make(split_whole(d).q, 0, d.is_negative()); }

decimal floor(const decimal& d) noexcept {
  auto [q, r] = split_whole(d);
  if (d.is_negative() && r != 0) ++q;  // scale >= 1 here, so q + 1 < 2^96
  return make(q, 0, d.is_negative());
}

decimal ceil(const decimal& d) noexcept {
  auto [q, r] = split_whole(d);
  if (!d.is_negative() && r != 0) ++q;
  return make(q, 0, d.is_negative());
}

decimal round_half_even(const decimal& d) noexcept {
  auto [q, r] = split_whole(d);
  u128 twice = r << 1, p = pow10.v[d.scale()];
  if (twice > p || (twice == p && (q & 1) != 0)) ++q;  // r != 0 needs scale >= 1: no carry past 2^96
  return make(q, 0, d.is_negative());
}

}  // namespace eng
