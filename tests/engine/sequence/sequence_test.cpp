// Starting, ordering, nesting, destroying and cancelling sequences.
#include <stdexcept>

#include "tests/engine/sequence/sequence_fixture.hpp"

namespace {

using seq_test::event;
using seq_test::journal;
using seq_test::probe;
using seq_test::SequenceTest;
using names = std::vector<std::string>;

eng::sequence two_steps(journal& j, std::string name, float first_wait) {
  j.rec(name + " 1");
  co_await eng::wait(first_wait);
  j.rec(name + " 2");
}

eng::sequence no_wait(journal& j, int* alive) {
  probe p(alive);
  j.rec("whole");
  co_return;
}

TEST_F(SequenceTest, StartRunsToTheFirstWaitInsideTheCall) {
  sched.start(this, two_steps(j, "a", 1.0f));
  j.rec("caller");
  EXPECT_EQ(j.names(), (names{"a 1", "caller"}));
  EXPECT_EQ(sched.count(), 1u);

  sched.start(this, no_wait(j, &alive));
  EXPECT_EQ(j.names().back(), "whole");
  EXPECT_EQ(alive, 0);  // ended and freed inside start
  EXPECT_EQ(sched.count(), 1u);
}

TEST_F(SequenceTest, AnUnstartedSequenceIsJustFreed) {
  { eng::sequence s = no_wait(j, &alive); }
  EXPECT_TRUE(j.events.empty());
  EXPECT_EQ(alive, 0);
  sched.start(this, eng::sequence{});
  EXPECT_EQ(sched.count(), 0u);
  EXPECT_EQ(eng::log::count("empty"), 1u);
}

eng::sequence starter(journal& j, eng::sequence_scheduler& s, const void* owner) {
  j.rec("outer 1");
  s.start(owner, two_steps(j, "inner", 0.0f));
  j.rec("outer 2");
  co_await eng::next_frame();
  j.rec("outer 3");
}

TEST_F(SequenceTest, StartFromInsideASequenceRunsTheNewOneThereAndThen) {
  sched.start(this, starter(j, sched, this));
  EXPECT_EQ(j.names(), (names{"outer 1", "inner 1", "outer 2"}));
  EXPECT_EQ(sched.count(), 2u);
  frame();
  EXPECT_EQ(j.names(), (names{"outer 1", "inner 1", "outer 2"}));
  frame();
  // Both began in frame 1 (started before it) and are due in frame 2; the outer one was started first.
  EXPECT_EQ(j.names(), (names{"outer 1", "inner 1", "outer 2", "outer 3", "inner 2"}));
  EXPECT_EQ(sched.count(), 0u);
}

eng::sequence start_during_tick(journal& j, eng::sequence_scheduler& s, const void* owner) {
  co_await eng::next_frame();
  s.start(owner, two_steps(j, "late", 0.0f));
}

TEST_F(SequenceTest, SequenceStartedDuringATickWaitsForTheNextFrame) {
  sched.start(this, start_during_tick(j, sched, this));  // begins in frame 1, resumes in frame 2
  frame();
  EXPECT_TRUE(j.events.empty());
  frame();
  EXPECT_EQ(j.events, (std::vector<event>{{"late 1", 2}}));
  frame();
  EXPECT_EQ(j.events, (std::vector<event>{{"late 1", 2}, {"late 2", 3}}));
}

eng::sequence wait_twice(journal& j, std::string name, float a, float b) {
  co_await eng::wait(a);
  co_await eng::wait(b);
  j.rec(name);
}

// Three sequences come due in frame 31 by different routes (re-waiting at frames 25, 16 and 16; the first two
// started before frame 1, so they began in it, the last one in frame 6); they resume in the order they were started.
TEST_F(SequenceTest, SequencesDueInOneFrameResumeInStartOrder) {
  sched.start(this, wait_twice(j, "first", 0.4f, 0.1f));
  sched.start(this, wait_twice(j, "second", 0.25f, 0.25f));
  frames(5);
  frame(1.0 / 60, [&] { sched.start(this, wait_twice(j, "third", 10.0f / 60.0f, 0.25f)); });
  frames(24);
  EXPECT_TRUE(j.events.empty());
  frame();
  EXPECT_EQ(j.events, (std::vector<event>{{"first", 31}, {"second", 31}, {"third", 31}}));
}

eng::sequence frame_phases(journal& j, std::string name) {
  co_await eng::next_frame();
  j.rec(name + " next");
  co_await eng::end_of_frame();
  j.rec(name + " end");
  co_await eng::end_of_frame();
  j.rec(name + " end again");
}

eng::sequence end_first(journal& j) {
  co_await eng::end_of_frame();
  j.rec("b end");
  co_await eng::next_frame();
  j.rec("b next");
}

TEST_F(SequenceTest, NextFrameRunsInTheTickAndEndOfFrameAfterIt) {
  sched.start(this, frame_phases(j, "a"));  // begins in frame 1
  frame();
  sched.start(this, end_first(j));  // between frames 1 and 2
  frames(2);
  // Frame 2: the tick wakes a; the end-of-frame pass wakes a (awaited in the tick) and b (awaited before the pass)
  // in start order; a's second end_of_frame, awaited inside the pass, waits for frame 3's pass, and b's
  // next_frame, awaited there too, for frame 3's tick.
  EXPECT_EQ(j.events, (std::vector<event>{{"a next", 2}, {"a end", 2}, {"b end", 2}, {"b next", 3}, {"a end again", 3}}));
}

eng::sequence forever(journal& j, std::string name, int* alive) {
  probe p(alive);
  for (;;) {
    co_await eng::wait(0.0f);
    j.rec(name);
  }
}

eng::sequence parent_of_forever(journal& j, int* alive) {
  probe p(alive);
  co_await forever(j, "child", alive);
}

TEST_F(SequenceTest, DestroyOwnerFreesOnlyThatOwnersFrames) {
  int a = 0, b = 0;
  sched.start(&a, forever(j, "a", &alive));
  sched.start(&b, forever(j, "b", &alive));
  sched.start(&a, parent_of_forever(j, &alive));
  EXPECT_EQ(alive, 4);
  EXPECT_EQ(sched.count(&a), 2u);
  frame();
  sched.destroy_owner(&a);
  EXPECT_EQ(alive, 1);  // both of a's, and the child frame with its parent
  EXPECT_EQ(sched.count(), 1u);
  j.events.clear();
  frames(2);
  EXPECT_EQ(j.names(), (names{"b", "b"}));
  sched.destroy_all();
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(sched.count(), 0u);
  frames(2);
  EXPECT_EQ(j.events.size(), 2u);
}

eng::sequence destroys_itself(journal& j, eng::sequence_scheduler& s, const void* owner, int* alive) {
  probe p(alive);
  co_await eng::next_frame();
  s.destroy_owner(owner);
  j.rec("rest of the step");
  co_await eng::wait(0.0f);
  j.rec("never");
}

TEST_F(SequenceTest, DestroyOwnerFromInsideItsRunningSequence) {
  int owner = 0;
  sched.start(&owner, destroys_itself(j, sched, &owner, &alive));
  sched.start(&owner, forever(j, "sibling", &alive));
  frames(2);  // both began in frame 1 and are due in frame 2
  // The running one finishes its step and is freed at its wait; the sibling due later in the tick never runs.
  EXPECT_EQ(j.names(), (names{"rest of the step"}));
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(sched.count(), 0u);
  frames(3);
  EXPECT_EQ(j.names(), (names{"rest of the step"}));
}

eng::sequence destroys_all_at_start(journal& j, eng::sequence_scheduler& s, int* alive) {
  probe p(alive);
  s.destroy_all();
  j.rec("after destroy_all");
  co_await eng::wait(1.0f);
  j.rec("never");
}

TEST_F(SequenceTest, DestroyAllFromInsideStart) {
  sched.start(this, forever(j, "other", &alive));
  sched.start(this, destroys_all_at_start(j, sched, &alive));
  EXPECT_EQ(j.names(), (names{"after destroy_all"}));
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(sched.count(), 0u);
}

struct starts_on_destruction {
  eng::sequence_scheduler* s;
  journal* j;
  ~starts_on_destruction() { s->start(nullptr, two_steps(*j, "from a destructor", 1.0f)); }
};

eng::sequence with_odd_local(journal& j, eng::sequence_scheduler& s) {
  starts_on_destruction odd{&s, &j};
  co_await eng::wait(1.0f);
}

TEST_F(SequenceTest, DestroyAllAlsoEndsWhatDestructorsStart) {
  sched.start(this, with_odd_local(j, sched));
  sched.destroy_all();
  EXPECT_EQ(j.names(), (names{"from a destructor 1"}));
  EXPECT_EQ(sched.count(), 0u);
}

eng::sequence child(journal& j, std::string name, float w) {
  j.rec(name + " begins");
  if (w >= 0.0f) co_await eng::wait(w);
  j.rec(name + " ends");
}

eng::sequence grandparent(journal& j) {
  j.rec("gp begins");
  co_await child(j, "quick", -1.0f);  // ends without waiting: no frame passes
  j.rec("gp after quick");
  co_await child(j, "slow", 0.1f);
  j.rec("gp ends");
}

TEST_F(SequenceTest, AwaitingAChildResumesTheParentWhenTheChildEnds) {
  sched.start(this, grandparent(j));
  EXPECT_EQ(j.names(), (names{"gp begins", "quick begins", "quick ends", "gp after quick", "slow begins"}));
  frames(7);  // the 0.1 s wait began in frame 1: six frames after it
  EXPECT_EQ(j.events, (std::vector<event>{{"gp begins", 0}, {"quick begins", 0}, {"quick ends", 0},
                                          {"gp after quick", 0}, {"slow begins", 0}, {"slow ends", 7}, {"gp ends", 7}}));
  EXPECT_EQ(sched.count(), 0u);
}

eng::sequence nest(journal& j, int depth) {
  if (depth == 0) {
    co_await eng::next_frame();
    j.rec("leaf");
    co_return;
  }
  co_await nest(j, depth - 1);
  if (depth == 3) j.rec("top");
}

eng::sequence bump(int* done) {
  ++*done;
  co_return;
}

eng::sequence many_quick_children(int n, int* done) {
  for (int i = 0; i < n; ++i) co_await bump(done);
}

TEST_F(SequenceTest, ChildrenNestAndEndWithoutGrowingTheStack) {
  sched.start(this, nest(j, 3));
  frames(2);
  EXPECT_EQ(j.events, (std::vector<event>{{"leaf", 2}, {"top", 2}}));

  int done = 0;
  sched.start(this, many_quick_children(200000, &done));  // would overflow without symmetric transfer
  EXPECT_EQ(done, 200000);
  EXPECT_EQ(sched.count(), 0u);
}

eng::sequence await_held(journal& j) {
  eng::sequence c = child(j, "held", 0.0f);
  co_await c;
  co_await c;  // already ended: goes straight on
  j.rec("parent ends");
}

TEST_F(SequenceTest, AwaitingAHeldChildTwice) {
  sched.start(this, await_held(j));
  frames(2);
  EXPECT_EQ(j.names(), (names{"held begins", "held ends", "parent ends"}));
}

eng::sequence throws_at_once(int* alive) {
  probe p(alive);
  throw std::runtime_error("boom now");
  co_return;
}

eng::sequence throws_later(journal& j, int* alive) {
  probe p(alive);
  co_await eng::next_frame();
  j.rec("before throw");
  throw std::runtime_error("boom later");
}

eng::sequence throws_odd() {
  co_await eng::next_frame();
  throw 42;
}

eng::sequence survives_child(journal& j, int* alive) {
  co_await throws_later(j, alive);
  j.rec("parent goes on");
}

TEST_F(SequenceTest, ExceptionEndsThatSequenceWithOneLogLine) {
  sched.start(this, throws_at_once(&alive));
  EXPECT_EQ(eng::log::count("boom now"), 1u);
  EXPECT_EQ(sched.count(), 0u);
  EXPECT_EQ(alive, 0);

  sched.start(this, throws_later(j, &alive));
  sched.start(this, throws_odd());
  sched.start(this, survives_child(j, &alive));
  sched.start(this, forever(j, "bystander", &alive));
  frames(2);
  EXPECT_EQ(eng::log::count("boom later"), 2u);
  EXPECT_EQ(eng::log::count("unknown exception"), 1u);
  EXPECT_EQ(eng::log::count("sequence 2: ended by exception"), 1u);
  EXPECT_EQ(j.names(), (names{"before throw", "before throw", "parent goes on", "bystander"}));
  EXPECT_EQ(sched.count(), 1u);
  EXPECT_EQ(alive, 1);
}

// A countdown that "presses" once per second.
eng::sequence countdown(journal& j, int seconds) {
  for (int i = seconds; i > 0; --i) {
    co_await eng::wait(1.0f);
    j.rec("press");
  }
}

TEST_F(SequenceTest, TokenRestartDoesNotRunTheCountdownTwice) {
  eng::cancel_token token;
  sched.start(this, countdown(j, 10), &token);
  frames(30);
  sched.start(this, countdown(j, 10), &token);  // restarted half-way through the first second, in frame 31
  EXPECT_EQ(sched.count(), 1u);
  frames(60 * 3 + 1);
  // One press per second since the restart, at frames 91, 151, 211: no leftover from the first countdown.
  EXPECT_EQ(j.events, (std::vector<event>{{"press", 91}, {"press", 151}, {"press", 211}}));
  EXPECT_TRUE(token.running());
}

TEST_F(SequenceTest, TokenNoticesEndAndDestruction) {
  eng::cancel_token token;
  EXPECT_FALSE(token.running());
  sched.start(this, countdown(j, 1), &token);
  EXPECT_TRUE(token.running());
  frames(61);                     // began in frame 1
  EXPECT_FALSE(token.running());  // ended on its own

  sched.start(this, countdown(j, 5), &token);
  sched.destroy_owner(this);
  EXPECT_FALSE(token.running());

  sched.start(this, countdown(j, 5), &token);
  token.cancel();
  EXPECT_FALSE(token.running());
  EXPECT_EQ(sched.count(), 0u);
  token.cancel();  // nothing left: harmless
}

TEST_F(SequenceTest, DestroyingTheTokenLeavesItsSequenceRunning) {
  {
    eng::cancel_token token;
    sched.start(this, countdown(j, 2), &token);
  }
  frames(121);
  EXPECT_EQ(j.events.size(), 2u);
  EXPECT_EQ(sched.count(), 0u);
}

eng::sequence restarts_itself(journal& j, eng::sequence_scheduler& s, eng::cancel_token& token, int* runs) {
  const int run = ++*runs;
  co_await eng::next_frame();
  j.rec("run " + std::to_string(run));
  if (run == 1) s.start(nullptr, restarts_itself(j, s, token, runs), &token);
  co_await eng::next_frame();
  j.rec("run " + std::to_string(run) + " again");
}

TEST_F(SequenceTest, TokenRestartFromInsideTheRunningSequence) {
  eng::cancel_token token;
  int runs = 0;
  sched.start(nullptr, restarts_itself(j, sched, token, &runs), &token);
  frames(4);
  EXPECT_EQ(j.events, (std::vector<event>{{"run 1", 2}, {"run 2", 3}, {"run 2 again", 4}}));
  EXPECT_FALSE(token.running());
}

eng::sequence ticks_inside(eng::sequence_scheduler& s) {
  co_await eng::next_frame();
  s.tick(99, 1.0, 1.0);
  s.run_end_of_frame();
}

TEST_F(SequenceTest, ReentrantTickIsIgnored) {
  sched.start(this, ticks_inside(sched));
  sched.start(this, wait_twice(j, "slow", 0.5f, 0.0f));
  frames(2);
  EXPECT_EQ(eng::log::count("ignored"), 2u);
  EXPECT_TRUE(j.events.empty());
  EXPECT_EQ(sched.count(), 1u);
}

TEST_F(SequenceTest, SlotsAreReusedWithoutMixingUpSequences) {
  // Many short lives through the same slots: order and identity must survive reuse.
  for (int round = 0; round < 50; ++round) {
    sched.start(this, two_steps(j, "x", 0.0f));
    sched.start(this, countdown(j, 0));
    sched.start(this, two_steps(j, "y", 0.0f));
    frames(2);
  }
  ASSERT_EQ(j.events.size(), 200u);
  for (int round = 0; round < 50; ++round) {
    EXPECT_EQ(j.events[4 * round + 2].what, "x 2");
    EXPECT_EQ(j.events[4 * round + 3].what, "y 2");
  }
  EXPECT_EQ(sched.count(), 0u);
}

TEST_F(SequenceTest, CurrentSchedulerIsOnePerProcess) {
  eng::sequence_scheduler& s = eng::sequence_scheduler::current();
  EXPECT_EQ(&s, &eng::sequence_scheduler::current());
  s.start(this, forever(j, "global", &alive));
  EXPECT_EQ(s.count(), 1u);
  s.destroy_all();
  EXPECT_EQ(alive, 0);
}

}  // namespace
