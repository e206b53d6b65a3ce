// Sound clips and the library the game's content fills with its synthesised sounds.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Clip samples are mono floats at this rate.
inline constexpr int audio_sample_rate = 44100;

struct audio_clip {
  std::string name;
  double duration = 0.0;                              // seconds
  std::shared_ptr<const std::vector<float>> samples;  // may be null (a silent clip that still has a length)

  // A clip whose duration is its sample count at audio_sample_rate.
  static audio_clip from_samples(std::string name, std::vector<float> samples);
  std::size_t sample_count() const { return samples ? samples->size() : 0; }
};

class clip_library {
 public:
  // The process-wide library the game's content fills.
  static clip_library& shared();

  // Adds or replaces by name. A duration <= 0 (or not finite) is taken from the samples. A clip with no name is
  // refused with a log line.
  void add(audio_clip clip);
  // The clip, or null. A missing name is logged the first time it is asked for.
  const audio_clip* find(std::string_view name) const;
  bool contains(std::string_view name) const;
  std::size_t size() const { return clips_.size(); }
  // Drops every clip and forgets which missing names were logged.
  void clear();

 private:
  std::map<std::string, audio_clip, std::less<>> clips_;
  mutable std::set<std::string, std::less<>> missing_logged_;
};

}  // namespace eng
