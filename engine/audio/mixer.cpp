#include "engine/audio/mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace eng {

namespace {
// Gains from the sources are already sane; this only keeps a stray inf or NaN out of the device buffer.
float safe_gain(float v) { return v > 0.0f ? std::min(v, 16.0f) : 0.0f; }
}  // namespace

mixer::mixer(int output_rate)
    : output_rate_(output_rate > 0 ? output_rate : audio_sample_rate),
      step_(static_cast<double>(audio_sample_rate) / static_cast<double>(output_rate_)) {
  if (output_rate <= 0) log::debug("mixer: bad output rate " + std::to_string(output_rate) + "; using 44100");
}

// ---- main side ----

void mixer::post(const command& c) {
  const std::size_t head = head_.load(std::memory_order_relaxed);
  const std::size_t tail = tail_.load(std::memory_order_acquire);
  if (head - tail >= queue_capacity) {
    dropped_.fetch_add(1, std::memory_order_relaxed);
    if (!drop_logged_) {
      drop_logged_ = true;
      log::debug("mixer: command queue full; sounds are being dropped");
    }
    return;
  }
  ring_[head % queue_capacity] = c;
  head_.store(head + 1, std::memory_order_release);
}

void mixer::hand_over(const audio_clip& clip) {
  if (!clip.samples) return;
  for (const auto& r : retained_)
    if (r == clip.samples) return;
  retained_.push_back(clip.samples);
}

void mixer::play_one_shot(audio_source_ref source, const audio_clip& clip, float volume, double) {
  if (clip.sample_count() == 0) return;  // a silent clip: nothing to mix
  hand_over(clip);
  post({op::one_shot, source.id, clip.samples->data(), clip.samples->size(), safe_gain(volume), false});
}

void mixer::stop_one_shots(audio_source_ref source, double) { post({op::stop_one_shots, source.id}); }

void mixer::start_music(audio_source_ref source, const audio_clip& clip, bool loop, float volume, double) {
  if (clip.sample_count() == 0) {
    post({op::music_stop, source.id});  // a restart onto a silent clip still ends the old one
    return;
  }
  hand_over(clip);
  post({op::music_start, source.id, clip.samples->data(), clip.samples->size(), safe_gain(volume), loop});
}

void mixer::stop_music(audio_source_ref source, double) { post({op::music_stop, source.id}); }

void mixer::set_music_volume(audio_source_ref source, float volume, double) {
  command c{op::music_volume, source.id};
  c.volume = safe_gain(volume);
  post(c);
}

void mixer::set_music_loop(audio_source_ref source, bool loop, double) {
  command c{op::music_loop, source.id};
  c.loop = loop;
  post(c);
}

// ---- audio side ----

void mixer::drain() {
  std::size_t tail = tail_.load(std::memory_order_relaxed);
  const std::size_t head = head_.load(std::memory_order_acquire);
  while (tail != head) {
    apply(ring_[tail % queue_capacity]);
    ++tail;
  }
  tail_.store(tail, std::memory_order_release);
}

mixer::voice* mixer::music_voice(std::uint32_t source) {
  for (auto& v : music_)
    if (v.active && v.source == source) return &v;
  return nullptr;
}

void mixer::apply(const command& c) {
  switch (c.kind) {
    case op::one_shot: {
      voice* slot = nullptr;
      for (auto& v : one_shots_) {
        if (!v.active) {
          slot = &v;
          break;
        }
        if (!slot || v.order < slot->order) slot = &v;  // the oldest, should all be busy
      }
      *slot = voice{c.data, c.length, 0.0, c.volume, c.source, next_order_++, false, true};
      break;
    }
    case op::stop_one_shots:
      for (auto& v : one_shots_)
        if (v.source == c.source) v.active = false;
      break;
    case op::music_start: {
      voice* slot = music_voice(c.source);
      if (!slot)
        for (auto& v : music_)
          if (!v.active) {
            slot = &v;
            break;
          }
      if (slot) *slot = voice{c.data, c.length, 0.0, c.volume, c.source, next_order_++, c.loop, true};
      break;
    }
    case op::music_stop:
      if (voice* v = music_voice(c.source)) v->active = false;
      break;
    case op::music_volume:
      if (voice* v = music_voice(c.source)) v->volume = c.volume;
      break;
    case op::music_loop:
      if (voice* v = music_voice(c.source)) v->loop = c.loop;
      break;
  }
}

bool mixer::render(voice& v, float* out, std::size_t frames, int channels) {
  const double len = static_cast<double>(v.length);
  for (std::size_t f = 0; f < frames; ++f) {
    if (v.pos >= len) {
      if (!v.loop) return false;
      v.pos = std::fmod(v.pos, len);
    }
    const std::size_t i = static_cast<std::size_t>(v.pos);
    const float frac = static_cast<float>(v.pos - static_cast<double>(i));
    const float a = v.data[i];
    float s = a;
    if (frac > 0.0f) {
      std::size_t j = i + 1;
      // Past the end: a loop blends into its start, a one-pass clip into silence.
      const float b = j < v.length ? v.data[j] : (v.loop ? v.data[0] : 0.0f);
      s = a + (b - a) * frac;
    }
    s *= v.volume;
    float* o = out + f * static_cast<std::size_t>(channels);
    for (int ch = 0; ch < channels; ++ch) o[ch] += s;
    v.pos += step_;
  }
  if (v.pos >= len && !v.loop) return false;
  return true;
}

void mixer::mix(float* out, std::size_t frames) { mix_interleaved(out, frames, 1); }

void mixer::mix_interleaved(float* out, std::size_t frames, int channels) {
  if (!out || channels <= 0) return;
  const std::size_t n = frames * static_cast<std::size_t>(channels);
  std::fill(out, out + n, 0.0f);
  drain();
  for (auto& v : one_shots_)
    if (v.active && !render(v, out, frames, channels)) v.active = false;
  for (auto& v : music_)
    if (v.active && !render(v, out, frames, channels)) v.active = false;
  for (std::size_t i = 0; i < n; ++i) {
    const float x = out[i];
    out[i] = x > 1.0f ? 1.0f : (x < -1.0f ? -1.0f : (x == x ? x : 0.0f));  // NaN samples go silent
  }
}

namespace {
template <class Voices>
std::size_t count_active(const Voices& voices) {
  std::size_t n = 0;
  for (const auto& v : voices) n += v.active ? 1 : 0;
  return n;
}
}  // namespace

std::size_t mixer::active_one_shots() const { return count_active(one_shots_); }
std::size_t mixer::active_music() const { return count_active(music_); }

}  // namespace eng
