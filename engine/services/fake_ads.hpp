// A scripted ads service for tests: every load and show follows the current mode, every answer
// comes through the main_thread_queue, and every call is counted.
//
//   no_fill               loads fail with "No fill"; nothing can be shown
//   fill                  loads succeed; a show opens, rewards once, reports earnings, closes
//   load_error            loads fail with load_error_text
//   closed_without_reward loads succeed; a show opens and closes, no reward, no earnings
//   reward_twice          like fill, but the reward callback comes twice
//   show_error            loads succeed; a show fails (on_show_failed)
//
// Timing of a show, counted from the frame of show_rewarded(): on_opened one pump later, the
// reward(s) and on_paid one pump after that, on_closed one pump after that. The load outcome follows
// the mode at load time, the show outcome the mode at show time.
#pragma once

#include <cstdint>
#include <string>

#include "engine/services/ads_service.hpp"
#include "engine/services/main_thread_queue.hpp"

namespace eng {

enum class fake_ads_mode { no_fill, fill, load_error, closed_without_reward, reward_twice, show_error };

class fake_ads final : public ads_service {
 public:
  explicit fake_ads(main_thread_queue& queue, fake_ads_mode mode = fake_ads_mode::no_fill);

  void initialize(std::string test_device_id, std::function<void()> on_done) override;
  void load_rewarded(std::string ad_unit_id) override;
  bool is_loaded() const override { return loaded_; }
  bool show_rewarded() override;

  void set_mode(fake_ads_mode mode) { mode_ = mode; }
  fake_ads_mode mode() const { return mode_; }
  // Frames a load takes to answer (at least 1).
  void set_load_delay_frames(int frames) { load_delay_frames_ = frames < 1 ? 1 : frames; }
  void set_load_error_text(std::string text) { load_error_text_ = std::move(text); }
  void set_reward(std::string type, double amount) {
    reward_type_ = std::move(type);
    reward_amount_ = amount;
  }
  void set_paid(std::int64_t value_micros, std::string currency) {
    paid_value_micros_ = value_micros;
    paid_currency_ = std::move(currency);
  }

  int initialize_count() const { return initialize_count_; }
  int load_count() const { return load_count_; }
  // Every show_rewarded() call, and those that actually showed an ad.
  int show_count() const { return show_count_; }
  int shown_count() const { return shown_count_; }
  bool initialized() const { return initialized_; }
  bool loading() const { return loading_; }
  const std::string& test_device_id() const { return test_device_id_; }
  const std::string& last_ad_unit_id() const { return last_ad_unit_id_; }

 private:
  fake_ads_mode mode_;
  int load_delay_frames_ = 1;
  std::string load_error_text_ = "Internal error";
  std::string reward_type_ = "Reward";
  double reward_amount_ = 1.0;
  std::int64_t paid_value_micros_ = 1000;
  std::string paid_currency_ = "USD";
  std::string test_device_id_;
  std::string last_ad_unit_id_;
  std::uint64_t load_generation_ = 0;
  int initialize_count_ = 0;
  int load_count_ = 0;
  int show_count_ = 0;
  int shown_count_ = 0;
  bool initialized_ = false;
  bool loading_ = false;
  bool loaded_ = false;
  main_thread_poster posts_;
};

}  // namespace eng
