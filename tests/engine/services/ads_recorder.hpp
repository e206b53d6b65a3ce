// Shared by the ads tests: a frame stepper and a listener set that writes every event down with
// the frame it arrived in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/ads_service.hpp"
#include "engine/services/main_thread_queue.hpp"

namespace adtest {

struct event {
  std::string what;
  std::int64_t frame;
};

struct frame_stepper {
  eng::main_thread_queue queue;
  std::int64_t frame = 0;
  // Starts the next frame: its pump runs first, then the test acts "during" the frame.
  void next(int n = 1) {
    for (int i = 0; i < n; ++i) queue.pump(++frame);
  }
};

struct recorder {
  std::vector<event> events;
  const eng::main_thread_queue* queue = nullptr;

  eng::ads_listeners listeners() {
    auto at = [this] { return queue ? queue->frame() : 0; };
    eng::ads_listeners l;
    l.on_loaded = [this, at] { events.push_back({"loaded", at()}); };
    l.on_load_failed = [this, at](const std::string& e) { events.push_back({"load_failed:" + e, at()}); };
    l.on_opened = [this, at] { events.push_back({"opened", at()}); };
    l.on_show_failed = [this, at](const std::string& e) { events.push_back({"show_failed:" + e, at()}); };
    l.on_closed = [this, at] { events.push_back({"closed", at()}); };
    l.on_reward = [this, at](const std::string& type, double amount) {
      events.push_back({"reward:" + type + ":" + std::to_string(static_cast<int>(amount)), at()});
    };
    l.on_paid = [this, at](std::int64_t micros, const std::string& currency) {
      events.push_back({"paid:" + std::to_string(micros) + ":" + currency, at()});
    };
    return l;
  }

  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const event& e : events) out.push_back(e.what);
    return out;
  }
  int count(const std::string& prefix) const {
    int n = 0;
    for (const event& e : events) n += e.what.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
};

}  // namespace adtest
