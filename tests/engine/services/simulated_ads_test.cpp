/*
 * Runs simulated_ads through load, show, countdown, reward and close without an ad network. Two
 * clocks matter: loading and the delivery of events advance with queue frames, while the countdown
 * moves with the seconds passed to tick. The fixture's recorder turns listener calls into strings,
 * so a test can compare a whole event sequence at once. The usual order is attach, load,
 * show_rewarded, then ticks mixed with frames.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "ads_recorder.hpp"
#include "engine/services/simulated_ads.hpp"

namespace {

using eng::simulated_ads;
using eng::simulated_ads_settings;

// The values reappear in the expected events: coins and 2 in "reward:coins:2", 0 and USD in
// "paid:0:USD". A load takes 3 frames and the countdown 5 seconds.
simulated_ads_settings quick(bool auto_close = false) {
  simulated_ads_settings s;
  s.load_delay_frames = 3;
  s.countdown_seconds = 5.0;
  s.auto_close = auto_close;
  s.reward_type = "coins";
  s.reward_amount = 2.0;
  s.paid_value_micros = 0;
  s.paid_currency = "USD";
  return s;
}

struct SimulatedAds : ::testing::Test {
  adtest::frame_stepper frames;
  adtest::recorder rec;
  // Listeners go in before the first frame is stepped, so no event can be missed by the recorder.
  void attach(simulated_ads& ads) {
    rec.queue = &frames.queue;
    ads.set_listeners(rec.listeners());
    frames.next();
  }
  // Loads and waits for the answer.
  void load(simulated_ads& ads) {
    ads.load_rewarded("unit");
    frames.next(ads.settings().load_delay_frames);
  }
};

TEST_F(SimulatedAds, LoadsAfterItsDelayInFrames) {
  simulated_ads ads(frames.queue, quick());
  attach(ads);
  ads.load_rewarded("unit");
  // Two of the three delay frames: still loading. The next one completes the load.
  frames.next(2);
  EXPECT_FALSE(ads.is_loaded());
  EXPECT_TRUE(ads.loading());
  frames.next();
  EXPECT_TRUE(ads.is_loaded());
  EXPECT_EQ(rec.names(), (std::vector<std::string>{"loaded"}));
}

TEST_F(SimulatedAds, GrantsOnlyWhenTheRealTimeCountdownHasRunOut) {
  simulated_ads ads(frames.queue, quick());
  attach(ads);
  load(ads);
  ASSERT_TRUE(ads.show_rewarded());
  EXPECT_TRUE(ads.panel_open());
  // Showing uses the ad up: is_loaded turns false as soon as the panel opens, so another show
  // needs another load.
  EXPECT_FALSE(ads.is_loaded());
  EXPECT_EQ(ads.seconds_left(), 5);

  // Game frames alone do not move the countdown: it runs on the real time the app ticks.
  frames.next(1000);
  EXPECT_EQ(rec.count("reward"), 0);
  EXPECT_EQ(ads.seconds_left(), 5);

  // 4.75 s remain, and seconds_left rounds up, so it still reads 5. After 4.0 s in all it reads 1,
  // and after 4.75 s still 1.
  ads.tick(0.25);
  EXPECT_EQ(ads.seconds_left(), 5);
  ads.tick(3.75);
  EXPECT_EQ(ads.seconds_left(), 1);
  ads.tick(0.75);
  frames.next();
  EXPECT_EQ(ads.seconds_left(), 1);
  EXPECT_EQ(rec.count("reward"), 0);
  EXPECT_FALSE(ads.reward_granted());

  // State changes inside tick, but the listener hears of it at the next pumped frame.
  ads.tick(0.25);  // exactly 5 s
  EXPECT_TRUE(ads.reward_granted());
  EXPECT_EQ(ads.seconds_left(), 0);
  EXPECT_EQ(rec.count("reward"), 0) << "the reward arrives at a later frame";
  frames.next();
  EXPECT_EQ(rec.names(), (std::vector<std::string>{"loaded", "opened", "reward:coins:2", "paid:0:USD"}));

  // The panel waits for the player's close button; more time grants nothing more.
  ads.tick(30.0);
  frames.next(3);
  EXPECT_TRUE(ads.panel_open());
  EXPECT_EQ(rec.count("reward"), 1);
  ads.close();
  EXPECT_FALSE(ads.panel_open());
  frames.next();
  EXPECT_EQ(rec.names().back(), "closed");
  EXPECT_EQ(rec.count("reward"), 1);
}

TEST_F(SimulatedAds, SixtyHertzFramesReachFiveSecondsOnTheThreeHundredthFrame) {
  simulated_ads ads(frames.queue, quick());
  attach(ads);
  load(ads);
  ASSERT_TRUE(ads.show_rewarded());
  // 299 steps make about 4.983 s, short of the reward. The 300th must grant it even though summing
  // 1/60 in floating point needn't land exactly on 5.
  for (int i = 0; i < 299; ++i) ads.tick(1.0 / 60.0);
  EXPECT_FALSE(ads.reward_granted());
  EXPECT_EQ(ads.seconds_left(), 1);
  ads.tick(1.0 / 60.0);
  EXPECT_TRUE(ads.reward_granted());
}

TEST_F(SimulatedAds, SkippingBeforeTheEndGrantsNothing) {
  simulated_ads ads(frames.queue, quick());
  attach(ads);
  load(ads);
  ASSERT_TRUE(ads.show_rewarded());
  ads.tick(4.9);
  ads.skip();
  EXPECT_FALSE(ads.panel_open());
  // Together with the earlier 4.9 s this would pass 5 s, so a countdown still running behind a
  // closed panel would show up as a reward event.
  ads.tick(10.0);  // a closed panel counts nothing
  frames.next(3);
  EXPECT_EQ(rec.names(), (std::vector<std::string>{"loaded", "opened", "closed"}));
  EXPECT_EQ(ads.seconds_left(), 0);
}

TEST_F(SimulatedAds, AutoCloseClosesRightAfterTheReward) {
  simulated_ads ads(frames.queue, quick(true));
  attach(ads);
  load(ads);
  ASSERT_TRUE(ads.show_rewarded());
  ads.tick(5.0);
  EXPECT_FALSE(ads.panel_open());
  frames.next();
  // The closing follows in the same frame as the reward, yet is reported last, so a listener sees
  // the reward before the panel goes.
  EXPECT_EQ(rec.names(), (std::vector<std::string>{"loaded", "opened", "reward:coins:2", "paid:0:USD", "closed"}));
}

TEST_F(SimulatedAds, BadTicksAreIgnored) {
  simulated_ads ads(frames.queue, quick());
  attach(ads);
  load(ads);
  ASSERT_TRUE(ads.show_rewarded());
  // A negative step could lengthen the countdown, NaN would spoil the sum for good, and infinity
  // would grant the reward at once. The full 5 seconds must remain after all three.
  ads.tick(-100.0);
  ads.tick(std::numeric_limits<double>::quiet_NaN());
  ads.tick(std::numeric_limits<double>::infinity());
  EXPECT_EQ(ads.seconds_left(), 5);
  ads.tick(5.0);
  EXPECT_TRUE(ads.reward_granted());
}

TEST_F(SimulatedAds, NeverFillNeverLoads) {
  simulated_ads_settings s = quick();
  s.never_fill = true;
  simulated_ads ads(frames.queue, s);
  attach(ads);
  // Three rounds of ten frames, well past the three-frame delay, so a retry can't fill by luck;
  // each round reports one failure.
  for (int i = 0; i < 3; ++i) {
    ads.load_rewarded("unit");
    frames.next(10);
    EXPECT_FALSE(ads.is_loaded());
    EXPECT_FALSE(ads.show_rewarded());
    EXPECT_FALSE(ads.panel_open());
  }
  EXPECT_EQ(rec.names(), (std::vector<std::string>(3, "load_failed:No fill")));
}

TEST_F(SimulatedAds, ShowWithoutALoadedAdDoesNothing) {
  simulated_ads ads(frames.queue, quick());
  attach(ads);
  EXPECT_FALSE(ads.show_rewarded());
  ads.load_rewarded("unit");
  EXPECT_FALSE(ads.show_rewarded());  // still loading
  // The refused show must not be remembered: once the load completes, no panel opens by itself.
  frames.next(5);
  EXPECT_FALSE(ads.panel_open());
  EXPECT_EQ(rec.names(), (std::vector<std::string>{"loaded"}));
}

TEST_F(SimulatedAds, AnEmptyAdUnitFailsToLoad) {
  simulated_ads ads(frames.queue, quick());
  attach(ads);
  ads.load_rewarded("");
  frames.next(3);
  EXPECT_FALSE(ads.is_loaded());
  EXPECT_EQ(rec.count("load_failed:"), 1);
}

TEST_F(SimulatedAds, NonsenseSettingsFallBack) {
  simulated_ads_settings s;
  s.countdown_seconds = std::numeric_limits<double>::quiet_NaN();
  s.load_delay_frames = -4;
  simulated_ads ads(frames.queue, s);
  // NaN fails ordinary range comparisons, so a check such as "less than zero" would let it
  // through; it falls back to 5 seconds. The negative delay becomes 1 frame.
  EXPECT_EQ(ads.settings().countdown_seconds, 5.0);
  EXPECT_EQ(ads.settings().load_delay_frames, 1);
}

}  // namespace
