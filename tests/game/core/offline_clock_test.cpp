// Offline seconds from the stored close time, and the returns to the foreground.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/game/core/game_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::game_manager;

class offline_clock : public qm::testing::game_fixture {};

TEST_F(offline_clock, SecondsAndTheHourLineFromTheStoredCloseTime) {
  struct row {
    std::int64_t away_ms;
    int seconds;
    const char* line;
  };
  const row rows[] = {
      {90 * 60 * 1000, 5400, "0~3 hour come back"},
      {3 * 3600 * 1000, 10800, "3 hour come back!"},
      {59'900, 59, "0~3 hour come back"},
      {(5 * 3600 + 59 * 60) * 1000, 21540, "5 hour come back!"},
      {13LL * 3600 * 1000, 46800, "12 hour come back!"},
  };
  for (const row& r : rows) {
    h.clear_log();
    h.store().set_string("SAVE_GAME_CLOSE_TIME", h.now().plus_ms(-r.away_ms).to_string());
    restart_game();
    EXPECT_EQ(gs.game.comback_second, r.seconds) << r.line;
    EXPECT_EQ(gs.game.comback_second_x2, r.seconds);
    EXPECT_EQ(gs.game.comback_second_bonus, r.seconds);
    EXPECT_EQ(gs.game.comback_second_bonus_2, r.seconds);
    const auto lines = h.log_lines();
    bool found = false;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i] == r.line && lines[i + 1] == "comback_second = " + std::to_string(r.seconds)) found = true;
    }
    EXPECT_TRUE(found) << r.line;
  }
}

TEST_F(offline_clock, CloseTimeTextForms) {
  // The harness's clock is 2026-12-26T12:00:00+01:00.
  struct row {
    const char* stored;
    int seconds;
    const char* logged;  // a line that must appear, or ""
  };
  const row rows[] = {
      {"2026-12-26T10:30:00+01:00", 5400, ""},
      {"2026-12-26 10:30:00", 5400, ""},        // the old form without offset: local time
      {"2026-12-26T11:30:00+02:00", 5400, ""},  // saved under summer time: the same instant count
      {"2026-12-26T09:30:00Z", 5400, ""},
      {"2026-12-26T13:00:00+01:00", 0, "is later than now"},  // the clock was set back
      {"yesterday", 0, "cannot be read"},
      {"2026-13-45T99:00:00+01:00", 0, "cannot be read"},
  };
  for (const row& r : rows) {
    h.clear_log();
    h.store().set_string("SAVE_GAME_CLOSE_TIME", r.stored);
    restart_game();
    EXPECT_EQ(gs.game.comback_second, r.seconds) << r.stored;
    if (*r.logged != 0) {
      EXPECT_TRUE(h.log_contains(r.logged)) << r.stored;
    }
    EXPECT_TRUE(h.log_contains("comback_second = " + std::to_string(r.seconds))) << r.stored;
  }
}

TEST_F(offline_clock, ResumeCountsOnlyTheTimeTheGameWasNotRunning) {
  finish_prologue();
  game_manager& g = start_game();
  h.advance(5.0);
  g.on_application_pause(true);  // minimised: the full save stores the close time
  EXPECT_TRUE(h.log_contains("pause"));
  h.advance_date(600);  // ten minutes with the frame loop stopped
  g.on_application_pause(false);
  EXPECT_EQ(gs.game.comback_second, 600);
  EXPECT_TRUE(h.log_contains("no_pause"));
  // The focus gain that comes with the same return measures the same gap.
  g.on_application_focus(true);
  EXPECT_EQ(gs.game.comback_second, 600);
  EXPECT_TRUE(h.log_contains("focus"));
}

TEST_F(offline_clock, AFocusLossWhileTheGameRunsOnAddsNothing) {
  finish_prologue();
  game_manager& g = start_game();
  g.on_application_focus(false);
  // Another window has the focus for 40 s; the desktop keeps running the game meanwhile.
  h.advance(40.0);
  h.advance_date(40);
  g.on_application_focus(true);
  EXPECT_EQ(gs.game.comback_second, 0);
}

TEST_F(offline_clock, AReturnWithoutASaveKeepsTheLoadsOfflineTimeOnce) {
  finish_prologue();
  store_close_time_ago(300);
  game_manager& g = start_game();
  EXPECT_EQ(gs.game.comback_second, 300);
  // A focus gain right after the start (the window appearing) must not count the running time twice.
  h.advance(20.0);
  h.advance_date(20);
  g.on_application_focus(true);
  EXPECT_EQ(gs.game.comback_second, 300);
}

TEST_F(offline_clock, ReturnAfterTenMinutesShortensTheForgeByTheGap) {
  finish_prologue();
  h.store().set_int("BLACKSMITH_MAKING_NOW", 1);
  h.store().set_int("BLACKSMITH_TIME_TOTAL", 3000);
  h.store().set_int("BLACKSMITH_TIME_PROGRESS", 100);
  game_manager& g = start_game();
  // First step at once: 3000 - 101 = 2899 s left.
  EXPECT_EQ(g.make_time_m * 60 + g.make_time_s, 2899);
  g.on_application_pause(true);
  h.advance_date(600);
  g.on_application_pause(false);
  h.advance(1.0);
  // One more second of play and the ten minutes away.
  EXPECT_EQ(g.make_time_m * 60 + g.make_time_s, 2899 - 1 - 600);
  EXPECT_EQ(g.make_time_m_string + ":" + g.make_time_s_string, "38:18");
}

TEST_F(offline_clock, OfflineSecondsAreCountedOnceAcrossAFullSaveInTheForeground) {
  finish_prologue();
  h.store().set_int("BLACKSMITH_MAKING_NOW", 1);
  h.store().set_int("BLACKSMITH_TIME_TOTAL", 3000);
  h.store().set_int("BLACKSMITH_TIME_PROGRESS", 100);
  store_close_time_ago(300);
  game_manager& g = start_game();
  EXPECT_EQ(g.make_time_m * 60 + g.make_time_s, 3000 - 101 - 300);
  // A save while the game stays in the foreground (a stage clear) folds the 300 s into the progress.
  g.stage_clear_save();
  EXPECT_EQ(gs.game.blacksmith_time_progress, 401);
  EXPECT_EQ(h.store().get_int("BLACKSMITH_TIME_PROGRESS"), 401);
  EXPECT_EQ(gs.game.comback_second, 0);
  h.advance(1.0);
  EXPECT_EQ(g.make_time_m * 60 + g.make_time_s, 3000 - 102 - 300);
  // And a restart right away goes on from the same remainder.
  restart_game();
  EXPECT_EQ(h.find_component<game_manager>()->make_time_m * 60 + h.find_component<game_manager>()->make_time_s,
            3000 - 402);
}

TEST_F(offline_clock, TheBoostThatRanOutWhileClosedEndsDuringTheLoad) {
  finish_prologue();
  h.store().set_int("X2_INT", 2);
  h.store().set_int("X2_TIME_PROGRESS", 10);
  store_close_time_ago(20 * 60);
  game_manager& g = start_game();
  EXPECT_EQ(gs.game.x2_int, 1);          // the boost is over
  EXPECT_EQ(g.x2_time_wait_chk, 2);  // its cool-down goes on
  EXPECT_EQ(g.x2_wait_time_m * 60 + g.x2_wait_time_s, 1800 - 11 - 1200);
  EXPECT_EQ(h.store().get_int("X2_INT"), 2);
}

}  // namespace
