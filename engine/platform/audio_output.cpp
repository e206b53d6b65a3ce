#include "engine/platform/audio_output.hpp"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/audio/music_synth.hpp"
#include "engine/core/log.hpp"

namespace eng::platform {

namespace {

// ALSA's own error lines (eight of them when a machine has no sound card) go to the debug log, not the
// terminal: the game says what it means for the player in its one warning.
void alsa_line(const char* file, int line, const char* function, int /*err*/, const char* fmt, ...) {
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt != nullptr ? fmt : "", args);
  va_end(args);
  log::debug(std::string("audio: ALSA ") + (file != nullptr ? file : "?") + ":" + std::to_string(line) + " (" +
             (function != nullptr ? function : "?") + ") " + text);
}

// SDL loads ALSA's library itself, by the same name, so a handler set in it here is the one SDL's ALSA uses.
// The library stays loaded for the life of the process.
void route_alsa_lines() {
  using handler = void (*)(const char*, int, const char*, int, const char*, ...);
  static const bool routed = [] {
    void* lib = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) return false;
    auto* set = reinterpret_cast<int (*)(handler)>(::dlsym(lib, "snd_lib_error_set_handler"));
    return set != nullptr && set(&alsa_line) == 0;
  }();
  (void)routed;
}

}  // namespace

audio_output::~audio_output() { close(); }

void audio_output::callback(void* user, Uint8* stream, int len) {
  auto* self = static_cast<audio_output*>(user);
  const int channels = self->channels_;
  const std::size_t frames = std::size_t(len) / (sizeof(float) * std::size_t(channels));
  self->mixer_->mix_interleaved(reinterpret_cast<float*>(stream), frames, channels);
}

bool audio_output::open() {
  if (device_ != 0) return true;
  route_alsa_lines();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warn(std::string("audio: no sound output (") + SDL_GetError() + "); running silent");
    return false;
  }
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = audio_sample_rate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &audio_output::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // The device may pick its own rate and channel count; the format stays float.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device_ == 0) {
    log::warn(std::string("audio: no sound output (") + SDL_GetError() + "); running silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    return false;
  }
  channels_ = have.channels > 0 ? have.channels : 1;
  mixer_ = std::make_unique<eng::mixer>(have.freq > 0 ? have.freq : audio_sample_rate);
  SDL_PauseAudioDevice(device_, 0);
  log::debug("audio: " + std::to_string(have.freq) + " Hz, " + std::to_string(channels_) + " channel(s)");
  return true;
}

void audio_output::load_music() {
  if (!mixer_ || music_asked_) return;
  music_asked_ = true;
  // On the mixer's worker thread: no frame waits for it.
  mixer_->load_soundfont(find_soundfont());
}

void audio_output::close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for the callback to finish
    device_ = 0;
  }
  if (subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
  }
}

}  // namespace eng::platform
