// The game's real sounds through the real mixer: the loudest moments never clip, and the themes play through the
// synthesizer (when a General MIDI SoundFont is installed) at a steady level across their loop points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/audio/music_synth.hpp"
#include "engine/core/log.hpp"
#include "game/content/content.hpp"
#include "tests/harness/sound_measure.hpp"

namespace {

namespace c = qm::content;
namespace m = eng::testing::measure;

class game_mix : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    c::register_clips(eng::clip_library::shared());
    eng::clip_library::shared().wait_pending();
  }
  void SetUp() override { eng::log::set_quiet(true); }
  void TearDown() override { eng::log::set_quiet(false); }

  static std::vector<float> run(eng::mixer& mix, double seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * 44100) * 2);
    // Device-sized buffers, as the callback gets them.
    for (std::size_t done = 0; done < out.size() / 2; done += 1024)
      mix.mix_interleaved(out.data() + 2 * done, std::min<std::size_t>(1024, out.size() / 2 - done), 2);
    return out;
  }
};

// Every effect one frame of a boss kill in fever can start: the hero's strike and the kill, the boss falling, five
// companions, the pet dragon and the summon striking too, the level-up, fever starting, the thunder of the magic
// pet, the heal, the drops and the rewards; then the two kill variants of the multi-kill a little later (both the
// loudest roll, two clips each).
void boss_kill_in_fever(eng::effect_source& sfx, eng::mixer& mix, std::vector<float>& out) {
  const char* frame[] = {"hit_3",  "sword_1",    "hit_1",      "boss_kill",   "level_up", "fever_start",
                         "thunder", "heal",      "coin_drop_1", "coin_drop_2", "gem_drop", "item_get",
                         "get_achive", "iron_drop"};
  for (const char* clip : frame) ASSERT_TRUE(sfx.play_one_shot(clip)) << clip;
  for (int striker = 0; striker < 7; ++striker) {
    ASSERT_TRUE(sfx.play_one_shot("hit_2"));
    ASSERT_TRUE(sfx.play_one_shot("player_hit"));
  }
  auto part = [&](double seconds) {
    const auto more = game_mix::run(mix, seconds);
    out.insert(out.end(), more.begin(), more.end());
  };
  part(0.17);
  sfx.play_one_shot("kill_1");
  sfx.play_one_shot("hit_2");
  part(0.1);
  sfx.play_one_shot("kill_1");
  sfx.play_one_shot("hit_2");
  part(1.5);
}

TEST_F(game_mix, the_worst_stack_over_the_boss_theme_never_reaches_full_scale) {
  const std::string font = eng::find_soundfont();
  eng::mixer mix;  // as the game runs it
  if (!font.empty())
    mix.attach_synth(eng::music_synth::create(font, 44100));
  else
    std::fprintf(stderr, "no General MIDI SoundFont installed: the stack is mixed without the boss theme\n");
  eng::audio_context ctx{eng::clip_library::shared(), mix};
  eng::music_source boss("boss_music_source", ctx);
  boss.set_clip(c::music::boss);
  boss.set_volume(1.0f);
  boss.play();
  auto out = run(mix, 2.0);  // the theme in full swing
  eng::effect_source sfx("effects", ctx);
  std::vector<float> stack;
  boss_kill_in_fever(sfx, mix, stack);
  const float peak = m::peak(stack);
  EXPECT_LT(peak, 1.0f);
  EXPECT_LE(peak, 0.8913f * 1.0001f) << "the limiter holds it at -1 dBFS";
  const auto at_full_scale = std::count_if(stack.begin(), stack.end(), [](float v) { return std::fabs(v) >= 1.0f; });
  EXPECT_EQ(at_full_scale, 0);

  // Without the limiter the same effects would clip: the test is not passing by being quiet. (Mixed at an eighth,
  // so the final clamp does not hide how far over they go.)
  eng::mixer raw(44100, eng::mix_levels{1.0f, 1.0f, 0.125f, false});
  eng::audio_context raw_ctx{eng::clip_library::shared(), raw};
  eng::effect_source raw_sfx("effects", raw_ctx);
  std::vector<float> raw_stack;
  boss_kill_in_fever(raw_sfx, raw, raw_stack);
  const float raw_peak = 8.0f * m::peak(raw_stack);
  EXPECT_GE(raw_peak, 1.0f);
  std::fprintf(stderr, "worst stack: effects alone peak at %+.1f dBFS before the limiter; %+.2f dBFS out\n",
               20.0 * std::log10(raw_peak), 20.0 * std::log10(peak));
}

TEST_F(game_mix, each_theme_plays_through_the_synthesizer_at_a_steady_level_and_loops_without_a_gap) {
  const std::string font = eng::find_soundfont();
  if (font.empty()) GTEST_SKIP() << "no General MIDI SoundFont installed (timgm6mb-soundfont): themes not rendered";
  std::vector<double> loudness;
  for (const auto& name : c::music_names()) {
    eng::mixer mix(44100, eng::mix_levels{1.0f, 1.0f, 1.0f, false});
    mix.attach_synth(eng::music_synth::create(font, 44100));
    eng::audio_context ctx{eng::clip_library::shared(), mix};
    eng::music_source theme(name, ctx);
    theme.set_clip(name);
    theme.play();
    const double length = eng::clip_library::shared().find(name)->duration;
    // The whole theme and two seconds into its second pass.
    const auto out = run(mix, length + 2.0);
    const auto first = std::vector<float>(out.begin(), out.begin() + static_cast<long>(length * 44100) * 2);
    const double l = m::integrated(first, 2);
    loudness.push_back(l);
    std::fprintf(stderr, "%-17s %5.1f s  %6.1f LUFS  peak %6.1f dBFS\n", name.c_str(), length, l,
                 20.0 * std::log10(m::peak(first)));
    // About -20.5 LUFS: loud enough to carry under a battle's effects (tests/game/sound/play_loudness_test.cpp).
    EXPECT_GT(l, -23.5) << name;
    EXPECT_LT(l, -17.5) << name;
    EXPECT_LT(m::peak(first), 0.7f) << name << " leaves headroom for the effects";
    // Across the loop point the music goes on: no window of 0.25 s there is much quieter than the theme.
    auto window_rms = [&](double at) {
      const auto from = static_cast<std::size_t>(at * 44100) * 2, to = from + 11025 * 2;
      double e = 0.0;
      for (std::size_t i = from; i < to; ++i) e += double(out[i]) * out[i];
      return std::sqrt(e / static_cast<double>(to - from));
    };
    const double whole = std::sqrt([&] {
      double e = 0.0;
      for (float v : first) e += double(v) * v;
      return e / static_cast<double>(first.size());
    }());
    for (double at : {length - 0.5, length - 0.25, length, length + 0.25})
      EXPECT_GT(window_rms(at), 0.2 * whole) << name << " at " << at << " s";
  }
  const auto [lo, hi] = std::minmax_element(loudness.begin(), loudness.end());
  EXPECT_LE(*hi - *lo, 2.5) << "the themes sit at one level";
}

}  // namespace
