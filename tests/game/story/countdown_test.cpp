// The skip countdown of a scene played after auto play, its meeting with presses by hand, the skip-stop
// button, and the director's story flags at a new game.
#include "game/scenes/scenes.hpp"
#include "tests/game/story/story_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

constexpr double frame = 1.0 / 60.0;

class countdown : public story_fixture {
 protected:
  // Stage 1's scene as auto play leaves it: its first button is up, its countdown at 3.
  void scene_in_auto_play() {
    start_at(1, 0);
    record();
    gs.monster.auto_play_true_chk = true;
    ev().event_chk();
    ASSERT_TRUE(gs.event.auto_skip_bool);
    ASSERT_TRUE(run_until([this] { return shown("event_next_btn"); }, 2.0));
  }
  int step_starts(int step) {
    const std::string line = "story: stage_1_blacksmith_event_" + std::to_string(step);
    int n = 0;
    for (const std::string& l : h->log_lines()) n += l == line;
    return n;
  }
};

TEST_F(countdown, ReadsThreeTwoOneAndPressesThreeSecondsAfterTheButton) {
  start_at(1, 0);
  record();
  gs.monster.auto_play_true_chk = true;
  ev().event_chk();
  ASSERT_TRUE(gs.event.auto_skip_bool);
  EXPECT_NEAR(time_until([this] { return shown("event_next_btn"); }, 2.0), 0.6, 1.5 * frame)
      << "step 1: 0.1 s after its bubble the line, 0.5 s later the button";
  EXPECT_EQ(text_of("skip_text"), "Skip : 3");
  EXPECT_TRUE(shown("event_skip_stop_btn"));
  EXPECT_NEAR(time_until([this] { return text_of("skip_text") == "Skip : 2"; }, 2.0), 1.0, 1.5 * frame);
  EXPECT_NEAR(time_until([this] { return text_of("skip_text") == "Skip : 1"; }, 2.0), 1.0, 1.5 * frame);
  EXPECT_NEAR(time_until([this] { return ev().talk_step == 2; }, 2.0), 1.0, 1.5 * frame);
  EXPECT_EQ(text_of("skip_text"), "") << "the press blanks it in the same frame";
  EXPECT_EQ(h->audio().one_shot_count("score_up"), 1u) << "the countdown's press clicks like a hand's";
}

TEST_F(countdown, WithoutAutoPlayTheButtonWaitsForThePlayer) {
  start_at(1, 0);
  ev().event_chk();
  EXPECT_FALSE(gs.event.auto_skip_bool);
  ASSERT_TRUE(run_until([this] { return shown("event_next_btn"); }, 2.0));
  h->advance(10.0);
  EXPECT_EQ(ev().talk_step, 1);
  EXPECT_EQ(text_of("skip_text"), "");
  EXPECT_FALSE(shown("event_skip_stop_btn"));
}

TEST_F(countdown, APressByHandEndsTheCountdownOfItsButton) {
  scene_in_auto_play();
  h->advance(2.5);  // "Skip : 1": the countdown would press while step 2 opens
  ASSERT_TRUE(h->click("event_next_btn"));
  EXPECT_EQ(ev().talk_step, 2);
  ASSERT_TRUE(run_until([this] { return shown("event_next_btn"); }, 2.0));
  EXPECT_EQ(text_of("skip_text"), "Skip : 3") << "the new button's own countdown, from 3";
  // The first countdown would have pressed 0.5 s after the hand press; the new one presses 3 s after its
  // button, never sooner.
  const double pressed = time_until([this] { return ev().talk_step == 3; }, 5.0);
  EXPECT_NEAR(pressed, 3.0, 1.5 * frame);
  EXPECT_EQ(step_starts(2), 1);
  EXPECT_EQ(step_starts(3), 1);
}

TEST_F(countdown, AHandPressAndTheCountdownAtTheLastStepEndTheSceneOnce) {
  scene_in_auto_play();
  // Through the steps by hand, each press just before its countdown would.
  for (int s = 1; s < 10; ++s) {
    h->advance(2.5);
    ASSERT_TRUE(h->click("event_next_btn")) << "step " << s;
    ASSERT_TRUE(run_until([this] { return shown("event_next_btn"); }, 2.0));
  }
  ASSERT_EQ(ev().talk_step, 10);
  h->advance(2.9);
  ASSERT_TRUE(h->click("event_next_btn"));  // a hair before the countdown's press
  EXPECT_EQ(ev().event_end_count(), 1);
  h->advance(1.0);  // past the moment the countdown would have pressed
  ev().event_ok_btn_click();  // a late call of any caller starts nothing
  h->advance(5.0);
  EXPECT_EQ(ev().event_end_count(), 1);
  EXPECT_EQ(ev().talk_step, 11);
  EXPECT_EQ(next_stages.size(), 1u) << "one next stage";
  EXPECT_EQ(gs.game.event_ok_count, 1);
  for (int s = 1; s <= 10; ++s) EXPECT_EQ(step_starts(s), 1) << "step " << s << " ran once";
}

TEST_F(countdown, TheSkipStopButtonEndsAutoSkipForTheSceneAndAutoPlayAfterIt) {
  scene_in_auto_play();
  h->advance(1.2);
  ASSERT_TRUE(h->click("event_skip_stop_btn"));
  EXPECT_EQ(text_of("skip_text"), "");
  EXPECT_FALSE(gs.event.auto_skip_bool);
  EXPECT_FALSE(gs.monster.auto_play_true_chk) << "auto play does not come back after the scene";
  h->advance(4.0);
  EXPECT_EQ(ev().talk_step, 1) << "the stopped countdown presses nothing";
  ASSERT_TRUE(h->click("event_next_btn"));
  ASSERT_TRUE(run_until([this] { return shown("event_next_btn"); }, 2.0));
  EXPECT_EQ(text_of("skip_text"), "") << "later buttons start no countdown";
  EXPECT_FALSE(shown("event_skip_stop_btn"));
}

TEST_F(countdown, ANewGameDoesNotInheritTheLastGamesAutoSkip) {
  gs.event.auto_skip_bool = true;
  gs.event.event_sommon_hide_bool = true;
  gs.monster.auto_play_true_chk = true;
  start_at(1, 0);
  EXPECT_FALSE(gs.event.auto_skip_bool);
  EXPECT_FALSE(gs.event.event_sommon_hide_bool);
  EXPECT_FALSE(gs.monster.auto_play_true_chk);
}

}  // namespace
}  // namespace qm_test
