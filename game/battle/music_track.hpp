// One looping theme of the background music: the game switches it on and off and sets its volume; the
// options' music switch mutes every theme at once without touching those settings.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_source.hpp"

namespace qm {

class music_track {
 public:
  music_track(std::string name, std::string_view clip) : source_(std::move(name)) {
    source_.set_enabled(false);
    source_.set_loop(true);
    source_.set_play_on_enable(true);
    source_.set_clip(clip);
    source_.set_volume(1.0f);
  }

  // Whether the theme plays (it starts from its beginning when switched on).
  bool enabled() const { return enabled_; }
  void set_enabled(bool on) {
    enabled_ = on;
    sync();
  }
  // 0..1; a value outside is clamped.
  float volume() const { return source_.volume(); }
  void set_volume(float v) { source_.set_volume(v); }
  // The music switch of the options: off silences the theme, on lets it play again as set.
  void set_muted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    sync();
  }
  bool muted() const { return muted_; }

  const eng::music_source& source() const { return source_; }

 private:
  void sync() { source_.set_enabled(enabled_ && !muted_); }

  eng::music_source source_;
  bool enabled_ = false;
  bool muted_ = false;
};

}  // namespace qm
