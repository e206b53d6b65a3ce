#include <gtest/gtest.h>

#include "engine/core/log.hpp"

TEST(Log, RingKeepsNewestLinesInOrder) {
  eng::log::clear();
  eng::log::set_quiet(true);
  const std::size_t cap = eng::log::ring_capacity();
  for (std::size_t i = 0; i < cap + 5; ++i) eng::log::debug("line " + std::to_string(i));
  auto lines = eng::log::lines();
  ASSERT_EQ(lines.size(), cap);
  EXPECT_EQ(lines.front(), "line 5");
  EXPECT_EQ(lines.back(), "line " + std::to_string(cap + 4));
  EXPECT_TRUE(eng::log::contains("line 7"));
  EXPECT_FALSE(eng::log::contains("line 4\n"));
  eng::log::set_quiet(false);
}

TEST(Log, CountAndClear) {
  eng::log::clear();
  eng::log::set_quiet(true);
  eng::log::debug("offline seconds = 5400");
  eng::log::debug("hour = 1");
  eng::log::debug("offline seconds = 10800");
  EXPECT_EQ(eng::log::count("offline seconds"), 2u);
  eng::log::clear();
  EXPECT_TRUE(eng::log::lines().empty());
  eng::log::set_quiet(false);
}
