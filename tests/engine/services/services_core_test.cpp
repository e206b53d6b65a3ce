#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/services_core.hpp"

namespace {

struct ServicesCore : ::testing::Test {
  eng::main_thread_queue queue;
  std::int64_t frame = 0;
  std::vector<std::string> calls;
  // Pumps with rising frame numbers; the queue takes frames in order, so the counter lives in the
  // fixture and isn't restarted.
  void next(int n = 1) {
    for (int i = 0; i < n; ++i) queue.pump(++frame);
  }
  void start(eng::services_core& core) {
    core.initialize(
        "production", [this] { calls.push_back("ok"); },
        [this](const std::string& m) { calls.push_back("fail:" + m); });
  }
};

TEST_F(ServicesCore, LocalSucceedsAtALaterFrame) {
  eng::local_services_core core(queue);
  start(core);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(core.initialized());
  // Three frames, though one is enough, to catch a second callback.
  next(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"ok"}));
  EXPECT_TRUE(core.initialized());
  EXPECT_EQ(core.environment(), "production");
}

TEST_F(ServicesCore, FakeFailsWithItsMessageAndOnlyThat) {
  eng::fake_services_core core(queue);
  core.fail_with("no network");
  start(core);
  EXPECT_TRUE(calls.empty());
  next(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"fail:no network"}));
  EXPECT_FALSE(core.initialized());

  core.succeed();
  start(core);
  next();
  EXPECT_EQ(calls.back(), "ok");
  EXPECT_TRUE(core.initialized());
  // Failed starts count as well: one failure and one success make 2.
  EXPECT_EQ(core.initialize_count(), 2);
}

TEST_F(ServicesCore, FailureIsDecidedWhenTheStartIsAsked) {
  eng::fake_services_core core(queue);
  start(core);
  core.fail_with("too late");  // the start already in flight still succeeds
  next();
  EXPECT_EQ(calls, (std::vector<std::string>{"ok"}));
}

TEST(Analytics, LocalAndFakeRecordTheStart) {
  eng::local_analytics local;
  EXPECT_FALSE(local.initialized());
  local.initialize();
  EXPECT_TRUE(local.initialized());
  eng::fake_analytics fake;
  fake.initialize();
  fake.initialize();
  EXPECT_EQ(fake.initialize_count(), 2);
}

}  // namespace
