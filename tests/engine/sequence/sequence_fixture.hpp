// A scheduler of its own driven like the frame loop drives the game's: begin the frame, (updates), tick,
// end-of-frame pass. Bodies record what they did, with the frame it happened in.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/sequence/sequence.hpp"
#include "engine/time/time.hpp"

namespace seq_test {

struct event {
  std::string what;
  std::uint64_t frame;
  friend bool operator==(const event&, const event&) = default;
  friend std::ostream& operator<<(std::ostream& os, const event& e) { return os << e.what << "@" << e.frame; }
};

// Counts the coroutine frames alive that hold one.
struct probe {
  int* alive;
  explicit probe(int* a) : alive(a) { ++*alive; }
  probe(const probe&) = delete;
  probe& operator=(const probe&) = delete;
  ~probe() { --*alive; }
};

// What the bodies did, in order.
struct journal {
  std::vector<event> events;
  void rec(const std::string& what) { events.push_back({what, eng::time::frame_count()}); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const event& e : events) out.push_back(e.what);
    return out;
  }
};

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::time::reset();
    eng::log::clear();
    eng::log::set_quiet(true);
  }
  void TearDown() override {
    sched.destroy_all();
    eng::time::reset();
    eng::log::set_quiet(false);
  }

  // One frame of real delta dt; updates run between begin_frame and the tick. What runs between two calls runs
  // between frames, as input does.
  template <class Updates>
  void frame(double dt, Updates&& updates) {
    const eng::frame_times ft = timer.begin_frame(dt);
    updates();
    sched.tick(eng::time::frame_count(), ft.scaled_delta, ft.real_delta);
    sched.run_end_of_frame();
    timer.end_frame();
  }
  void frame(double dt = 1.0 / 60.0) {
    frame(dt, [] {});
  }
  void frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) frame(dt);
  }
  eng::sequence_scheduler sched;
  eng::frame_timer timer;
  journal j;
  int alive = 0;  // probes alive
};

}  // namespace seq_test
