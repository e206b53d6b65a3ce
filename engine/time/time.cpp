#include "engine/time/time.hpp"

#include <cmath>
#include <string>

#include "engine/core/log.hpp"

namespace eng::time {
namespace {

struct time_state {
  float time_scale = 1.0f;
  float scaled_delta = 0.0f;
  float real_delta = 0.0f;
  double realtime = 0.0;
  double scaled_time = 0.0;
  std::uint64_t frames = 0;
  bool in_frame = false;
  bool in_fixed_step = false;
};

time_state g;

}  // namespace

namespace detail {
// The frame timer is the only writer of a frame's values.
void record_frame(double real, double scaled) {
  g.real_delta = float(real);
  g.scaled_delta = float(scaled);
  g.realtime += real;
  g.scaled_time += scaled;
  ++g.frames;
  g.in_frame = true;
}
void end_frame() { g.in_frame = false; }
}  // namespace detail

float time_scale() { return g.time_scale; }

void set_time_scale(float s) {
  if (std::isnan(s) || s < 0.0f) {
    eng::log::debug("time: time scale " + std::to_string(s) + " is invalid, using 0");
    s = 0.0f;
  } else if (s > max_time_scale) {
    eng::log::debug("time: time scale " + std::to_string(s) + " is too large, using " +
                    std::to_string(max_time_scale));
    s = max_time_scale;
  }
  g.time_scale = s;
}

float delta_time() { return g.in_fixed_step ? fixed_delta_time() : g.scaled_delta; }
float unscaled_delta_time() { return g.real_delta; }
double realtime_since_startup() { return g.realtime; }
double scaled_time_since_startup() { return g.scaled_time; }
std::uint64_t frame_count() { return g.frames; }
bool in_frame() { return g.in_frame; }
bool in_fixed_step() { return g.in_fixed_step; }
void set_in_fixed_step(bool inside) { g.in_fixed_step = inside; }

void reset() { g = time_state{}; }

}  // namespace eng::time

namespace eng {
namespace {

// A step is due once the accumulator is within float precision of the step: sums of steady deltas in double land
// a few ulps either side of the exact boundary, and the game expects whole counts there.
constexpr double kStep = double(time::fixed_delta_time());
constexpr double kStepDue = kStep - kStep / double(1 << 22);

}  // namespace

frame_times frame_timer::begin_frame(double raw_real_delta) {
  double real = raw_real_delta;
  if (!(real > 0.0)) real = 0.0;  // negative and NaN
  if (real > time::max_real_delta) real = time::max_real_delta;
  const double scaled = real * double(time::time_scale());

  frame_times out{real, scaled, 0};
  accumulator_ += scaled;
  while (accumulator_ >= kStepDue) {
    accumulator_ -= kStep;
    ++out.fixed_steps;
  }
  time::detail::record_frame(real, scaled);
  return out;
}

void frame_timer::end_frame() { time::detail::end_frame(); }

void frame_timer::reset() { accumulator_ = 0.0; }

}  // namespace eng
