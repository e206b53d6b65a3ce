/*
 * Checks the process-wide time state, the frame timer that advances it and the clocks that can
 * feed it. A test hands begin_frame a real delta; the timer cleans and clamps it, applies the time
 * scale, adds to the running totals and returns how many 0.02 s fixed steps are due. The part of a
 * step left over stays in the timer, while scale, totals and the fixed-step flag are globals in
 * eng::time. Because those globals outlive a test, the fixture resets them before and after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/time/time.hpp"

namespace {

class TimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Scale, totals and flag are shared by the whole process, so values from an earlier test would
    // change the counts here. The log is emptied because some tests count its lines.
    eng::time::reset();
    eng::log::clear();
    eng::log::set_quiet(true);
  }
  void TearDown() override {
    eng::time::reset();
    eng::log::set_quiet(false);
  }
  eng::frame_timer timer;
};

TEST_F(TimeTest, TimeScaleIsStoredExactly) {
  EXPECT_TRUE(eng::time::time_scale() == 1.0f);
  // The very small scales must not be rounded to zero, and no value in this list may leave a log
  // line.
  for (float s : {0.1f, 0.2f, 0.02f, 0.0001f, 0.000001f, 0.0f, 1.0f}) {
    eng::time::set_time_scale(s);
    EXPECT_TRUE(eng::time::time_scale() == s) << s;
  }
  EXPECT_EQ(eng::log::lines().size(), 0u);
}

struct bad_scale {
  float in;
  float out;
};

TEST_F(TimeTest, InvalidTimeScaleFallsBackWithOneLogLine) {
  const bad_scale cases[] = {
      {-1.0f, 0.0f},
      {-0.0001f, 0.0f},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f},
      {std::numeric_limits<float>::infinity(), eng::time::max_time_scale},
      {-std::numeric_limits<float>::infinity(), 0.0f},
      {1e9f, eng::time::max_time_scale},
  };
  for (const bad_scale& c : cases) {
    eng::log::clear();
    // Starting from a valid 0.5 shows that the bad write itself sets the result: -1 must end at 0,
    // not leave 0.5 in place.
    eng::time::set_time_scale(0.5f);
    eng::time::set_time_scale(c.in);
    EXPECT_TRUE(eng::time::time_scale() == c.out) << c.in;
    EXPECT_EQ(eng::log::count("time scale"), 1u) << c.in;
  }
}

struct step_case {
  double real_delta;
  float time_scale;
  // The count is time scale / 0.02, whatever the frame rate: 1.0 gives 50, 0.1 gives 5 and 0.02
  // gives 1.
  int per_whole_second;  // fixed steps expected after every whole real second
};

// Fixed steps are counted after each whole real second for 10 s, so a drift or a boundary miss shows at once.
TEST_F(TimeTest, FixedStepsPerScaledSecond) {
  const step_case cases[] = {
      {1.0 / 60.0, 1.0f, 50}, {1.0 / 30.0, 1.0f, 50}, {1.0 / 144.0, 1.0f, 50}, {1.0 / 50.0, 1.0f, 50},
      {1.0 / 60.0, 0.1f, 5},  {1.0 / 30.0, 0.1f, 5},  {1.0 / 60.0, 0.02f, 1},  {1.0 / 60.0, 0.0f, 0},
  };
  for (const step_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dt " << c.real_delta << " scale " << c.time_scale);
    eng::time::reset();
    eng::frame_timer t;
    eng::time::set_time_scale(c.time_scale);
    // 1 / (1/144) may land just beside 144 in floating point, and plain truncation could then lose
    // a frame per second.
    const int frames_per_second = int(std::lround(1.0 / c.real_delta));
    int steps = 0;
    int max_in_frame = 0;
    for (int second = 1; second <= 10; ++second) {
      for (int f = 0; f < frames_per_second; ++f) {
        const int n = t.begin_frame(c.real_delta).fixed_steps;
        steps += n;
        // The bound for 1/30 s at scale 1 is ceil(1.67) = 2 steps, and for 1/60 s it is ceil(0.83)
        // = 1.
        max_in_frame = std::max(max_in_frame, n);
      }
      // Sixty additions of 1/60 need not sum to exactly 1.0, yet the step due on the second must
      // fall in that second's last frame and not slip into the next.
      ASSERT_EQ(steps, c.per_whole_second * second) << "after second " << second;
    }
    // Steps are spread over the frames, never bunched: at most ceil(real delta x scale / 0.02) in one frame.
    EXPECT_LE(max_in_frame, int(std::ceil(c.real_delta * c.time_scale / 0.02)));
  }
}

TEST_F(TimeTest, RealDeltaIsClampedToAThirdOfASecond) {
  const eng::frame_times ft = timer.begin_frame(2.5);
  EXPECT_EQ(ft.real_delta, 1.0 / 3.0);
  EXPECT_EQ(ft.scaled_delta, 1.0 / 3.0);
  EXPECT_EQ(ft.fixed_steps, 16);  // 0.333 s of 0.02 s steps
  EXPECT_EQ(eng::time::unscaled_delta_time(), float(1.0 / 3.0));
  // The total grows by the clamped third of a second, not by the 2.5 s passed in.
  EXPECT_EQ(eng::time::realtime_since_startup(), 1.0 / 3.0);

  eng::time::set_time_scale(0.5f);
  // The clamp comes before the scale: 10 s becomes 1/3 s, then half of that. The other order would
  // clamp 5 s and give 1/3.
  EXPECT_EQ(timer.begin_frame(10.0).scaled_delta, 1.0 / 6.0);
}

TEST_F(TimeTest, NegativeOrNaNDeltaIsAnEmptyFrame) {
  for (double bad : {-0.5, std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
    // A bad delta still counts as a frame; it just adds no time.
    const std::uint64_t before = eng::time::frame_count();
    const eng::frame_times ft = timer.begin_frame(bad);
    EXPECT_EQ(ft.real_delta, 0.0);
    EXPECT_EQ(ft.scaled_delta, 0.0);
    EXPECT_EQ(ft.fixed_steps, 0);
    EXPECT_EQ(eng::time::frame_count(), before + 1);
  }
  // A NaN added even once would have turned this total into NaN for good.
  EXPECT_EQ(eng::time::realtime_since_startup(), 0.0);
}

TEST_F(TimeTest, TimeScaleZeroFreezesScaledTimeOnly) {
  // One frame at full scale gives the scaled total a value of 1/60 that has to stand still while
  // the 120 frozen frames pass.
  timer.begin_frame(1.0 / 60.0);
  eng::time::set_time_scale(0.0f);
  for (int i = 0; i < 120; ++i) {
    const eng::frame_times ft = timer.begin_frame(1.0 / 60.0);
    ASSERT_EQ(ft.fixed_steps, 0);
    ASSERT_EQ(eng::time::delta_time(), 0.0f);
    ASSERT_EQ(eng::time::unscaled_delta_time(), float(1.0 / 60.0));
  }
  EXPECT_EQ(eng::time::scaled_time_since_startup(), 1.0 / 60.0);
  // This total is a sum of 121 rounded additions, hence the tolerance; the scaled one had a single
  // nonzero addition and can be compared exactly.
  EXPECT_NEAR(eng::time::realtime_since_startup(), 121.0 / 60.0, 1e-12);
  EXPECT_EQ(eng::time::frame_count(), 121u);
}

TEST_F(TimeTest, DeltaTimeIsTheFixedDeltaInsideAFixedStep) {
  eng::time::set_time_scale(0.1f);
  timer.begin_frame(1.0 / 60.0);
  // 0.1f widened to double is not 0.1, so the expected value repeats the same steps: multiply as
  // doubles, then narrow to float.
  EXPECT_EQ(eng::time::delta_time(), float(1.0 / 60.0 * double(0.1f)));
  // The flag changes what delta_time reports and leaves the frame's own delta alone, so clearing
  // it brings the earlier value back.
  eng::time::set_in_fixed_step(true);
  EXPECT_TRUE(eng::time::in_fixed_step());
  EXPECT_EQ(eng::time::delta_time(), 0.02f);
  eng::time::set_in_fixed_step(false);
  EXPECT_EQ(eng::time::delta_time(), float(1.0 / 60.0 * double(0.1f)));
}

TEST_F(TimeTest, TimeScaleIsReadWhenTheFrameBegins) {
  timer.begin_frame(0.1);
  eng::time::set_time_scale(0.5f);  // written mid-frame by the game
  EXPECT_EQ(eng::time::delta_time(), 0.1f);
  timer.begin_frame(0.1);
  EXPECT_EQ(eng::time::delta_time(), 0.05f);
  // The first frame counts in full and the second at half: 0.1 + 0.05.
  EXPECT_NEAR(eng::time::scaled_time_since_startup(), 0.15, 1e-12);
}

TEST_F(TimeTest, PauseKeepsTheAccumulatedPartOfAStep) {
  timer.begin_frame(0.015);  // 0.015 of 0.02 accumulated
  eng::time::set_time_scale(0.0f);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(timer.begin_frame(0.015).fixed_steps, 0);
  eng::time::set_time_scale(1.0f);
  // The 0.015 from before the pause plus 0.006 makes 0.021, one step. Had the pause dropped the
  // remainder, 0.006 alone would give none.
  EXPECT_EQ(timer.begin_frame(0.006).fixed_steps, 1);
  timer.reset();
  EXPECT_EQ(timer.accumulator(), 0.0);
  // About 0.001 was left after that step, and with it 0.019 would reach a whole step. Zero steps
  // shows that reset cleared it.
  EXPECT_EQ(timer.begin_frame(0.019).fixed_steps, 0);
}

TEST_F(TimeTest, ResetRestoresProcessStartValues) {
  // Scale, totals and flag are first moved off their start values. A flag left on would show below
  // as a delta of 0.02 and not 0.
  eng::time::set_time_scale(0.2f);
  timer.begin_frame(0.1);
  eng::time::set_in_fixed_step(true);
  eng::time::reset();
  EXPECT_TRUE(eng::time::time_scale() == 1.0f);
  EXPECT_EQ(eng::time::frame_count(), 0u);
  EXPECT_EQ(eng::time::delta_time(), 0.0f);
  EXPECT_EQ(eng::time::unscaled_delta_time(), 0.0f);
  EXPECT_EQ(eng::time::realtime_since_startup(), 0.0);
  EXPECT_EQ(eng::time::scaled_time_since_startup(), 0.0);
  EXPECT_FALSE(eng::time::in_fixed_step());
}

TEST_F(TimeTest, VirtualClockMovesOnlyWhenTold) {
  eng::virtual_clock_source clock(5.0);
  EXPECT_EQ(clock.now_seconds(), 5.0);
  clock.advance(0.25);
  EXPECT_EQ(clock.now_seconds(), 5.25);
  // set may move the clock backwards, here from 5.25 to 1.0, whereas advance refuses a negative
  // amount.
  clock.set(1.0);
  EXPECT_EQ(clock.now_seconds(), 1.0);

  for (double bad : {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    eng::log::clear();
    clock.advance(bad);
    EXPECT_EQ(clock.now_seconds(), 1.0);
    EXPECT_EQ(eng::log::count("virtual clock"), 1u);
  }
  clock.set(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(clock.now_seconds(), 1.0);
}

TEST_F(TimeTest, SteadyClockStartsAtZeroAndNeverGoesBack) {
  eng::steady_clock_source clock;
  const double a = clock.now_seconds();
  const double b = clock.now_seconds();
  EXPECT_GE(a, 0.0);
  EXPECT_GE(b, a);
}

// The frame loop as the scene runs it, on a virtual clock: deltas come from the clock, the totals follow it.
TEST_F(TimeTest, FrameLoopOnVirtualClock) {
  eng::virtual_clock_source clock;
  double last = clock.now_seconds();
  int steps = 0;
  for (int i = 0; i < 600; ++i) {
    clock.advance(1.0 / 60.0);
    const double now = clock.now_seconds();
    // The deltas are differences of a growing clock value and carry its rounding. The step count
    // must still come to 10 s / 0.02 = 500.
    steps += timer.begin_frame(now - last).fixed_steps;
    last = now;
  }
  EXPECT_EQ(steps, 500);
  EXPECT_NEAR(eng::time::realtime_since_startup(), 10.0, 1e-9);
  EXPECT_EQ(eng::time::frame_count(), 600u);
}

}  // namespace
