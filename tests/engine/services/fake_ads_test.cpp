/*
 * Drives the fake ads service through loads and shows, and checks which events reach the
 * listeners, in what order and on which frame. Calls on the service only queue work; the answers
 * come when the frame stepper pumps the shared queue, so each test alternates a call with one or
 * more frames. The recorder stamps every event with the queue's frame, which lets tests tell a
 * late answer from an immediate one. A show needs a load that has already answered, and it uses
 * that ad up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_recorder.hpp"
#include "engine/services/fake_ads.hpp"

namespace {

using eng::fake_ads;
using eng::fake_ads_mode;

// Member order matters: ads takes a reference to the queue inside frames, so frames must be built
// first and destroyed last. The listeners point into rec, which also outlives ads. Tests start at
// frame 1, after the pump in SetUp.
struct FakeAds : ::testing::Test {
  adtest::frame_stepper frames;
  adtest::recorder rec;
  fake_ads ads{frames.queue};
  void SetUp() override {
    rec.queue = &frames.queue;
    ads.set_listeners(rec.listeners());
    frames.next();
  }
};

// shows is the value show_rewarded returns, and events is the full list from load to close, in
// order.
struct mode_case {
  fake_ads_mode mode;
  bool shows;
  std::vector<std::string> events;
};
void PrintTo(const mode_case& c, std::ostream* os) {
  *os << (c.shows ? "shows" : "does not show") << ":";
  for (const std::string& e : c.events) *os << " " << e;
}

// Uses WithParamInterface because FakeAds already derives from Test; TestWithParam would bring in
// a second Test base.
class FakeAdsModes : public FakeAds, public ::testing::WithParamInterface<mode_case> {};

TEST_P(FakeAdsModes, LoadAndShowFollowTheMode) {
  const mode_case& c = GetParam();
  ads.set_mode(c.mode);

  ads.load_rewarded("unit-1");
  const std::int64_t load_frame = frames.frame;
  EXPECT_TRUE(rec.events.empty()) << "a load answers at a later frame";
  EXPECT_FALSE(ads.is_loaded());
  frames.next();
  ASSERT_EQ(rec.events.size(), 1u);
  EXPECT_GT(rec.events[0].frame, load_frame);

  // Marks where the load's events end, so the loop below checks only those caused by the show.
  const std::size_t before = rec.events.size();
  const std::int64_t show_frame = frames.frame;
  EXPECT_EQ(ads.show_rewarded(), c.shows);
  EXPECT_EQ(rec.events.size(), before) << "a show answers at a later frame";
  // Holds in every mode: either the load failed or the show has just used the ad up.
  EXPECT_FALSE(ads.is_loaded());
  // The longest run ends three frames after the show, so the spare frames would expose extra
  // events.
  frames.next(5);

  EXPECT_EQ(rec.names(), c.events);
  for (std::size_t i = before; i < rec.events.size(); ++i) EXPECT_GT(rec.events[i].frame, show_frame);
  EXPECT_EQ(ads.load_count(), 1);
  EXPECT_EQ(ads.show_count(), 1);
  // show_count counts attempts, while shown_count counts accepted ones. In show_error mode the
  // show is accepted and returns true, then fails later through on_show_failed, so it still counts
  // as shown.
  EXPECT_EQ(ads.shown_count(), c.shows ? 1 : 0);
  EXPECT_EQ(ads.last_ad_unit_id(), "unit-1");
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, FakeAdsModes,
    ::testing::Values(
        mode_case{fake_ads_mode::no_fill, false, {"load_failed:No fill"}},
        mode_case{fake_ads_mode::load_error, false, {"load_failed:Internal error"}},
        mode_case{fake_ads_mode::fill, true, {"loaded", "opened", "reward:Reward:1", "paid:1000:USD", "closed"}},
        mode_case{fake_ads_mode::reward_twice,
                  true,
                  {"loaded", "opened", "reward:Reward:1", "reward:Reward:1", "paid:1000:USD", "closed"}},
        mode_case{fake_ads_mode::closed_without_reward, true, {"loaded", "opened", "closed"}},
        mode_case{fake_ads_mode::show_error, true, {"loaded", "show_failed:Show failed"}}),
    [](const ::testing::TestParamInfo<mode_case>& param_info) {
      // The names become part of the test names, so they must be unique and use only letters,
      // digits and underscores.
      switch (param_info.param.mode) {
        case fake_ads_mode::no_fill: return std::string("no_fill");
        case fake_ads_mode::fill: return std::string("fill");
        case fake_ads_mode::load_error: return std::string("load_error");
        case fake_ads_mode::closed_without_reward: return std::string("closed_without_reward");
        case fake_ads_mode::reward_twice: return std::string("reward_twice");
        case fake_ads_mode::show_error: return std::string("show_error");
      }
      return std::string("unknown");
    });

TEST_F(FakeAds, AShowRunsOpenedRewardClosedOnSuccessiveFrames) {
  ads.set_mode(fake_ads_mode::fill);
  ads.load_rewarded("u");
  frames.next();
  rec.events.clear();
  // Here f is 2: loaded at frame 2, opened at 3, reward and paid together at 4, closed at 5.
  const std::int64_t f = frames.frame;
  ASSERT_TRUE(ads.show_rewarded());
  frames.next(4);
  ASSERT_EQ(rec.events.size(), 4u);
  EXPECT_EQ(rec.events[0].frame, f + 1);  // opened
  EXPECT_EQ(rec.events[1].frame, f + 2);  // reward
  EXPECT_EQ(rec.events[2].frame, f + 2);  // paid
  EXPECT_EQ(rec.events[3].frame, f + 3);  // closed
}

TEST_F(FakeAds, ShowBeforeTheLoadAnswersDoesNothing) {
  ads.set_mode(fake_ads_mode::fill);
  // Loaded at frame 1 with a delay of 3, the ad answers at frame 4. The show at frame 3 is refused
  // and counted as an attempt, but it does not disturb the pending load.
  ads.set_load_delay_frames(3);
  ads.load_rewarded("u");
  EXPECT_TRUE(ads.loading());
  frames.next(2);
  EXPECT_FALSE(ads.show_rewarded());
  EXPECT_TRUE(rec.events.empty());
  frames.next();
  EXPECT_EQ(rec.names(), (std::vector<std::string>{"loaded"}));
  EXPECT_TRUE(ads.is_loaded());
  EXPECT_EQ(ads.show_count(), 1);
  EXPECT_EQ(ads.shown_count(), 0);
}

// The first load would answer at frame 3 and the second, made at frame 2, at frame 4. Running to
// frame 6 passes both, so a single "loaded" means the first was dropped. load_count still includes
// it.
TEST_F(FakeAds, ANewLoadSupersedesOneInFlight) {
  ads.set_mode(fake_ads_mode::fill);
  ads.set_load_delay_frames(2);
  ads.load_rewarded("first");
  frames.next();
  ads.load_rewarded("second");
  frames.next(4);
  EXPECT_EQ(rec.names(), (std::vector<std::string>{"loaded"}));
  EXPECT_EQ(ads.load_count(), 2);
  EXPECT_EQ(ads.last_ad_unit_id(), "second");
}

TEST_F(FakeAds, AShownAdIsUsedUpAndCannotBeShownTwice) {
  ads.set_mode(fake_ads_mode::fill);
  ads.load_rewarded("u");
  frames.next();
  EXPECT_TRUE(ads.show_rewarded());
  // Refused at once, even though the first show has not yet reported "opened".
  EXPECT_FALSE(ads.show_rewarded());
  frames.next(4);
  EXPECT_EQ(rec.count("reward"), 1);
  EXPECT_EQ(ads.shown_count(), 1);
  EXPECT_EQ(ads.show_count(), 2);
}

TEST_F(FakeAds, ShowOutcomeFollowsTheModeAtShowTime) {
  ads.set_mode(fake_ads_mode::fill);
  ads.load_rewarded("u");
  frames.next();
  // The ad was loaded under fill, yet no reward comes: the mode in force at the show decides.
  ads.set_mode(fake_ads_mode::closed_without_reward);
  ASSERT_TRUE(ads.show_rewarded());
  frames.next(4);
  EXPECT_EQ(rec.count("reward"), 0);
  EXPECT_EQ(rec.count("closed"), 1);
}

TEST_F(FakeAds, InitializeRecordsTheDeviceAndAnswersLater) {
  int done = 0;
  ads.initialize("0123456789ABCDEF0123456789ABCDEF", [&] { ++done; });
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(ads.initialized());
  frames.next();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(ads.initialized());
  EXPECT_EQ(ads.initialize_count(), 1);
  EXPECT_EQ(ads.test_device_id(), "0123456789ABCDEF0123456789ABCDEF");
}

TEST_F(FakeAds, AListenerMayReloadFromInsideOnClosed) {
  ads.set_mode(fake_ads_mode::fill);
  eng::ads_listeners l = rec.listeners();
  // Copied out first, because the next assignment replaces l.on_closed and the wrapper still has
  // to record the event.
  auto closed = l.on_closed;
  l.on_closed = [this, closed] {
    closed();
    ads.load_rewarded("u");
  };
  ads.set_listeners(l);
  ads.load_rewarded("u");
  frames.next();
  ASSERT_TRUE(ads.show_rewarded());
  // Closed comes on the third frame and the reload made inside it answers on the fourth, so five
  // frames cover both.
  frames.next(5);
  EXPECT_EQ(rec.names(),
            (std::vector<std::string>{"loaded", "opened", "reward:Reward:1", "paid:1000:USD", "closed", "loaded"}));
  EXPECT_TRUE(ads.is_loaded());
}

// The service dies with a load still queued, while the queue lives on and is pumped. calls sits
// outside the inner scope so that a stray callback would be counted.
TEST(FakeAdsLifetime, DestroyedServiceGetsNoCallbacks) {
  adtest::frame_stepper frames;
  int calls = 0;
  {
    fake_ads ads(frames.queue, fake_ads_mode::fill);
    eng::ads_listeners l;
    l.on_loaded = [&] { ++calls; };
    ads.set_listeners(l);
    ads.load_rewarded("u");
  }
  frames.next(3);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(frames.queue.pending(), 0u);
}

}  // namespace
