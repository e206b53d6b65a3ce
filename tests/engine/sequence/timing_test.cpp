// When waits resume, on the virtual frame clock.
#include <limits>

#include "tests/engine/sequence/sequence_fixture.hpp"

namespace {

using seq_test::SequenceTest;

constexpr std::uint64_t kNever = 0;

eng::sequence resume_once(eng::sequence_wait w, std::uint64_t* frame, double* real) {
  co_await w;
  *frame = eng::time::frame_count();
  *real = eng::time::realtime_since_startup();
}

struct timing_case {
  const char* name;
  eng::sequence_wait w;
  float time_scale;
  double real_delta;
  std::uint64_t frame;  // frames after the one it began in until it resumes; kNever: not within 2,000 frames
};

TEST_F(SequenceTest, WaitResumesInTheFirstFrameThatReachesIt) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const timing_case cases[] = {
      {"0.5 s at 60 fps", eng::wait(0.5f), 1.0f, 1.0 / 60, 30},
      {"0.5 s at 30 fps", eng::wait(0.5f), 1.0f, 1.0 / 30, 15},
      {"1 s at 30 fps", eng::wait(1.0f), 1.0f, 1.0 / 30, 30},
      {"2.5 s at 60 fps", eng::wait(2.5f), 1.0f, 1.0 / 60, 150},
      {"0.5 s at scale 0.1 takes 5 s", eng::wait(0.5f), 0.1f, 1.0 / 60, 300},
      {"0.5 s at scale 0.2 takes 2.5 s", eng::wait(0.5f), 0.2f, 1.0 / 60, 150},
      {"5e-7 s at scale 1e-6 takes 0.5 s", eng::wait(5e-7f), 1e-6f, 1.0 / 60, 30},
      {"0.1 s is six frames", eng::wait(0.1f), 1.0f, 1.0 / 60, 6},
      {"one frame's worth", eng::wait(float(1.0 / 60)), 1.0f, 1.0 / 60, 1},
      {"0.033 s is two frames", eng::wait(0.033f), 1.0f, 1.0 / 60, 2},
      {"0.01 s is at least one frame", eng::wait(0.01f), 1.0f, 1.0 / 60, 1},
      {"0.0005 s is at least one frame", eng::wait(0.0005f), 1.0f, 1.0 / 60, 1},
      {"0 s is the next frame", eng::wait(0.0f), 1.0f, 1.0 / 60, 1},
      {"0 s at scale 0 is the next frame", eng::wait(0.0f), 0.0f, 1.0 / 60, 1},
      {"0.5 s at scale 0 never", eng::wait(0.5f), 0.0f, 1.0 / 60, kNever},
      {"tiny wait at scale 0 never", eng::wait(1e-30f), 0.0f, 1.0 / 60, kNever},
      {"negative is 0", eng::wait(-1.0f), 1.0f, 1.0 / 60, 1},
      {"NaN is 0", eng::wait(nan), 0.0f, 1.0 / 60, 1},
      {"infinite never", eng::wait(inf), 1.0f, 1.0 / 60, kNever},
      {"long frames are clamped", eng::wait(0.5f), 1.0f, 1.0, 2},
      {"realtime at scale 0", eng::wait_realtime(0.5f), 0.0f, 1.0 / 60, 30},
      {"realtime at scale 0.1", eng::wait_realtime(0.5f), 0.1f, 1.0 / 60, 30},
      {"realtime at scale 1e-6", eng::wait_realtime(0.5f), 1e-6f, 1.0 / 60, 30},
      {"realtime 0 at scale 0", eng::wait_realtime(0.0f), 0.0f, 1.0 / 60, 1},
      {"next frame at scale 0", eng::next_frame(), 0.0f, 1.0 / 60, 1},
  };
  for (const timing_case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::time::reset();
    timer.reset();
    eng::time::set_time_scale(c.time_scale);
    std::uint64_t resumed = kNever;
    double real = -1.0;
    sched.start(this, resume_once(c.w, &resumed, &real));  // before frame 1, so it begins in frame 1
    const std::uint64_t limit = c.frame == kNever ? 2000 : 1 + c.frame;
    for (std::uint64_t f = 0; f < limit && resumed == kNever; ++f) frame(c.real_delta);
    ASSERT_EQ(resumed, c.frame == kNever ? kNever : 1 + c.frame);
    if (c.frame != kNever) {
      EXPECT_NEAR(real, double(1 + c.frame) * std::min(c.real_delta, 1.0 / 3.0), 1e-9);
      EXPECT_EQ(sched.count(), 0u);
    }
    sched.destroy_all();
  }
}

TEST_F(SequenceTest, NaNWaitSaysSoInTheLog) {
  std::uint64_t resumed = kNever;
  double real = 0;
  sched.start(this, resume_once(eng::wait(std::numeric_limits<float>::quiet_NaN()), &resumed, &real));
  EXPECT_EQ(eng::log::count("NaN"), 1u);
}

// A wait begun during a frame's updates does not count that frame, which has already begun.
TEST_F(SequenceTest, WaitStartedDuringUpdatesSkipsThatFrame) {
  frames(9);
  std::uint64_t zero = kNever, half = kNever;
  double real = 0;
  frame(1.0 / 60, [&] {
    sched.start(this, resume_once(eng::wait(0.0f), &zero, &real));
    sched.start(this, resume_once(eng::wait(0.5f), &half, &real));
  });
  EXPECT_EQ(zero, kNever);
  frames(30);
  EXPECT_EQ(zero, 11u);
  EXPECT_EQ(half, 40u);
}

// Between two frames (a click, a notification, a scene load) is the start of the frame that follows: a wait
// started there begins in that frame, as one started in its updates does, and never ends in it.
TEST_F(SequenceTest, WaitStartedBetweenFramesBeginsInTheFrameThatFollows) {
  frames(9);
  std::uint64_t zero = kNever, next = kNever, half = kNever, real_half = kNever;
  double real = 0;
  sched.start(this, resume_once(eng::wait(0.0f), &zero, &real));
  sched.start(this, resume_once(eng::next_frame(), &next, &real));
  sched.start(this, resume_once(eng::wait(0.5f), &half, &real));
  sched.start(this, resume_once(eng::wait_realtime(0.5f), &real_half, &real));
  frame();  // frame 10
  EXPECT_EQ(zero, kNever);
  EXPECT_EQ(next, kNever);
  frames(30);
  EXPECT_EQ(zero, 11u);
  EXPECT_EQ(next, 11u);
  EXPECT_EQ(half, 40u);
  EXPECT_EQ(real_half, 40u);
}

// The accumulated time is what counts, so a time scale change mid-wait stretches only the rest of it.
TEST_F(SequenceTest, TimeScaleChangeStretchesTheRemainder) {
  std::uint64_t resumed = kNever;
  double real = 0;
  sched.start(this, resume_once(eng::wait(1.0f), &resumed, &real));
  frame();  // frame 1, where it began
  frames(30);
  eng::time::set_time_scale(0.5f);
  frames(59);
  EXPECT_EQ(resumed, kNever);
  frame();
  EXPECT_EQ(resumed, 91u);
}

eng::sequence every_frame(seq_test::journal& j, eng::sequence_wait w, int times) {
  for (int i = 0; i < times; ++i) {
    co_await w;  // the same wait object each time
    j.rec("tick");
  }
}

// A sequence that waits again while being resumed is not resumed twice in one tick, at any time scale.
TEST_F(SequenceTest, ReWaitInsideATickWaitsForTheNextFrame) {
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    j.events.clear();
    eng::time::set_time_scale(scale);
    // Started between frames, it begins in the frame that follows and resumes once in each later one.
    const std::uint64_t first = eng::time::frame_count() + 2;
    sched.start(this, every_frame(j, eng::wait(0.0f), 5));
    frames(8);
    ASSERT_EQ(j.events.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(j.events[i].frame, first + i);
  }
}

TEST_F(SequenceTest, BadDeltasCountAsZero) {
  std::uint64_t resumed = kNever;
  double real = 0;
  sched.start(this, resume_once(eng::wait(0.5f), &resumed, &real));
  sched.tick(1, -1.0, std::numeric_limits<double>::quiet_NaN());
  sched.tick(2, std::numeric_limits<double>::infinity(), 0.0);
  EXPECT_EQ(resumed, kNever);
  EXPECT_EQ(sched.count(), 1u);
}

}  // namespace
