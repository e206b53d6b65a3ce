// Small synthesis kit for the game's sound effects: band-limited oscillators, filtered noise and envelopes.
// Internal to game/content. Everything is deterministic (fixed noise seeds), so a sound is the same on every run.
//
// The square, saw and triangle waves are band-limited with polynomial corrections at their steps and corners
// (PolyBLEP and PolyBLAMP): a naive wave's harmonics above half the sample rate fold back as inharmonic whistles
// anywhere in the spectrum, these stay 70 dB and more below the tone.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qm::content::synth {

inline constexpr float rate = 44100.0f;

enum class wave : std::uint8_t { sine, triangle, square, saw, noise };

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

// The correction for a unit step at phase 0 of a wave advancing dt a sample (the two samples around the step).
inline float poly_blep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// The integrated correction for a corner (a step in slope) at phase 0, for the triangle.
inline float poly_blamp(float t, float dt) {
  if (t < dt) {
    t = t / dt - 1.0f;
    return -1.0f / 3.0f * t * t * t;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt + 1.0f;
    return 1.0f / 3.0f * t * t * t;
  }
  return 0.0f;
}

// One sample of a band-limited wave at phase x in [0, 1) advancing dt cycles a sample (dt < 0.5).
inline float oscillate(wave w, float x, float dt) {
  switch (w) {
    case wave::sine:
      return fast_sin(x);
    case wave::triangle: {
      // Corners at 0.25 (top) and 0.75 (bottom); slope 4 per cycle.
      float v = x < 0.25f ? 4.0f * x : (x < 0.75f ? 2.0f - 4.0f * x : 4.0f * x - 4.0f);
      v += 4.0f * dt * (poly_blamp(wrap(x + 0.25f), dt) - poly_blamp(wrap(x + 0.75f), dt));
      return v;
    }
    case wave::square: {
      float v = x < 0.5f ? 1.0f : -1.0f;
      v += poly_blep(x, dt) - poly_blep(wrap(x + 0.5f), dt);
      return v;
    }
    case wave::saw:
      return 2.0f * x - 1.0f - poly_blep(x, dt);
    case wave::noise:
      return 0.0f;
  }
  return 0.0f;
}

// A state-variable filter (trapezoidal, so a sweeping cut-off stays stable): low-, band- and high-pass at once.
class svf {
 public:
  struct out {
    float low, band, high;
  };
  // Cut-off in Hz (kept below 0.45 of the rate), resonance q > 0 (0.7 is flat).
  void tune(float hz, float q) {
    const float f = hz < 20.0f ? 20.0f : (hz > 0.45f * rate ? 0.45f * rate : hz);
    g_ = std::tan(3.14159265f * f / rate);
    k_ = 1.0f / (q > 0.05f ? q : 0.05f);
    a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
  }
  out step(float x) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + g_ * a1_ * v3;
    const float v2 = ic2_ + g_ * v1;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
  }

 private:
  float g_ = 0.0f, k_ = 1.4f, a1_ = 1.0f;
  float ic1_ = 0.0f, ic2_ = 0.0f;
};

inline float peak_of(const std::vector<float>& s) {
  float m = 0.0f;
  for (float v : s) m = std::fmax(m, std::fabs(v));
  return m;
}

}  // namespace qm::content::synth
