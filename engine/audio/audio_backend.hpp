// Where play events go: the software mixer on a desktop, a recorder in tests, nothing when no output is set.
// Every call comes from the main thread and carries the audio context's time stamp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace eng {

// Which source an event comes from: ids are unique per audio context; names are for reading.
struct audio_source_ref {
  std::uint32_t id = 0;
  std::string_view name;
};

class audio_backend {
 public:
  virtual ~audio_backend() = default;
  // A one-shot starts on an effect source; one-shots overlap freely.
  virtual void play_one_shot(audio_source_ref source, const audio_clip& clip, float volume, double time) = 0;
  // The effect source went silent (disabled or destroyed): its running one-shots stop.
  virtual void stop_one_shots(audio_source_ref source, double time) = 0;
  // A music source (re)starts its clip from the beginning.
  virtual void start_music(audio_source_ref source, const audio_clip& clip, bool loop, float volume, double time) = 0;
  virtual void stop_music(audio_source_ref source, double time) = 0;
  virtual void set_music_volume(audio_source_ref source, float volume, double time) = 0;
  virtual void set_music_loop(audio_source_ref source, bool loop, double time) = 0;
};

class null_audio_backend final : public audio_backend {
 public:
  static null_audio_backend& instance();
  void play_one_shot(audio_source_ref, const audio_clip&, float, double) override {}
  void stop_one_shots(audio_source_ref, double) override {}
  void start_music(audio_source_ref, const audio_clip&, bool, float, double) override {}
  void stop_music(audio_source_ref, double) override {}
  void set_music_volume(audio_source_ref, float, double) override {}
  void set_music_loop(audio_source_ref, bool, double) override {}
};

enum class audio_event_kind { one_shot, one_shots_stopped, music_start, music_stop, music_volume, music_loop };

struct audio_event {
  audio_event_kind kind = audio_event_kind::one_shot;
  std::string source;  // the source's name
  std::string clip;    // one_shot and music_start only
  float volume = 0.0f; // one_shot, music_start, music_volume
  bool loop = false;   // music_start, music_loop
  double time = 0.0;
};

// The headless output: keeps every event in order.
class recording_audio_backend final : public audio_backend {
 public:
  void play_one_shot(audio_source_ref source, const audio_clip& clip, float volume, double time) override;
  void stop_one_shots(audio_source_ref source, double time) override;
  void start_music(audio_source_ref source, const audio_clip& clip, bool loop, float volume, double time) override;
  void stop_music(audio_source_ref source, double time) override;
  void set_music_volume(audio_source_ref source, float volume, double time) override;
  void set_music_loop(audio_source_ref source, bool loop, double time) override;

  const std::vector<audio_event>& events() const { return events_; }
  std::vector<audio_event> events_of(audio_event_kind kind) const;
  // One-shots of the clip played so far.
  std::size_t one_shot_count(std::string_view clip) const;
  void clear() { events_.clear(); }

 private:
  std::vector<audio_event> events_;
};

}  // namespace eng
