/*
 * Drives eng::main_thread_queue by hand: a test posts lambdas that write to local counters or
 * vectors, calls pump with chosen frame numbers and checks what ran, in which order and how many
 * tasks pump reported. A task's due frame is the last pumped frame plus its delay, so a plain
 * number sequence stands in for a running game. Later tests tie tasks to an owner's address,
 * cancel them, and make a task pump, cancel or throw from inside a pump. The log capture is shared
 * state, so the tests that search it clear it first and turn quiet mode off at the end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/services/main_thread_queue.hpp"

namespace {

using eng::main_thread_queue;

TEST(MainThreadQueue, RunsAtALaterPumpNotTheOneOfItsFrame) {
  main_thread_queue q;
  int runs = 0;
  q.pump(1);
  q.post([&] { ++runs; });  // posted during frame 1
  EXPECT_EQ(q.pump(1), 0u);  // a second pump of the same frame
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(q.pump(2), 1u);
  EXPECT_EQ(runs, 1);
  q.pump(3);
  EXPECT_EQ(runs, 1);
}

TEST(MainThreadQueue, PostsBeforeTheFirstPumpRunAtTheFirstPump) {
  main_thread_queue q;
  int runs = 0;
  q.post([&] { ++runs; });
  q.pump(1);
  EXPECT_EQ(runs, 1);
}

// Posted at frame 10, the tasks with delay 1, the default and 0 fall due at 11, and those with
// delay 3 at 13, so pump(12) must find nothing to run.
TEST(MainThreadQueue, SamePumpRunsInPostOrderAndDelaysCountFrames) {
  main_thread_queue q;
  std::vector<std::string> order;
  q.pump(10);
  q.post([&] { order.push_back("a3"); }, 3);
  q.post([&] { order.push_back("b1"); });
  q.post([&] { order.push_back("c1"); }, 1);
  q.post([&] { order.push_back("d0"); }, 0);  // counts as one frame
  q.post([&] { order.push_back("e3"); }, 3);
  q.pump(11);
  EXPECT_EQ(order, (std::vector<std::string>{"b1", "c1", "d0"}));
  q.pump(12);
  EXPECT_EQ(order.size(), 3u);
  q.pump(13);
  EXPECT_EQ(order, (std::vector<std::string>{"b1", "c1", "d0", "a3", "e3"}));
  EXPECT_EQ(q.pending(), 0u);
}

TEST(MainThreadQueue, SkippedFramesRunEverythingDueInPostOrder) {
  main_thread_queue q;
  std::vector<int> order;
  q.pump(1);
  // Due at 6 and at 3. Pumping 100 makes both due at once, and post order then wins over due
  // order: 1 runs before 2.
  q.post([&] { order.push_back(1); }, 5);
  q.post([&] { order.push_back(2); }, 2);
  q.pump(100);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(MainThreadQueue, TaskPostedDuringAPumpWaitsForALaterPump) {
  main_thread_queue q;
  std::vector<std::string> order;
  q.pump(1);
  q.post([&] {
    order.push_back("outer");
    // Posted while frame 2 is being pumped, so its due frame is 3. Joining the running batch would
    // let a task that reposts itself keep one pump going for ever.
    q.post([&] { order.push_back("inner"); });
  });
  q.post([&] { order.push_back("second"); });
  q.pump(2);
  EXPECT_EQ(order, (std::vector<std::string>{"outer", "second"}));
  q.pump(3);
  EXPECT_EQ(order, (std::vector<std::string>{"outer", "second", "inner"}));
}

TEST(MainThreadQueue, PumpFromInsideATaskDoesNothing) {
  eng::log::set_quiet(true);
  eng::log::clear();
  main_thread_queue q;
  std::vector<int> order;
  q.post([&] {
    order.push_back(1);
    EXPECT_TRUE(q.pumping());
    // The refused inner pump must leave the frame number alone too: frame() reads 1 afterwards,
    // not 50.
    EXPECT_EQ(q.pump(50), 0u);
  });
  q.post([&] { order.push_back(2); });
  q.pump(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_FALSE(q.pumping());
  EXPECT_EQ(q.frame(), 1);
  EXPECT_TRUE(eng::log::contains("pump called from inside a callback"));
  eng::log::set_quiet(false);
}

TEST(MainThreadQueue, FrameNumbersNeverGoBack) {
  main_thread_queue q;
  int runs = 0;
  q.pump(5);
  q.post([&] { ++runs; }, 2);  // due at 7
  // An older number leaves the frame at 5, so the task's due frame of 7 still holds.
  q.pump(3);
  EXPECT_EQ(q.frame(), 5);
  q.pump(6);
  EXPECT_EQ(runs, 0);
  q.pump(7);
  EXPECT_EQ(runs, 1);
}

TEST(MainThreadQueue, CancelDropsOnlyThatOwnersTasks) {
  main_thread_queue q;
  std::vector<std::string> order;
  int a = 0;
  int b = 0;
  // The variables' addresses serve as owner keys; their values don't matter.
  q.post_for(&a, [&] { order.push_back("a"); });
  q.post_for(&b, [&] { order.push_back("b"); });
  q.post([&] { order.push_back("anon"); });
  q.cancel(&a);
  // A null owner must not match the tasks posted without one, or "anon" would vanish here.
  q.cancel(nullptr);
  q.pump(1);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "anon"}));
}

TEST(MainThreadQueue, CancelInsideAPumpDropsLaterTasksOfTheSameBatch) {
  main_thread_queue q;
  std::vector<std::string> order;
  int owner = 0;
  q.post_for(&owner, [&] {
    order.push_back("first");
    q.cancel(&owner);  // the running task finishes; its later siblings do not run
  });
  q.post([&] { order.push_back("other"); });
  q.post_for(&owner, [&] { order.push_back("second"); });
  q.post_for(&owner, [&] { order.push_back("later"); }, 2);
  // Counts "first" and "other"; the cancelled sibling isn't counted as run.
  EXPECT_EQ(q.pump(1), 2u);
  q.pump(2);
  q.pump(3);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "other"}));
}

TEST(MainThreadQueue, PosterDropsItsTasksWhenDestroyed) {
  main_thread_queue q;
  int runs = 0;
  {
    eng::main_thread_poster poster(q);
    poster.post([&runs] { ++runs; });
    poster.post([&runs] { ++runs; }, 4);
  }
  // Adds 10 rather than 1, so a poster task that survived would show up in the total as 11 or 12.
  q.post([&runs] { runs += 10; });
  for (int f = 1; f <= 6; ++f) q.pump(f);
  EXPECT_EQ(runs, 10);
}

TEST(MainThreadQueue, AFailingTaskIsLoggedAndTheRestStillRun) {
  eng::log::set_quiet(true);
  eng::log::clear();
  main_thread_queue q;
  std::vector<int> order;
  q.post([&] { order.push_back(1); });
  q.post([] { throw std::runtime_error("boom"); });
  q.post([&] { order.push_back(3); });
  // The task that throws still counts as run.
  EXPECT_EQ(q.pump(1), 3u);
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
  EXPECT_TRUE(eng::log::contains("callback failed: boom"));
  eng::log::set_quiet(false);
}

}  // namespace
