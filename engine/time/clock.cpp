/*
 * Supplies seconds to the frame loop, from the steady clock or from a number moved by hand.
 */
#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/time/time.hpp"

namespace eng {
namespace {

std::int64_t steady_now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

steady_clock_source::steady_clock_source() : origin_ns_(steady_now_ns()) {}

// Subtracting as integers first keeps the precision a large double would lose; 1,500,000,000 ns
// gives 1.5.
double steady_clock_source::now_seconds() { return double(steady_now_ns() - origin_ns_) * 1e-9; }

// Zero comes first because set() ignores a non-finite start, which leaves the clock at 0.
virtual_clock_source::virtual_clock_source(double start_seconds) : now_(0.0) { set(start_seconds); }

void virtual_clock_source::advance(double s) {
  if (!std::isfinite(s) || s < 0.0) {
    eng::log::debug("virtual clock: advance by " + std::to_string(s) + " ignored");
    return;
  }
  now_ += s;
}

void virtual_clock_source::set(double s) {
  if (!std::isfinite(s)) {
    eng::log::debug("virtual clock: set to " + std::to_string(s) + " ignored");
    return;
  }
  now_ = s;
}

}  // namespace eng
