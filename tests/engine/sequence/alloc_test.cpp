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
