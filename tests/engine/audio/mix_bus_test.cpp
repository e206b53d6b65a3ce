// The master bus (look-ahead limiter, glides) and the songs the synthesizer plays, and the MIDI file reader.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/limiter.hpp"
#include "engine/audio/midi_song.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/audio/music_synth.hpp"
#include "engine/core/log.hpp"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<float> sine(std::size_t n, double hz, float amp, int rate = 44100) {
  std::vector<float> s(n);
  for (std::size_t i = 0; i < n; ++i) s[i] = amp * static_cast<float>(std::sin(2.0 * kPi * hz * i / rate));
  return s;
}

float peak(const std::vector<float>& s, std::size_t from = 0) {
  float m = 0.0f;
  for (std::size_t i = from; i < s.size(); ++i) m = std::max(m, std::fabs(s[i]));
  return m;
}

double rms(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  double e = 0.0;
  to = std::min(to, s.size());
  for (std::size_t i = from; i < to; ++i) e += double(s[i]) * s[i];
  return std::sqrt(e / static_cast<double>(to - from));
}

// ---------------------------------------------------------------- the limiter

TEST(Limiter, PassesAQuietSignalUntouchedOnlyDelayed) {
  eng::limiter lim(44100);
  auto in = sine(4000, 440.0, 0.8f);  // under the -1 dBFS ceiling (0.891)
  auto out = in;
  lim.process(out.data(), out.data(), out.size());
  const std::size_t d = eng::limiter::latency();
  for (std::size_t i = 0; i + d < out.size(); ++i) ASSERT_EQ(out[i + d], in[i]) << i;
  EXPECT_EQ(lim.gain(), 1.0f);
}

TEST(Limiter, KeepsALoudSignalUnderTheCeilingWithoutFlatteningIt) {
  struct row {
    double hz;
    float amp;
  };
  for (row r : {row{60.0, 4.0f}, row{440.0, 2.0f}, row{3000.0, 8.0f}, row{440.0, 100.0f}}) {
    eng::limiter lim(44100);
    auto s = sine(44100, r.hz, r.amp);
    std::vector<float> gains;
    for (std::size_t i = 0; i < s.size(); i += 1) {
      lim.process(&s[i], &s[i], 1);
      gains.push_back(lim.gain());
    }
    EXPECT_LE(peak(s), lim.ceiling() * 1.0001f) << r.hz << " Hz x" << r.amp;
    // The gain moves at most 1/lookahead a frame: it glides, it never jumps (no click).
    for (std::size_t i = 1; i < gains.size(); ++i)
      ASSERT_LE(std::fabs(gains[i] - gains[i - 1]), 1.0f / eng::limiter::lookahead + 1e-6f) << i;
    // Settled, it is the same sine, only lower: its crest factor stays sqrt(2) (a clipper's would fall).
    const double crest = peak(s, 22050) / rms(s, 22050);
    EXPECT_NEAR(crest, std::sqrt(2.0), 0.02) << r.hz << " Hz x" << r.amp;
  }
}

TEST(Limiter, LinksTheChannelsAndRecoversAfterThePeak) {
  eng::limiter lim(44100);
  auto l = sine(22050, 440.0, 3.0f);
  auto r = sine(22050, 440.0, 0.3f);
  lim.process(l.data(), r.data(), l.size());
  for (std::size_t i = 11025; i < l.size(); ++i) {
    if (std::fabs(r[i]) > 1e-3f) {
      ASSERT_NEAR(l[i] / r[i], 10.0f, 1e-3f) << "the image stays where it was";
    }
  }
  // A second of quiet signal afterwards: the gain is back.
  auto q = sine(44100, 440.0, 0.1f);
  auto rq = q;
  lim.process(q.data(), rq.data(), q.size());
  EXPECT_GT(lim.gain(), 0.999f);
}

// ---------------------------------------------------------------- the mixer's master and glides

class MasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::set_quiet(true);
    lib.add(eng::audio_clip::from_samples("tone", sine(44100, 220.0, 0.6f)));
    lib.add(eng::audio_clip::from_samples("dc", std::vector<float>(44100, 0.5f)));
    lib.add(eng::audio_clip::from_samples("dc_long", std::vector<float>(3 * 44100, 0.5f)));
  }
  void TearDown() override { eng::log::set_quiet(false); }
  std::size_t fade() const { return static_cast<std::size_t>(std::lround(eng::mixer::fade_seconds * 44100)); }

  eng::clip_library lib;
};

TEST_F(MasterTest, AStackOfLoudOneShotsNeverReachesFullScale) {
  eng::mixer mix;  // the game's settings: the limiter on
  eng::audio_context ctx{lib, mix};
  eng::effect_source sfx("effects", ctx);
  for (int i = 0; i < 12; ++i) sfx.play_one_shot("tone");  // 7.2 at the peaks before the limiter
  std::vector<float> out(2 * 22050);
  mix.mix_interleaved(out.data(), 22050, 2);
  EXPECT_GT(peak(out), 0.8f);
  EXPECT_LT(peak(out), 0.8913f * 1.0001f);
}

TEST_F(MasterTest, ASwitchOfMusicFadesOutAndInInsteadOfJumping) {
  eng::mixer mix(44100, eng::mix_levels{1.0f, 1.0f, 1.0f, false});
  eng::audio_context ctx{lib, mix};
  eng::music_source music("m", ctx);
  music.set_clip("dc");
  music.play();
  std::vector<float> out(4 * fade());
  mix.mix(out.data(), out.size());
  EXPECT_EQ(out.back(), 0.5f);
  music.play();  // restart: the old pass fades out, the new one fades in
  mix.mix(out.data(), out.size());
  float worst = 0.0f;
  for (std::size_t i = 1; i < out.size(); ++i) worst = std::max(worst, std::fabs(out[i] - out[i - 1]));
  EXPECT_LE(worst, 0.5f / static_cast<float>(fade()) * 1.01f);
  EXPECT_LT(*std::min_element(out.begin(), out.end()), 0.01f) << "it went through silence";
  EXPECT_EQ(out.back(), 0.5f);
  music.set_volume(0.1f);
  mix.mix(out.data(), out.size());
  for (std::size_t i = 1; i < out.size(); ++i) ASSERT_LE(out[i - 1] - out[i], 0.45f / static_cast<float>(fade()) * 1.01f) << i;
  EXPECT_FLOAT_EQ(out.back(), 0.05f);
}

TEST_F(MasterTest, BusGainsScaleEffectsAndMusicApart) {
  eng::mixer mix(44100, eng::mix_levels{1.0f, 1.0f, 1.0f, false});
  eng::audio_context ctx{lib, mix};
  eng::effect_source sfx("effects", ctx);
  eng::music_source music("m", ctx);
  music.set_clip("dc");
  music.set_volume(0.5f);
  music.play();
  sfx.play_one_shot("dc", 0.2f);
  mix.set_music_gain(0.0f);
  mix.set_effects_gain(0.5f);
  std::vector<float> out(3 * fade());
  mix.mix(out.data(), out.size());
  EXPECT_FLOAT_EQ(out.back(), 0.05f);  // effects 0.1 at half gain, music gone
}

TEST_F(MasterTest, AOneShotThatGivesWayFadesOut) {
  eng::mixer mix(44100, eng::mix_levels{1.0f, 1.0f, 1.0f, false});
  eng::audio_context ctx{lib, mix};
  eng::effect_source sfx("effects", ctx);
  std::vector<float> out(2 * fade());
  for (std::size_t i = 0; i < eng::mixer::max_one_shots; ++i) {  // one every 32 ms: none coincide
    sfx.play_one_shot("dc_long", 0.02f);
    for (int k = 0; k < 7; ++k) mix.mix(out.data(), 200);
  }
  mix.mix(out.data(), 10);
  EXPECT_FLOAT_EQ(out[9], 0.32f);
  sfx.play_one_shot("dc_long", 0.02f);  // the oldest gives way
  mix.mix(out.data(), out.size());
  EXPECT_GT(out[0], 0.325f) << "the one giving way still sounds as it fades";
  EXPECT_NEAR(out.back(), 0.32f, 1e-5f);
  EXPECT_EQ(mix.active_one_shots(), eng::mixer::max_one_shots);
}

TEST_F(MasterTest, CopiesOfOneClipStartedTogetherAddByPowerNotInPhase) {
  eng::mixer mix(44100, eng::mix_levels{1.0f, 1.0f, 1.0f, false});
  eng::audio_context ctx{lib, mix};
  eng::effect_source sfx("effects", ctx);
  for (int i = 0; i < 4; ++i) sfx.play_one_shot("dc", 0.2f);  // four strikes in one frame: 0.1 each
  std::vector<float> out(2205);
  mix.mix(out.data(), 10);
  EXPECT_NEAR(out[9], 0.1f * 2.0f, 1e-6f) << "four coincident copies sum like unrelated sounds: sqrt(4) times one";
  mix.mix(out.data(), out.size());  // 50 ms later a fifth copy is a new event and adds in full
  sfx.play_one_shot("dc", 0.2f);
  mix.mix(out.data(), 10);
  EXPECT_NEAR(out[9], 0.3f, 1e-6f);
}

// ---------------------------------------------------------------- the MIDI reader

std::vector<std::uint8_t> smf(std::uint16_t format, std::uint16_t division,
                              const std::vector<std::vector<std::uint8_t>>& tracks) {
  std::vector<std::uint8_t> b = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, static_cast<std::uint8_t>(format), 0,
                                 static_cast<std::uint8_t>(tracks.size()), static_cast<std::uint8_t>(division >> 8),
                                 static_cast<std::uint8_t>(division & 0xFF)};
  for (const auto& t : tracks) {
    const auto n = static_cast<std::uint32_t>(t.size());
    b.insert(b.end(), {'M', 'T', 'r', 'k', static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                       static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
    b.insert(b.end(), t.begin(), t.end());
  }
  return b;
}

TEST(MidiSong, TempoChangesRunningStatusAndTheEndMark) {
  // 96 ticks a quarter. Track 0: 120 bpm, at beat 2 60 bpm, ends at beat 4. Track 1: notes with running status.
  const std::vector<std::uint8_t> t0 = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,        // 500000 us
                                        0x81, 0x40, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40,  // +192: 1000000 us
                                        0x81, 0x40, 0xFF, 0x2F, 0x00};                   // +192: the end
  const std::vector<std::uint8_t> t1 = {0x00, 0xC0, 0x30,             // program 48
                                        0x00, 0x90, 0x3C, 0x64,       // C4 on
                                        0x81, 0x40, 0x3C, 0x00,       // +192 (running status): off by velocity 0
                                        0x00, 0x3C, 0x50,             // again on at once
                                        0x60, 0x80, 0x3C, 0x40,       // +96: off
                                        0x00, 0xFF, 0x2F, 0x00};
  auto song = eng::parse_midi(smf(1, 96, {t0, t1}), "test");
  ASSERT_NE(song, nullptr);
  EXPECT_DOUBLE_EQ(song->length, 1.0 + 2.0);  // two beats at 120, two at 60
  ASSERT_EQ(song->events.size(), 5u);
  EXPECT_EQ(song->events[0].kind(), 0xC0);
  EXPECT_TRUE(song->events[1].is_note_on());
  EXPECT_DOUBLE_EQ(song->events[2].time, 1.0);
  EXPECT_TRUE(song->events[2].is_note_off()) << "at one time the note-off comes first";
  EXPECT_TRUE(song->events[3].is_note_on());
  EXPECT_EQ(song->events[3].data2, 0x50);
  EXPECT_DOUBLE_EQ(song->events[4].time, 1.0 + 1.0);  // a beat at 60 bpm
}

TEST(MidiSong, BrokenFilesAreRefusedWithALine) {
  eng::log::set_quiet(true);
  const std::vector<std::uint8_t> end = {0x00, 0xFF, 0x2F, 0x00};
  auto good = smf(0, 96, {{0x60, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00}});
  struct row {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  auto cut = good;
  cut.resize(cut.size() - 3);
  auto long_track = good;
  long_track[21] = 0x7F;  // the track claims more bytes than the file has
  const row rows[] = {
      {"empty", {}},
      {"no header", {'R', 'I', 'F', 'F', 0, 0, 0, 6}},
      {"header only", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96}},
      {"format 2", smf(2, 96, {end})},
      {"no division", smf(0, 0, {end})},
      {"no length", smf(0, 96, {end})},
      {"cut short", cut},
      {"track too long", long_track},
      {"data without status", smf(0, 96, {{0x00, 0x3C, 0x64, 0x60, 0xFF, 0x2F, 0x00}})},
      {"endless length", smf(0, 96, {{0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 0x3C, 0x64}})},
  };
  for (const auto& r : rows) {
    eng::log::clear();
    EXPECT_EQ(eng::parse_midi(r.bytes, r.what), nullptr) << r.what;
    EXPECT_EQ(eng::log::count("not a usable MIDI file"), 1u) << r.what;
  }
  EXPECT_NE(eng::parse_midi(good, "good"), nullptr);
  eng::log::set_quiet(false);
}

// ---------------------------------------------------------------- songs through the synthesizer

class SongTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font = eng::find_soundfont();
    if (font.empty()) GTEST_SKIP() << "no General MIDI SoundFont installed (timgm6mb-soundfont): songs not rendered";
    eng::log::set_quiet(true);
  }
  void TearDown() override { eng::log::set_quiet(false); }

  // One held note (or a drum hit) over the song's whole length.
  static eng::audio_clip held(std::string name, int channel, int program, int key, double seconds = 4.0) {
    auto song = std::make_shared<eng::midi_song>();
    const auto ch = static_cast<std::uint8_t>(channel);
    song->events = {{0.0, static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(program), 0},
                    {0.0, static_cast<std::uint8_t>(0x90 | ch), static_cast<std::uint8_t>(key), 100},
                    {seconds - 0.01, static_cast<std::uint8_t>(0x80 | ch), static_cast<std::uint8_t>(key), 64}};
    song->length = seconds;
    eng::audio_clip c;
    c.name = std::move(name);
    c.song = song;
    return c;
  }
  std::vector<float> run(eng::mixer& mix, double seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * 44100) * 2);
    mix.mix_interleaved(out.data(), out.size() / 2, 2);
    return out;
  }

  std::string font;
  eng::clip_library lib;
};

TEST_F(SongTest, AHeldNoteSoundsAndVolumeZeroLeavesNoVoices) {
  lib.add(held("organ", 0, 19, 60));
  eng::mixer mix;
  mix.attach_synth(eng::music_synth::create(font, 44100));
  ASSERT_TRUE(mix.synth_ready());
  eng::audio_context ctx{lib, mix};
  eng::music_source music("m", ctx);
  music.set_clip("organ");
  music.play();
  EXPECT_GT(rms(run(mix, 0.5), 22050), 1e-3);
  EXPECT_GT(mix.synth_voices(), 0);

  music.set_volume(0.0f);  // enabled, silent: its notes go, so it costs (almost) nothing
  run(mix, 0.1);
  EXPECT_EQ(mix.synth_voices(), 0);
  music.set_volume(1.0f);  // the note still held in the song comes back at once
  EXPECT_GT(rms(run(mix, 0.5), 22050), 1e-3);
  EXPECT_GT(mix.synth_voices(), 0);
  music.stop();
  run(mix, 0.1);
  EXPECT_EQ(mix.synth_voices(), 0);
  EXPECT_EQ(mix.active_music(), 0u);
}

TEST_F(SongTest, ASongStartedBeforeTheSynthesizerIsHeardOnceItArrives) {
  lib.add(held("organ", 0, 19, 60));
  eng::mixer mix;
  eng::audio_context ctx{lib, mix};
  eng::music_source music("m", ctx);
  music.set_clip("organ");
  music.play();
  EXPECT_EQ(peak(run(mix, 0.3)), 0.0f) << "silent while the SoundFont loads";
  mix.attach_synth(eng::music_synth::create(font, 44100));
  EXPECT_GT(rms(run(mix, 0.5), 22050), 1e-3);
}

// A song started while the SoundFont loads waits for it: its opening is heard once the synthesizer is in,
// however long the load took, not skipped as time gone by.
TEST_F(SongTest, ASongStartedWhileTheSoundFontLoadsWaitsForIt) {
  auto song = std::make_shared<eng::midi_song>();
  // A short chord at the very start, then nothing until the end.
  song->events = {{0.0, 0xC0, 19, 0}, {0.0, 0x90, 60, 110}, {0.0, 0x90, 64, 110}, {0.15, 0x80, 60, 64},
                  {0.15, 0x80, 64, 64}};
  song->length = 3.0;
  eng::audio_clip opening;
  opening.name = "opening";
  opening.song = song;
  lib.add(opening);
  eng::mixer mix;
  eng::audio_context ctx{lib, mix};
  eng::music_source music("m", ctx);
  mix.load_soundfont(font);
  music.set_clip("opening");
  music.play();
  // A second of buffers while it loads: far quicker than the load, and past the chord's end.
  const std::vector<float> loading = run(mix, 1.0);
  for (int waited = 0; !mix.synth_ready() && waited < 1000; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(mix.synth_ready());
  const std::vector<float> after = run(mix, 0.5);
  // (Should the load ever beat the buffers, the chord was heard in them at once.)
  const bool loaded_first = rms(loading, 0, 2 * 4410) > 1e-3;
  EXPECT_GT(rms(loaded_first ? loading : after, 0, 2 * 4410), 1e-3) << "the chord's first tenth of a second";
}

TEST_F(SongTest, EachSourceHasItsOwnChannelsAndDrums) {
  // Key 42 is a closed hi-hat on a drum channel (bright) and a low F# on a piano.
  lib.add(held("piano", 0, 0, 42));
  lib.add(held("hats", 9, 0, 42));
  auto brightness = [&](const char* clip, int slot_before) {
    eng::mixer mix(44100, eng::mix_levels{1.0f, 1.0f, 1.0f, false});
    mix.attach_synth(eng::music_synth::create(font, 44100));
    eng::audio_context ctx{lib, mix};
    std::vector<std::unique_ptr<eng::music_source>> before;
    for (int i = 0; i < slot_before; ++i) {  // silent sources taking the first slots
      before.push_back(std::make_unique<eng::music_source>("x" + std::to_string(i), ctx));
      before.back()->set_clip("piano");
      before.back()->set_volume(0.0f);
      before.back()->play();
    }
    eng::music_source m("m", ctx);
    m.set_clip(clip);
    m.play();
    auto out = run(mix, 0.25);
    // Zero crossings a second: a rough brightness.
    std::size_t crossings = 0;
    for (std::size_t i = 2; i < out.size(); i += 2) crossings += (out[i] >= 0.0f) != (out[i - 2] >= 0.0f);
    EXPECT_GT(rms(out), 1e-4) << clip;
    return static_cast<double>(crossings) / 0.25;
  };
  EXPECT_LT(brightness("piano", 0), 2000.0);
  EXPECT_GT(brightness("hats", 0), 4000.0);
  EXPECT_GT(brightness("hats", 3), 4000.0) << "the fourth slot's channel 9 is a drum channel too";
}

// The synthesizer hears a song's events on the same block edges however the device cuts its buffers, so a
// song, a fade and a stop come out sample for sample the same in buffers of one block or of many.
TEST_F(SongTest, ASongComesOutTheSameInSmallAndLargeDeviceBuffers) {
  auto song = std::make_shared<eng::midi_song>();
  // A tune that changes mid-buffer: notes on and off at odd times, a second instrument, a drum, a bend.
  song->events = {{0.0, 0xC0, 0, 0},     {0.0, 0x90, 60, 100},   {0.013, 0xC1, 40, 0},  {0.021, 0x91, 67, 90},
                  {0.137, 0x80, 60, 64}, {0.211, 0x99, 38, 110}, {0.29, 0x90, 64, 100}, {0.33, 0xE1, 0x00, 0x50},
                  {0.41, 0x81, 67, 64},  {0.47, 0x89, 38, 64},   {0.58, 0x90, 72, 80},  {0.66, 0x80, 64, 0},
                  {0.79, 0x80, 72, 64}};
  song->length = 0.8;
  eng::audio_clip tune;
  tune.name = "tune";
  tune.song = song;
  lib.add(tune);
  auto play = [&](std::size_t buffer) {
    eng::mixer mix;
    mix.attach_synth(eng::music_synth::create(font, 44100));
    eng::audio_context ctx{lib, mix};
    eng::music_source music("m", ctx);
    music.set_clip("tune");
    music.play();
    const std::size_t total = 44100 * 2;  // two seconds: the loop's second pass, a fade, a stop
    std::vector<float> out(total * 2);
    // The fade and the stop fall on an edge that every buffer size here shares.
    for (std::size_t done = 0; done < total; done += buffer) {
      if (done == 11 * 4096) music.set_volume(0.4f);
      if (done == 16 * 4096) music.stop();
      mix.mix_interleaved(out.data() + done * 2, std::min(buffer, total - done), 2);
    }
    return out;
  };
  const std::vector<float> one_block = play(64);
  ASSERT_GT(rms(one_block), 1e-3);
  for (std::size_t buffer : {256u, 1024u, 4096u}) {
    const std::vector<float> got = play(buffer);
    std::size_t first_diff = got.size();
    for (std::size_t i = 0; i < got.size() && first_diff == got.size(); ++i)
      if (got[i] != one_block[i]) first_diff = i;
    EXPECT_EQ(first_diff, got.size()) << "buffers of " << buffer << " frames part from those of 64 at frame "
                                      << first_diff / 2;
  }
}

}  // namespace
