// The boost, the two bonuses and the forge: remainder texts, amounts, one sequence per countdown, and
// their life across a quit and a start after time away.
#include <gtest/gtest.h>

#include <string>

#include "engine/sequence/sequence.hpp"
#include "game/state/countdowns.hpp"
#include "game/state/game_state.hpp"
#include "play_fixture.hpp"

namespace {

using qm::game_manager;
using qm_test::play_fixture;

TEST(remainder_text, MinutesUnpaddedSecondsWithLeadingZero) {
  const std::pair<int, const char*> rows[] = {{1799, "29:59"}, {3599, "59:59"}, {545, "9:05"}, {600, "10:00"},
                                              {69, "1:09"},    {70, "1:10"},    {9, "0:09"},   {0, "0:00"},
                                              {-5, "0:00"}};
  for (const auto& [seconds, shown] : rows) EXPECT_EQ(qm::split_remainder(seconds).text(), shown) << seconds;
  const qm::remainder_parts r = qm::split_remainder(545);
  EXPECT_EQ(r.m, 9);
  EXPECT_EQ(r.s, 5);
}

TEST(bonus_amounts, FreeBonusByStage) {
  struct row {
    int stage;
    std::int64_t gold, iron, gem;
  };
  const row rows[] = {
      {1, 204, 13, 1},
      {10, 6000, 40, 1},      // 10 x 0.03 rounds to 0
      {17, 23052, 1506, 2},
      {50, 510000, 25160, 3},  // 50 x 0.05 = 2.5 rounds to 2
  };
  for (const row& r : rows) {
    const qm::bonus_amounts a = qm::free_bonus_amounts(r.stage);
    EXPECT_EQ(a.gold, r.gold) << r.stage;
    EXPECT_EQ(a.iron, r.iron) << r.stage;
    EXPECT_EQ(a.gem, r.gem) << r.stage;
  }
}

TEST(bonus_amounts, AdBonusByStage) {
  const qm::bonus_amounts s5 = qm::ad_bonus_amounts(5);
  EXPECT_EQ(s5.gold, 2500);
  EXPECT_EQ(s5.iron, 25);  // 5 x 0.1 = 0.5 rounds to 0
  EXPECT_EQ(s5.gem, 4);
  EXPECT_EQ(qm::ad_bonus_amounts(100).gem, 23);
  // 2 x 501^3 x 10 is not exact in single precision; the rounded product is then doubled.
  const qm::bonus_amounts s501 = qm::ad_bonus_amounts(501);
  EXPECT_EQ(s501.gold, 5030060032);
  EXPECT_NE(s501.gold, std::int64_t{2} * 501 * 501 * 501 * 10 * 2);
  EXPECT_EQ(s501.gem, 103);
}

TEST(bonus_amounts, StagesPastThirtyTwoBitsKeepGrowing) {
  EXPECT_GT(qm::free_bonus_amounts(1291).gold, qm::free_bonus_amounts(1290).gold);
  EXPECT_GT(qm::ad_bonus_amounts(1024).gold, qm::ad_bonus_amounts(1023).gold);
  EXPECT_GT(qm::ad_bonus_amounts(99999).gold, 0);
  EXPECT_EQ(qm::free_bonus_amounts(0).gold, 0);
  EXPECT_EQ(qm::free_bonus_amounts(-7).gold, 0);
}

// ---- in the game scene ----

TEST_F(play_fixture, FreeBonusGrantsOnceAndItsCooldownRunsHalfAnHour) {
  start_game();
  gm().bonus_time_go();
  EXPECT_TRUE(active("bonus_pop"));
  EXPECT_EQ(text("bonus_gold_text"), "204");
  EXPECT_EQ(text("bonus_iron_text"), "13");
  EXPECT_EQ(text("bonus_gem_text"), "1");
  EXPECT_EQ(gs.game.gold_total, eng::decimal(204));
  EXPECT_EQ(gs.game.gem_total, 1);
  EXPECT_EQ(store().get_string("GOLD_TOTAL"), "204");
  EXPECT_EQ(store().get_int("BONUS_TIME_ACT_CHK"), 1);
  EXPECT_EQ(text("shop_bonus_text"), "29:59");
  EXPECT_FALSE(active("bonus_ad_atk_btn"));

  h->click("bonus_pop_close");
  EXPECT_FALSE(active("bonus_pop"));

  h->advance(1799.0);
  EXPECT_EQ(text("shop_bonus_text"), "0:00");
  EXPECT_EQ(gm().bonus_time_act_chk, 1);
  h->advance(1.0);
  EXPECT_EQ(gm().bonus_time_act_chk, 0);
  EXPECT_EQ(store().get_int("BONUS_TIME_ACT_CHK"), 0);
  EXPECT_TRUE(active("bonus_ad_atk_btn"));
  EXPECT_EQ(gs.game.gold_total, eng::decimal(204));
}

TEST_F(play_fixture, ForgeRemainderShowsLeadingZeroAndTheForgeEndsOnTime) {
  start_game();
  store().set_int("SELECT_MAKE_SWORD_NUM", 3);
  gs.game.blacksmith_time_total = 546;
  gs.game.blacksmith_time_progress = 0;
  gs.game.comback_second = 0;
  gm().blacksmith_make_time_go();
  EXPECT_EQ(store().get_int("BLACKSMITH_MAKING_NOW"), 1);
  EXPECT_EQ(text("blacksmith_maje_time_text"), "9:05");
  EXPECT_EQ(text("blacksmith_maje_time_text_home"), "9:05");
  EXPECT_EQ(gm().make_time_s_string, "05");

  // Started between frames, the forge's seconds count from the frame that follows.
  h->advance(546.0);
  EXPECT_EQ(gs.game.blacksmith_making_now, 1);
  EXPECT_EQ(gs.game.sword_level[3], 0);
  h->frame();
  EXPECT_EQ(gs.game.blacksmith_making_now, 0);
  EXPECT_EQ(store().get_int("BLACKSMITH_MAKING_NOW"), 0);
  EXPECT_EQ(gs.game.sword_level[3], 1);
  EXPECT_EQ(store().get_int("SWORD_3_LEVEL"), 1);
  EXPECT_EQ(text("blacksmith_maje_time_text_home"), "");
}

TEST_F(play_fixture, ForgeEndedAnotherWayStopsAtTheNextStepWithoutASecondWeapon) {
  start_game();
  store().set_int("SELECT_MAKE_SWORD_NUM", 2);
  gs.game.blacksmith_time_total = 300;
  gm().blacksmith_make_time_go();
  EXPECT_EQ(text("blacksmith_maje_time_text_home"), "4:59");
  smith().blacksmith_make_end();  // for gems
  gs.game.sword_level[2] = 5;
  h->advance(1.0);
  h->frame();  // the next step: one second after the frame that followed the start
  EXPECT_EQ(text("blacksmith_maje_time_text_home"), "");
  h->advance(400.0);
  EXPECT_EQ(gs.game.sword_level[2], 5);
}

TEST_F(play_fixture, StartingACountdownAgainRestartsItInsteadOfDoublingItsPace) {
  start_game();
  gm().x2_time_go_start();
  h->advance(10.0);
  gm().x2_time_go_start();
  h->advance(100.0);
  h->frame();  // started between frames: its seconds count from the frame that follows
  // One cool-down at one step per second: 1 at the start, then 100 more.
  EXPECT_EQ(gs.game.x2_time_progress, 101);
  EXPECT_EQ(text("shop_x2_text"), qm::split_remainder(1800 - 101).text());

  store().set_int("SELECT_MAKE_SWORD_NUM", 1);
  gs.game.blacksmith_time_total = 1000;
  gm().blacksmith_make_time_go();
  h->advance(3.0);
  gs.game.blacksmith_time_progress = 0;
  gm().blacksmith_make_time_go();
  h->advance(50.0);
  h->frame();
  EXPECT_EQ(gs.game.blacksmith_time_progress, 51);
}

TEST_F(play_fixture, BoostDoublesForTenMinutesAndItsAdReturnsAfterHalfAnHour) {
  start_game();
  settle();
  gm().x2_time_go();
  settle();
  EXPECT_EQ(gs.game.x2_int, 2);
  EXPECT_EQ(store().get_int("X2_INT"), 2);
  EXPECT_FLOAT_EQ(h->object("top_x2")->local_position().x, qm::kBoostIconShownX);
  EXPECT_FALSE(active("shop_ad_atk_btn"));
  h->advance(600.0);
  EXPECT_EQ(gs.game.x2_int, 1);
  EXPECT_FLOAT_EQ(h->object("top_x2")->local_position().x, qm::kBoostIconParkedX);
  EXPECT_EQ(store().get_int("X2_INT"), 2);  // the cool-down still runs
  h->advance(1200.0);
  EXPECT_EQ(gm().x2_time_wait_chk, 1);
  EXPECT_EQ(store().get_int("X2_INT"), 1);
  EXPECT_TRUE(active("shop_ad_atk_btn"));
}

TEST_F(play_fixture, BoostThatRanOutWhileClosedEndsDuringTheLoad) {
  start_game();
  settle();
  gm().x2_time_go();
  settle();
  ASSERT_EQ(gs.game.x2_int, 2);

  restart_after(20 * 60);
  // The load itself ended the boost; its cool-down goes on with the time away counted.
  EXPECT_EQ(gs.game.x2_int, 1);
  EXPECT_EQ(gm().x2_time_wait_chk, 2);
  EXPECT_FALSE(active("shop_ad_atk_btn"));
  EXPECT_FLOAT_EQ(h->object("top_x2")->local_position().x, qm::kBoostIconParkedX);
  const int progress = gs.game.x2_time_progress;  // the folded progress plus this first step
  EXPECT_EQ(text("shop_x2_text"), qm::split_remainder(1800 - progress - 1200).text());
  EXPECT_LE(1800 - progress - 1200, 600);
  EXPECT_GE(1800 - progress - 1200, 595);
}

TEST_F(play_fixture, BonusCooldownSurvivesAQuitWithTheRightRemainderAndGrantsNothingAgain) {
  start_game();
  gm().bonus_time_go();
  h->advance(100.0);
  h->frame();  // started between frames: its seconds count from the frame that follows
  const std::string shown = text("shop_bonus_text");
  EXPECT_EQ(shown, qm::split_remainder(1800 - 101).text());

  restart_after(600);
  EXPECT_EQ(gm().bonus_time_act_chk, 1);
  // 101 s counted before the quit, 600 s away, and this first step.
  EXPECT_EQ(text("shop_bonus_text"), qm::split_remainder(1800 - 101 - 600 - 1).text());
  EXPECT_FALSE(active("bonus_pop"));
  EXPECT_EQ(gs.game.gold_total, eng::decimal(204));

  restart_after(3600);
  EXPECT_EQ(gm().bonus_time_act_chk, 0);
  EXPECT_EQ(store().get_int("BONUS_TIME_ACT_CHK"), 0);
  EXPECT_TRUE(active("bonus_ad_atk_btn"));
}

TEST_F(play_fixture, AdBonusEndStoresItsFlagSoTheNextStartDoesNotRunIt) {
  start_game();
  settle();
  gm().bonus_time_go_2();
  settle();
  ASSERT_EQ(gm().bonus_time_act_chk_2, 1);
  EXPECT_EQ(text("shop_bonus_text_2"), "59:58");  // one second has passed while the ad closed

  restart_after(3600);
  EXPECT_EQ(gm().bonus_time_act_chk_2, 0);
  EXPECT_EQ(store().get_int("BONUS_TIME_ACT_CHK_2"), 0);
  EXPECT_TRUE(active("bonus_ad_atk_btn_2"));
  restart_after(0);
  EXPECT_EQ(gm().bonus_time_act_chk_2, 0);
  EXPECT_EQ(text("shop_bonus_text_2"), "");
}

// A story scene holds the game as it found it, but the countdowns' progress is time gone by: a save made
// while the scene holds the rest writes each one as it stands then, and the next start goes on from there.
TEST_F(play_fixture, CountdownsRunningWhileAStorySceneHoldsTheSaveKeepTheirSecondsThroughTheSave) {
  start_game();
  settle();
  store().set_int("SELECT_MAKE_SWORD_NUM", 7);
  store().set_int("BLACKSMITH_TIME_TOTAL", 3000);
  gs.game.blacksmith_time_total = 3000;
  gm().blacksmith_make_time_go();
  gm().x2_time_go_start();
  gm().bonus_time_go();
  h->click("bonus_pop_close");
  gm().bonus_time_go_2();
  settle();
  h->frame();
  gm().scene_save_hold();
  h->advance(100.0);
  gm().game_save();
  const struct {
    const char* key;
    int& progress;
  } rows[] = {
      {"BLACKSMITH_TIME_PROGRESS", gs.game.blacksmith_time_progress},
      {"X2_TIME_PROGRESS", gs.game.x2_time_progress},
      {"BONUS_TIME_PROGRESS", gs.game.bonus_time_progress},
      {"BONUS_TIME_PROGRESS_2", gs.game.bonus_time_progress_2},
  };
  for (const auto& r : rows) {
    EXPECT_GE(r.progress, 100) << r.key;
    EXPECT_EQ(store().get_int(r.key, -1), r.progress) << r.key << ": the seconds while the scene held the save";
  }
  // The forge's time left after a restart counts those seconds.
  const int forged = gs.game.blacksmith_time_progress;
  gm().scene_save_release();
  restart_after(0);
  EXPECT_EQ(text("blacksmith_maje_time_text"), qm::split_remainder(3000 - forged - 1).text());
}

TEST_F(play_fixture, ForgeThatFinishedWhileClosedHandsOutTheWeaponDuringTheLoad) {
  start_game();
  store().set_int("SELECT_MAKE_SWORD_NUM", 7);
  store().set_int("BLACKSMITH_TIME_TOTAL", 300);
  gs.game.blacksmith_time_total = 300;
  gm().blacksmith_make_time_go();
  h->advance(100.0);

  restart_after(299);  // 101 s counted, 199 left: 299 s away is more than enough
  EXPECT_EQ(gs.game.blacksmith_making_now, 0);
  EXPECT_EQ(store().get_int("BLACKSMITH_MAKING_NOW"), 0);
  EXPECT_EQ(gs.game.sword_level[7], 1);
  EXPECT_EQ(store().get_int("SWORD_7_LEVEL"), 1);
  EXPECT_EQ(text("blacksmith_maje_time_text_home"), "");
}

TEST_F(play_fixture, ForgeStillRunningAfterARestartShowsTheTimeLeft) {
  start_game();
  store().set_int("SELECT_MAKE_SWORD_NUM", 7);
  store().set_int("BLACKSMITH_TIME_TOTAL", 1200);
  gs.game.blacksmith_time_total = 1200;
  gm().blacksmith_make_time_go();
  h->advance(100.0);
  h->frame();  // started between frames: its seconds count from the frame that follows

  restart_after(500);
  EXPECT_EQ(gs.game.blacksmith_making_now, 1);
  EXPECT_EQ(text("blacksmith_maje_time_text"), qm::split_remainder(1200 - 101 - 500 - 1).text());
  EXPECT_EQ(gs.game.sword_level[7], 0);
}

}  // namespace
