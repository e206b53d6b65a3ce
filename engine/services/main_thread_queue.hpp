// Deferred callbacks for the main thread.
//
// Outside services (ads, sign-in, start-up) answer "later": their callbacks are posted here and run
// when the frame loop pumps the queue. The frame loop calls pump(frame_number) once per frame, first
// thing in the frame (before input and updates), so a callback posted anywhere in frame N runs at the
// earliest in frame N + 1: never inside the call that caused it, never re-entrantly.
//
// Tasks due in the same pump run in the order they were posted. A task posted while the queue is
// pumping is stamped with the frame being pumped, so it runs at a later pump.
//
// Services post through a main_thread_poster, which drops their pending tasks when the service goes
// away. The queue must outlive every service that posts to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class main_thread_queue {
 public:
  using task = std::function<void()>;

  main_thread_queue() = default;
  main_thread_queue(const main_thread_queue&) = delete;
  main_thread_queue& operator=(const main_thread_queue&) = delete;

  // Runs fn at the first pump whose frame number is at least the current frame + delay_frames.
  // A delay below 1 counts as 1.
  void post(task fn, int delay_frames = 1) { post_for(nullptr, std::move(fn), delay_frames); }
  // Same, tagged with an owner so cancel(owner) can drop it.
  void post_for(const void* owner, task fn, int delay_frames = 1);
  // Drops every pending task of owner, including those later in the batch being pumped.
  // A null owner cancels nothing.
  void cancel(const void* owner);

  // Runs the tasks due by frame_number; returns how many ran. Frame numbers only move forward
  // (a smaller number than the last one is treated as the last one). Calling pump from inside a
  // task does nothing (logged).
  std::size_t pump(std::int64_t frame_number);

  // The frame of the latest pump (0 before the first).
  std::int64_t frame() const { return frame_; }
  std::size_t pending() const { return pending_.size(); }
  bool pumping() const { return pumping_; }
  // Drops everything pending (a full reset, e.g. between tests).
  void clear();

 private:
  struct item {
    std::int64_t due = 0;
    const void* owner = nullptr;
    task fn;
  };
  std::vector<item> pending_;  // in post order
  std::vector<item> batch_;    // the tasks of the pump in progress; kept for its capacity
  std::size_t running_ = 0;    // index in batch_ of the task running now
  std::int64_t frame_ = 0;
  bool pumping_ = false;
};

// A service's handle on the queue: posts tagged with itself and cancels them when destroyed, so a
// callback never reaches a service that is gone.
class main_thread_poster {
 public:
  explicit main_thread_poster(main_thread_queue& queue) : queue_(queue) {}
  ~main_thread_poster() { queue_.cancel(this); }
  main_thread_poster(const main_thread_poster&) = delete;
  main_thread_poster& operator=(const main_thread_poster&) = delete;

  void post(main_thread_queue::task fn, int delay_frames = 1) {
    queue_.post_for(this, std::move(fn), delay_frames);
  }
  void cancel_all() { queue_.cancel(this); }
  main_thread_queue& queue() const { return queue_; }

 private:
  main_thread_queue& queue_;
};

}  // namespace eng
