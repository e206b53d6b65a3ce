// The effects as a player hears them: matched in loudness within each group, free of aliasing, each distinct.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "game/content/content.hpp"
#include "game/content/effects.hpp"
#include "tests/harness/sound_measure.hpp"

namespace {

namespace c = qm::content;
namespace m = eng::testing::measure;

// The groups whose members are heard side by side, as the sound player uses them.
const std::map<std::string, std::vector<std::string>>& groups() {
  static const std::map<std::string, std::vector<std::string>> g = {
      {"interface", {"score_up", "pop_open", "talk_1", "talk_2", "talk_3", "equip_1", "equip_2"}},
      {"hits and kills",
       {"hit_1", "hit_2", "hit_3", "sword_1", "kill_1", "kill_2", "kill_3", "player_hit", "boss_kill", "thunder",
        "blacksmith", "armor_use", "sword_use"}},
      {"pickups", {"coin_drop_1", "coin_drop_2", "coin_drop_3", "iron_drop", "gem_drop", "item_get", "heal"}},
      {"fanfares", {"level_up", "get_achive", "sword_upgrade", "get_friend", "fever_start"}},
  };
  return g;
}

class effect_quality : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    c::register_clips(eng::clip_library::shared());
    eng::clip_library::shared().wait_pending();
  }
  static const std::vector<float>& samples(const std::string& name) {
    static const std::vector<float> none;
    const eng::audio_clip* clip = eng::clip_library::shared().find(name);
    return clip && clip->samples ? *clip->samples : none;
  }
};

TEST_F(effect_quality, every_effect_is_in_one_group) {
  std::vector<std::string> listed;
  for (const auto& [g, names] : groups()) listed.insert(listed.end(), names.begin(), names.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, c::clip_names());
}

TEST_F(effect_quality, effects_of_a_group_are_within_2_LU_of_each_other) {
  for (const auto& [group, names] : groups()) {
    double lo = 1e9, hi = -1e9;
    std::string quietest, loudest;
    for (const auto& n : names) {
      const double l = m::momentary_max(samples(n));
      if (l < lo) lo = l, quietest = n;
      if (l > hi) hi = l, loudest = n;
      EXPECT_GT(l, -35.0) << n;
      EXPECT_LT(l, -12.0) << n;
      EXPECT_LT(m::peak(samples(n)), 1.0f) << n;
    }
    EXPECT_LE(hi - lo, 2.0) << group << ": " << quietest << " at " << lo << " LUFS, " << loudest << " at " << hi
                            << " LUFS (refresh game/content/effect_levels.cpp with the sound_levels tool)";
  }
}

TEST_F(effect_quality, the_interface_sits_under_the_hits) {
  // A click is not louder than a strike: the loudest interface sound stays under the quietest hit.
  double interface_max = -1e9, combat_min = 1e9;
  for (const auto& n : groups().at("interface")) interface_max = std::max(interface_max, m::momentary_max(samples(n)));
  for (const auto& n : groups().at("hits and kills")) combat_min = std::min(combat_min, m::momentary_max(samples(n)));
  EXPECT_LT(interface_max, combat_min);
}

TEST_F(effect_quality, square_saw_and_triangle_parts_have_nothing_below_their_pitch) {
  // A naive wave folds its harmonics above half the sample rate back down, often below the tone itself; a
  // band-limited one leaves nothing there. Each part's oscillator is measured along its own sweep.
  int checked = 0;
  for (const auto& p : c::effect_parts()) {
    if (p.w == c::synth::wave::sine || p.w == c::synth::wave::noise) continue;
    const auto tone = c::render_part_tone(p, 0.75f);
    const double below = m::energy_below(tone, 0.9 * std::min(p.f0, p.f1));
    EXPECT_LT(below, -50.0) << p.clip << " at " << p.f0 << "-" << p.f1 << " Hz";
    ++checked;
  }
  EXPECT_GT(checked, 20);
}

TEST_F(effect_quality, a_naive_square_would_fail_that_measure) {
  // The measure itself finds aliasing: a square wave made without band limiting, at the click's old pitch.
  std::vector<float> naive(33075);
  float phase = 0.0f;
  for (float& v : naive) {
    v = phase < 0.5f ? 1.0f : -1.0f;
    phase += 1200.0f / 44100.0f;
    if (phase >= 1.0f) phase -= 1.0f;
  }
  EXPECT_GT(m::energy_below(naive, 0.9 * 1200.0), -40.0);
}

TEST_F(effect_quality, every_effect_sounds_different_from_every_other) {
  // Band spectra (third octaves) of every pair differ by at least 5 dB on average.
  const auto& names = c::clip_names();
  std::vector<std::vector<double>> bands;
  for (const auto& n : names) bands.push_back(m::third_octaves(samples(n)));
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j)
      EXPECT_GE(m::band_distance(bands[i], bands[j]), 5.0) << names[i] << " and " << names[j] << " sound alike";
}

}  // namespace
