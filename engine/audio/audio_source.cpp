/*
 * Turns requests to play a clip by name into backend calls stamped with the context's time. Each
 * source remembers whether it started something, so disabling or destroying it sends a stop only
 * then. Sources hold a plain pointer to their context, which must outlive them. The end of
 * one-pass music is worked out from the clock; the backend does not report it.
 */
#include "engine/audio/audio_source.hpp"

#include <cmath>

#include "engine/core/log.hpp"

namespace eng {

// ---- context ----

audio_context& audio_context::shared() {
  static audio_context context;
  return context;
}

audio_context::audio_context() : clips_(&clip_library::shared()), backend_(&null_audio_backend::instance()) {}

audio_context::audio_context(clip_library& clips, audio_backend& backend) : clips_(&clips), backend_(&backend) {}

void audio_context::set_backend(audio_backend* backend) {
  // The pointer is never null, so sources call the backend without checking.
  backend_ = backend ? backend : &null_audio_backend::instance();
}

float clamp_volume(float v) {
  // The negated test catches NaN, for which every comparison is false.
  if (!(v > 0.0f)) return 0.0f;  // also NaN
  return v < 1.0f ? v : 1.0f;
}

// ---- effect source ----

effect_source::effect_source(std::string name, audio_context& context)
    : context_(&context), name_(std::move(name)), id_(context.next_source_id()) {}

effect_source::~effect_source() {
  if (sounding_) context_->backend().stop_one_shots(ref(), context_->now());
}

bool effect_source::play_one_shot(std::string_view clip, float volume_scale) {
  if (!enabled_) return false;
  const audio_clip* c = context_->clips().find(clip);
  if (!c) return false;
  const float scale = volume_scale > 0.0f ? volume_scale : 0.0f;  // NaN -> 0
  context_->backend().play_one_shot(ref(), *c, volume_ * scale, context_->now());
  // Stays true after the sounds end by themselves, so a later stop may reach a source that is
  // already quiet.
  sounding_ = true;
  return true;
}

void effect_source::set_enabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled && sounding_) {
    context_->backend().stop_one_shots(ref(), context_->now());
    sounding_ = false;
  }
}

// ---- music source ----

music_source::music_source(std::string name, audio_context& context)
    : context_(&context), name_(std::move(name)), id_(context.next_source_id()) {}

music_source::~music_source() {
  if (playing_) context_->backend().stop_music(ref(), context_->now());
}

void music_source::set_loop(bool loop) {
  if (loop == loop_) return;
  if (is_playing() && !loop) {
    // The pass in progress becomes the last one.
    const double elapsed = context_->now() - started_at_;
    // Moves the start forward by the whole passes already played. With length 10, start 0 and now
    // 25, floor(2.5) x 10 = 20, so the music ends at 30; with the old start it would count as
    // finished at once.
    if (length_ > 0.0 && elapsed > 0.0) started_at_ += std::floor(elapsed / length_) * length_;
  }
  loop_ = loop;
  if (playing_) context_->backend().set_music_loop(ref(), loop, context_->now());
}

void music_source::set_enabled(bool enabled) {
  if (enabled == enabled_) return;
  // Set before play(), which refuses to run on a disabled source.
  enabled_ = enabled;
  if (!enabled) {
    stop();
  } else if (play_on_enable_ && !clip_.empty()) {
    play();
  }
}

void music_source::set_volume(float v) {
  const float clamped = clamp_volume(v);
  // Compares the clamped value, so asking for 1.5 when the volume is already 1 sends no event.
  if (clamped == volume_) return;
  volume_ = clamped;
  if (playing_) context_->backend().set_music_volume(ref(), volume_, context_->now());
}

void music_source::play() {
  if (!enabled_) {
    log::debug("audio: music source '" + name_ + "' is disabled and cannot play");
    return;
  }
  const audio_clip* c = context_->clips().find(clip_);
  if (!c) return;
  playing_ = true;
  started_at_ = context_->now();
  // The length is copied at the start, so replacing the clip in the library does not move the end
  // of this pass.
  length_ = c->duration;
  context_->backend().start_music(ref(), *c, loop_, volume_, started_at_);
}

void music_source::stop() {
  // The flag outlasts a one-pass clip that ran out, so stop() still sends its event then, although
  // is_playing() is already false.
  if (!playing_) return;
  playing_ = false;
  context_->backend().stop_music(ref(), context_->now());
}

bool music_source::is_playing() const {
  if (!playing_) return false;
  return loop_ || context_->now() < started_at_ + length_;
}

}  // namespace eng
