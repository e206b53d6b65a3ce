// Replaying a recording of audio events through the mixer: each event at its own frame, what came before the
// window still sounding in it, sources kept apart by name, and the limiter's work told block by block. And the
// limiter itself giving the whole gain back after a peak.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/event_render.hpp"
#include "engine/audio/limiter.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/log.hpp"

namespace {

using eng::audio_event;
using eng::audio_event_kind;

// A mixer with the plain sums (no limiter), so a sample tells exactly what sounds.
eng::mixer plain() { return eng::mixer(44100, eng::mix_levels{1.0f, 1.0f, 1.0f, false}); }

class event_render : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::set_quiet(true);
    lib.add(eng::audio_clip::from_samples("dc", std::vector<float>(4410, 0.25f)));     // 0.1 s
    lib.add(eng::audio_clip::from_samples("dc_2", std::vector<float>(4410, 0.25f)));   // another clip like it
    lib.add(eng::audio_clip::from_samples("loop", std::vector<float>(441, 0.125f)));   // 10 ms, looped
    lib.add(eng::audio_clip::from_samples("loud", std::vector<float>(441, 4.0f)));     // over full scale
  }
  void TearDown() override { eng::log::set_quiet(false); }

  // The first frame whose left sample is above `over`.
  static std::size_t first_above(const eng::rendered_mix& r, float over) {
    for (std::size_t f = 0; f < r.frames(); ++f)
      if (r.stereo[2 * f] > over) return f;
    return r.frames();
  }

  eng::clip_library lib;
};

TEST_F(event_render, each_event_starts_at_its_own_frame) {
  // Recorded as a game records them: stamped with its clock, in the order played.
  eng::recording_audio_backend rec;
  eng::audio_context ctx{lib, rec};
  eng::effect_source fx("effects", ctx);
  struct row {
    double at;
    std::size_t frame;  // from the render's start
  };
  for (row r : {row{0.5, 0}, row{0.6, 4410}, row{0.6001, 4414}, row{0.75, 11025}}) {
    rec.clear();
    ctx.set_time(r.at);
    fx.play_one_shot("dc");
    auto mix = plain();
    const auto out = eng::render_events(rec.events(), lib, mix, 0.5, 1.0);
    EXPECT_EQ(out.frames(), 22050u);
    EXPECT_EQ(first_above(out, 0.2f), r.frame) << r.at;
    EXPECT_FLOAT_EQ(out.stereo[2 * (r.frame + 100) + 1], 0.25f) << "both channels";
  }
}

TEST_F(event_render, music_started_before_the_window_is_heard_in_it_and_events_past_it_are_not) {
  std::vector<audio_event> events = {
      {audio_event_kind::music_start, "theme", "loop", 1.0f, true, 0.0},
      {audio_event_kind::music_volume, "theme", {}, 0.5f, false, 1.0},
      {audio_event_kind::one_shot, "effects", "dc", 1.0f, false, 3.0},  // at the window's end: not played
  };
  auto mix = plain();
  const auto out = eng::render_events(events, lib, mix, 2.0, 3.0);
  ASSERT_EQ(out.frames(), 44100u);
  EXPECT_FLOAT_EQ(out.stereo[0], 0.0625f) << "the theme plays on, at the volume it was set to before";
  EXPECT_FLOAT_EQ(out.stereo.back(), 0.0625f) << "nothing of the late one-shot";
}

TEST_F(event_render, sources_are_told_apart_by_name) {
  // Two effect sources play at once; one is switched off: only its one-shot stops.
  std::vector<audio_event> events = {
      {audio_event_kind::one_shot, "effects", "dc", 1.0f, false, 0.0},
      {audio_event_kind::one_shot, "voices", "dc_2", 1.0f, false, 0.0},
      {audio_event_kind::one_shots_stopped, "voices", {}, 0.0f, false, 0.05},
  };
  auto mix = plain();
  const auto out = eng::render_events(events, lib, mix, 0.0, 0.09);
  EXPECT_FLOAT_EQ(out.stereo[2 * 100], 0.5f);
  EXPECT_FLOAT_EQ(out.stereo[2 * 3800], 0.25f) << "the other source's one-shot plays on";
}

TEST_F(event_render, the_limiter_is_read_block_by_block) {
  std::vector<audio_event> events = {{audio_event_kind::one_shot, "effects", "loud", 1.0f, false, 0.26}};
  eng::mixer mix;  // the limiter on
  const auto out = eng::render_events(events, lib, mix, 0.0, 1.0);
  ASSERT_EQ(out.block_frames, 2205u);
  ASSERT_EQ(out.limiter_lowest.size(), 20u);
  for (std::size_t b = 0; b < 5; ++b) EXPECT_EQ(out.limiter_lowest[b], 1.0f) << "block " << b << ": nothing to limit";
  EXPECT_LT(out.limiter_lowest[5], 0.25f) << "the peak is held to the ceiling";
  EXPECT_GT(out.limiter_lowest.back(), out.limiter_lowest[5]) << "and the gain comes back";
  float peak = 0.0f;
  for (float v : out.stereo) peak = std::max(peak, std::fabs(v));
  EXPECT_LE(peak, 0.8913f * 1.0001f);
}

TEST(limiter_release, after_a_peak_the_gain_comes_all_the_way_back) {
  eng::limiter lim(44100);
  std::vector<float> s(44100, 0.0f);
  for (std::size_t i = 0; i < 441; ++i) s[i] = (i % 2 ? 2.0f : -2.0f);
  lim.process(s.data(), s.data(), s.size());
  EXPECT_LT(lim.take_lowest(), 0.5f);
  // Three more seconds of quiet: whole again, exactly, and it says so.
  std::vector<float> quiet(3 * 44100, 0.1f);
  lim.process(quiet.data(), quiet.data(), quiet.size());
  EXPECT_EQ(lim.gain(), 1.0f);
  lim.take_lowest();
  std::vector<float> more(128, 0.1f);
  lim.process(more.data(), more.data(), more.size());
  EXPECT_EQ(lim.take_lowest(), 1.0f);
  EXPECT_EQ(more[100], 0.1f) << "the signal passes untouched again";
}

}  // namespace
