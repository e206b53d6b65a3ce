#include "engine/sequence/sequence.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "engine/core/log.hpp"
#include "engine/time/time.hpp"

namespace eng {
namespace {

// Enough for a busy scene without growing in play; growth is amortised and never happens per wait.
constexpr std::size_t kInitialSlots = 512;

// Accumulated time at which a wait of s seconds is due: s to float precision (see the header).
double due_at(float s) {
  if (!(s > 0.0f)) return 0.0;  // 0, negative
  if (std::isinf(s)) return s;
  const double d = s;
  return d - d / double(1 << 22);
}

double sanitize_delta(double d) { return d > 0.0 && std::isfinite(d) ? d : 0.0; }

// Coroutine frames by size class of 64 bytes up to 2 KiB; bigger ones come from the heap each time. A freed
// frame keeps its block for the next frame of its class; the blocks stay reachable from here until the
// process ends. With AddressSanitizer a block in a free list is poisoned, so a use after free still shows.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameClasses = 32;
constinit void* g_free_frames[kFrameClasses] = {};

std::size_t frame_class(std::size_t size) { return (size + kFrameGrain - 1) / kFrameGrain; }

void poison(void* p, std::size_t n) {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_POISON_MEMORY_REGION(p, n);
#else
  (void)p;
  (void)n;
#endif
}

void unpoison(void* p, std::size_t n) {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_UNPOISON_MEMORY_REGION(p, n);
#else
  (void)p;
  (void)n;
#endif
}

}  // namespace

void* sequence::promise_type::operator new(std::size_t size) {
  const std::size_t c = frame_class(size);
  if (c == 0 || c > kFrameClasses) return ::operator new(size);
  void*& head = g_free_frames[c - 1];
  if (head == nullptr) return ::operator new(c * kFrameGrain);
  void* p = head;
  unpoison(p, c * kFrameGrain);
  head = *static_cast<void**>(p);
  return p;
}

void sequence::promise_type::operator delete(void* p, std::size_t size) noexcept {
  if (p == nullptr) return;
  const std::size_t c = frame_class(size);
  if (c == 0 || c > kFrameClasses) {
    ::operator delete(p);
    return;
  }
  void*& head = g_free_frames[c - 1];
  *static_cast<void**>(p) = head;
  head = p;
  poison(static_cast<char*>(p) + sizeof(void*), c * kFrameGrain - sizeof(void*));
}

void sequence::promise_type::unhandled_exception() noexcept {
  auto report = [this](const char* what) {
    if (scheduler) {
      scheduler->log_exception(slot, what);
    } else {
      eng::log::debug(std::string("sequence: ended by exception: ") + what);
    }
  };
  try {
    throw;
  } catch (const std::exception& e) {
    report(e.what());
  } catch (...) {
    report("unknown exception");
  }
}

bool sequence_wait::await_suspend(sequence::handle_type h) const noexcept {
  sequence::promise_type& p = h.promise();
  if (!p.scheduler) {
    // Only reachable by resuming a frame by hand; carry on rather than hang.
    eng::log::debug("sequence: wait outside a scheduler, not suspended");
    return false;
  }
  p.scheduler->park(p.slot, h, kind, seconds);
  return true;
}

void cancel_token::cancel() {
  if (state_ && state_->running && state_->scheduler) state_->scheduler->kill(state_->slot, state_->id);
}

sequence_scheduler::sequence_scheduler() {
  tasks_.reserve(kInitialSlots);
  free_.reserve(kInitialSlots);
  order_.reserve(kInitialSlots);
}

sequence_scheduler::~sequence_scheduler() { destroy_all(); }

sequence_scheduler& sequence_scheduler::current() {
  static sequence_scheduler instance;
  return instance;
}

std::uint64_t sequence_scheduler::current_frame() const {
  if (in_tick_) return tick_frame_;
  // Between frames is the start of the next one (see the header).
  return eng::time::in_frame() ? eng::time::frame_count() : eng::time::frame_count() + 1;
}

void sequence_scheduler::log_exception(std::uint32_t slot, const char* what) {
  const std::uint64_t id = slot < tasks_.size() ? tasks_[slot].id : 0;
  eng::log::debug("sequence " + std::to_string(id) + ": ended by exception: " + what);
}

void sequence_scheduler::start(const void* owner, sequence seq, cancel_token* token) {
  if (!seq.valid() || seq.done()) {
    eng::log::debug("sequence: start of an empty or finished sequence ignored");
    return;
  }
  if (token && token->state_ && token->state_->running && token->state_->scheduler) {
    token->state_->scheduler->kill(token->state_->slot, token->state_->id);
  }

  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = std::uint32_t(tasks_.size());
    tasks_.emplace_back();
  }
  sequence::handle_type h = seq.release();
  h.promise().scheduler = this;
  h.promise().slot = slot;

  task& t = tasks_[slot];
  t = task{};
  t.id = ++next_id_;
  t.owner = owner;
  t.root = h;
  t.leaf = h;
  if (token) {
    if (!token->state_) token->state_ = std::make_shared<detail::token_state>();
    detail::token_state& s = *token->state_;
    s.scheduler = this;
    s.slot = slot;
    s.id = t.id;
    s.running = true;
    t.token = token->state_;
  }
  order_.push_back({slot, t.id});
  ++live_;
  resume(slot);
  compact();
}

void sequence_scheduler::park(std::uint32_t slot, sequence::handle_type leaf, detail::wait_kind kind,
                              float seconds) {
  task& t = tasks_[slot];
  t.leaf = leaf;
  t.kind = kind;
  t.accumulated = 0.0;
  if (kind == detail::wait_kind::end_of_frame) {
    t.stamp = end_of_frame_pass_;
    return;
  }
  t.stamp = current_frame();
  if (std::isnan(seconds)) {
    eng::log::debug("sequence " + std::to_string(t.id) + ": wait of NaN seconds counts as 0");
    seconds = 0.0f;
  }
  t.due_at = due_at(seconds);
}

void sequence_scheduler::resume(std::uint32_t slot) {
  sequence::handle_type h;
  {
    task& t = tasks_[slot];
    t.kind = detail::wait_kind::none;
    t.running = true;
    h = t.leaf;
  }
  // May start sequences, growing tasks_: no reference held across it. A child that ended hands over to its
  // parent (whose co_await then frees the child's frame), and so on up while each one ends.
  h.resume();
  while (h.done() && h.promise().continuation) {
    h = h.promise().continuation;
    h.resume();
  }
  task& t = tasks_[slot];
  t.running = false;
  if (t.dead || t.root.done()) finish(slot);
}

void sequence_scheduler::kill(std::uint32_t slot, std::uint64_t id) {
  if (slot >= tasks_.size()) return;
  task& t = tasks_[slot];
  if (t.id != id || t.dead) return;
  t.dead = true;
  --live_;
  stale_ = true;
  if (t.token) {
    t.token->running = false;
    t.token.reset();
  }
  if (!t.running) finish(slot);
}

void sequence_scheduler::finish(std::uint32_t slot) {
  sequence::handle_type root;
  {
    task& t = tasks_[slot];
    if (!t.dead) {
      t.dead = true;
      --live_;
    }
    if (t.token) {
      t.token->running = false;
      t.token.reset();
    }
    root = t.root;
    t.root = {};
    t.leaf = {};
    t.kind = detail::wait_kind::none;
  }
  stale_ = true;
  // Destroying the frame runs the destructors of its locals (and its children's), which may call back in here;
  // the slot is handed back only afterwards so nothing reuses it meanwhile.
  if (root) root.destroy();
  tasks_[slot].id = 0;
  tasks_[slot].owner = nullptr;
  free_.push_back(slot);
}

void sequence_scheduler::compact() {
  if (busy_ > 0 || !stale_) return;
  std::erase_if(order_, [this](const entry& e) { return !live(e); });
  stale_ = false;
}

void sequence_scheduler::tick(std::uint64_t frame, double scaled_delta, double real_delta) {
  if (dispatching_) {
    eng::log::debug("sequence: tick called from inside a resumption, ignored");
    return;
  }
  scaled_delta = sanitize_delta(scaled_delta);
  real_delta = sanitize_delta(real_delta);
  dispatching_ = true;
  in_tick_ = true;
  tick_frame_ = frame;
  ++busy_;
  // Sequences started during this tick sit past n; their waits began in this frame anyway.
  const std::size_t n = order_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const entry e = order_[i];
    if (!live(e)) continue;
    task& t = tasks_[e.slot];
    if (t.stamp == frame) continue;
    switch (t.kind) {
      case detail::wait_kind::scaled:
        t.accumulated += scaled_delta;
        if (t.accumulated < t.due_at) continue;
        break;
      case detail::wait_kind::realtime:
        t.accumulated += real_delta;
        if (t.accumulated < t.due_at) continue;
        break;
      case detail::wait_kind::next_frame:
        break;
      default:
        continue;
    }
    resume(e.slot);
  }
  --busy_;
  in_tick_ = false;
  dispatching_ = false;
  compact();
}

void sequence_scheduler::run_end_of_frame() {
  if (dispatching_) {
    eng::log::debug("sequence: run_end_of_frame called from inside a resumption, ignored");
    return;
  }
  dispatching_ = true;
  const std::uint64_t pass = ++end_of_frame_pass_;
  ++busy_;
  const std::size_t n = order_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const entry e = order_[i];
    if (!live(e)) continue;
    const task& t = tasks_[e.slot];
    if (t.kind != detail::wait_kind::end_of_frame || t.stamp >= pass) continue;
    resume(e.slot);
  }
  --busy_;
  dispatching_ = false;
  compact();
}

void sequence_scheduler::destroy_owner(const void* owner) {
  ++busy_;
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const entry e = order_[i];
    if (live(e) && tasks_[e.slot].owner == owner) kill(e.slot, e.id);
  }
  --busy_;
  compact();
}

void sequence_scheduler::destroy_all() {
  ++busy_;
  // A destructor may start a new sequence while we go; keep going until nothing is left.
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const entry e = order_[i];
    if (live(e)) kill(e.slot, e.id);
  }
  --busy_;
  compact();
}

std::size_t sequence_scheduler::count(const void* owner) const {
  std::size_t n = 0;
  for (const entry& e : order_) {
    if (live(e) && tasks_[e.slot].owner == owner) ++n;
  }
  return n;
}

}  // namespace eng
