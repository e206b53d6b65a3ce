// Internal helpers of the numeric module: a fixed 256-bit unsigned integer for the rare
// wide intermediate results (aligned sums, full 96 x 96 products, exact float values),
// powers of ten, and the exact rounding of a binary float to n significant digits.
// Not part of the module's public interface.
#pragma once
#include <cstdint>

namespace eng::numeric_detail {

__extension__ typedef unsigned __int128 u128;

inline constexpr u128 two_pow_96 = u128(1) << 96;

// 10^0 .. 10^38 (10^38 < 2^127).
inline constexpr u128 pow10_u128(int k) {
  u128 p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}
struct pow10_table {
  u128 v[39];
  constexpr pow10_table() : v{} {
    for (int i = 0; i < 39; ++i) v[i] = pow10_u128(i);
  }
};
inline constexpr pow10_table pow10{};

// How a dropped remainder compares with half a unit of the kept last place.
enum class rest : unsigned char { zero, below_half, half, above_half };

// Little-endian 64-bit limbs; callers keep values below 2^256.
struct u256 {
  std::uint64_t w[4] = {0, 0, 0, 0};

  static constexpr u256 from(u128 v) {
    u256 r;
    r.w[0] = std::uint64_t(v);
    r.w[1] = std::uint64_t(v >> 64);
    return r;
  }
  constexpr bool is_zero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
  constexpr bool fits_u128() const { return (w[2] | w[3]) == 0; }
  constexpr bool below_2_96() const { return (w[2] | w[3]) == 0 && (w[1] >> 32) == 0; }
  constexpr u128 low128() const { return (u128(w[1]) << 64) | w[0]; }

  constexpr void mul_small(std::uint64_t m) {
    u128 carry = 0;
    for (auto& limb : w) {
      u128 t = u128(limb) * m + carry;
      limb = std::uint64_t(t);
      carry = t >> 64;
    }
  }
  // this *= 10^k, k any size (chunks of 10^19).
  constexpr void mul_pow10(int k) {
    while (k > 0) {
      int c = k > 19 ? 19 : k;
      mul_small(std::uint64_t(pow10.v[c]));
      k -= c;
    }
  }
  // Divides by d (non-zero), returns the remainder.
  constexpr std::uint64_t divmod_small(std::uint64_t d) {
    u128 rem = 0;
    for (int i = 3; i >= 0; --i) {
      u128 cur = (rem << 64) | w[i];
      w[i] = std::uint64_t(cur / d);
      rem = cur % d;
    }
    return std::uint64_t(rem);
  }
  constexpr void add(const u256& o) {
    u128 carry = 0;
    for (int i = 0; i < 4; ++i) {
      u128 t = u128(w[i]) + o.w[i] + carry;
      w[i] = std::uint64_t(t);
      carry = t >> 64;
    }
  }
  // this -= o, requires this >= o.
  constexpr void sub(const u256& o) {
    std::uint64_t borrow = 0;
    for (int i = 0; i < 4; ++i) {
      std::uint64_t a = w[i], b = o.w[i];
      std::uint64_t d = a - b - borrow;
      borrow = (a < b || (a == b && borrow)) ? 1 : 0;
      w[i] = d;
    }
  }
  constexpr void increment() {
    for (auto& limb : w)
      if (++limb != 0) break;
  }
  constexpr bool is_odd() const { return (w[0] & 1) != 0; }
  constexpr void shl(unsigned n) {
    if (n >= 256) {
      *this = u256{};
      return;
    }
    unsigned limbs = n / 64, bits = n % 64;
    for (int i = 3; i >= 0; --i) {
      std::uint64_t v = 0;
      int src = i - int(limbs);
      if (src >= 0) {
        v = w[src] << bits;
        if (bits != 0 && src > 0) v |= w[src - 1] >> (64 - bits);
      }
      w[i] = v;
    }
  }
  // this >>= n; reports how the shifted-out bits compare with half of 2^n.
  constexpr rest shr(unsigned n) {
    if (n == 0) return rest::zero;
    bool half_bit = bit(n - 1);
    bool below = false;  // any set bit under the half bit
    for (unsigned i = 0; i < 4 && !below; ++i) {
      unsigned lo = 64 * i, end = n - 1;  // bits [0, end) lie under the half bit
      if (end <= lo) break;
      std::uint64_t limb = w[i];
      if (end - lo < 64) limb &= (std::uint64_t(1) << (end - lo)) - 1;
      below = limb != 0;
    }
    if (n >= 256) {
      *this = u256{};
    } else {
      unsigned limbs = n / 64, bits = n % 64;
      for (unsigned i = 0; i < 4; ++i) {
        std::uint64_t v = 0;
        unsigned src = i + limbs;
        if (src < 4) {
          v = w[src] >> bits;
          if (bits != 0 && src + 1 < 4) v |= w[src + 1] << (64 - bits);
        }
        w[i] = v;
      }
    }
    if (!half_bit) return below ? rest::below_half : rest::zero;
    return below ? rest::above_half : rest::half;
  }
  constexpr bool bit(unsigned i) const { return i < 256 && ((w[i / 64] >> (i % 64)) & 1) != 0; }
  friend constexpr bool operator==(const u256&, const u256&) = default;
  friend constexpr bool operator<(const u256& a, const u256& b) {
    for (int i = 3; i >= 0; --i)
      if (a.w[i] != b.w[i]) return a.w[i] < b.w[i];
    return false;
  }
};

inline constexpr u256 mul_wide(u128 a, u128 b) {
  // a, b < 2^128; 64-bit schoolbook.
  std::uint64_t a0 = std::uint64_t(a), a1 = std::uint64_t(a >> 64);
  std::uint64_t b0 = std::uint64_t(b), b1 = std::uint64_t(b >> 64);
  u128 p00 = u128(a0) * b0, p01 = u128(a0) * b1, p10 = u128(a1) * b0, p11 = u128(a1) * b1;
  u256 r;
  r.w[0] = std::uint64_t(p00);
  u128 mid = (p00 >> 64) + std::uint64_t(p01) + std::uint64_t(p10);
  r.w[1] = std::uint64_t(mid);
  u128 hi = (mid >> 64) + (p01 >> 64) + (p10 >> 64) + std::uint64_t(p11);
  r.w[2] = std::uint64_t(hi);
  r.w[3] = std::uint64_t((hi >> 64) + (p11 >> 64));
  return r;
}

// Drops the k lowest decimal digits of v (k >= 0), tracking the first dropped digit and
// whether anything below it was non-zero (sticky), so a later rounding sees the exact rest.
struct digit_dropper {
  int first = 0;        // most significant dropped digit so far
  bool sticky = false;  // any non-zero digit below `first`
  void drop(u256& v, int k) {
    while (k > 0) {
      int c = k > 19 ? 19 : k;
      std::uint64_t r = v.divmod_small(std::uint64_t(pow10.v[c]));
      // The previous first digit now sits below the new ones.
      sticky = sticky || first != 0;
      std::uint64_t lower = std::uint64_t(pow10.v[c - 1]);
      first = int(r / lower);
      sticky = sticky || (r % lower) != 0;
      k -= c;
    }
  }
  rest state() const {
    if (first > 5) return rest::above_half;
    if (first == 5) return sticky ? rest::above_half : rest::half;
    return (first != 0 || sticky) ? rest::below_half : rest::zero;
  }
};

inline constexpr bool round_up_even(rest r, bool odd) {
  return r == rest::above_half || (r == rest::half && odd);
}

enum class ties : unsigned char { to_even, away_from_zero };

// A binary value m * 2^e (m > 0) rounded to n significant decimal digits (1..17):
// value ~= digits * 10^-p with 10^(n-1) <= digits < 10^n, except that p never exceeds max_p
// (then fewer digits remain, possibly none: digits == 0). `exact` says nothing was rounded away.
struct rounded_digits {
  std::uint64_t digits = 0;
  int p = 0;
  bool exact = true;
};
rounded_digits round_binary(std::uint64_t m, int e, int n, int max_p, ties tie);

}  // namespace eng::numeric_detail
