// The combo texts (the milestone words on exact combos, the check label after a wave, the shimmer) and the
// battle music as the recording audio backend hears it: volume lists one step per 0.1 s, which theme
// plays at the boss, and the options' switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/battle/fight_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using pa = qm::player_act;
using eng::audio_event_kind;

// ---------------------------------------------------------------- combo texts

TEST(ComboMilestones, WordsOnlyOnExactCombos) {
  // Each word has a neighbour or a round number beside it that must stay blank: 49 and 51 around
  // 50, 250 between two milestones, 501, 600 and 1000 past the last word. The lookup therefore
  // matches exact values and is no threshold.
  const std::pair<int, const char*> rows[] = {
      {49, ""},         {50, "GOOD"},  {51, ""},         {100, "NICE"},     {200, "GREAT!"},      {250, ""},
      {300, "COOL!"},   {400, "AWESOME!"}, {500, "FANTASTIC!"}, {501, ""}, {600, ""}, {1000, ""}, {0, ""},
  };
  for (const auto& [combo, word] : rows) EXPECT_EQ(pa::combo_milestone_word(combo), word) << combo;
}

class combo_texts : public fight_fixture {
 protected:
  // Reads x alone, so a change of scale in y or z would go unnoticed here.
  float scale_of(const char* name) { return h->object(name)->local_scale().x; }
};

// combo_text_ani takes the combo from gs.game.combo_count, so the test writes the count and calls
// it directly instead of landing real strikes.
TEST_F(combo_texts, AMilestoneWordPopsHoldsAndShrinksAway) {
  open_battle();
  EXPECT_FLOAT_EQ(scale_of("combo_text_2"), 0.0f) << "unseen until a milestone";
  gs.game.combo_count = 49;
  player().combo_text_ani();
  EXPECT_FLOAT_EQ(scale_of("combo_text_2"), 0.0f);
  gs.game.combo_count = 50;
  player().combo_text_ani();
  EXPECT_EQ(text_of("combo_text_2"), "GOOD");
  // No frame has run since the call, so the 1.3 is set by the call itself; the shrink to 1.0 needs
  // the clock.
  EXPECT_FLOAT_EQ(scale_of("combo_text_2"), 1.3f);
  h->advance(0.3);
  EXPECT_FLOAT_EQ(scale_of("combo_text_2"), 1.0f) << "held at its size";
  // 0.3 s and 0.6 s make 0.9 s since the pop, just past the end of the word's life.
  h->advance(0.6);
  EXPECT_FLOAT_EQ(scale_of("combo_text_2"), 0.0f) << "gone after about 0.8 s";
  // 51 and a jump past 100 show nothing new.
  for (int combo : {51, 106}) {
    // 106 passes 100 without landing on it, as a combo that grows by more than one would, and
    // earns no word.
    gs.game.combo_count = combo;
    player().combo_text_ani();
    h->frame();
    EXPECT_FLOAT_EQ(scale_of("combo_text_2"), 0.0f) << combo;
  }
  // The combo label itself pulses with every strike.
  EXPECT_GT(scale_of("combo_text"), 1.0f);
  // The pulse checked above is the one from the 106 call, one frame old; 0.2 s more is enough for
  // it to settle at 1.
  h->advance(0.2);
  EXPECT_FLOAT_EQ(scale_of("combo_text"), 1.0f);
}

TEST_F(combo_texts, TheCheckLabelRepeatsTheComboBeforeAWaveOnly) {
  open_battle();
  // A text set by hand shows that the check label copies what the combo label reads, whatever
  // combo_count holds.
  h->find<eng::ui_text>("combo_text")->set_text("Combo 12");
  gs.game.stage_sub_num = 3;
  player().combo_text_chk_ani();
  EXPECT_EQ(text_of("combo_text_chk"), "Combo 12");
  // The two advances, 1.9 s and then 2.1 s in total, bracket the clearing at 2 s.
  h->advance(1.9);
  EXPECT_EQ(text_of("combo_text_chk"), "Combo 12");
  h->advance(0.2);
  EXPECT_EQ(text_of("combo_text_chk"), "") << "2 s after it began";
  // Sub-stage 5 is the boss wave. The check label is already empty here, so a copy made by the
  // next call would show at once.
  gs.game.stage_sub_num = 5;
  player().combo_text_chk_ani();
  EXPECT_EQ(text_of("combo_text_chk"), "") << "never before the boss";
}

TEST_F(combo_texts, TheLabelsShimmer) {
  open_battle();
  std::vector<float> seen;
  for (int i = 0; i < 12; ++i) {
    h->frame();
    seen.push_back(h->find<eng::ui_text>("combo_text")->color().a);
  }
  // Exact float comparison works because the alpha jumps between two fixed values; a gradual fade
  // would fail the loop below.
  EXPECT_NE(std::find(seen.begin(), seen.end(), 1.0f), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), 0.8f), seen.end());
  for (float a : seen) EXPECT_TRUE(a == 1.0f || a == 0.8f) << a;
}

// ---------------------------------------------------------------- music

class battle_music : public fight_fixture {
 protected:
  struct step {
    double t;
    float volume;
  };
  // The volumes a theme was set to since a time, with when.
  std::vector<step> volumes(const std::string& source, double since) {
    std::vector<step> out;
    for (const auto& e : h->audio().events()) {
      // The small slack keeps an event logged at the very moment of since from being lost to
      // rounding.
      if (e.kind == audio_event_kind::music_volume && e.source == source && e.time >= since - 1e-9) {
        out.push_back({e.time - since, e.volume});
      }
    }
    return out;
  }
  // When a theme started or stopped since a time (-1: it did not).
  double when(audio_event_kind kind, const std::string& source, double since) {
    for (const auto& e : h->audio().events()) {
      // The first match wins, so a theme that starts twice reports its earlier start.
      if (e.kind == kind && e.source == source && e.time >= since - 1e-9) return e.time - since;
    }
    return -1.0;
  }
  static void expect_steps(const std::vector<step>& got, const std::vector<float>& want, double first, double pitch) {
    // The sizes must agree before the loop indexes got by want's length. A failed ASSERT leaves
    // only this helper, and the calling test runs on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_FLOAT_EQ(got[i].volume, want[i]) << "step " << i;
      // Each 0.1 s wait is six frames; a fade started between frames begins its waits one frame late.
      EXPECT_NEAR(got[i].t, first + pitch * double(i), 1.5 / 60.0) << "step " << i;
    }
  }
};

TEST_F(battle_music, TheVillageThemeComesUpAtStartAndFadesForABattle) {
  start_game();
  h->advance(0.2);
  EXPECT_FLOAT_EQ(player().house_music_source.volume(), 1.0f);
  EXPECT_TRUE(player().house_music_source.source().is_playing());
  // Taken before the battle starts, because the fade's first step, 0.9, falls at time 0 and must
  // be counted.
  const double t0 = now();
  start_battle();
  EXPECT_TRUE(player().battle_music_source.source().is_playing());
  EXPECT_FLOAT_EQ(player().battle_music_source.volume(), 1.0f);
  EXPECT_FLOAT_EQ(player().boss_music_source.volume(), 1.0f);
  EXPECT_FALSE(player().boss_music_source.enabled()) << "ready, not yet on";
  h->advance(1.2);
  // Ten steps 0.1 s apart put the last one, 0, at 9 x 0.1 = 0.9 s, the moment the stop is expected
  // below.
  expect_steps(volumes("house_music_source", t0), {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f},
               0.0, 0.1);
  EXPECT_NEAR(when(audio_event_kind::music_stop, "house_music_source", t0), 0.9, 2.0 / 60.0);
}

TEST_F(battle_music, TheBossThemeEntersOverTheBattleTheme) {
  open_battle();
  const double t0 = now();
  player().boss_music_on();
  h->advance(1.2);
  expect_steps(volumes("battle_music_source", t0), {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f},
               0.0, 0.1);
  // At 0.7 s the battle theme is on its eighth step, volume 0.2, so the two themes overlap for
  // about 0.2 s.
  EXPECT_NEAR(when(audio_event_kind::music_start, "boss_music_source", t0), 0.7, 2.0 / 60.0);
  EXPECT_NEAR(when(audio_event_kind::music_stop, "battle_music_source", t0), 0.9, 2.0 / 60.0);
  EXPECT_FLOAT_EQ(player().boss_music_source.volume(), 1.0f);
}

TEST_F(battle_music, TheStoryBossThemeWaitsHalfASecond) {
  open_battle();
  const double t0 = now();
  player().boss_king_music_on();
  h->advance(1.6);
  EXPECT_EQ(volumes("battle_music_source", t0).size(), 10u) << "0.9 down to 0.1, then 0";
  EXPECT_NEAR(when(audio_event_kind::music_stop, "battle_music_source", t0), 0.9, 2.0 / 60.0);
  // The fade ends at 0.9 s and half a second of silence follows: 0.9 + 0.5 = 1.4.
  EXPECT_NEAR(when(audio_event_kind::music_start, "boss_king_source", t0), 1.4, 2.0 / 60.0);
}

TEST_F(battle_music, TheBossThemesFadeAfterThreeSecondsOrHalfASecondInTheFallBack) {
  const std::vector<float> fade = {0.9f,  0.85f, 0.8f,  0.75f, 0.7f,  0.65f, 0.6f,  0.55f, 0.5f,
                                   0.45f, 0.4f,  0.35f, 0.3f,  0.25f, 0.2f,  0.15f, 0.1f,  0.05f};
  for (bool fall_back : {false, true}) {
    // Each round needs a fresh harness, since the round before has already faded the boss theme
    // out.
    make_harness(eng::testing::harness_options{});
    open_battle();
    player().boss_music_on();
    // The boss theme enters only 0.7 s after boss_music_on, so it must be playing before it can be
    // faded.
    h->advance(1.0);
    gs.game.auto_play_boss_die = fall_back;
    const double t0 = now();
    player().boss_music_off();
    // Covers the longer case: 3.0 s of waiting and 1.8 s of fading end at 4.8 s.
    h->advance(5.5);
    const double first = fall_back ? 0.5 : 3.0;
    std::vector<step> got = volumes("boss_music_source", t0);
    // Guards the pop_back below, which is undefined on an empty vector.
    ASSERT_FALSE(got.empty());
    got.pop_back();  // the last, 0, comes with the stop
    expect_steps(got, fade, first + 1.0 / 60.0, 0.1);
    EXPECT_NEAR(when(audio_event_kind::music_stop, "boss_music_source", t0), first + 1.8, 2.0 / 60.0);
  }
}

TEST_F(battle_music, LeavingTheBattleBringsTheVillageBack) {
  open_battle();
  const double t0 = now();
  player().battle_out();
  h->advance(1.2);
  // The village theme starts at once while the battle theme still needs 0.9 s to fade, so the two
  // cross.
  EXPECT_NEAR(when(audio_event_kind::music_start, "house_music_source", t0), 0.0, 1.0 / 60.0);
  EXPECT_NEAR(when(audio_event_kind::music_stop, "battle_music_source", t0), 0.9, 2.0 / 60.0);
  EXPECT_TRUE(player().house_music_source.source().is_playing());
  EXPECT_FLOAT_EQ(player().house_music_source.volume(), 1.0f);
}

TEST_F(battle_music, WhichBossThemeByTheStory) {
  struct row {
    int stage;
    int story;
    const char* plays;
    const char* silent;
  } rows[] = {{250, 249, "boss_king_source", "boss_music_source"},
              {250, 250, "boss_music_source", "boss_king_source"},
              {12, 1000, "boss_music_source", "boss_king_source"}};
  for (const row& r : rows) {
    make_harness(eng::testing::harness_options{});
    h->store().set_int("STAGE_NUM", r.stage);
    h->store().set_int("EVENT_OK_COUNT", r.story);
    // Set before open_boss, so a theme started at any point on the way to the boss is counted.
    const double t0 = now();
    open_boss();
    EXPECT_GE(when(audio_event_kind::music_start, r.plays, t0), 0.0) << r.stage << "/" << r.story;
    // A negative result is the -1 of a theme that never started.
    EXPECT_LT(when(audio_event_kind::music_start, r.silent, t0), 0.0) << r.stage << "/" << r.story;
  }
}

TEST_F(battle_music, TheMusicSwitchSilencesEveryTheme) {
  open_battle();
  ASSERT_TRUE(player().battle_music_source.source().is_playing());
  h->object("music_set")->set_active(false);
  h->frame();
  EXPECT_FALSE(player().battle_music_source.source().is_playing());
  EXPECT_TRUE(player().battle_music_source.enabled()) << "the game's own switch is kept";
  h->object("music_set")->set_active(true);
  h->frame();
  // The theme resumes from the switch alone, because its enabled flag stayed true; the boss theme,
  // not enabled, stays silent.
  EXPECT_TRUE(player().battle_music_source.source().is_playing());
  EXPECT_FALSE(player().boss_music_source.source().is_playing());
}

}  // namespace
}  // namespace qm_test
