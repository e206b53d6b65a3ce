#include "engine/audio/limiter.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

// Why nothing overshoots: the output at frame t is the input of frame t - (L - 1) times the average of the last
// L released minima; each of those minima spans a window of L needed gains that contains frame t - (L - 1), and
// releasing only ever lowers a minimum, so the average is at most the gain that frame needs.

limiter::limiter(int rate, float ceiling, float release_seconds, float hold_seconds)
    : ceiling_(ceiling > 0.01f && ceiling <= 1.0f ? ceiling : 0.8912509f) {
  const double r = rate > 0 ? rate : 44100;
  const double s = release_seconds > 0.001f ? release_seconds : 0.12;
  release_ = 1.0 - std::exp(-1.0 / (s * r));
  hold_frames_ = static_cast<std::size_t>(std::max(0.0, static_cast<double>(hold_seconds)) * r);
  held_.fill(1.0f);
}

void limiter::process(float* left, float* right, std::size_t frames) {
  constexpr std::size_t L = lookahead;
  const bool mono = left == right;
  for (std::size_t i = 0; i < frames; ++i) {
    const float l = left[i];
    const float r = mono ? l : right[i];
    float peak = std::fmax(std::fabs(l), std::fabs(r));
    if (!(peak == peak)) peak = 0.0f;
    const float need = peak > ceiling_ ? ceiling_ / peak : 1.0f;

    // The minimum of the needed gains over the last L frames: a queue whose needs rise from front to back.
    while (q_size_ > 0 && min_queue_[q_head_] + L <= frame_) {
      q_head_ = (q_head_ + 1) % L;
      --q_size_;
    }
    while (q_size_ > 0 && need_[(q_head_ + q_size_ - 1) % L] >= need) --q_size_;
    const std::size_t back = (q_head_ + q_size_) % L;
    min_queue_[back] = frame_;
    need_[back] = need;
    ++q_size_;
    const float minimum = need_[q_head_];

    // Down at once; held; back up slowly.
    if (minimum < released_) {
      released_ = minimum;
      hold_left_ = hold_frames_;
    } else if (hold_left_ > 0) {
      --hold_left_;
    } else {
      released_ += (1.0 - released_) * release_;
      if (minimum < released_) released_ = minimum;
    }

    const std::size_t slot = frame_ % L;
    const auto released = static_cast<float>(released_);
    held_sum_ += static_cast<double>(released) - static_cast<double>(held_[slot]);
    held_[slot] = released;
    if (slot == 0 && (frame_ & 0xFFFF) == 0) {  // now and then, the exact sum again (no drift)
      double s = 0.0;
      for (float h : held_) s += h;
      held_sum_ = s;
    }
    float gain = static_cast<float>(held_sum_ / static_cast<double>(L));
    if (gain > 1.0f) gain = 1.0f;

    // The delay line: write this frame, read the one L - 1 frames old.
    delay_l_[slot] = l;
    delay_r_[slot] = r;
    const std::size_t out = (slot + 1) % L;
    left[i] = delay_l_[out] * gain;
    if (!mono) right[i] = delay_r_[out] * gain;
    last_gain_ = gain;
    if (gain < lowest_) lowest_ = gain;
    ++frame_;
  }
}

}  // namespace eng
