#include "engine/platform/audio_output.hpp"

#include <string>

#include "engine/audio/music_synth.hpp"
#include "engine/core/log.hpp"

namespace eng::platform {

audio_output::~audio_output() { close(); }

void audio_output::callback(void* user, Uint8* stream, int len) {
  auto* self = static_cast<audio_output*>(user);
  const int channels = self->channels_;
  const std::size_t frames = std::size_t(len) / (sizeof(float) * std::size_t(channels));
  self->mixer_->mix_interleaved(reinterpret_cast<float*>(stream), frames, channels);
}

bool audio_output::open() {
  if (device_ != 0) return true;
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
  // The music's SoundFont loads on the mixer's worker thread: the first frames do not wait for it, the songs
  // are silent until it is in.
  mixer_->load_soundfont(find_soundfont());
  SDL_PauseAudioDevice(device_, 0);
  log::debug("audio: " + std::to_string(have.freq) + " Hz, " + std::to_string(channels_) + " channel(s)");
  return true;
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
