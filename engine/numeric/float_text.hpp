// Number text forms the game shows, invariant culture: "." decimal point, "," thousands groups,
// "-" sign in front.
//
// Floats are first reduced to 7 significant digits (their exact binary value, rounded half
// away from zero), as the classic runtimes' single-precision formatting does; the fixed forms
// then round those digits again, half away from zero. So 0.35f (0.349999994) is "0.4" in "F1"
// and 0.25f is "0.3": this double rounding is intended, the labels were made that way.
//  - text_g: the general form, up to 7 significant digits, no trailing zeros, no group
//    separators: 0.1f -> "0.1", 96.6000061f -> "96.60001", 2.5f -> "2.5", 1234567f ->
//    "1234567". Exponent form when the decimal exponent is below -4 or above 6:
//    1e7f -> "1E+07", 12345678f -> "1.234568E+07", 0.00001f -> "1E-05", 1e-45f -> "1.401298E-45".
//  - text_f(x, n): "F<n>", n decimals: text_f(35.0f, 1) = "35.0", text_f(123456789f, 1) = "123456800.0".
//  - text_n(x, n): "N<n>", the same with groups: text_n(1234.5f, 2) = "1,234.50".
//  - A value that rounds to zero loses its sign ("0.0", "0"); NaN is "NaN", infinities are
//    "Infinity" and "-Infinity" in every form. n is clamped to 0..40.
//  - text_n0(v): an integer with groups, "-1,234,567".
//  - The decimal forms round the exact value half away from zero to n decimals.
#pragma once
#include <cstdint>
#include <string>

#include "engine/numeric/decimal.hpp"

namespace eng {

std::string text_g(float x);
std::string text_f(float x, int decimals);
std::string text_n(float x, int decimals);
std::string text_n0(std::int64_t v);

std::string text_f(const decimal& d, int decimals);
std::string text_n(const decimal& d, int decimals);

// Doubles would silently format with float digits; pass a float or a decimal.
std::string text_g(double) = delete;
std::string text_f(double, int) = delete;
std::string text_n(double, int) = delete;

}  // namespace eng
