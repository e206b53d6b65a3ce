#include "engine/core/random.hpp"

#include <random>

namespace eng {
namespace {

constexpr std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t splitmix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t entropy_seed() {
  std::uint64_t seed = rng::default_seed;
  try {
    std::random_device dev;
    seed = (static_cast<std::uint64_t>(dev()) << 32) ^ dev();
  } catch (...) {
    // No entropy source: the fixed seed still gives a working generator.
  }
  return seed;
}

}  // namespace

void rng::seed(std::uint64_t seed) noexcept {
  // splitmix64 spreads any seed (0 included) into a state that is never all zero.
  std::uint64_t sm = seed;
  for (auto& word : s_) word = splitmix64(sm);
}

std::uint64_t rng::next_u64() noexcept {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

std::uint32_t rng::below(std::uint32_t n) noexcept {
  if (n == 0) return 0;
  // Multiply-shift with rejection of the few low products that would bias small results.
  std::uint64_t m = static_cast<std::uint64_t>(next_u32()) * n;
  auto low = static_cast<std::uint32_t>(m);
  if (low < n) {
    const std::uint32_t threshold = (0u - n) % n;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(next_u32()) * n;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::uint32_t>(m >> 32);
}

int rng::range_int(int a, int b) noexcept {
  if (b <= a) return a;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
  return static_cast<int>(static_cast<std::int64_t>(a) + below(span));
}

float rng::range_float(float a, float b) noexcept {
  if (!(b > a)) return a;
  const std::uint32_t k = below(unit_steps + 1);
  if (k == 0) return a;
  if (k == unit_steps) return b;
  const double t = static_cast<double>(k) / unit_steps;
  const double v = static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * t;
  const auto f = static_cast<float>(v);
  if (!(f >= a)) return a;  // also catches NaN from infinite ends
  return f > b ? b : f;
}

float rng::value() noexcept {
  return static_cast<float>(below(unit_steps + 1)) / static_cast<float>(unit_steps);
}

rng& random() {
  static rng shared(entropy_seed());
  return shared;
}

}  // namespace eng
