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
  if (!std::isfinite(clip.duration) || clip.duration <= 0.0)
    clip.duration = static_cast<double>(clip.sample_count()) / audio_sample_rate;
  std::string key = clip.name;
  clips_.insert_or_assign(std::move(key), std::move(clip));
}

const audio_clip* clip_library::find(std::string_view name) const {
  auto it = clips_.find(name);
  if (it != clips_.end()) return &it->second;
  if (missing_logged_.find(name) == missing_logged_.end()) {
    missing_logged_.emplace(name);
    log::debug("audio: no clip named '" + std::string(name) + "'");
  }
  return nullptr;
}

bool clip_library::contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }

void clip_library::clear() {
  clips_.clear();
  missing_logged_.clear();
}

}  // namespace eng
