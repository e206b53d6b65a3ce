// Rewarded ads on the fake service in every mode, a hand-driven service for late deliveries, the
// banner holder, the services start-up and the settings.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/context.hpp"
#include "engine/services/ads_service.hpp"
#include "game/content/services.hpp"
#include "game/state/countdowns.hpp"
#include "game/state/game_state.hpp"
#include "play_fixture.hpp"

namespace {

using eng::fake_ads_mode;
using qm::game_manager;
using qm::reward_ad_script;
using qm_test::play_fixture;

// Drives the rewarded ads from request to outcome and checks what the game grants. The harness's
// fake service plays one mode at a time, such as no fill, a double reward or a failed show, and a
// hand-driven service delivers rewards at chosen moments. Tests set the mode before start_game,
// because the first load begins with the game, then let frames run with settle before reading the
// state. This log line marks a granted reward, so counting it shows how many grants were made. The
// rest covers the banner, the services start-up and the layering of settings files.
constexpr const char* kShown = "The ad was successfully shown.";

TEST_F(play_fixture, AdsStartWithTheSettingsAndKeepOneAdLoaded) {
  start_game();
  settle();
  EXPECT_EQ(h->ads().initialize_count(), 1);
  EXPECT_EQ(h->ads().last_ad_unit_id(), qm::game_settings::current().rewarded_ad_unit);
  EXPECT_FALSE(h->ads().last_ad_unit_id().empty());
#ifndef NDEBUG
  EXPECT_EQ(h->ads().test_device_id().size(), 32u);
#endif
  EXPECT_TRUE(ads().ad_loaded());
  EXPECT_TRUE(h->log_contains("Rewarded ad loaded with response : "));
}

TEST_F(play_fixture, NoFillMakesEveryAdButtonDoNothing) {
  h->ads().set_mode(fake_ads_mode::no_fill);
  start_game();
  settle();
  EXPECT_TRUE(h->log_contains("Rewarded ad failed to load an ad with error : No fill"));
  gm().x2_time_go();
  gm().bonus_time_go_2();
  settle();
  EXPECT_EQ(h->ads().shown_count(), 0);
  EXPECT_EQ(gs.game.x2_int, 1);
  EXPECT_EQ(gm().bonus_time_act_chk_2, 0);
  EXPECT_EQ(gs.game.gem_total, 0);
  EXPECT_TRUE(active("shop_ad_atk_btn"));  // still offered
}

TEST_F(play_fixture, AskingBeforeTheFirstLoadAnswersDoesNothing) {
  h->ads().set_load_delay_frames(30);
  start_game();
  h->frames(3);
  ASSERT_FALSE(ads().ad_loaded());
  gm().x2_time_go();
  // Forty frames outlast the 30-frame load delay. The ad arrives, yet the earlier request is not
  // kept for it, so nothing is shown.
  h->frames(40);
  EXPECT_EQ(h->ads().shown_count(), 0);
  EXPECT_EQ(gs.game.x2_int, 1);
  EXPECT_TRUE(ads().ad_loaded());  // the load itself went on
}

TEST_F(play_fixture, RewardReportedTwiceGrantsOnce) {
  h->ads().set_mode(fake_ads_mode::reward_twice);
  start_game();
  settle();
  gm().bonus_time_go_2();
  settle();
  // The totals start at zero, so one grant equals these amounts exactly and a second would double
  // them.
  const qm::bonus_amounts a = qm::ad_bonus_amounts(1);
  EXPECT_EQ(gs.game.gold_total, eng::decimal(a.gold));
  EXPECT_EQ(gs.game.iron_total, eng::decimal(a.iron));
  EXPECT_EQ(gs.game.gem_total, a.gem);
  EXPECT_EQ(h->log_count(kShown), 1u);

  gm().x2_time_go();
  settle();
  h->advance(10.0);
  // One boost cool-down, one step per second (a second pair would count twice as fast).
  EXPECT_GE(gs.game.x2_time_progress, 11);
  // The first step runs at once and ten seconds add ten, giving 11; the upper bound leaves room
  // for one more from the settling frames. Two countdowns would reach about 22.
  EXPECT_LE(gs.game.x2_time_progress, 12);
  EXPECT_EQ(h->log_count(kShown), 2u);
}

// Asks for the revival ad the way the continue button does.
class revival_ad : public play_fixture {
 protected:
  void ask_for_revival_ad() {
    // The flag goes up before the show, so that a reward, a close without reward or a failed show
    // can lower it again.
    gs.player.reward_ad_wait = true;
    gs.reward_ad.ad_name = "revival";
    ads().ShowRewardedVideo();
  }
  // Starts the game on the given ad mode, asks and lets the ad play out; gives the loads made before asking.
  int ask_after_start(fake_ads_mode mode) {
    h->ads().set_mode(mode);
    start_game();
    settle();
    // Counted after the first load has settled and before the ad is used up, so loads + 1 in the
    // tests means exactly one reload.
    const int loads = h->ads().load_count();
    ask_for_revival_ad();
    settle();
    return loads;
  }
};

TEST_F(revival_ad, ClosedWithoutRewardGrantsNothingFreesTheContinueAndLoadsAgain) {
  const int loads = ask_after_start(fake_ads_mode::closed_without_reward);
  EXPECT_EQ(h->ads().shown_count(), 1);
  EXPECT_FALSE(gs.player.reward_ad_wait);
  EXPECT_EQ(h->log_count(kShown), 0u);
  EXPECT_EQ(h->ads().load_count(), loads + 1);
  EXPECT_TRUE(ads().ad_loaded());

  // The reloaded ad closes without a reward as well, so the bonus asked for here must not start
  // either.
  gm().bonus_time_go_2();
  settle();
  EXPECT_EQ(gm().bonus_time_act_chk_2, 0);
  EXPECT_EQ(gs.game.gem_total, 0);
}

TEST_F(revival_ad, FailedShowLoadsAgainAndFreesTheContinue) {
  const int loads = ask_after_start(fake_ads_mode::show_error);
  EXPECT_FALSE(gs.player.reward_ad_wait);
  EXPECT_EQ(h->ads().load_count(), loads + 1);
}

TEST_F(revival_ad, RevivalRewardHidesTheAdIconAndEndsTheWait) {
  start_game();
  settle();
  ask_for_revival_ad();
  // One frame is too short for the ad to finish, so the wait must still be on.
  h->frames(1);
  EXPECT_TRUE(gs.player.reward_ad_wait);  // still on screen
  settle();
  EXPECT_FALSE(gs.player.reward_ad_wait);
  EXPECT_EQ(h->log_count(kShown), 1u);
#ifndef NDEBUG
  EXPECT_TRUE(h->log_contains("User rewarded with: 1000 USD"));
#endif
  EXPECT_TRUE(h->log_contains("HandleRewardBasedVideoOpened event received"));
}

TEST_F(play_fixture, LoadErrorsAreRetriedWithAGrowingPauseUntilAnAdLoads) {
  h->ads().set_mode(fake_ads_mode::load_error);
  h->ads().set_load_error_text("Network error");
  start_game();
  // Runs frames until the latest load has failed and its retry is waiting.
  auto until_failed = [this] {
    // A delay of 0 means no retry is pending yet. The limit of 20 frames keeps a load that never
    // fails from hanging the test.
    for (int i = 0; i < 20 && ads().retry_delay() == 0.0f; ++i) h->frame();
  };
  until_failed();
  EXPECT_TRUE(h->log_contains("Rewarded ad failed to load an ad with error : Network error"));
  // The pause doubles from 5 to 160 seconds; the next doubling would be 320 and is held at 300,
  // where it stays.
  const float expected[] = {5, 10, 20, 40, 80, 160, 300, 300};
  for (float delay : expected) {
    ASSERT_FLOAT_EQ(ads().retry_delay(), delay);
    const int loads = h->ads().load_count();
    // Stopping half a second early proves that the retry does not come too soon.
    h->advance(delay - 0.5);
    EXPECT_EQ(h->ads().load_count(), loads) << delay;
    // Steps frame by frame up to one second, so rounding in the frame times cannot miss the retry,
    // and stops at the first new load.
    for (double waited = 0.0; h->ads().load_count() == loads && waited < 1.0; waited += kFrame) h->frame();
    EXPECT_EQ(h->ads().load_count(), loads + 1) << delay;
    until_failed();
  }
  // The retries go on while the game is paused: they wait in real time.
  h->set_time_scale(0.0f);
  h->ads().set_mode(fake_ads_mode::fill);
  // The pending pause is 300 seconds, so 301 covers it. With the time scale at 0, only a wait in
  // real time can run out here.
  h->advance(301.0);
  h->set_time_scale(1.0f);
  ASSERT_TRUE(ads().ad_loaded());
  gm().bonus_time_go_2();
  settle();
  EXPECT_EQ(gm().bonus_time_act_chk_2, 1);

  // After a success the pause starts small again.
  h->ads().set_mode(fake_ads_mode::load_error);
  // Starts a load directly. It fails, and the pause must be the first one again, not the 300
  // reached before.
  ads().RewardedSetUp();
  settle();
  EXPECT_FLOAT_EQ(ads().retry_delay(), reward_ad_script::retry_first_seconds);
}

// A service the test drives by hand, to deliver a reward late.
class hand_ads final : public eng::ads_service {
 public:
  void initialize(std::string, std::function<void()> on_done) override { on_done(); }
  void load_rewarded(std::string) override { loaded_ = true; }
  bool is_loaded() const override { return loaded_; }
  bool show_rewarded() override {
    // Showing uses up the loaded ad, so another show fails until load_rewarded is called again.
    if (!loaded_) return false;
    loaded_ = false;
    return true;
  }
  // Sends the reward whether or not an ad is on screen, which lets the test repeat it after the ad
  // is over.
  void reward() { notify_reward("Reward", 1.0); }
  void close() { notify_closed(); }

 private:
  bool loaded_ = false;
};

TEST_F(play_fixture, LateSecondRewardDoesNotEndANewerForging) {
  hand_ads hand;
  // Must be replaced before start_game, so that the game starts up on this service.
  eng::context().ads = &hand;
  start_game();
  store().set_int("SELECT_MAKE_SWORD_NUM", 4);
  gs.game.blacksmith_time_total = 900;
  gm().blacksmith_make_time_go();
  smith().blacksmith_make_ad_click();
  // The reward finishes the forging at once: sword 4 reaches level 1 and the forge is free.
  hand.reward();
  EXPECT_EQ(gs.game.blacksmith_making_now, 0);
  EXPECT_EQ(gs.game.sword_level[4], 1);

  store().set_int("SELECT_MAKE_SWORD_NUM", 5);
  gs.game.blacksmith_time_progress = 0;
  gm().blacksmith_make_time_go();
  // No ad was asked for since the last grant, so this reward belongs to the spent request and must
  // not finish sword 5.
  hand.reward();  // the same ad again
  hand.close();
  hand.reward();  // and once more after it closed
  EXPECT_EQ(gs.game.blacksmith_making_now, 1);
  EXPECT_EQ(gs.game.sword_level[5], 0);
  EXPECT_EQ(h->log_count(kShown), 1u);
  // The scene is unloaded while hand still exists, and the context then returns to the harness's
  // service. hand is a local, so nothing may use it after the test body ends.
  h->scenes().unload();
  eng::context().ads = &h->ads();
}

TEST_F(play_fixture, BannerRequestsChangeNothingAndItsOperationsLog) {
  start_game();
  auto* banner = h->find<qm::banner_ad_script>("reward_ad_manager");
  ASSERT_NE(banner, nullptr);
  // Show and hide create no banner by themselves; only InitBanner does.
  banner->banner_show();
  banner->banner_hide();
  EXPECT_FALSE(banner->has_banner());
  banner->InitBanner();
  EXPECT_TRUE(banner->has_banner());
  EXPECT_TRUE(h->log_contains("Creating banner view"));
  EXPECT_TRUE(h->log_contains("Loading banner ad."));
  banner->DestroyAd();
  EXPECT_FALSE(banner->has_banner());
  EXPECT_TRUE(h->log_contains("Destroying banner view."));
}

TEST_F(play_fixture, ServicesStartWithTheEnvironmentAndAFailureIsOnlyLogged) {
  h->services().fail_with("no network");
  start_game();
  settle();
  EXPECT_EQ(h->services().initialize_count(), 1);
  EXPECT_EQ(h->services().environment(), "production");
  EXPECT_TRUE(h->log_contains("Exception while initializing services : no network"));
  EXPECT_EQ(h->analytics().initialize_count(), 1);
  EXPECT_EQ(h->current()->name(), qm::kPlayScene);
}

TEST(game_settings, FileLinesReplaceTheDefaults) {
  qm::game_settings s = qm::game_settings::defaults();
  EXPECT_EQ(s.services_environment, "production");
  // The text mixes a comment line, a CRLF ending, spaces around the sign or none, a trailing note,
  // an unknown key and a line without a sign. The last two are passed over without stopping the
  // lines that follow.
  s.apply_text(
      "# our own units\n"
      "rewarded_ad_unit = unit-r\r\n"
      "banner_ad_unit=unit-b   # trailing note\n"
      "ads_test_device = not-hex\n"
      "services_environment = staging\n"
      "colour = blue\n"
      "no equals sign here\n");
  EXPECT_EQ(s.rewarded_ad_unit, "unit-r");
  EXPECT_EQ(s.banner_ad_unit, "unit-b");
  // A value that is not a hex id is refused and the default stays; 32 hex digits in either case
  // are accepted, and an empty value clears the id.
  EXPECT_EQ(s.ads_test_device, qm::game_settings::defaults().ads_test_device);
  EXPECT_EQ(s.services_environment, "staging");
  s.apply_text("ads_test_device = 0123456789abcdef0123456789ABCDEF\n");
  EXPECT_EQ(s.ads_test_device, "0123456789abcdef0123456789ABCDEF");
  s.apply_text("ads_test_device =\n");
  EXPECT_EQ(s.ads_test_device, "");
  EXPECT_FALSE(s.apply_file("/nonexistent/quillmoor-settings.ini"));
}

TEST(game_settings, EnvironmentAndCommandLineNameTheFiles) {
  eng::testing::harness h;  // for its temp folder
  auto write = [&h](const char* name, const char* text) {
    const auto path = h.temp_dir() / name;
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f != nullptr) {
      std::fputs(text, f);
      std::fclose(f);
    }
    return path.string();
  };
  const std::string env_file = write("env.ini", "services_environment = from-env\nbanner_ad_unit = env-banner\n");
  const std::string arg_file = write("arg.ini", "services_environment = from-arg\n");
  ::setenv("QUILLMOOR_SETTINGS", env_file.c_str(), 1);
  // Reset after the variable is set, so that the settings read below are built from it.
  qm::game_settings::reset();
  eng::app_options::current().settings_path = arg_file;  // --settings FILE
  // The command line's file comes last and wins where both set a key.
  EXPECT_EQ(qm::game_settings::current().services_environment, "from-arg");
  // The command line's file does not name this key, so the value from the environment's file
  // survives; a key in neither file keeps its default.
  EXPECT_EQ(qm::game_settings::current().banner_ad_unit, "env-banner");
  EXPECT_EQ(qm::game_settings::current().rewarded_ad_unit, qm::game_settings::defaults().rewarded_ad_unit);
  ::unsetenv("QUILLMOOR_SETTINGS");
  // Options and settings are shared by the whole process, so both are reset or later tests would
  // read this test's files.
  eng::app_options::reset();
  qm::game_settings::reset();
}

}  // namespace
