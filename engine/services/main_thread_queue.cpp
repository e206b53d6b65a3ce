#include "engine/services/main_thread_queue.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.hpp"

namespace eng {

namespace {
// Keeps due = frame + delay far from overflow whatever a caller passes.
constexpr int kMaxDelayFrames = 1 << 30;
}  // namespace

void main_thread_queue::post_for(const void* owner, task fn, int delay_frames) {
  if (!fn) return;
  const int delay = std::clamp(delay_frames, 1, kMaxDelayFrames);
  pending_.push_back(item{frame_ + delay, owner, std::move(fn)});
}

void main_thread_queue::cancel(const void* owner) {
  if (owner == nullptr) return;
  std::erase_if(pending_, [owner](const item& it) { return it.owner == owner; });
  if (pumping_) {
    // The running task itself keeps going (it may be the one cancelling); later ones are dropped.
    for (std::size_t i = running_ + 1; i < batch_.size(); ++i) {
      if (batch_[i].owner == owner) {
        batch_[i].owner = nullptr;
        batch_[i].fn = nullptr;
      }
    }
  }
}

std::size_t main_thread_queue::pump(std::int64_t frame_number) {
  if (pumping_) {
    log::debug("main_thread_queue: pump called from inside a callback; ignored");
    return 0;
  }
  frame_ = std::max(frame_, frame_number);
  if (pending_.empty()) return 0;

  // Move the due tasks out (post order kept), compact the rest in place.
  batch_.clear();
  std::size_t keep = 0;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    if (pending_[i].due <= frame_) {
      batch_.push_back(std::move(pending_[i]));
    } else {
      if (keep != i) pending_[keep] = std::move(pending_[i]);
      ++keep;
    }
  }
  pending_.resize(keep);

  pumping_ = true;
  std::size_t ran = 0;
  for (running_ = 0; running_ < batch_.size(); ++running_) {
    if (!batch_[running_].fn) continue;  // cancelled during this pump
    try {
      batch_[running_].fn();
    } catch (const std::exception& e) {
      log::debug(std::string("main_thread_queue: callback failed: ") + e.what());
    } catch (...) {
      log::debug("main_thread_queue: callback failed");
    }
    ++ran;
  }
  pumping_ = false;
  running_ = 0;
  batch_.clear();
  return ran;
}

void main_thread_queue::clear() {
  pending_.clear();
  if (pumping_) {
    for (std::size_t i = running_ + 1; i < batch_.size(); ++i) {
      batch_[i].owner = nullptr;
      batch_[i].fn = nullptr;
    }
  }
}

}  // namespace eng
