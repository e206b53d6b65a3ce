// Game time: the global time scale, this frame's deltas, the clocks and the fixed-step accumulator.
//
// One main thread owns all of it. The frame loop asks a clock_source for the raw real delta, hands it to
// frame_timer::begin_frame, runs the returned number of fixed steps (with set_in_fixed_step around each), then the
// per-frame updates. Nothing here reads the wall clock except steady_clock_source, so headless runs with a
// virtual_clock_source are deterministic.
#pragma once
#include <cstdint>

namespace eng::time {

// The real delta of one frame never exceeds this (a hitch or a breakpoint must not fast-forward the game).
inline constexpr double max_real_delta = 1.0 / 3.0;
// Largest accepted time scale; larger values are clamped (keeps the fixed-step loop bounded).
inline constexpr float max_time_scale = 100.0f;

// Global time scale, read and written by the game. Stored exactly as written, so `time_scale() == 1` holds after
// set_time_scale(1). Negative or NaN -> 0, above max_time_scale (or +inf) -> max_time_scale; each with a log line.
float time_scale();
void set_time_scale(float s);

// Scaled delta of the current frame (real delta x time scale; 0 at time scale 0). Inside a fixed step it is
// fixed_delta_time(), so code shared by both updates reads the right step.
float delta_time();
// Real delta of the current frame, clamped to [0, max_real_delta].
float unscaled_delta_time();
// Scaled seconds per fixed step.
constexpr float fixed_delta_time() { return 0.02f; }

// Sum of the frame loop's (clamped) real deltas: unscaled, and virtual when the clock is.
double realtime_since_startup();
// Sum of the frames' scaled deltas.
double scaled_time_since_startup();
// Frames begun so far; frame 1 is the first begin_frame, 0 before it.
std::uint64_t frame_count();
// True from a frame's begin_frame to its end_frame. Work outside that span (input events, notifications, scene
// loads between frames) runs at the start of the frame that follows, frame_count() + 1.
bool in_frame();

bool in_fixed_step();
void set_in_fixed_step(bool inside);

// Process-start values: time scale 1, deltas 0, times 0, frame 0, outside a frame and a fixed step.
void reset();

}  // namespace eng::time

namespace eng {

struct frame_times {
  double real_delta;    // clamped
  double scaled_delta;  // real_delta x time scale
  int fixed_steps;      // fixed steps due this frame
};

// Owns the fixed-step accumulator. A step is due each time the accumulated scaled time reaches fixed_delta_time();
// "reaches" is taken to float precision (a relative margin of 2^-22 of the step) so that steady rates land on whole
// counts: 10 s at 60 or 30 fps gives exactly 500 steps, 10 s at time scale 0.1 gives 50.
class frame_timer {
 public:
  // Clamps the raw real delta to [0, max_real_delta] (NaN -> 0), scales it by time_scale(), updates eng::time's
  // deltas, totals and frame count, and returns how many fixed steps are due (none at time scale 0).
  frame_times begin_frame(double raw_real_delta);
  // Marks the end of the frame begun last (see eng::time::in_frame).
  void end_frame();
  // Empties the accumulator (eng::time itself is reset by eng::time::reset()).
  void reset();
  // Scaled time waiting for the next step, in [-margin, fixed_delta_time()).
  double accumulator() const { return accumulator_; }

 private:
  double accumulator_ = 0.0;
};

// Where the frame loop gets its real time from.
class clock_source {
 public:
  virtual ~clock_source() = default;
  virtual double now_seconds() = 0;
};

// The wall clock (std::chrono::steady_clock), in seconds since this source was made.
class steady_clock_source final : public clock_source {
 public:
  steady_clock_source();
  double now_seconds() override;

 private:
  std::int64_t origin_ns_;
};

// A clock that moves only when told to (headless runs and tests).
class virtual_clock_source final : public clock_source {
 public:
  explicit virtual_clock_source(double start_seconds = 0.0);
  double now_seconds() override { return now_; }
  // Moves forward by s seconds; negative, NaN or infinite s is ignored with a log line.
  void advance(double s);
  // Jumps to s (backwards too: the frame loop clamps a negative delta to 0); non-finite s is ignored with a log line.
  void set(double s);

 private:
  double now_;
};

}  // namespace eng
