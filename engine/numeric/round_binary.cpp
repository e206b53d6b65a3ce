// Exact decimal rounding of binary floating-point values (shared by the float -> decimal
// conversion and the float text forms).
#include <cmath>

#include "engine/numeric/wide_uint.hpp"

namespace eng::numeric_detail {
namespace {

// floor(m * 2^e * 10^p) and how the dropped rest compares with one half.
void scaled(std::uint64_t m, int e, int p, u256& q, rest& r) {
  q = u256::from(m);
  if (p >= 0) {
    q.mul_pow10(p);
    if (e >= 0) {
      q.shl(unsigned(e));
      r = rest::zero;
    } else {
      r = q.shr(unsigned(-e));
    }
    return;
  }
  rest binary = rest::zero;
  if (e >= 0)
    q.shl(unsigned(e));
  else
    binary = q.shr(unsigned(-e));
  digit_dropper drop;
  drop.drop(q, -p);
  drop.sticky = drop.sticky || binary != rest::zero;
  r = drop.state();
}

}  // namespace

rounded_digits round_binary(std::uint64_t m, int e, int n, int max_p, ties tie) {
  const double lg = std::log10(double(m)) + double(e) * 0.301029995663981195;
  int p = (n - 1) - int(std::floor(lg));
  if (p > max_p) p = max_p;
  const u128 lo = pow10.v[n - 1], hi = pow10.v[n];
  u256 q;
  rest r = rest::zero;
  // The estimate is off by at most one place; each retry moves p toward the right digit count.
  for (int tries = 0; tries < 8; ++tries) {
    scaled(m, e, p, q, r);
    if (!q.fits_u128() || q.low128() >= hi) {
      --p;
      continue;
    }
    if (q.low128() < lo && p < max_p) {
      ++p;
      continue;
    }
    break;
  }
  rounded_digits out;
  std::uint64_t d = std::uint64_t(q.low128());
  bool up = r == rest::above_half || (r == rest::half && (tie == ties::away_from_zero || (d & 1) != 0));
  if (up) ++d;
  if (d == std::uint64_t(hi)) {  // 9.99..5 rounded up to a new leading digit
    d = std::uint64_t(lo);
    --p;
  }
  out.digits = d;
  out.p = p;
  out.exact = r == rest::zero;
  return out;
}

}  // namespace eng::numeric_detail
