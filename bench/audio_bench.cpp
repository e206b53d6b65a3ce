// Cost of the audio callback: one device buffer (1024 stereo frames, 23 ms at 44.1 kHz) with a theme playing
// through the synthesizer and eight effects sounding, as in a busy battle. The counter "core %" is the share of
// one core the callback takes in real time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/audio/music_synth.hpp"
#include "game/content/content.hpp"

namespace {

void BM_AudioCallback(benchmark::State& state) {
  const bool with_music = state.range(0) != 0;
  const int effects = static_cast<int>(state.range(1));
  auto& lib = eng::clip_library::shared();
  qm::content::register_clips(lib);
  lib.wait_pending();
  eng::mixer mix;
  const std::string font = eng::find_soundfont();
  if (with_music) {
    if (font.empty()) {
      state.SkipWithError("no General MIDI SoundFont installed");
      return;
    }
    mix.attach_synth(eng::music_synth::create(font, mix.output_rate()));
  }
  eng::audio_context ctx{lib, mix};
  eng::music_source battle("battle_music_source", ctx);
  eng::music_source boss("boss_music_source", ctx);  // enabled at volume 0, as the battle leaves it
  if (with_music) {
    battle.set_clip(qm::content::music::battle);
    battle.play();
    boss.set_clip(qm::content::music::boss);
    boss.set_volume(0.0f);
    boss.play();
  }
  eng::effect_source sfx("effects", ctx);
  const char* clips[] = {"hit_1", "hit_2", "hit_3", "sword_1", "kill_1", "player_hit", "coin_drop_1", "thunder"};
  constexpr std::size_t frames = 1024;
  std::vector<float> out(frames * 2);
  for (int i = 0; i < 40; ++i) mix.mix_interleaved(out.data(), frames, 2);  // into the theme
  std::size_t buffer = 0;
  for (auto _ : state) {
    // Keep `effects` one-shots sounding: every buffer restarts the ones that ended.
    if (mix.active_one_shots() < static_cast<std::size_t>(effects))
      for (int i = static_cast<int>(mix.active_one_shots()); i < effects; ++i)
        sfx.play_one_shot(clips[(buffer + static_cast<std::size_t>(i)) % 8]);
    mix.mix_interleaved(out.data(), frames, 2);
    benchmark::DoNotOptimize(out.data());
    ++buffer;
  }
  const double buffer_seconds = static_cast<double>(frames) / mix.output_rate();
  state.counters["core %"] = benchmark::Counter(static_cast<double>(state.iterations()) * buffer_seconds / 100.0,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["synth voices"] = mix.synth_voices();
}
BENCHMARK(BM_AudioCallback)->Args({1, 8})->Args({1, 0})->Args({0, 8})->Unit(benchmark::kMicrosecond);

}  // namespace
