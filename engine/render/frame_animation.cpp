/*
 * Steps through sprite names by adding elapsed time to a position counted in frames and showing
 * the frame it falls in. play(), which start() may call, must come before advance() has any
 * effect. Each change of frame goes through show(), which feeds both the sprite renderer and the
 * callback.
 */
#include "engine/render/frame_animation.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/time/time.hpp"

namespace eng {

namespace {
// Sums of float deltas land a hair short of whole frames (3 x 1/60 s against 1/20 s); a frame
// boundary within this many frames counts as reached.
constexpr double kFrameSlack = 1e-6;
// Gives at() an object with static lifetime to refer to when the index is out of range.
const std::string kNoSprite;
}  // namespace

const std::string& sprite_list::at(std::size_t i) const { return i < sprites.size() ? sprites[i] : kNoSprite; }

void frame_animation::set_frames(sprite_list frames) {
  frames_ = std::move(frames);
  if (frame_ >= frames_.size()) frame_ = 0;
  if (frames_.empty()) playing_ = false;
}

void frame_animation::play() {
  if (frames_.empty()) {
    log::debug("frame_animation: '" + object().name() + "' has no frames to play");
    playing_ = false;
    return;
  }
  playing_ = true;
  position_ = 0.0;
  show(0);
}

void frame_animation::start() {
  if (play_on_start_) play();
}

void frame_animation::update() { advance(time::delta_time()); }

void frame_animation::advance(float dt) {
  if (!playing_ || !(dt > 0.0f) || !(rate_ > 0.0f)) return;
  // At least 1 here, since play() refuses an empty list and set_frames() stops playback when given
  // one.
  const double n = double(frames_.size());
  position_ += double(dt) * double(rate_);
  if (position_ + kFrameSlack >= n) {
    if (!loop_) {
      playing_ = false;
      if (frame_ != frames_.size() - 1) show(frames_.size() - 1);
      return;
    }
    // The slack is added before the wrap and removed after it. With 4 frames, 3.9999995 becomes
    // 4.0000005, wraps to 0.0000005 and is stored as -0.0000005, which the floor below reads as
    // frame 0.
    position_ = std::fmod(position_ + kFrameSlack, n) - kFrameSlack;
  }
  double whole = std::floor(position_ + kFrameSlack);
  if (whole < 0.0) whole = 0.0;
  const std::size_t index = std::size_t(whole) < frames_.size() ? std::size_t(whole) : frames_.size() - 1;
  if (index != frame_) show(index);
}

void frame_animation::show(std::size_t index) {
  frame_ = index;
  // The search runs at most once, even if it finds nothing, and a target set beforehand wins over
  // it.
  if (!target_looked_up_) {
    target_looked_up_ = true;
    if (target_ == nullptr) target_ = object().get_component<sprite_renderer>();
  }
  const std::string& name = frames_.at(index);
  if (target_ != nullptr) target_->set_sprite(name);
  if (callback_) callback_(name, index);
}

}  // namespace eng
