// Rewarded video ads.
//
// The game sets its listeners once, initialises the service with its test device, then loads and
// shows rewarded ads by its ad unit id (both ids are the game's settings). Every listener is called
// on the main thread through the main_thread_queue, at a later frame than the call that caused it.
//
// A show goes: on_opened, then on_reward (when the player has earned it) and on_paid (the ad's
// earnings), then on_closed. A shown ad is used up: is_loaded() is false from show_rewarded() on,
// and the game loads the next one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace eng {

struct ads_listeners {
  std::function<void()> on_loaded;
  std::function<void(const std::string& error)> on_load_failed;
  std::function<void()> on_opened;
  // The ad could not be shown after all (the loaded ad is used up).
  std::function<void(const std::string& error)> on_show_failed;
  std::function<void()> on_closed;
  std::function<void(const std::string& type, double amount)> on_reward;
  std::function<void(std::int64_t value_micros, const std::string& currency)> on_paid;
};

class ads_service {
 public:
  virtual ~ads_service() = default;

  void set_listeners(ads_listeners listeners) { listeners_ = std::move(listeners); }

  // on_done runs once the service is ready (at a later frame).
  virtual void initialize(std::string test_device_id, std::function<void()> on_done) = 0;
  // Starts loading one rewarded ad. Any ad held or still loading is dropped first: one at a time.
  virtual void load_rewarded(std::string ad_unit_id) = 0;
  // True while a loaded ad is ready to show.
  virtual bool is_loaded() const = 0;
  // Shows the loaded ad; false (and nothing happens) when none is ready.
  virtual bool show_rewarded() = 0;

 protected:
  // Each copies the listener before calling it, so a listener may replace the set while it runs.
  void notify_loaded() const;
  void notify_load_failed(const std::string& error) const;
  void notify_opened() const;
  void notify_show_failed(const std::string& error) const;
  void notify_closed() const;
  void notify_reward(const std::string& type, double amount) const;
  void notify_paid(std::int64_t value_micros, const std::string& currency) const;

  ads_listeners listeners_;
};

}  // namespace eng
