// Small synthesis kit for the game's procedural sounds: cheap oscillators, noise and envelopes.
// Internal to game/content. Everything is deterministic (fixed noise seeds), so a sound is the same
// on every run.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qm::content::synth {

inline constexpr float rate = 44100.0f;

enum class wave : std::uint8_t { sine, triangle, square, soft_square, saw, noise };

// Keeps a phase in [0, 1) as it advances by less than a cycle per step (no call to floor).
inline float wrap(float phase) { return phase >= 1.0f ? phase - 1.0f : phase; }

// Sine of a phase in cycles, x in [0, 1), by a refined parabola (error about 1e-3); much cheaper than std::sin.
inline float fast_sin(float x) {
  const float sign = x < 0.5f ? 1.0f : -1.0f;
  const float u = x < 0.5f ? x * 2.0f : x * 2.0f - 1.0f;
  float p = 4.0f * u * (1.0f - u);
  p = 0.225f * (p * p - p) + p;
  return sign * p;
}

class noise_source {
 public:
  explicit noise_source(std::uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  float next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<float>(s_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
  }

 private:
  std::uint32_t s_;
};

// One sample of a waveform at phase x in [0, 1).
inline float oscillate(wave w, float x) {
  switch (w) {
    case wave::sine:
      return fast_sin(x);
    case wave::triangle:
      return 4.0f * std::fabs(x - 0.5f) - 1.0f;
    case wave::square:
      return x < 0.5f ? 1.0f : -1.0f;
    case wave::soft_square: {
      // A saturated sine: square-ish tone without the hard edges.
      const float s = 3.0f * fast_sin(x);
      return 1.3f * s / (1.0f + std::fabs(s));
    }
    case wave::saw:
      return 2.0f * x - 1.0f;
    case wave::noise:
      return 0.0f;
  }
  return 0.0f;
}

// Scales the samples so the loudest one is `peak`; silent input stays silent.
inline void normalise(std::vector<float>& s, float peak) {
  float m = 0.0f;
  for (float v : s) {
    const float a = std::fabs(v);
    m = a > m ? a : m;
  }
  if (m <= 0.0f) return;
  const float k = peak / m;
  for (float& v : s) v *= k;
}

}  // namespace qm::content::synth
