// The music's instrument: one FluidSynth synthesizer with a General MIDI SoundFont, played by the mixer.
//
// Each music voice of the mixer owns a slot of sixteen MIDI channels (slot k: channels 16k .. 16k + 15, channel
// 16k + 9 the drums), so every song keeps its own instruments and a gain of its own. Loading the SoundFont takes
// tens of milliseconds, so create() runs on a worker thread; after the hand-over every other call comes from the
// audio thread only, and nothing here allocates or locks there.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/audio/midi_song.hpp"

namespace eng {

class music_synth {
 public:
  static constexpr int slots = 8;
  static constexpr int channels_per_slot = 16;

  // The synthesizer at `rate` with the SoundFont at `path`; null with a log line when either fails.
  static std::unique_ptr<music_synth> create(const std::string& soundfont, int rate);
  ~music_synth();
  music_synth(const music_synth&) = delete;
  music_synth& operator=(const music_synth&) = delete;

  // A channel message of the song in `slot`, onto that slot's channels.
  void send(int slot, const midi_event& e);
  // The slot's gain as a linear amplitude (0 = silent); it reaches the notes already sounding.
  void set_slot_gain(int slot, float gain);
  float slot_gain(int slot) const { return slot >= 0 && slot < slots ? gain_[slot] : 0.0f; }
  // Cuts every note of the slot at once (its gain should be 0 by then).
  void cut_slot(int slot);
  // Cuts every note of the slot and resets its channels (instruments, controllers), for a new song.
  void reset_slot(int slot);
  // Writes frames of the synthesizer's stereo output.
  void render(float* left, float* right, std::size_t frames);
  int active_voices() const;
  int rate() const { return rate_; }

 private:
  struct impl;
  music_synth(std::unique_ptr<impl> p, int rate);
  std::unique_ptr<impl> p_;
  int rate_;
  float gain_[slots];
};

// The General MIDI SoundFont to load: $QM_SOUNDFONT when it names a file, else the first of Debian's
// (TimGM6mb, FluidR3_GM, the default-GM alternative) that is installed; empty when there is none.
std::string find_soundfont();

}  // namespace eng
