/*
 * Turns floats, decimals and integers into display text through one shared form, a digit string
 * plus a decimal point position. Each public function fills a digit_form, from a float's 7 rounded
 * digits, a decimal's magnitude or an integer. The fixed forms then pass it to a common writer
 * that rounds again and pads with zeros, while the general form writes the digits unrounded. NaN
 * and infinities leave early with their own text.
 */
#include "engine/numeric/float_text.hpp"

#include <bit>
#include <cmath>

#include "engine/numeric/wide_uint.hpp"

namespace eng {
namespace {

// A number as significant digits and the position of the decimal point:
// value = 0.d1d2d3... x 10^point. No digits means zero.
struct digit_form {
  char d[48];
  int len = 0;
  int point = 0;
  bool neg = false;
};

// Collects digits lowest first, then reverses them; zero yields no digits. tmp has room for the 39
// digits of the largest 128-bit value.
void put_digits(digit_form& f, numeric_detail::u128 v) {
  char tmp[40];
  int n = 0;
  while (v != 0) {
    tmp[n++] = char('0' + int(v % 10));
    v /= 10;
  }
  f.len = 0;
  while (n > 0) f.d[f.len++] = tmp[--n];
}

// Point counts from the first digit, so dropping trailing zeros leaves the value unchanged.
// Running out of digits means zero, which also clears the sign, so no "-0" is printed.
void strip_zeros(digit_form& f) {
  while (f.len > 0 && f.d[f.len - 1] == '0') --f.len;
  if (f.len == 0) {
    f.point = 0;
    f.neg = false;
  }
}

// Keeps the digits before position pos (counted from the first digit), rounding half away
// from zero on the next digit.
void round_at(digit_form& f, int pos) {
  if (pos >= f.len) return;
  // The value is below a tenth of the last kept place, so it cannot round up.
  if (pos < 0) {
    f.len = 0;
    strip_zeros(f);
    return;
  }
  bool up = f.d[pos] >= '5';
  f.len = pos;
  if (up) {
    // Carry past the nines, which become implied zeros: "1996" cut at 3 gives "2". If all are
    // nines, or pos is 0, a new leading 1 moves the point: 0.6 at pos 0 becomes 1.
    int i = pos - 1;
    while (i >= 0 && f.d[i] == '9') --i;
    if (i < 0) {
      f.d[0] = '1';
      f.len = 1;
      ++f.point;
    } else {
      ++f.d[i];
      f.len = i + 1;
    }
  }
  strip_zeros(f);
}

// The float's 7 significant digits; false for NaN and infinities (text in `special`).
bool float_digits(float x, digit_form& f, const char*& special) {
  if (std::isnan(x)) {
    special = "NaN";
    return false;
  }
  if (std::isinf(x)) {
    special = x < 0 ? "-Infinity" : "Infinity";
    return false;
  }
  f.neg = std::signbit(x);
  std::uint32_t u = std::bit_cast<std::uint32_t>(x);
  int ex = int((u >> 23) & 0xFF);
  std::uint64_t m = u & 0x7FFFFF;
  if (ex == 0 && m == 0) {
    f.len = 0;
    strip_zeros(f);
    return true;
  }
  // Subnormals have no hidden bit and a fixed exponent; normal values gain the bit. 1.0f has ex
  // 127, giving 2^23 x 2^-23.
  int e = -149;
  if (ex != 0) {
    m |= 0x800000;
    e = ex - 150;
  }
  auto r = numeric_detail::round_binary(m, e, 7, 1000, numeric_detail::ties::away_from_zero);
  put_digits(f, r.digits);
  // The value is digits / 10^p, so this must be set before stripping shortens len.
  f.point = f.len - r.p;
  strip_zeros(f);
  return true;
}

void decimal_digits(const decimal& v, digit_form& f) {
  f.neg = v.is_negative();
  put_digits(f, v.magnitude());
  f.point = f.len - v.scale();
  strip_zeros(f);
}

int clamp_decimals(int n) { return n < 0 ? 0 : n > 40 ? 40 : n; }

std::string fixed(digit_form& f, int decimals, bool groups) {
  decimals = clamp_decimals(decimals);
  // Must come before any output, since rounding can move the point or clear the sign.
  round_at(f, f.point + decimals);
  std::string out;
  out.reserve(std::size_t(f.point > 0 ? f.point : 1) * 4 / 3 + std::size_t(decimals) + 4);
  if (f.neg) out.push_back('-');
  if (f.point <= 0) {
    out.push_back('0');
  } else {
    for (int i = 0; i < f.point; ++i) {
      if (groups && i > 0 && (f.point - i) % 3 == 0) out.push_back(',');
      out.push_back(i < f.len ? f.d[i] : '0');
    }
  }
  if (decimals > 0) {
    out.push_back('.');
    for (int i = 0; i < decimals; ++i) {
      // Negative for zeros right after the point: 0.05 has point -1, so two decimals read indexes
      // -1 and 0, giving "05".
      int idx = f.point + i;
      out.push_back(idx >= 0 && idx < f.len ? f.d[idx] : '0');
    }
  }
  return out;
}

}  // namespace

std::string text_g(float x) {
  digit_form f;
  const char* special = nullptr;
  if (!float_digits(x, f, special)) return special;
  if (f.len == 0) return "0";
  std::string out;
  if (f.neg) out.push_back('-');
  const int exp10 = f.point - 1;
  if (exp10 > 6 || exp10 < -4) {
    out.push_back(f.d[0]);
    if (f.len > 1) {
      out.push_back('.');
      out.append(f.d + 1, std::size_t(f.len - 1));
    }
    out.push_back('E');
    out.push_back(exp10 < 0 ? '-' : '+');
    int a = exp10 < 0 ? -exp10 : exp10;
    if (a >= 100) out.push_back(char('0' + a / 100));
    out.push_back(char('0' + a / 10 % 10));
    out.push_back(char('0' + a % 10));
    return out;
  }
  if (f.point <= 0) {
    out += "0.";
    out.append(std::size_t(-f.point), '0');
    out.append(f.d, std::size_t(f.len));
    return out;
  }
  for (int i = 0; i < f.point; ++i) out.push_back(i < f.len ? f.d[i] : '0');
  if (f.len > f.point) {
    out.push_back('.');
    out.append(f.d + f.point, std::size_t(f.len - f.point));
  }
  return out;
}

std::string text_f(float x, int decimals) {
  digit_form f;
  const char* special = nullptr;
  if (!float_digits(x, f, special)) return special;
  return fixed(f, decimals, false);
}

std::string text_n(float x, int decimals) {
  digit_form f;
  const char* special = nullptr;
  if (!float_digits(x, f, special)) return special;
  return fixed(f, decimals, true);
}

std::string text_n0(std::int64_t v) {
  digit_form f;
  f.neg = v < 0;
  // Negating in unsigned arithmetic also handles the lowest int64, whose magnitude does not fit in
  // int64.
  std::uint64_t mag = f.neg ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
  put_digits(f, mag);
  f.point = f.len;
  strip_zeros(f);
  return fixed(f, 0, true);
}

std::string text_f(const decimal& d, int decimals) {
  digit_form f;
  decimal_digits(d, f);
  return fixed(f, decimals, false);
}

std::string text_n(const decimal& d, int decimals) {
  digit_form f;
  decimal_digits(d, f);
  return fixed(f, decimals, true);
}

}  // namespace eng
