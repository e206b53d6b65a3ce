// A stereo-linked look-ahead peak limiter for the master bus.
//
// The signal is delayed by lookahead - 1 frames; the gain needed by every peak in that span is known before the
// peak comes out, and the gain glides down to it along a moving average, so no sample leaves above the ceiling and
// the gain never jumps (no click, no flat-topped waves). After a peak the gain recovers over the release time.
// Fixed buffers: process() never allocates.
#pragma once

#include <array>
#include <cstddef>

namespace eng {

class limiter {
 public:
  static constexpr std::size_t lookahead = 64;  // frames; 1.45 ms at 44.1 kHz

  // After the last peak the gain holds for hold_seconds (longer than half a cycle of a low bass note, so the gain
  // does not ride the wave), then recovers over release_seconds.
  explicit limiter(int rate, float ceiling = 0.8912509f /* -1 dBFS */, float release_seconds = 0.12f,
                   float hold_seconds = 0.03f);

  // In place; left and right may be the same buffer for mono.
  void process(float* left, float* right, std::size_t frames);
  // Frames between a sample going in and coming out.
  static constexpr std::size_t latency() { return lookahead - 1; }
  float ceiling() const { return ceiling_; }
  // The gain applied to the last frame out (1 = untouched).
  float gain() const { return last_gain_; }
  // The lowest gain applied since the last call (1 = untouched all along), and starts over.
  float take_lowest() {
    const float l = lowest_;
    lowest_ = 1.0f;
    return l;
  }

 private:
  float ceiling_;
  double release_;  // per-frame recovery toward 1
  std::size_t hold_frames_;
  std::size_t hold_left_ = 0;

  // the delay line of the input
  std::array<float, lookahead> delay_l_{}, delay_r_{};
  // a queue of (frame, needed gain) over the window whose needs rise from front to back: its front is the minimum
  std::array<std::size_t, lookahead> min_queue_{};
  std::array<float, lookahead> need_{};
  std::size_t q_head_ = 0, q_size_ = 0;
  // the moving average of the released minimum
  std::array<float, lookahead> held_{};
  double held_sum_ = static_cast<double>(lookahead);
  // In double: recovering in floats would stall a little under 1, and the gain would never be whole again.
  double released_ = 1.0;
  std::size_t frame_ = 0;  // frames processed, for the rings
  float last_gain_ = 1.0f;
  float lowest_ = 1.0f;
};

}  // namespace eng
