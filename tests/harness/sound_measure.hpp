// Measuring sound in tests: loudness by libebur128 (the EBU R128 reference implementation), spectra by a plain FFT.
// Header-only; a test that includes it links libebur128.
#pragma once

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <vector>

namespace eng::testing::measure {

// The loudest 400 ms of a mono clip at `rate` (momentary loudness, read every 10 ms), LUFS; the clip is followed by
// 400 ms of silence so that its tail is measured too. -inf for silence.
inline double momentary_max(const std::vector<float>& mono, int rate = 44100) {
  ebur128_state* st = ebur128_init(1, static_cast<unsigned long>(rate), EBUR128_MODE_M);
  std::vector<float> x(mono);
  x.resize(mono.size() + static_cast<std::size_t>(rate) * 4 / 10, 0.0f);
  const std::size_t hop = static_cast<std::size_t>(rate) / 100;
  double best = -HUGE_VAL;
  for (std::size_t i = 0; i < x.size(); i += hop) {
    const std::size_t k = std::min(hop, x.size() - i);
    ebur128_add_frames_float(st, x.data() + i, k);
    double m = 0.0;
    if (ebur128_loudness_momentary(st, &m) == EBUR128_SUCCESS && m > best) best = m;
  }
  ebur128_destroy(&st);
  return best;
}

// The loudest 400 ms of an interleaved buffer (momentary loudness, read every 10 ms), LUFS; the buffer should end
// in 400 ms of silence for its tail to be measured. -inf for silence.
inline double momentary_max(const std::vector<float>& interleaved, int channels, int rate) {
  ebur128_state* st = ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(rate), EBUR128_MODE_M);
  const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
  const std::size_t hop = static_cast<std::size_t>(rate) / 100;
  double best = -HUGE_VAL;
  for (std::size_t i = 0; i < frames; i += hop) {
    const float* at = interleaved.data() + i * static_cast<std::size_t>(channels);
    ebur128_add_frames_float(st, at, std::min(hop, frames - i));
    double m = 0.0;
    if (ebur128_loudness_momentary(st, &m) == EBUR128_SUCCESS && m > best) best = m;
  }
  ebur128_destroy(&st);
  return best;
}

// The true peak (4x oversampled, as EBU R128 reads it) of an interleaved buffer, dBTP.
inline double true_peak_db(const std::vector<float>& interleaved, int channels, int rate = 44100) {
  ebur128_state* st =
      ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(rate), EBUR128_MODE_TRUE_PEAK);
  ebur128_add_frames_float(st, interleaved.data(), interleaved.size() / static_cast<std::size_t>(channels));
  double peak = 0.0;
  for (unsigned c = 0; c < static_cast<unsigned>(channels); ++c) {
    double p = 0.0;
    if (ebur128_true_peak(st, c, &p) == EBUR128_SUCCESS) peak = std::max(peak, p);
  }
  ebur128_destroy(&st);
  return 20.0 * std::log10(peak + 1e-300);
}

// Integrated (gated) loudness of an interleaved buffer, LUFS.
inline double integrated(const std::vector<float>& interleaved, int channels, int rate = 44100) {
  ebur128_state* st = ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(rate), EBUR128_MODE_I);
  ebur128_add_frames_float(st, interleaved.data(), interleaved.size() / static_cast<std::size_t>(channels));
  double l = -HUGE_VAL;
  ebur128_loudness_global(st, &l);
  ebur128_destroy(&st);
  return l;
}

inline void fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const double ang = -2.0 * M_PI / static_cast<double>(len);
    const std::complex<double> wl(std::cos(ang), std::sin(ang));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w(1.0);
      for (std::size_t j = 0; j < len / 2; ++j) {
        const auto u = a[i + j], v = a[i + j + len / 2] * w;
        a[i + j] = u + v;
        a[i + j + len / 2] = u - v;
        w *= wl;
      }
    }
  }
}

// Power per FFT bin (n a power of two; the signal cut or zero-padded to it), with a Blackman-Harris window over the
// signal when `window` (its leakage is under -92 dB, so a strong tone does not hide a weak one beside it).
inline std::vector<double> power_spectrum(const std::vector<float>& s, std::size_t n, bool window) {
  std::vector<std::complex<double>> a(n);
  const std::size_t m = std::min(n, s.size());
  for (std::size_t i = 0; i < m; ++i) {
    double w = 1.0;
    if (window && m > 1) {
      const double t = 2.0 * M_PI * static_cast<double>(i) / static_cast<double>(m - 1);
      w = 0.35875 - 0.48829 * std::cos(t) + 0.14128 * std::cos(2 * t) - 0.01168 * std::cos(3 * t);
    }
    a[i] = s[i] * w;
  }
  fft(a);
  std::vector<double> p(n / 2);
  for (std::size_t k = 0; k < n / 2; ++k) p[k] = std::norm(a[k]);
  return p;
}

// The share of the energy (dB) in (20 Hz, below_hz), of a signal at `rate`.
inline double energy_below(const std::vector<float>& s, double below_hz, int rate = 44100) {
  std::size_t n = 1;
  while (n < s.size()) n <<= 1;
  n = std::max<std::size_t>(n, 1 << 14);
  const auto p = power_spectrum(s, n, true);
  double total = 0.0, low = 0.0;
  for (std::size_t k = 1; k < p.size(); ++k) {
    const double f = static_cast<double>(k) * rate / static_cast<double>(n);
    total += p[k];
    if (f > 20.0 && f < below_hz) low += p[k];
  }
  return 10.0 * std::log10(low / total + 1e-300);
}

// Third-octave band levels from 50 Hz to 18 kHz, dB relative to the whole (each floored at -60 dB).
inline std::vector<double> third_octaves(const std::vector<float>& s, int rate = 44100) {
  const std::size_t n = 1 << 16;
  const auto p = power_spectrum(s, n, false);
  double total = 0.0;
  for (double v : p) total += v;
  std::vector<double> bands;
  for (double lo = 50.0; lo < 18000.0; lo *= std::pow(2.0, 1.0 / 3.0)) {
    const double hi = lo * std::pow(2.0, 1.0 / 3.0);
    double e = 0.0;
    for (std::size_t k = 0; k < p.size(); ++k) {
      const double f = static_cast<double>(k) * rate / static_cast<double>(n);
      if (f >= lo && f < hi) e += p[k];
    }
    bands.push_back(std::max(-60.0, 10.0 * std::log10(e / total + 1e-300)));
  }
  return bands;
}

// Root-mean-square difference of two band profiles, dB.
inline double band_distance(const std::vector<double>& a, const std::vector<double>& b) {
  double d = 0.0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) d += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(d / static_cast<double>(std::min(a.size(), b.size())));
}

inline float peak(const std::vector<float>& s) {
  float m = 0.0f;
  for (float v : s) m = std::max(m, std::fabs(v));
  return m;
}

}  // namespace eng::testing::measure
