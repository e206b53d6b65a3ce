// The game's loudness as a player hears it: the play scene runs headless on the recording backend through 20 s
// of the village and a minute of battle fought by taps (strikes, kills, pickups, level-ups, a boss); what it
// played is mixed again through the game's mixer and its synthesizer, as the sound card would have played it,
// and read in stereo by libebur128. The marks are the portable loudness recommendation for games (ASWG-R001:
// -18 LUFS +-2 integrated, true peak at most -1 dBTP).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/event_render.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/audio/music_synth.hpp"
#include "game/battle/monster_script.hpp"
#include "game/core/game_manager.hpp"
#include "tests/game/battle/battle_fixture.hpp"
#include "tests/harness/sound_measure.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

namespace m = eng::testing::measure;
using eng::audio_event;
using eng::audio_event_kind;

bool is_music(const audio_event& e) {
  return e.kind != audio_event_kind::one_shot && e.kind != audio_event_kind::one_shots_stopped;
}

std::vector<audio_event> only_music(const std::vector<audio_event>& all, bool music) {
  std::vector<audio_event> out;
  std::copy_if(all.begin(), all.end(), std::back_inserter(out),
               [&](const audio_event& e) { return is_music(e) == music; });
  return out;
}

// What the sound card would have played of [from, to): the mixer as the game opens it (its levels, the limiter
// on) with the synthesizer on the installed SoundFont.
eng::rendered_mix mix_of(const std::vector<audio_event>& events, const std::string& font, double from, double to) {
  eng::mixer mix;
  mix.attach_synth(eng::music_synth::create(font, 44100));
  return eng::render_events(events, eng::clip_library::shared(), mix, from, to);
}

struct minute {
  std::vector<audio_event> events;
  double village_from = 0.0, village_to = 0.0;
  double battle_from = 0.0, battle_to = 0.0;
  int strikes = 0, kills = 0, pickups = 0, bosses = 0, level_ups = 0;
};

class play_loudness : public battle_fixture {
 protected:
  void SetUp() override {
    battle_fixture::SetUp();
    qm::register_content();
    eng::clip_library::shared().wait_pending();
  }

  // 20 s of the village, then a minute of battle from its button at five taps a second, each on the side the hit
  // zone asks for. The hero's attack takes a wave's monster in two or three strikes, so a boss comes in the minute.
  minute play() {
    minute p;
    h->store().set_int("STAT_ATK", 15);
    start_game();
    h->advance(1.0);  // the village theme comes in
    p.village_from = now();
    h->advance(20.0);
    p.village_to = now();
    const int level = gs.game.player_level;
    start_battle();
    p.battle_from = now();
    int boss_stage = 0;
    while (now() - p.battle_from < 60.0) {
      if (gs.game.command_start) tap_correct();
      if (gs.game.stage_sub_num == 5 && gs.monster.now_monster_num == 0 && boss_stage != gs.game.stage_num) {
        boss_stage = gs.game.stage_num;
        ++p.bosses;
      }
      h->frames(12);
    }
    p.battle_to = now();
    p.events = h->audio().events();
    p.level_ups = gs.game.player_level - level;
    for (const auto& e : p.events) {
      if (e.time < p.battle_from || e.kind != audio_event_kind::one_shot) continue;
      p.strikes += e.clip == "sword_1";
      p.kills += e.clip == "kill_1" || e.clip == "kill_2" || e.clip == "kill_3";
      p.pickups += e.clip.rfind("coin_drop", 0) == 0 || e.clip == "iron_drop" || e.clip == "gem_drop";
    }
    return p;
  }
};

TEST_F(play_loudness, a_battle_minute_and_the_village_measured_on_the_games_own_mix) {
  const std::string font = eng::find_soundfont();
  if (font.empty()) GTEST_SKIP() << "no General MIDI SoundFont installed (timgm6mb-soundfont): no music to measure";
  const minute p = play();
  ASSERT_GT(p.strikes, 120) << "the minute is a fight";
  ASSERT_GT(p.kills, 30);
  ASSERT_GT(p.pickups, 50);
  ASSERT_GE(p.bosses, 1) << "a boss comes within the minute";
  ASSERT_GE(p.level_ups, 1);

  const auto battle = mix_of(p.events, font, p.battle_from, p.battle_to);
  const auto music = mix_of(only_music(p.events, true), font, p.battle_from, p.battle_to);
  const auto effects = mix_of(only_music(p.events, false), font, p.battle_from, p.battle_to);
  const auto village = mix_of(p.events, font, p.village_from, p.village_to);
  const double full = m::integrated(battle.stereo, 2);
  const double music_alone = m::integrated(music.stereo, 2);
  const double effects_alone = m::integrated(effects.stereo, 2);
  const double home = m::integrated(village.stereo, 2);
  // A block the limiter touched at all (a thousandth of a dB is float noise, not a gain change).
  const auto limited = std::count_if(battle.limiter_lowest.begin(), battle.limiter_lowest.end(),
                                     [](float g) { return g < 0.9999f; });
  const double limited_share = static_cast<double>(limited) / static_cast<double>(battle.limiter_lowest.size());
  const double true_peak = m::true_peak_db(battle.stereo, 2);
  std::fprintf(stderr,
               "battle %.1f LUFS (its music alone %.1f, its effects alone %.1f), village %.1f LUFS; the limiter acts "
               "in %.2f %% of 50 ms blocks; true peak %.2f dBTP; %d strikes, %d kills, %d pickups, %d boss(es), "
               "%d level-ups\n",
               full, music_alone, effects_alone, home, 100.0 * limited_share, true_peak, p.strikes, p.kills,
               p.pickups, p.bosses, p.level_ups);

  EXPECT_NEAR(full, -18.0, 2.0) << "a battle minute at the portable loudness";
  EXPECT_LE(std::fabs(home - full), 3.0) << "the switch between the village and a battle does not jump";
  EXPECT_GE(music_alone, full - 6.0) << "the music carries under the fight";
  EXPECT_LT(limited_share, 0.01) << "the limiter is a safety net, not part of the mix";
  EXPECT_LE(true_peak, -1.0);
}

}  // namespace
}  // namespace qm_test
