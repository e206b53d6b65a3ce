// The sound card: an SDL audio device (44100 Hz float, stereo when offered) whose callback runs the engine's
// mixer; the music's SoundFont loads in the background once asked for (load_music). Without a device (a headless
// machine) it says so in one log line and the game runs silent.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/audio/mixer.hpp"

namespace eng::platform {

class audio_output {
 public:
  audio_output() = default;
  ~audio_output();
  audio_output(const audio_output&) = delete;
  audio_output& operator=(const audio_output&) = delete;

  // Opens the default device and starts it; false (logged) when there is none.
  bool open();
  // Starts loading the music's SoundFont on the mixer's worker thread (once; nothing without a device). Songs
  // started before it is in wait for it. The window asks once its first frame is up, so the load does not
  // compete with the start-up.
  void load_music();
  // Stops the device; the mixer stays until destruction.
  void close();
  // The mixer the game's audio context should send to; null while silent.
  eng::mixer* mixer() { return mixer_.get(); }
  bool running() const { return device_ != 0; }

 private:
  static void callback(void* user, Uint8* stream, int len);

  SDL_AudioDeviceID device_ = 0;
  int channels_ = 1;
  bool subsystem_ = false;
  bool music_asked_ = false;
  std::unique_ptr<eng::mixer> mixer_;
};

}  // namespace eng::platform
