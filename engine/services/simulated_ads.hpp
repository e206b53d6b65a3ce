// The desktop stand-in for rewarded ads: a simulated ad panel that the app draws.
//
// A load answers after load_delay_frames frames. show_rewarded() opens the panel; the app calls
// tick(real_dt) every frame with the unscaled frame time, so the countdown runs even while the game
// is paused. When the countdown (countdown_seconds of real time) has run out the reward is granted
// (on_reward, then on_paid). The player then closes the panel with its button (close()); closing it
// earlier (skip()) grants nothing. With auto_close the panel closes by itself as soon as the reward
// is granted. With never_fill every load fails with "No fill" (no ads at all).
#pragma once

#include <cstdint>
#include <string>

#include "engine/services/ads_service.hpp"
#include "engine/services/main_thread_queue.hpp"

namespace eng {

struct simulated_ads_settings {
  int load_delay_frames = 30;
  double countdown_seconds = 5.0;
  bool auto_close = false;
  bool never_fill = false;
  std::string reward_type = "Reward";
  double reward_amount = 1.0;
  std::int64_t paid_value_micros = 0;
  std::string paid_currency = "USD";
};

class simulated_ads final : public ads_service {
 public:
  explicit simulated_ads(main_thread_queue& queue, simulated_ads_settings settings = {});

  void initialize(std::string test_device_id, std::function<void()> on_done) override;
  void load_rewarded(std::string ad_unit_id) override;
  bool is_loaded() const override { return loaded_; }
  bool show_rewarded() override;

  // Advances the open panel's countdown by real (unscaled) seconds. Negative or non-finite
  // values are ignored.
  void tick(double real_dt);
  bool panel_open() const { return open_; }
  // Whole seconds left on the countdown, rounded up; 0 once granted or when no panel is open.
  int seconds_left() const;
  // True once the open panel has granted its reward (the app then labels the button "Close").
  bool reward_granted() const { return open_ && granted_; }
  // The panel's close button. Before the countdown has run out this forfeits the reward.
  void close();
  // The same button while the countdown still runs.
  void skip() { close(); }

  bool initialized() const { return initialized_; }
  bool loading() const { return loading_; }
  const std::string& test_device_id() const { return test_device_id_; }
  const std::string& ad_unit_id() const { return ad_unit_id_; }
  const simulated_ads_settings& settings() const { return settings_; }

 private:
  simulated_ads_settings settings_;
  std::string test_device_id_;
  std::string ad_unit_id_;
  std::uint64_t load_generation_ = 0;  // a newer load supersedes an older one still in flight
  double elapsed_ = 0.0;
  bool initialized_ = false;
  bool loading_ = false;
  bool loaded_ = false;
  bool open_ = false;
  bool granted_ = false;
  main_thread_poster posts_;
};

}  // namespace eng
