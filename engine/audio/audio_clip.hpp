// Sound clips and the library the game's content fills with its synthesised sounds.
#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/midi_song.hpp"

namespace eng {

// Clip samples are mono floats at this rate.
inline constexpr int audio_sample_rate = 44100;

struct audio_clip {
  std::string name;
  double duration = 0.0;                              // seconds
  std::shared_ptr<const std::vector<float>> samples;  // may be null (a silent clip that still has a length)
  std::shared_ptr<const midi_song> song;              // music the synthesizer plays, instead of samples

  // A clip whose duration is its sample count at audio_sample_rate.
  static audio_clip from_samples(std::string name, std::vector<float> samples);
  std::size_t sample_count() const { return samples ? samples->size() : 0; }
};

class clip_library {
 public:
  // The process-wide library the game's content fills.
  static clip_library& shared();

  // Adds or replaces by name. A duration <= 0 (or not finite) is taken from the samples, or the song. A clip with
  // no name is refused with a log line.
  void add(audio_clip clip);
  // A clip whose samples are still being made on another thread. It is found by its name at once; a source that
  // plays it before they arrive waits for them (only the first moments of a run can), so it is never dropped.
  using future_samples = std::shared_future<std::shared_ptr<const std::vector<float>>>;
  void add_pending(std::string name, future_samples samples);
  // What starts the making of the pending clips, when that waits to be asked for: start_pending() runs it once,
  // and so does the first wait for a pending clip (the window starts it once its first frame is up).
  void set_pending_start(std::function<void()> start);
  void start_pending() const;
  // Blocks until every pending clip has its samples (tests and offline renders).
  void wait_pending();
  std::size_t pending() const { return pending_.size(); }
  // The clip, or null; a clip still being made is waited for. A missing name is logged the first time it is
  // asked for.
  const audio_clip* find(std::string_view name) const;
  bool contains(std::string_view name) const;
  std::size_t size() const { return clips_.size(); }
  // Drops every clip and forgets which missing names were logged.
  void clear();

 private:
  void settle(std::map<std::string, future_samples, std::less<>>::iterator it) const;

  mutable std::map<std::string, audio_clip, std::less<>> clips_;
  mutable std::map<std::string, future_samples, std::less<>> pending_;
  mutable std::function<void()> start_pending_;
  mutable std::set<std::string, std::less<>> missing_logged_;
};

}  // namespace eng
