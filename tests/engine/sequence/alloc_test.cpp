// Waiting must not allocate: the scheduler reuses its storage and a wait lives in the coroutine frame.
// Counts the operator new calls of the test's own thread.

#include "tests/engine/sequence/sequence_fixture.hpp"
#include "tests/harness/alloc_count.hpp"

namespace {

using seq_test::SequenceTest;

eng::sequence sleeper() { co_await eng::wait(1e9f); }

eng::sequence waker(int* wakes) {
  const eng::sequence_wait again = eng::wait(0.0f);
  for (;;) {
    co_await again;
    ++*wakes;
    co_await eng::next_frame();
    co_await eng::end_of_frame();
    co_await eng::wait_realtime(0.0f);
  }
}

TEST_F(SequenceTest, WaitingDoesNotAllocate) {
  int wakes = 0;
  eng::cancel_token token;
  for (int i = 0; i < 300; ++i) sched.start(this, sleeper());
  for (int i = 0; i < 50; ++i) sched.start(this, waker(&wakes));
  sched.start(this, waker(&wakes), &token);
  frames(10);  // warm up

  const long before = qm_test::allocations_here();
  const int wakes_before = wakes;
  frames(200);
  const long during = qm_test::allocations_here() - before;
  EXPECT_EQ(during, 0);
  EXPECT_GT(wakes, wakes_before + 51 * 40);
}

// Slots freed by ended sequences are reused, so a steady churn of starts allocates only the coroutine frames.
TEST_F(SequenceTest, ChurnAllocatesOnlyTheFrames) {
  auto quick = []() -> eng::sequence { co_await eng::next_frame(); };
  for (int i = 0; i < 20; ++i) sched.start(this, quick());
  frames(2);
  const long before = qm_test::allocations_here();
  for (int round = 0; round < 100; ++round) {
    for (int i = 0; i < 20; ++i) sched.start(this, quick());
    frame();
  }
  EXPECT_LE(qm_test::allocations_here() - before, 100 * 20);
}

}  // namespace

namespace {

// Once a burst of starts has been seen, the same burst again takes its frames from the ones freed before.
TEST_F(SequenceTest, WarmStartsAllocateNothing) {
  auto quick = []() -> eng::sequence { co_await eng::next_frame(); };
  auto longer = [](int n) -> eng::sequence {
    for (int i = 0; i < n; ++i) co_await eng::wait(0.01f);
  };
  for (int i = 0; i < 20; ++i) sched.start(this, quick());
  for (int i = 0; i < 5; ++i) sched.start(this, longer(3));
  frames(10);
  const long before = qm_test::allocations_here();
  for (int round = 0; round < 100; ++round) {
    for (int i = 0; i < 20; ++i) sched.start(this, quick());
    for (int i = 0; i < 5; ++i) sched.start(this, longer(3));
    frames(10);
  }
  EXPECT_EQ(qm_test::allocations_here() - before, 0);
}

// A frame freed and taken again starts clean: what the sequence had is not what the next one sees.
TEST_F(SequenceTest, ReusedFramesRunTheirOwnBodies) {
  std::vector<int> seen;
  auto body = [](std::vector<int>* out, int v) -> eng::sequence {
    co_await eng::next_frame();
    out->push_back(v);
  };
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 4; ++i) sched.start(this, body(&seen, round * 10 + i));
    frames(2);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23}));
}

}  // namespace
