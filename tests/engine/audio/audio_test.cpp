/*
 * Sound sources are driven through an audio context into two kinds of backend, and what comes out
 * is checked. With the recording backend each play, stop and volume change becomes an event
 * stamped with the context's time, so rules about volume, enabling and clip length can be checked
 * without rendering audio. With the real mixer, sources queue commands that take effect when mix()
 * is next called, and the tests compare the rendered samples frame by frame. Both fixtures fill a
 * clip library by name first, and both silence and clear the shared log, since several tests count
 * its lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <memory>
#include <limits>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/log.hpp"

namespace {

using eng::audio_event_kind;

// A level clip makes a sum readable: with voices at 0.25 and 0.125, a frame of 0.375 means both
// are sounding.
std::vector<float> constant(std::size_t n, float v) { return std::vector<float>(n, v); }

// Each sample tells its own position, so a skipped, repeated or wrongly wrapped frame shows up:
// sample 37 is 0.037.
std::vector<float> ramp(std::size_t n) {
  std::vector<float> s(n);
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<float>(i) / 1000.0f;
  return s;
}

class AudioTest : public ::testing::Test {
 protected:
  // The log outlives a single test, so it is cleared here; otherwise lines left by an earlier test
  // would upset the exact counts below.
  void SetUp() override {
    eng::log::set_quiet(true);
    eng::log::clear();
    lib.add(eng::audio_clip::from_samples("hit_1", constant(4410, 0.1f)));
    lib.add(eng::audio_clip::from_samples("talk_1", constant(2205, 0.1f)));
    lib.add(eng::audio_clip{"battle", 2.0, nullptr});  // a length but no samples
  }
  void TearDown() override { eng::log::set_quiet(false); }

  // The context is built from the library and the backend, so both must be declared before it.
  eng::clip_library lib;
  eng::recording_audio_backend rec;
  eng::audio_context ctx{lib, rec};
};

TEST_F(AudioTest, VolumesClampWithoutLogging) {
  eng::music_source music("battle_music", ctx);
  eng::effect_source sfx("effects", ctx);
  struct row {
    float in, out;
  };
  // NaN has its own row because comparisons with it are false, so a plain min/max clamp can let it
  // through; it must come out as 0. The 1e-8 row checks that a tiny volume is kept and not rounded
  // down to silence.
  for (row r : {row{-1.0f, 0.0f}, row{0.0f, 0.0f}, row{0.5f, 0.5f}, row{1.0f, 1.0f}, row{100.0f, 1.0f},
                row{1e-8f, 1e-8f}, row{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                row{std::numeric_limits<float>::infinity(), 1.0f}}) {
    music.set_volume(r.in);
    EXPECT_EQ(music.volume(), r.out) << r.in;
    sfx.set_volume(r.in);
    EXPECT_EQ(sfx.volume(), r.out) << r.in;
  }
  EXPECT_TRUE(eng::log::lines().empty());
}

TEST_F(AudioTest, DisabledEffectSourcePlaysNothing) {
  eng::effect_source sfx("effects", ctx);
  sfx.set_enabled(false);
  // A refused play is seen in two ways: the call returns false and the backend gets no event.
  // Enabling the source again is enough for the same call to succeed.
  EXPECT_FALSE(sfx.play_one_shot("hit_1"));
  EXPECT_TRUE(rec.events().empty());
  sfx.set_enabled(true);
  EXPECT_TRUE(sfx.play_one_shot("hit_1"));
  EXPECT_EQ(rec.one_shot_count("hit_1"), 1u);
}

TEST_F(AudioTest, OverlappingOneShotsAreRecordedWithTheirTimes) {
  eng::effect_source sfx("effects", ctx);
  sfx.set_volume(0.5f);
  ctx.set_time(1.0);
  sfx.play_one_shot("hit_1");
  ctx.set_time(1.05);  // the first is still sounding (0.1 s long)
  sfx.play_one_shot("hit_1", 0.5f);
  double clock = 2.5;
  ctx.set_clock([&] { return clock; });
  // Once a clock is set, the time is read from it and no longer from set_time, so this event is
  // stamped 2.5 and not 1.05.
  sfx.play_one_shot("talk_1");

  const auto& ev = rec.events();
  ASSERT_EQ(ev.size(), 3u);
  struct want {
    const char* clip;
    float volume;
    double time;
  };
  // The recorded volume is the source's volume times the shot's own scale: 0.5 alone for the
  // first, 0.5 * 0.5 = 0.25 for the second.
  const want expect[] = {{"hit_1", 0.5f, 1.0}, {"hit_1", 0.25f, 1.05}, {"talk_1", 0.5f, 2.5}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(ev[i].kind, audio_event_kind::one_shot);
    EXPECT_EQ(ev[i].source, "effects");
    EXPECT_EQ(ev[i].clip, expect[i].clip);
    EXPECT_EQ(ev[i].volume, expect[i].volume);
    EXPECT_EQ(ev[i].time, expect[i].time);
  }
}

TEST_F(AudioTest, MissingClipLogsOncePerName) {
  eng::effect_source sfx("effects", ctx);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(sfx.play_one_shot("thunder"));
  EXPECT_EQ(eng::log::count("'thunder'"), 1u);
  eng::music_source music("sad_music", ctx);
  music.set_clip("sad");
  music.play();
  music.play();
  EXPECT_FALSE(music.is_playing());
  // The quotes in the search text matter: a bare sad would also match a line that names the source
  // sad_music.
  EXPECT_EQ(eng::log::count("'sad'"), 1u);
  EXPECT_TRUE(rec.events().empty());
}

TEST_F(AudioTest, MusicFollowsEnabledAndVolume) {
  eng::music_source music("battle_music", ctx);
  music.set_clip("battle");
  // Disabling a source that is not playing records no stop, which keeps the event list below to
  // exactly four entries.
  music.set_enabled(false);
  EXPECT_TRUE(rec.events().empty());
  music.play();  // disabled: silent, with a log line
  EXPECT_FALSE(music.is_playing());
  EXPECT_TRUE(eng::log::contains("battle_music"));

  music.set_enabled(true);  // enabling starts the loop
  ASSERT_TRUE(music.is_playing());
  music.set_volume(0.9f);
  // The change is recorded after clamping, so 100 reaches the backend as 1.0.
  music.set_volume(100.0f);
  music.set_enabled(false);
  EXPECT_FALSE(music.is_playing());

  const auto& ev = rec.events();
  ASSERT_EQ(ev.size(), 4u);
  EXPECT_EQ(ev[0].kind, audio_event_kind::music_start);
  EXPECT_EQ(ev[0].clip, "battle");
  EXPECT_TRUE(ev[0].loop);
  EXPECT_EQ(ev[0].volume, 1.0f);
  EXPECT_EQ(ev[1].kind, audio_event_kind::music_volume);
  EXPECT_EQ(ev[1].volume, 0.9f);
  EXPECT_EQ(ev[2].volume, 1.0f);
  EXPECT_EQ(ev[3].kind, audio_event_kind::music_stop);
  EXPECT_EQ(ev[3].source, "battle_music");
}

TEST_F(AudioTest, OnePassMusicEndsOnTheClock) {
  eng::music_source music("house_music", ctx);
  music.set_clip("battle");
  music.set_loop(false);
  music.play();
  // The clip is 2.0 s long and started at time 0. The end is exclusive: still playing at 1.99,
  // over at exactly 2.0. A looping source ignores the length, hence the check at 100 s.
  ctx.set_time(1.99);
  EXPECT_TRUE(music.is_playing());
  ctx.set_time(2.0);
  EXPECT_FALSE(music.is_playing());
  music.set_loop(true);
  music.play();
  ctx.set_time(100.0);
  EXPECT_TRUE(music.is_playing());
}

TEST_F(AudioTest, DisablingTheEffectSourceSilencesItsOneShots) {
  {
    eng::effect_source sfx("effects", ctx);
    sfx.play_one_shot("hit_1");
    sfx.set_enabled(false);
    EXPECT_EQ(rec.events().back().kind, audio_event_kind::one_shots_stopped);
  }
  // Emptied so that the stop found below can only come from the music source in the next block.
  rec.clear();
  {
    eng::music_source music("battle_music", ctx);
    music.set_clip("battle");
    music.play();
  }  // a source that goes away stops what it plays
  ASSERT_FALSE(rec.events().empty());
  EXPECT_EQ(rec.events().back().kind, audio_event_kind::music_stop);
}

// ---- the mixer ----

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::set_quiet(true);
    eng::log::clear();
    lib.add(eng::audio_clip::from_samples("long", constant(100, 0.25f)));
    lib.add(eng::audio_clip::from_samples("short", constant(50, 0.5f)));
    lib.add(eng::audio_clip::from_samples("ramp", ramp(100)));
    lib.add(eng::audio_clip::from_samples("long_ramp", ramp(1000)));
    // Much longer than a fade, so silence after a stop is the stop's doing and not the clip
    // running out.
    lib.add(eng::audio_clip::from_samples("held", constant(4000, 0.25f)));
  }
  void TearDown() override { eng::log::set_quiet(false); }

  // Frames of a stop's or a volume step's glide.
  std::size_t fade() const { return static_cast<std::size_t>(std::lround(eng::mixer::fade_seconds * mix.output_rate())); }

  eng::clip_library lib;
  // Plain sums: no limiter, so the samples can be checked exactly.
  eng::mixer mix{eng::audio_sample_rate, eng::mix_levels{1.0f, 1.0f, 1.0f, false}};
  eng::audio_context ctx{lib, mix};
};

TEST_F(MixerTest, OneShotsAddUpAndEndAfterTheirLength) {
  eng::effect_source sfx("effects", ctx);
  sfx.play_one_shot("long");
  sfx.play_one_shot("short", 0.25f);  // 0.125
  // The buffer starts at -9, a value no mix here gives, so a frame the mixer failed to write would
  // be caught.
  std::vector<float> out(128, -9.0f);
  mix.mix(out.data(), 60);  // two device buffers: voices carry on across calls
  mix.mix(out.data() + 60, 68);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float want = i < 50 ? 0.25f + 0.125f : (i < 100 ? 0.25f : 0.0f);
    ASSERT_EQ(out[i], want) << "frame " << i;
  }
  EXPECT_EQ(mix.active_one_shots(), 0u);
}

// Sounds made on a worker at start-up: one played before it is made is waited for and heard whole, the effect
// and a music loop alike, not dropped as silent.
TEST_F(MixerTest, AClipPlayedBeforeItIsMadeIsWaitedForAndHeard) {
  bool made = false;
  auto later = [&made](float level) {
    // A deferred future runs its function on the first wait, in the waiting thread. The flag
    // therefore turns true inside the play call itself, with no race and no real worker needed.
    return std::async(std::launch::deferred, [&made, level] {
             made = true;
             return std::make_shared<const std::vector<float>>(constant(400, level));
           }).share();
  };
  lib.add_pending("late_hit", later(0.5f));
  lib.add_pending("late_loop", later(0.125f));
  ASSERT_FALSE(made);
  eng::effect_source sfx("effects", ctx);
  eng::music_source music("m", ctx);
  EXPECT_TRUE(sfx.play_one_shot("late_hit"));
  EXPECT_TRUE(made);
  music.set_clip("late_loop");
  music.play();
  EXPECT_EQ(lib.pending(), 0u);
  std::vector<float> out(1000, -9.0f);
  mix.mix(out.data(), out.size());
  const std::size_t glide = fade();  // music comes in over a glide
  // Both clips are 400 samples long, so a glide under 300 leaves at least 100 frames where effect
  // and music sound together at 0.625 before the loop goes on alone at 0.125.
  ASSERT_LT(glide, 300u);
  for (std::size_t i = glide; i < out.size(); ++i) {
    const float want = (i < 400 ? 0.5f : 0.0f) + 0.125f;
    ASSERT_EQ(out[i], want) << "frame " << i;
  }
  EXPECT_EQ(mix.active_music(), 1u);
}

// The making of the pending clips waits to be started (the window starts it once its first frame is up); a
// sound played before then starts it and waits, and it is started once only.
TEST_F(MixerTest, APendingClipsMakingStartsWhenAskedOrWhenAClipIsWaitedFor) {
  std::promise<std::shared_ptr<const std::vector<float>>> made;
  int starts = 0;
  lib.add_pending("late_hit", made.get_future().share());
  // The promise has no value until this callback runs, so a play that waited without starting it
  // would hang. A second start would also throw, as a promise can be set only once.
  lib.set_pending_start([&] {
    ++starts;
    made.set_value(std::make_shared<const std::vector<float>>(constant(400, 0.5f)));
  });
  EXPECT_EQ(starts, 0);
  eng::effect_source sfx("effects", ctx);
  EXPECT_TRUE(sfx.play_one_shot("late_hit"));
  EXPECT_EQ(starts, 1);
  lib.start_pending();
  EXPECT_EQ(starts, 1);
  std::vector<float> out(100, -9.0f);
  mix.mix(out.data(), out.size());
  EXPECT_EQ(out[50], 0.5f);
}

TEST_F(MixerTest, MusicLoopWraps) {
  eng::music_source music("battle_music", ctx);
  music.set_clip("ramp");
  music.set_volume(0.5f);
  music.play();
  std::vector<float> out(600);
  mix.mix(out.data(), out.size());
  // The start glides in over the fade; from then on the loop plays sample for sample.
  for (std::size_t i = fade(); i < out.size(); ++i)
    ASSERT_EQ(out[i], static_cast<float>(i % 100) / 1000.0f * 0.5f) << "frame " << i;
  for (std::size_t i = 1; i < fade(); ++i) ASSERT_LE(std::fabs(out[i]), static_cast<float>(i % 100) / 1000.0f * 0.5f);
  EXPECT_EQ(mix.active_music(), 1u);

  // 600 frames are six whole passes of the 100-sample loop, so the next buffer begins at sample 0
  // again; the 400 frames after it keep that alignment for the stop check.
  music.set_volume(1.0f);
  mix.mix(out.data(), 400);  // frames 600 .. 999: the volume step glides, then holds
  for (std::size_t i = fade(); i < 400; ++i) ASSERT_EQ(out[i], static_cast<float>((600 + i) % 100) / 1000.0f) << i;
  music.stop();
  mix.mix(out.data(), fade() + 10);
  for (std::size_t i = 0; i < fade() + 10; ++i)
    ASSERT_LE(std::fabs(out[i]), static_cast<float>(i % 100) / 1000.0f + 1e-6f) << "a stop only ever lowers";
  for (std::size_t i = fade(); i < fade() + 10; ++i) EXPECT_EQ(out[i], 0.0f);
  // The voice is held while its stop glides down and released only once it is silent.
  EXPECT_EQ(mix.active_music(), 0u);
}

TEST_F(MixerTest, OnePassMusicEndsAtItsLength) {
  eng::music_source music("sad_music", ctx);
  music.set_clip("long_ramp");
  music.set_loop(false);
  music.play();
  std::vector<float> out(1050);
  mix.mix(out.data(), out.size());
  // A natural end has no glide: the last sample, 0.999, is heard at full level and the next frame
  // is already silent.
  EXPECT_EQ(out[999], 999.0f / 1000.0f);
  EXPECT_EQ(out[1000], 0.0f);
  EXPECT_EQ(mix.active_music(), 0u);
}

TEST_F(MixerTest, DisabledEffectSourceGoesSilent) {
  eng::effect_source sfx("effects", ctx);
  sfx.play_one_shot("held");
  std::vector<float> out(fade() + 20);
  mix.mix(out.data(), 10);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(out[i], 0.25f);
  sfx.set_enabled(false);
  mix.mix(out.data(), out.size());
  // No click: it glides down over the fade, never stepping by more than a share of its level, then is silent.
  float last = 0.25f;
  // An even glide drops 0.25 / fade() per frame, with 1 % spare for rounding. Starting from the
  // level already heard means a jump on the very first frame is caught too.
  for (std::size_t i = 0; i < out.size(); ++i) {
    ASSERT_LE(out[i], last) << i;
    ASSERT_LE(last - out[i], 0.25f / static_cast<float>(fade()) * 1.01f) << i;
    last = out[i];
  }
  for (std::size_t i = fade(); i < out.size(); ++i) EXPECT_EQ(out[i], 0.0f);
  EXPECT_EQ(mix.active_one_shots(), 0u);
}

TEST_F(MixerTest, InterleavedChannelsCarryTheSameMixAndLoudSumsClamp) {
  eng::effect_source sfx("effects", ctx);
  sfx.play_one_shot("short", 2.0f);
  sfx.play_one_shot("short", 2.0f);  // 1 + 0.41 (a coincident copy adds by power) before the clamp
  std::vector<float> out(2 * 60);
  mix.mix_interleaved(out.data(), 60, 2);
  // Frame f of channel c lies at 2 * f + c, so index 99 is the second channel of frame 49, the
  // clip's last, and index 100 is the first channel of frame 50. Each shot is 0.5 * 2.0 = 1.0 by
  // itself, and the sum is held to 1.0 even with the limiter off.
  EXPECT_EQ(out[0], 1.0f);
  EXPECT_EQ(out[1], 1.0f);
  EXPECT_EQ(out[2 * 49 + 1], 1.0f);
  EXPECT_EQ(out[2 * 50], 0.0f);
}

TEST_F(MixerTest, ResamplesToTheDeviceRate) {
  eng::mixer half(22050, eng::mix_levels{1.0f, 1.0f, 1.0f, false});
  eng::audio_context c{lib, half};
  eng::effect_source sfx("effects", c);
  sfx.play_one_shot("ramp");
  std::vector<float> out(60);
  half.mix(out.data(), out.size());
  // At half the rate each output frame moves two samples on, so frame 10 reads sample 20, which is
  // 0.020.
  for (std::size_t k = 0; k < 50; ++k) ASSERT_EQ(out[k], static_cast<float>(2 * k) / 1000.0f) << k;
  EXPECT_EQ(out[50], 0.0f);  // a 100-sample clip lasts 50 frames at half the rate
}

TEST_F(MixerTest, FullQueueDropsAndLogsOnce) {
  eng::effect_source sfx("effects", ctx);
  // Nothing drains the queue while mix() is not called, so exactly the 44 plays beyond its
  // capacity are dropped, with one log line for all of them.
  for (std::size_t i = 0; i < eng::mixer::queue_capacity + 44; ++i) sfx.play_one_shot("long");
  EXPECT_EQ(mix.dropped_commands(), 44u);
  EXPECT_EQ(eng::log::count("queue full"), 1u);
  std::vector<float> out(1);
  mix.mix(out.data(), 1);
  EXPECT_EQ(mix.active_one_shots(), eng::mixer::max_one_shots);  // the oldest gave way
  sfx.play_one_shot("short");  // room again after the drain
  mix.mix(out.data(), 1);
  EXPECT_EQ(mix.dropped_commands(), 44u);
}

}  // namespace
