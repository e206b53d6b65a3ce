#include "engine/audio/music_synth.hpp"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/log.hpp"

namespace eng {

namespace {

// FluidSynth is built with OpenMP and opens a parallel region for each block it renders; OpenMP's idle workers
// then spin between blocks, a tenth of a core for nothing. One thread (the one rendering) does it all.
void render_on_one_thread() {
  thread_local bool done = false;
  if (done) return;
  done = true;
  using set_threads_fn = void (*)(int);
  if (auto f = reinterpret_cast<set_threads_fn>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) f(1);
}

// FluidSynth's own messages go to the debug log (the SoundFont's small quirks are warnings there, not ours).
void log_fluid(int level, const char* message, void*) {
  if (message == nullptr) return;
  const std::string line = std::string("fluidsynth: ") + message;
  if (level <= FLUID_ERR)
    log::warn(line);
  else
    log::debug(line);
}

void route_fluid_log() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, level == FLUID_DBG ? nullptr : &log_fluid, nullptr);
  });
}

// The synthesizer's output level: a full General MIDI arrangement comes out near -20 LUFS with its peaks near
// -6 dBFS, music that carries under the effects and still leaves them headroom.
constexpr double k_synth_gain = 0.75;

// Centibels of attenuation for a linear gain; FluidSynth stops at 144 dB.
float attenuation_cb(float gain) {
  if (!(gain > 1e-7f)) return 1440.0f;
  const float cb = -200.0f * std::log10(gain);
  return cb < 0.0f ? 0.0f : (cb > 1440.0f ? 1440.0f : cb);
}

}  // namespace

struct music_synth::impl {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  ~impl() {
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }
};

music_synth::music_synth(std::unique_ptr<impl> p, int rate) : p_(std::move(p)), rate_(rate) {
  for (float& g : gain_) g = 1.0f;
}

music_synth::~music_synth() = default;

std::unique_ptr<music_synth> music_synth::create(const std::string& soundfont, int rate) {
  route_fluid_log();
  if (soundfont.empty()) {
    log::warn("music: no General MIDI SoundFont installed; the music stays silent");
    return nullptr;
  }
  const auto t0 = std::chrono::steady_clock::now();
  auto p = std::make_unique<impl>();
  p->settings = new_fluid_settings();
  if (!p->settings) {
    log::warn("music: the synthesizer's settings could not be made; the music stays silent");
    return nullptr;
  }
  fluid_settings_setnum(p->settings, "synth.sample-rate", rate > 0 ? rate : 44100);
  fluid_settings_setint(p->settings, "synth.midi-channels", slots * channels_per_slot);
  fluid_settings_setint(p->settings, "synth.polyphony", 64);  // past it the quietest releasing notes give way
  fluid_settings_setnum(p->settings, "synth.gain", k_synth_gain);
  fluid_settings_setint(p->settings, "synth.reverb.active", 1);
  fluid_settings_setint(p->settings, "synth.chorus.active", 0);
  fluid_settings_setint(p->settings, "synth.threadsafe-api", 0);  // one thread at a time, by hand-over
  fluid_settings_setint(p->settings, "synth.cpu-cores", 1);
  fluid_settings_setint(p->settings, "synth.lock-memory", 0);
  // Only the samples of the instruments the themes choose are read in, not the whole SoundFont.
  fluid_settings_setint(p->settings, "synth.dynamic-sample-loading", 1);
  p->synth = new_fluid_synth(p->settings);
  if (!p->synth) {
    log::warn("music: the synthesizer could not start; the music stays silent");
    return nullptr;
  }
  render_on_one_thread();  // loading the samples opens parallel regions too
  if (fluid_synth_sfload(p->synth, soundfont.c_str(), 1) == FLUID_FAILED) {
    log::warn("music: the SoundFont " + soundfont + " could not be loaded; the music stays silent");
    return nullptr;
  }
  // Linear interpolation of the samples: a third cheaper than the default fourth order, and the SoundFont's
  // samples are recorded high enough that the difference is not heard in a game's background music.
  fluid_synth_set_interp_method(p->synth, -1, FLUID_INTERP_LINEAR);
  fluid_synth_set_reverb_group_roomsize(p->synth, -1, 0.55);
  fluid_synth_set_reverb_group_damp(p->synth, -1, 0.4);
  fluid_synth_set_reverb_group_width(p->synth, -1, 0.8);
  fluid_synth_set_reverb_group_level(p->synth, -1, 0.6);
  auto s = std::unique_ptr<music_synth>(new music_synth(std::move(p), rate > 0 ? rate : 44100));
  for (int slot = 0; slot < slots; ++slot) {
    fluid_synth_set_channel_type(s->p_->synth, slot * channels_per_slot + 9, CHANNEL_TYPE_DRUM);
    s->reset_slot(slot);
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
  log::debug("music: SoundFont " + soundfont + " loaded in " + std::to_string(ms) + " ms");
  return s;
}

void music_synth::send(int slot, const midi_event& e) {
  if (slot < 0 || slot >= slots) return;
  fluid_synth_t* fs = p_->synth;
  const int ch = slot * channels_per_slot + e.channel();
  switch (e.kind()) {
    case 0x80:
      fluid_synth_noteoff(fs, ch, e.data1);
      break;
    case 0x90:
      if (e.data2 == 0)
        fluid_synth_noteoff(fs, ch, e.data1);
      else
        fluid_synth_noteon(fs, ch, e.data1, e.data2);
      break;
    case 0xA0:
      fluid_synth_key_pressure(fs, ch, e.data1, e.data2);
      break;
    case 0xB0:
      fluid_synth_cc(fs, ch, e.data1, e.data2);
      break;
    case 0xC0:
      fluid_synth_program_change(fs, ch, e.data1);
      break;
    case 0xD0:
      fluid_synth_channel_pressure(fs, ch, e.data1);
      break;
    case 0xE0:
      fluid_synth_pitch_bend(fs, ch, e.data1 | (e.data2 << 7));
      break;
    default:
      break;
  }
}

void music_synth::set_slot_gain(int slot, float gain) {
  if (slot < 0 || slot >= slots || gain == gain_[slot]) return;
  gain_[slot] = gain;
  const float cb = attenuation_cb(gain);
  for (int c = 0; c < channels_per_slot; ++c)
    fluid_synth_set_gen(p_->synth, slot * channels_per_slot + c, GEN_ATTENUATION, cb);
}

void music_synth::cut_slot(int slot) {
  if (slot < 0 || slot >= slots) return;
  for (int c = 0; c < channels_per_slot; ++c) fluid_synth_all_sounds_off(p_->synth, slot * channels_per_slot + c);
}

void music_synth::reset_slot(int slot) {
  if (slot < 0 || slot >= slots) return;
  fluid_synth_t* fs = p_->synth;
  for (int c = 0; c < channels_per_slot; ++c) {
    const int ch = slot * channels_per_slot + c;
    fluid_synth_all_sounds_off(fs, ch);
    fluid_synth_cc(fs, ch, 121, 0);  // reset controllers; the ones it leaves alone follow
    fluid_synth_cc(fs, ch, 0, 0);
    fluid_synth_cc(fs, ch, 32, 0);
    fluid_synth_cc(fs, ch, 7, 100);
    fluid_synth_cc(fs, ch, 10, 64);
    fluid_synth_cc(fs, ch, 91, 40);
    fluid_synth_cc(fs, ch, 93, 0);
    fluid_synth_program_change(fs, ch, 0);
    fluid_synth_set_gen(fs, ch, GEN_ATTENUATION, attenuation_cb(gain_[slot]));
  }
}


void music_synth::render(float* left, float* right, std::size_t frames) {
  render_on_one_thread();
  fluid_synth_write_float(p_->synth, static_cast<int>(frames), left, 0, 1, right, 0, 1);
}

int music_synth::active_voices() const { return fluid_synth_get_active_voice_count(p_->synth); }

std::string find_soundfont() {
  std::error_code ec;
  if (const char* env = std::getenv("QM_SOUNDFONT"); env != nullptr && *env != '\0') {
    if (std::filesystem::is_regular_file(env, ec)) return env;
    log::warn(std::string("music: QM_SOUNDFONT names no file (") + env + "); looking for an installed SoundFont");
  }
  for (const char* path : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                           "/usr/share/sounds/sf2/default-GM.sf2"})
    if (std::filesystem::is_regular_file(path, ec)) return path;
  return {};
}

}  // namespace eng
