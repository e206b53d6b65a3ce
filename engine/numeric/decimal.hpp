// eng::decimal: the game's exact decimal amount (gold, iron, experience, damage, hit points).
//
// A value is sign * magnitude / 10^scale with a 96-bit unsigned magnitude and a scale 0..28,
// the classic 128-bit decimal of the big managed runtimes:
//  - + and - align to the larger scale; x adds the scales; a result that needs more than
//    96 bits or a scale above 28 is rounded to nearest, ties to even (so 28-29 significant
//    digits survive). 1.50 x 2 = 3.00, 0.1 + 0.2 = 0.3, 1.50 - 1.50 = 0.00.
//  - / gives the exact quotient when it fits, with trailing zeros removed down to the
//    dividend's scale minus the divisor's (1.00 / 1 = 1.00, 1 / 4 = 0.25, 1 / 0.5 = 2);
//    otherwise as many digits as fit, ties to even (2 / 3 = 0.6666666666666666666666666667).
//  - Overflow saturates at +-79228162514264337593543950335 and division by zero gives 0;
//    each writes one debug-log line per process. Nothing throws, nothing is undefined.
//  - Zero is never negative: -0 prints "0" and compares equal to 0.
//  - Equality and ordering compare values: 1.5 == 1.50, though they print differently.
//  - From float, as the classic type converts one: the float's exact value written with 7
//    significant digits, the scale chosen before rounding (at most 28), rounded ties to even,
//    then at most six trailing zeros removed, never below scale 0. So 96.6000061f gives
//    96.60001, 0.099999994f 0.09999999, 1.0f 1, 100.0f 100, but 0.01f (0.00999999977, which
//    rounds up into 10000000 at scale 9) gives 0.010 and 1e-4f 0.00010; below 5e-29 gives 0.
//    The text shows it: 109.0 + 109.0 x 0.010 is 110.0900. From double the same steps with 15
//    digits and at most 14 zeros, in double arithmetic as the classic type does them.
//    NaN gives 0; +-infinity or too large saturates.
//  - Text: "-", integer digits, and "." with exactly `scale` fraction digits ("1.50").
//    Parsing takes optional surrounding ASCII white space, an optional sign, digits with at
//    most one ".", at least one digit; no exponent, no group separators. Fraction digits
//    beyond what fits are rounded (ties to even); a value too large for 96 bits fails.
//
// Hot operations (+ - x compare, integer construction, printing into a buffer) do not
// allocate; std::string is produced only by to_string().
#pragma once
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

class decimal {
 public:
  __extension__ typedef unsigned __int128 u128;
  static constexpr int max_scale = 28;
  // Longest text: "-0.0000000000000000000000000001" or a 29-digit magnitude with sign and point.
  static constexpr std::size_t max_text_size = 31;

  constexpr decimal() noexcept = default;

  // Exact from any integer type (implicit, like the integer literals in the formulas).
  template <std::integral T>
    requires(!std::same_as<std::remove_cv_t<T>, bool>)
  constexpr decimal(T v) noexcept {  // NOLINT(google-explicit-constructor)
    if constexpr (std::is_signed_v<T>) {
      if (v < 0) {
        neg_ = true;
        lo_ = std::uint64_t(0) - std::uint64_t(std::int64_t(v));
        return;
      }
    }
    lo_ = std::uint64_t(v);
  }
  explicit decimal(float f) noexcept;   // 7 significant digits
  explicit decimal(double d) noexcept;  // 15 significant digits

  // magnitude / 10^scale with the sign; a magnitude over 96 bits or a scale over 28 is
  // rounded (ties to even) or saturated like an arithmetic result; a negative scale
  // multiplies by 10^-scale (from_parts(123, -2, false) is 12300).
  static decimal from_parts(u128 magnitude, int scale, bool negative) noexcept;
  static constexpr decimal max_value() noexcept { return raw(~std::uint64_t(0), ~std::uint32_t(0), 0, false); }
  static constexpr decimal min_value() noexcept { return raw(~std::uint64_t(0), ~std::uint32_t(0), 0, true); }

  static std::optional<decimal> parse(std::string_view text) noexcept;
  // Same, into out; out is left unchanged on failure.
  static bool parse(std::string_view text, decimal& out) noexcept;

  // Writes the text (no terminator) into buf, which holds at least max_text_size chars;
  // returns the length.
  std::size_t to_chars(char* buf) const noexcept;
  std::string to_string() const;

  constexpr u128 magnitude() const noexcept { return (u128(hi_) << 64) | lo_; }
  constexpr int scale() const noexcept { return scale_; }
  constexpr bool is_negative() const noexcept { return neg_; }
  constexpr bool is_zero() const noexcept { return (lo_ | hi_) == 0; }

  // Toward zero; saturates at the int64 range.
  std::int64_t to_int64() const noexcept;
  double to_double() const noexcept;
  float to_float() const noexcept;  // via double, as the runtimes do

  constexpr decimal operator-() const noexcept {
    decimal r = *this;
    r.neg_ = !neg_ && !is_zero();
    return r;
  }
  constexpr decimal operator+() const noexcept { return *this; }

  // The common cases (same scale; small magnitudes) are inline, the rest out of line.
  friend decimal operator+(const decimal& a, const decimal& b) noexcept { return add_fast(a, b, b.neg_, false); }
  friend decimal operator-(const decimal& a, const decimal& b) noexcept {
    return add_fast(a, b, !b.neg_ && !b.is_zero(), true);
  }
  friend decimal operator*(const decimal& a, const decimal& b) noexcept {
    if ((a.hi_ | b.hi_) == 0 && a.scale_ + b.scale_ <= max_scale) {
      u128 p = u128(a.lo_) * b.lo_;
      if ((p >> 96) == 0) return raw128(p, a.scale_ + b.scale_, a.neg_ != b.neg_);
    }
    return mul(a, b);
  }
  friend decimal operator/(const decimal& a, const decimal& b) noexcept { return div(a, b); }
  decimal& operator+=(const decimal& o) noexcept { return *this = *this + o; }
  decimal& operator-=(const decimal& o) noexcept { return *this = *this - o; }
  decimal& operator*=(const decimal& o) noexcept { return *this = *this * o; }
  decimal& operator/=(const decimal& o) noexcept { return *this = div(*this, o); }

  friend bool operator==(const decimal& a, const decimal& b) noexcept {
    if (a.scale_ == b.scale_) return a.lo_ == b.lo_ && a.hi_ == b.hi_ && (a.neg_ == b.neg_);
    return compare(a, b) == 0;
  }
  // weak: equal values may differ in scale.
  friend std::weak_ordering operator<=>(const decimal& a, const decimal& b) noexcept {
    int c;
    if (a.scale_ == b.scale_ && a.neg_ == b.neg_) {
      u128 am = a.magnitude(), bm = b.magnitude();
      c = am < bm ? -1 : am > bm ? 1 : 0;
      if (a.neg_) c = -c;
    } else {
      c = compare(a, b);
    }
    return c < 0 ? std::weak_ordering::less : c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent;
  }

  // Same value, same scale and same sign: what the text form shows.
  constexpr bool identical(const decimal& o) const noexcept {
    return lo_ == o.lo_ && hi_ == o.hi_ && scale_ == o.scale_ && neg_ == o.neg_;
  }

  // Lets tests observe the once-per-process log lines again.
  static void reset_log_once() noexcept;

 private:
  static constexpr decimal raw(std::uint64_t lo, std::uint32_t hi, int scale, bool neg) noexcept {
    decimal d;
    d.lo_ = lo;
    d.hi_ = hi;
    d.scale_ = std::uint8_t(scale);
    d.neg_ = neg && (lo | hi) != 0;
    return d;
  }
  static constexpr decimal raw128(u128 mag, int scale, bool neg) noexcept {
    return raw(std::uint64_t(mag), std::uint32_t(mag >> 64), scale, neg);
  }
  // b_neg is b's sign after a subtraction's flip.
  static decimal add_fast(const decimal& a, const decimal& b, bool b_neg, bool subtract) noexcept {
    if (a.scale_ == b.scale_) {
      u128 am = a.magnitude(), bm = b.magnitude();
      if (a.neg_ == b_neg) {
        u128 sum = am + bm;
        if ((sum >> 96) == 0) return raw128(sum, a.scale_, a.neg_);
      } else {
        return am >= bm ? raw128(am - bm, a.scale_, a.neg_) : raw128(bm - am, a.scale_, b_neg);
      }
    }
    return add(a, b, subtract);
  }
  static decimal add(const decimal& a, const decimal& b, bool subtract) noexcept;
  static decimal mul(const decimal& a, const decimal& b) noexcept;
  static decimal div(const decimal& a, const decimal& b) noexcept;
  static int compare(const decimal& a, const decimal& b) noexcept;
  friend struct decimal_access;

  std::uint64_t lo_ = 0;
  std::uint32_t hi_ = 0;
  std::uint8_t scale_ = 0;
  bool neg_ = false;
};

decimal abs(const decimal& d) noexcept;
// Whole numbers, scale 0: toward zero, toward -inf, toward +inf, nearest with ties to even.
decimal truncate(const decimal& d) noexcept;
decimal floor(const decimal& d) noexcept;
decimal ceil(const decimal& d) noexcept;
decimal round_half_even(const decimal& d) noexcept;

}  // namespace eng
