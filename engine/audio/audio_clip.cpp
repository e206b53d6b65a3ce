/*
 * Builds clips and keeps them in a map by name, with a second map of futures for clips whose
 * samples are not ready. A pending clip has an entry in both; the first lookup, or wait_pending(),
 * blocks on its future, fills in the clip and drops the future. Lookups are const yet do this
 * work, which is why the maps are mutable.
 */
#include "engine/audio/audio_clip.hpp"

#include <cmath>

#include "engine/core/log.hpp"

namespace eng {

audio_clip audio_clip::from_samples(std::string name, std::vector<float> samples) {
  audio_clip c;
  c.name = std::move(name);
  c.duration = static_cast<double>(samples.size()) / audio_sample_rate;
  c.samples = std::make_shared<const std::vector<float>>(std::move(samples));
  return c;
}

clip_library& clip_library::shared() {
  static clip_library library;
  return library;
}

void clip_library::add(audio_clip clip) {
  if (clip.name.empty()) {
    log::debug("clip_library: a clip without a name was not added");
    return;
  }
  // A song's length wins over samples. With no song, 22050 samples and a duration of 0 give 22050
  // / 44100 = 0.5 seconds.
  if (!std::isfinite(clip.duration) || clip.duration <= 0.0)
    clip.duration = clip.song ? clip.song->length : static_cast<double>(clip.sample_count()) / audio_sample_rate;
  // A leftover future would overwrite the new clip's samples at the next find().
  if (auto p = pending_.find(clip.name); p != pending_.end()) pending_.erase(p);
  std::string key = clip.name;
  clips_.insert_or_assign(std::move(key), std::move(clip));
}

void clip_library::add_pending(std::string name, future_samples samples) {
  if (name.empty() || !samples.valid()) {
    log::debug("clip_library: a pending clip without a name or samples was not added");
    return;
  }
  audio_clip c;
  c.name = name;
  clips_.insert_or_assign(name, std::move(c));
  pending_.insert_or_assign(std::move(name), std::move(samples));
}

void clip_library::set_pending_start(std::function<void()> start) { start_pending_ = std::move(start); }

void clip_library::start_pending() const {
  if (!start_pending_) return;
  // Moved out and cleared before the call, so that a lookup made from inside it cannot start the
  // work twice.
  const std::function<void()> start = std::move(start_pending_);
  start_pending_ = nullptr;
  start();
}

// Waits for one clip and removes its future, which is what lets wait_pending() reach an empty map.
// If making it threw a std::exception, the clip stays in the library with null samples and
// duration 0.
void clip_library::settle(std::map<std::string, future_samples, std::less<>>::iterator it) const {
  start_pending();  // a clip waited for must be on its way
  std::shared_ptr<const std::vector<float>> samples;
  try {
    samples = it->second.get();
  } catch (const std::exception& e) {
    log::warn("audio: the clip '" + it->first + "' could not be made (" + e.what() + "); it stays silent");
  }
  if (auto c = clips_.find(it->first); c != clips_.end()) {
    c->second.samples = samples;
    c->second.duration = static_cast<double>(samples ? samples->size() : 0) / audio_sample_rate;
  }
  pending_.erase(it);
}

void clip_library::wait_pending() {
  while (!pending_.empty()) settle(pending_.begin());
}

const audio_clip* clip_library::find(std::string_view name) const {
  auto it = clips_.find(name);
  if (it != clips_.end()) {
    if (!pending_.empty())
      if (auto p = pending_.find(name); p != pending_.end()) settle(p);  // waits while it is still being made
    // Points into the map: adding other names leaves it valid, but clear() destroys the clip, and
    // adding the same name changes it in place.
    return &it->second;
  }
  if (missing_logged_.find(name) == missing_logged_.end()) {
    missing_logged_.emplace(name);
    log::debug("audio: no clip named '" + std::string(name) + "'");
  }
  return nullptr;
}

bool clip_library::contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }

void clip_library::clear() {
  clips_.clear();
  pending_.clear();
  start_pending_ = nullptr;
  missing_logged_.clear();
}

}  // namespace eng
