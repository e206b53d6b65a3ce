// The frame loop. One frame: pending scene load -> time -> frame-start hooks (the services' main-thread
// queue, so their callbacks always arrive in a frame after the call) -> awake and start of new components ->
// fixed steps (component fixed updates, then scene systems such as physics) -> per-frame updates ->
// timed-sequence resumptions -> end-of-frame resumptions -> frame-end hooks -> deferred scene load.
// Input events are fed before frame() by the platform or the test harness and belong to the frame that follows;
// drawing happens after it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"

namespace eng {

class runtime {
 public:
  using hook = std::function<void(const frame_times&)>;
  using hook_id = std::uint64_t;  // never 0

  explicit runtime(scene_manager& scenes) : scenes_(scenes) {}

  // Runs one frame with the given raw real delta (clamped to 1/3 s inside).
  void frame(double raw_real_delta);

  // Called at the start of every frame, after the time step and before any component runs.
  hook_id add_frame_start_hook(hook h) { return add(start_hooks_, std::move(h)); }
  // Called at the end of every frame with that frame's times.
  hook_id add_frame_hook(hook h) { return add(hooks_, std::move(h)); }
  // Removes a hook of either kind; an unknown id is ignored.
  // Hooks may add and remove hooks while their list is walked: one added then first runs in the next frame,
  // one removed then does not run again, not even later in the same walk; a hook may remove itself.
  void remove_hook(hook_id id);

  // Application notifications, forwarded to every component of the current scene.
  void notify_pause(bool paused);
  void notify_focus(bool focused);
  void notify_quit();

  scene_manager& scenes() { return scenes_; }
  const frame_times& last_frame() const { return last_; }
  void reset_timer() { timer_.reset(); }

 private:
  struct hook_entry {
    hook_id id;
    hook fn;
    bool removed = false;
  };
  // Entries live on the heap, so growing a list never moves a hook that is running.
  using hook_list = std::vector<std::unique_ptr<hook_entry>>;

  hook_id add(hook_list& list, hook h);
  void walk(hook_list& list);
  void compact_hooks();

  scene_manager& scenes_;
  frame_timer timer_;
  frame_times last_{};
  hook_list start_hooks_;
  hook_list hooks_;
  hook_id last_id_ = 0;
  int walking_ = 0;
  bool removed_pending_ = false;  // entries marked removed wait for the walk to end
};

}  // namespace eng
