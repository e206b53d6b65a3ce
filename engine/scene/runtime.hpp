// The frame loop. One frame: pending scene load -> time -> frame-start hooks (the services' main-thread
// queue, so their callbacks always arrive in a frame after the call) -> start of new components -> fixed steps
// (component fixed updates, then scene systems such as physics) -> per-frame updates -> timed-sequence
// resumptions -> end-of-frame resumptions -> frame-end hooks -> deferred scene load.
// Input events are fed before frame() by the platform or the test harness; drawing happens after it.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"

namespace eng {

class runtime {
 public:
  explicit runtime(scene_manager& scenes) : scenes_(scenes) {}

  // Runs one frame with the given raw real delta (clamped to 1/3 s inside).
  void frame(double raw_real_delta);

  // Called at the start of every frame, after the time step and before any component runs.
  void add_frame_start_hook(std::function<void(const frame_times&)> hook) { start_hooks_.push_back(std::move(hook)); }
  // Called at the end of every frame with that frame's times.
  void add_frame_hook(std::function<void(const frame_times&)> hook) { hooks_.push_back(std::move(hook)); }

  // Application notifications, forwarded to every component of the current scene.
  void notify_pause(bool paused);
  void notify_focus(bool focused);
  void notify_quit();

  scene_manager& scenes() { return scenes_; }
  const frame_times& last_frame() const { return last_; }
  void reset_timer() { timer_.reset(); }

 private:
  scene_manager& scenes_;
  frame_timer timer_;
  frame_times last_{};
  std::vector<std::function<void(const frame_times&)>> start_hooks_;
  std::vector<std::function<void(const frame_times&)>> hooks_;
};

}  // namespace eng
