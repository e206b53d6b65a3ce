/*
 * Implements two outputs that make no sound: a shared one that discards events, and a recorder
 * that appends each call to one vector in arrival order. Fields a call has no value for are stored
 * as empty, zero or false, so a reader must check the kind before trusting the rest. The queries
 * scan that vector and leave it unchanged.
 */
#include "engine/audio/audio_backend.hpp"

namespace eng {

null_audio_backend& null_audio_backend::instance() {
  static null_audio_backend backend;
  return backend;
}

void recording_audio_backend::play_one_shot(audio_source_ref source, const audio_clip& clip, float volume,
                                            double time) {
  // The source's name arrives as a view, so it is copied into a string; the record stays readable
  // after the source is gone.
  events_.push_back({audio_event_kind::one_shot, std::string(source.name), clip.name, volume, false, time});
}

void recording_audio_backend::stop_one_shots(audio_source_ref source, double time) {
  events_.push_back({audio_event_kind::one_shots_stopped, std::string(source.name), {}, 0.0f, false, time});
}

void recording_audio_backend::start_music(audio_source_ref source, const audio_clip& clip, bool loop, float volume,
                                          double time) {
  events_.push_back({audio_event_kind::music_start, std::string(source.name), clip.name, volume, loop, time});
}

void recording_audio_backend::stop_music(audio_source_ref source, double time) {
  events_.push_back({audio_event_kind::music_stop, std::string(source.name), {}, 0.0f, false, time});
}

void recording_audio_backend::set_music_volume(audio_source_ref source, float volume, double time) {
  events_.push_back({audio_event_kind::music_volume, std::string(source.name), {}, volume, false, time});
}

void recording_audio_backend::set_music_loop(audio_source_ref source, bool loop, double time) {
  events_.push_back({audio_event_kind::music_loop, std::string(source.name), {}, 0.0f, loop, time});
}

std::vector<audio_event> recording_audio_backend::events_of(audio_event_kind kind) const {
  std::vector<audio_event> out;
  for (const auto& e : events_)
    if (e.kind == kind) out.push_back(e);
  return out;
}

// Stops are separate events, so a one-shot that was later silenced still counts.
std::size_t recording_audio_backend::one_shot_count(std::string_view clip) const {
  std::size_t n = 0;
  for (const auto& e : events_)
    if (e.kind == audio_event_kind::one_shot && e.clip == clip) ++n;
  return n;
}

}  // namespace eng
