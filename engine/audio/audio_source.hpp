// The game-facing audio model: one shared effect source for overlapping one-shots, and music sources.
//
// Sources find clips by name in their context's clip library and report what starts and stops to the context's
// backend. The backend (the mixer, or a recorder in tests) must outlive the sources bound to it, or be unset from the
// context first: a source that goes away stops its sounds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_clip.hpp"

namespace eng {

class audio_context {
 public:
  // The process-wide context: the shared clip library, silent until a backend is set.
  static audio_context& shared();

  audio_context();  // the shared clip library, no backend
  audio_context(clip_library& clips, audio_backend& backend);
  audio_context(const audio_context&) = delete;
  audio_context& operator=(const audio_context&) = delete;

  clip_library& clips() const { return *clips_; }
  void set_clips(clip_library& clips) { clips_ = &clips; }
  audio_backend& backend() const { return *backend_; }
  // null: events go nowhere.
  void set_backend(audio_backend* backend);

  // The time stamped on events (and used to end one-pass music): the clock when set, else the last set_time value.
  void set_clock(std::function<double()> clock) { clock_ = std::move(clock); }
  void set_time(double t) { time_ = t; }
  double now() const { return clock_ ? clock_() : time_; }

  std::uint32_t next_source_id() { return ++last_id_; }

 private:
  clip_library* clips_;
  audio_backend* backend_;
  std::function<double()> clock_;
  double time_ = 0.0;
  std::uint32_t last_id_ = 0;
};

// Volumes are clamped to [0, 1] when set (NaN counts as 0), without a log line.
float clamp_volume(float v);

class effect_source {
 public:
  explicit effect_source(std::string name = "effects", audio_context& context = audio_context::shared());
  ~effect_source();
  effect_source(const effect_source&) = delete;
  effect_source& operator=(const effect_source&) = delete;

  // Starts the clip over whatever is already playing, at volume() x volume_scale (a negative or NaN scale is 0).
  // A disabled source plays nothing; a missing clip plays nothing (logged once per name). True when it played.
  bool play_one_shot(std::string_view clip, float volume_scale = 1.0f);

  // Disabling silences the one-shots already playing.
  void set_enabled(bool enabled);
  bool enabled() const { return enabled_; }
  void set_volume(float v) { volume_ = clamp_volume(v); }
  float volume() const { return volume_; }

  const std::string& name() const { return name_; }
  std::uint32_t id() const { return id_; }

 private:
  audio_source_ref ref() const { return {id_, name_}; }

  audio_context* context_;
  std::string name_;
  std::uint32_t id_;
  bool enabled_ = true;
  float volume_ = 1.0f;
  bool sounding_ = false;  // played something since it last went silent
};

class music_source {
 public:
  explicit music_source(std::string name, audio_context& context = audio_context::shared());
  ~music_source();
  music_source(const music_source&) = delete;
  music_source& operator=(const music_source&) = delete;

  // The clip by name; takes effect at the next play().
  void set_clip(std::string_view clip) { clip_.assign(clip); }
  const std::string& clip() const { return clip_; }

  void set_loop(bool loop);
  bool loop() const { return loop_; }

  // Enabling starts playback (when play_on_enable, the default, and a clip is set); disabling stops it. Setting
  // the state it already has does nothing.
  void set_enabled(bool enabled);
  bool enabled() const { return enabled_; }
  void set_play_on_enable(bool p) { play_on_enable_ = p; }
  bool play_on_enable() const { return play_on_enable_; }

  // Clamped to [0, 1]; applies to the clip already playing.
  void set_volume(float v);
  float volume() const { return volume_; }

  // Starts the clip from the beginning (restarts it when playing). A disabled source logs and stays silent; a
  // missing clip plays nothing (logged once per name).
  void play();
  void stop();
  // A looping clip plays until stopped; a one-pass clip until its length has passed on the context's clock.
  bool is_playing() const;

  const std::string& name() const { return name_; }
  std::uint32_t id() const { return id_; }

 private:
  audio_source_ref ref() const { return {id_, name_}; }

  audio_context* context_;
  std::string name_;
  std::uint32_t id_;
  std::string clip_;
  bool loop_ = true;
  bool enabled_ = true;
  bool play_on_enable_ = true;
  float volume_ = 1.0f;
  bool playing_ = false;
  double started_at_ = 0.0;
  double length_ = 0.0;
};

}  // namespace eng
