// Timed sequences: C++20 coroutines resumed by the frame loop.
//
//   eng::sequence walk(hero& h) {
//     h.set_anim("walk");
//     co_await eng::wait(0.5f);        // scaled seconds
//     co_await fade_out(h);            // runs a child sequence, resumes here when it ends
//   }
//   eng::sequence_scheduler::current().start(this, walk(hero_));
//
// start() runs the body synchronously up to its first wait (or to its end). Every later resumption happens in
// tick() (waits, next_frame) or run_end_of_frame() (end_of_frame). A sequence belongs to an owner (a component
// pointer) and is destroyed with it or with the scene; nothing else stops it except a cancel_token.
//
// Timing rules. A wait begins in the current frame: the tick's frame while inside tick(), eng::time::frame_count()
// inside a frame, and outside one (a click, a key, a notification, a scene load between frames, or before the
// first frame) the frame that follows, frame_count() + 1, because such work runs at its start. It counts only the
// deltas of ticks of later frames, so it never resumes in the frame it began, from wherever it was started.
// wait(s) is due once its accumulated scaled time (double) reaches s, taken to float precision
// (a relative margin of 2^-22, so wait(0.1f) at 60 fps is 6 frames although 0.1f is a hair above 0.1);
// wait_realtime likewise with real deltas; next_frame and wait(0) are due in the next tick (also at time scale 0);
// wait(s > 0) at time scale 0 never is. Within one tick the due sequences resume in start order.
//
// Coroutine lambdas: captures live in the lambda object, not in the coroutine frame. Pass what the body needs as
// parameters (copied into the frame) instead.
#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class sequence_scheduler;
class cancel_token;

namespace detail {

enum class wait_kind : std::uint8_t { none, scaled, realtime, next_frame, end_of_frame };
inline constexpr std::uint32_t no_slot = 0xFFFFFFFFu;

struct token_state {
  sequence_scheduler* scheduler = nullptr;
  std::uint32_t slot = no_slot;
  std::uint64_t id = 0;
  bool running = false;
};

}  // namespace detail

// The return type of a sequence body. Move-only; owns its coroutine frame until handed to start() or finished
// as an awaited child. A sequence that is never started is simply freed.
class [[nodiscard]] sequence {
 public:
  struct promise_type;
  using handle_type = std::coroutine_handle<promise_type>;

  struct promise_type {
    sequence_scheduler* scheduler = nullptr;
    std::uint32_t slot = detail::no_slot;  // the started sequence (root) this frame runs under
    handle_type continuation;              // the parent, while it awaits this one as a child

    sequence get_return_object() noexcept { return sequence(handle_type::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    // No symmetric transfer: it is a tail call only when the compiler optimises, so a loop over quick children
    // would grow the stack in debug builds. The scheduler resumes the parent of a child that ended instead.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // Logs one line; the sequence then ends (a parent awaiting it carries on).
    void unhandled_exception() noexcept;

    // Frames come from free lists by size and go back to them, so starting sequences allocates nothing once
    // the busiest moment has been seen (main thread only, as every sequence).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
  };

  sequence() noexcept = default;
  sequence(sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  sequence& operator=(sequence&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = other.handle_;
      other.handle_ = {};
    }
    return *this;
  }
  sequence(const sequence&) = delete;
  sequence& operator=(const sequence&) = delete;
  ~sequence() {
    if (handle_) handle_.destroy();
  }

  bool valid() const noexcept { return bool(handle_); }
  bool done() const noexcept { return !handle_ || handle_.done(); }

  // co_await of a sequence runs it as a child of the awaiting one: at once, up to its first wait; the parent
  // goes straight on when the child ends without waiting.
  struct child_awaiter {
    handle_type child;
    bool await_ready() const noexcept { return !child || child.done(); }
    bool await_suspend(handle_type parent) const noexcept {
      promise_type& c = child.promise();
      c.scheduler = parent.promise().scheduler;
      c.slot = parent.promise().slot;
      c.continuation = {};
      child.resume();
      if (child.done()) return false;
      c.continuation = parent;
      return true;
    }
    void await_resume() const noexcept {}
  };
  child_awaiter operator co_await() const& noexcept { return {handle_}; }
  child_awaiter operator co_await() const&& noexcept { return {handle_}; }

 private:
  friend class sequence_scheduler;
  explicit sequence(handle_type h) noexcept : handle_(h) {}
  handle_type release() noexcept {
    handle_type h = handle_;
    handle_ = {};
    return h;
  }
  handle_type handle_;
};

// What co_await wait(...) and friends suspend on. Plain values: keep one and await it as often as you like.
struct sequence_wait {
  detail::wait_kind kind;
  float seconds;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(sequence::handle_type h) const noexcept;
  void await_resume() const noexcept {}
};

// Scaled seconds. NaN counts as 0 (with a log line), negative as 0, +inf never ends.
constexpr sequence_wait wait(float scaled_seconds) { return {detail::wait_kind::scaled, scaled_seconds}; }
// Real seconds: the time scale does not stretch it.
constexpr sequence_wait wait_realtime(float seconds) { return {detail::wait_kind::realtime, seconds}; }
// Resumes in the next frame's tick.
constexpr sequence_wait next_frame() { return {detail::wait_kind::next_frame, 0.0f}; }
// Resumes in run_end_of_frame() (this frame's, when awaited before it runs).
constexpr sequence_wait end_of_frame() { return {detail::wait_kind::end_of_frame, 0.0f}; }

// Ties at most one sequence to a holder: starting another under the same token first destroys the one running,
// so a countdown can be restarted without running twice. Destroying the token leaves its sequence running.
class cancel_token {
 public:
  cancel_token() = default;
  cancel_token(cancel_token&&) noexcept = default;
  cancel_token& operator=(cancel_token&&) noexcept = default;
  cancel_token(const cancel_token&) = delete;
  cancel_token& operator=(const cancel_token&) = delete;
  ~cancel_token() = default;

  // True while a sequence started under this token is alive (it has neither ended nor been destroyed).
  bool running() const noexcept { return state_ && state_->running; }
  // Destroys the sequence running under this token, if any (deferred to its next wait when it is the caller).
  void cancel();

 private:
  friend class sequence_scheduler;
  std::shared_ptr<detail::token_state> state_;  // shared with the running sequence, so either may go first
};

class sequence_scheduler {
 public:
  sequence_scheduler();
  ~sequence_scheduler();  // destroys every sequence still held
  sequence_scheduler(const sequence_scheduler&) = delete;
  sequence_scheduler& operator=(const sequence_scheduler&) = delete;

  // The game's scheduler (main thread). Tests and benchmarks may also make their own.
  static sequence_scheduler& current();

  // Runs seq inside this call up to its first wait or its end. owner: who the sequence belongs to (may be null:
  // then only destroy_all ends it early). token: a sequence already running under it is destroyed first.
  void start(const void* owner, sequence seq, cancel_token* token = nullptr);

  // Once per frame, after the per-frame updates: resumes, in start order, every sequence whose wait is due.
  // Negative or NaN deltas count as 0.
  void tick(std::uint64_t frame, double scaled_delta, double real_delta);
  // After tick: resumes the sequences that awaited end_of_frame() before this call.
  void run_end_of_frame();

  // Destroys the owner's sequences (their frames are freed now; one that is running is freed at its next wait,
  // and never resumed).
  void destroy_owner(const void* owner);
  // Destroys every sequence (a scene unload).
  void destroy_all();

  // Live sequences (destroyed ones no longer count, even while one is finishing its current step).
  std::size_t count() const { return live_; }
  std::size_t count(const void* owner) const;

 private:
  friend struct sequence_wait;
  friend struct sequence::promise_type;
  friend class cancel_token;

  struct task {
    std::uint64_t id = 0;  // 0: free slot
    const void* owner = nullptr;
    sequence::handle_type root;
    sequence::handle_type leaf;  // the frame that awaits the current wait
    double accumulated = 0.0;
    double due_at = 0.0;      // accumulated time at which the wait is due
    std::uint64_t stamp = 0;  // frame the wait began (end_of_frame: the end-of-frame pass)
    detail::wait_kind kind = detail::wait_kind::none;
    bool dead = false;     // destroyed; freed once it stops running
    bool running = false;  // on the call stack right now
    std::shared_ptr<detail::token_state> token;
  };
  struct entry {
    std::uint32_t slot;
    std::uint64_t id;
  };

  void park(std::uint32_t slot, sequence::handle_type leaf, detail::wait_kind kind, float seconds);
  void resume(std::uint32_t slot);
  void kill(std::uint32_t slot, std::uint64_t id);
  void finish(std::uint32_t slot);
  void compact();
  bool live(const entry& e) const { return tasks_[e.slot].id == e.id && !tasks_[e.slot].dead; }
  std::uint64_t current_frame() const;
  void log_exception(std::uint32_t slot, const char* what);

  std::vector<task> tasks_;           // slots, reused
  std::vector<std::uint32_t> free_;   // free slots
  std::vector<entry> order_;          // live tasks in start order (stale entries removed by compact)
  std::uint64_t next_id_ = 0;
  std::uint64_t tick_frame_ = 0;
  std::uint64_t end_of_frame_pass_ = 0;
  std::size_t live_ = 0;
  int busy_ = 0;                      // > 0 while order_ is being walked
  bool dispatching_ = false;          // inside tick or run_end_of_frame
  bool in_tick_ = false;
  bool stale_ = false;                // order_ holds entries to drop
};

}  // namespace eng
