/*
 * Checks the local games service and its fake, both of which answer a sign-in through the
 * main-thread queue. A sign-in changes nothing until the next pump, when the callback gets the
 * result and the signed-in state follows it. Sign-out and the panel calls take effect at once.
 * Scores and achievements are kept only while signed in.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/services/games_service.hpp"

namespace {

using eng::games_panel;

// The queue is declared in the fixture, so it outlives the services the tests create from it.
struct Games : ::testing::Test {
  eng::main_thread_queue queue;
  std::int64_t frame = 0;
  void next(int n = 1) {
    for (int i = 0; i < n; ++i) queue.pump(++frame);
  }
};

TEST_F(Games, LocalSignInReportsItsRealResultAtALaterFrame) {
  for (bool succeeds : {true, false}) {
    // A new service for each outcome, so the second pass does not start signed in from the first.
    eng::local_games_service games(queue, {.sign_in_succeeds = succeeds});
    std::optional<bool> result;
    games.sign_in([&](bool ok) { result = ok; });
    EXPECT_FALSE(result.has_value());
    EXPECT_FALSE(games.is_signed_in());
    next();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, succeeds);
    EXPECT_EQ(games.is_signed_in(), succeeds);
  }
}

TEST_F(Games, SettingCanTurnSignInFailureOnAndOff) {
  eng::local_games_service games(queue);
  std::vector<bool> results;
  games.set_sign_in_succeeds(false);
  games.sign_in([&](bool ok) { results.push_back(ok); });
  next();
  games.set_sign_in_succeeds(true);
  games.sign_in([&](bool ok) { results.push_back(ok); });
  next();
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_TRUE(games.is_signed_in());
  games.sign_out();
  EXPECT_FALSE(games.is_signed_in());
}

TEST_F(Games, SignOutWhileSigningInMakesThatSignInFail) {
  eng::local_games_service games(queue);
  std::optional<bool> result;
  games.sign_in([&](bool ok) { result = ok; });
  // Sign-out comes before the pump that would answer. The callback still runs, with false, so a
  // caller waiting for an answer is not left hanging.
  games.sign_out();
  next();
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(*result);
  EXPECT_FALSE(games.is_signed_in());
}

TEST_F(Games, LocalScreensAreAPanelTheAppCloses) {
  eng::local_games_service games(queue);
  EXPECT_FALSE(games.panel_open());
  games.show_leaderboard();
  EXPECT_EQ(games.panel(), games_panel::leaderboard);
  // Replaces the leaderboard without a close in between; there is one panel at a time, so a single
  // close is enough.
  games.show_achievements();
  EXPECT_EQ(games.panel(), games_panel::achievements);
  EXPECT_TRUE(games.panel_open());
  games.close();
  EXPECT_FALSE(games.panel_open());
  EXPECT_EQ(games.panel(), games_panel::none);
}

TEST_F(Games, LocalScoresKeepTheBestAndNeedASignIn) {
  eng::local_games_service games(queue);
  // Reported before signing in, so both calls are dropped.
  games.report_score("stage", 10);
  games.unlock_achievement("first");
  EXPECT_TRUE(games.best_scores().empty());
  EXPECT_TRUE(games.achievements().empty());
  // A null callback is allowed; the sign-in still completes at the next pump.
  games.sign_in(nullptr);
  next();
  games.report_score("stage", 10);
  games.report_score("stage", 7);
  games.report_score("stage", 12);
  games.unlock_achievement("first");
  games.unlock_achievement("first");
  // Of 10, 7 and 12, the 7 does not lower the best and the 12 raises it. Unlocking "first" twice
  // leaves one entry.
  EXPECT_EQ(games.best_scores().at("stage"), 12);
  EXPECT_EQ(games.achievements().size(), 1u);
}

TEST_F(Games, FakeAnswersWithTheSetResultAndCountsCalls) {
  eng::fake_games_service games(queue);
  std::vector<bool> results;
  // No result has been set yet, so this shows that the fake fails sign-ins by default.
  games.sign_in([&](bool ok) { results.push_back(ok); });
  next();
  games.set_sign_in_result(true);
  games.sign_in([&](bool ok) { results.push_back(ok); });
  EXPECT_FALSE(games.is_signed_in());
  next();
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_TRUE(games.is_signed_in());
  games.show_leaderboard();
  games.show_achievements();
  games.show_achievements();
  games.sign_out();
  EXPECT_FALSE(games.is_signed_in());
  // Failed sign-ins count too: one failed and one succeeded.
  EXPECT_EQ(games.sign_in_count(), 2);
  EXPECT_EQ(games.sign_out_count(), 1);
  EXPECT_EQ(games.leaderboard_shows(), 1);
  EXPECT_EQ(games.achievement_shows(), 2);
}

}  // namespace
