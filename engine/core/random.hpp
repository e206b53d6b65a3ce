// The engine's random numbers: a small seedable generator (xoshiro256** seeded through
// splitmix64) and one shared instance the game draws from. Tests seed the shared instance
// (eng::random().seed(n)) or make their own. Not thread-safe: draw from the main thread.
#pragma once
#include <cstdint>

namespace eng {

class rng {
 public:
  static constexpr std::uint64_t default_seed = 0x51ed2701a3c4b5e9ULL;
  // value() and range_float() draw one of unit_steps + 1 evenly spaced points of [0, 1]:
  // k / 2^24 for k in [0, 2^24], so both ends are reachable and every point is an exact float.
  static constexpr std::uint32_t unit_steps = 1u << 24;

  explicit rng(std::uint64_t seed = default_seed) noexcept { this->seed(seed); }

  // Restarts the sequence; the same seed always gives the same draws.
  void seed(std::uint64_t seed) noexcept;

  std::uint64_t next_u64() noexcept;
  std::uint32_t next_u32() noexcept { return static_cast<std::uint32_t>(next_u64() >> 32); }

  // Uniform in [0, n) without bias; 0 when n == 0.
  std::uint32_t below(std::uint32_t n) noexcept;

  // Uniform integer in [a, b); a when b <= a.
  int range_int(int a, int b) noexcept;

  // Uniform float in [a, b], both ends included; a when b <= a (or either is NaN).
  // The draw is a + (b - a) * k / 2^24 computed in double, then clamped into [a, b];
  // k = 2^24 returns b exactly and k = 0 returns a exactly.
  float range_float(float a, float b) noexcept;

  // Uniform in [0, 1], both ends included (same grid as range_float).
  float value() noexcept;

 private:
  std::uint64_t s_[4] = {};
};

// The shared engine generator. Seeded from the system's entropy source at first use.
rng& random();

}  // namespace eng
