/*
 * Plays the rewarded-ad sequence from a few flags and an accumulated clock: a load sets loaded_, a
 * show spends it and opens the panel, tick() counts up to the reward, and close() resets the
 * panel. Showing, granting and closing change the state immediately, while the matching
 * notifications are posted and arrive at a later pump.
 */
#include "engine/services/simulated_ads.hpp"

#include <cmath>

#include "engine/core/log.hpp"

namespace eng {

namespace {
// Summing frame times of 1/60 s drifts by a few ulps; this keeps 300 such frames at exactly 5 s.
constexpr double kTimeSlack = 1e-9;
}  // namespace

simulated_ads::simulated_ads(main_thread_queue& queue, simulated_ads_settings settings)
    : settings_(std::move(settings)), posts_(queue) {
  if (!(std::isfinite(settings_.countdown_seconds) && settings_.countdown_seconds >= 0.0)) {
    log::debug("simulated_ads: bad countdown, using 5 s");
    settings_.countdown_seconds = 5.0;
  }
  if (settings_.load_delay_frames < 1) settings_.load_delay_frames = 1;
}

void simulated_ads::initialize(std::string test_device_id, std::function<void()> on_done) {
  test_device_id_ = std::move(test_device_id);
  posts_.post([this, done = std::move(on_done)] {
    initialized_ = true;
    if (done) done();
  });
}

void simulated_ads::load_rewarded(std::string ad_unit_id) {
  ad_unit_id_ = std::move(ad_unit_id);
  loaded_ = false;
  loading_ = true;
  // Each task keeps its own number: after two quick loads numbered 1 and 2, task 1 finds 2 in
  // load_generation_ and leaves loading_ and loaded_ to task 2.
  const std::uint64_t generation = ++load_generation_;
  std::string error;
  if (settings_.never_fill) {
    error = "No fill";
  } else if (ad_unit_id_.empty()) {
    error = "Invalid ad unit id";
  }
  posts_.post(
      [this, generation, error = std::move(error)] {
        if (generation != load_generation_) return;  // superseded by a newer load
        loading_ = false;
        if (!error.empty()) {
          notify_load_failed(error);
          return;
        }
        loaded_ = true;
        notify_loaded();
      },
      settings_.load_delay_frames);
}

bool simulated_ads::show_rewarded() {
  if (!loaded_ || open_) return false;
  loaded_ = false;
  open_ = true;
  granted_ = false;
  elapsed_ = 0.0;
  posts_.post([this] { notify_opened(); });
  return true;
}

void simulated_ads::tick(double real_dt) {
  if (!open_ || granted_) return;
  if (!std::isfinite(real_dt) || real_dt < 0.0) return;
  elapsed_ += real_dt;
  if (elapsed_ + kTimeSlack < settings_.countdown_seconds) return;
  granted_ = true;
  posts_.post([this, type = settings_.reward_type, amount = settings_.reward_amount] {
    notify_reward(type, amount);
  });
  posts_.post([this, value = settings_.paid_value_micros, currency = settings_.paid_currency] {
    notify_paid(value, currency);
  });
  // Closing after the two posts above puts the closed notification behind reward and paid, since
  // tasks due in the same pump run in posted order.
  if (settings_.auto_close) close();
}

int simulated_ads::seconds_left() const {
  if (!open_ || granted_) return 0;
  // Taking off the slack before rounding up shows 2.0000000001 as 2 rather than 3, in step with
  // the test in tick().
  const double left = settings_.countdown_seconds - elapsed_ - kTimeSlack;
  if (left <= 0.0) return 0;
  const double up = std::ceil(left);
  // The cap keeps a huge countdown within the range of int before the cast.
  return up >= 1e9 ? 1000000000 : static_cast<int>(up);
}

void simulated_ads::close() {
  if (!open_) return;
  open_ = false;
  granted_ = false;
  elapsed_ = 0.0;
  posts_.post([this] { notify_closed(); });
}

}  // namespace eng
