// Whole numbers from single-precision values, as the game's formulas take them.
//
// The formulas are written as single-precision float arithmetic, one operation at a time in
// the written order. The build keeps that exact: -ffp-contract=off (no fused multiply-add),
// no -ffast-math, SSE scalar floats (the x86-64 default, FLT_EVAL_METHOD 0, so `a * b` of two
// floats is rounded to float before the next step). Writing each formula step by step in
// float, with float constants (0.09f, not 0.09), is the caller's business; these helpers only
// take the whole number at the end.
//
// Two rules exist and differ on real inputs, so each formula names the one it uses:
//  - rhe(x): nearest whole number, ties to even, exact for every float.
//  - round_r(x): ties to even at an exact .5; otherwise floor(x + 0.5f) (ceil(x - 0.5f) below 0)
//    with the addition done in single precision. x + 0.5f can itself round, so an odd whole x
//    from 2^23 to 2^24 gives x + 1, and 0.49999997f gives 1.
// Both pass NaN and infinities through; the _i64 forms saturate at the int64 range and give
// 0 for NaN. Neither depends on the floating-point rounding mode.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace eng {

// Float to int64 toward zero, saturating; NaN gives 0.
inline std::int64_t float_to_int64(float x) noexcept {
  if (std::isnan(x)) return 0;
  if (x >= 9223372036854775808.0f) return std::numeric_limits<std::int64_t>::max();
  if (x < -9223372036854775808.0f) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(x);
}

// Toward zero.
inline float trunc(float x) noexcept { return std::trunc(x); }
inline std::int64_t trunc_i64(float x) noexcept { return float_to_int64(x); }

// Nearest, ties to even.
inline float rhe(float x) noexcept {
  if (!(std::fabs(x) < 8388608.0f)) return x;  // 2^23 and up are whole already; NaN, inf
  float t = std::trunc(x);
  float frac = std::fabs(x - t);  // exact
  bool odd = (static_cast<std::int32_t>(t) & 1) != 0;
  if (frac > 0.5f || (frac == 0.5f && odd)) t += (x < 0.0f ? -1.0f : 1.0f);
  return t;
}
inline std::int64_t rhe_i64(float x) noexcept { return float_to_int64(rhe(x)); }

// The single-precision rule described above.
inline float round_r(float x) noexcept {
  if (!(std::fabs(x) < 16777216.0f)) return x;  // 2^24 and up: x + 0.5f == x
  float t = std::trunc(x);
  float frac = std::fabs(x - t);
  if (frac == 0.5f) return rhe(x);
  if (x >= 0.0f) {
    float s = x + 0.5f;  // rounded to float on purpose
    return std::floor(s);
  }
  float s = x - 0.5f;
  return std::ceil(s);
}
inline std::int64_t round_r_i64(float x) noexcept { return float_to_int64(round_r(x)); }

// A double reaching these is almost always a constant written without the f suffix, which
// changes the formula's result: refuse it at compile time.
float trunc(double) = delete;
std::int64_t trunc_i64(double) = delete;
float rhe(double) = delete;
std::int64_t rhe_i64(double) = delete;
float round_r(double) = delete;
std::int64_t round_r_i64(double) = delete;

}  // namespace eng
