/*
 * Plays out ad loads and shows from a chosen mode, posting each outcome to the queue instead of
 * calling listeners directly. A successful load sets loaded_, which the next show consumes before
 * it posts its events.
 */
#include "engine/services/fake_ads.hpp"

namespace eng {

fake_ads::fake_ads(main_thread_queue& queue, fake_ads_mode mode) : mode_(mode), posts_(queue) {}

void fake_ads::initialize(std::string test_device_id, std::function<void()> on_done) {
  ++initialize_count_;
  test_device_id_ = std::move(test_device_id);
  posts_.post([this, done = std::move(on_done)] {
    initialized_ = true;
    if (done) done();
  });
}

void fake_ads::load_rewarded(std::string ad_unit_id) {
  ++load_count_;
  last_ad_unit_id_ = std::move(ad_unit_id);
  loaded_ = false;
  loading_ = true;
  // Each load takes a new number, and its reply acts only if that number is still current. If load
  // 2 starts while load 1 is pending, reply 1 sees 1 != 2 and leaves the flags alone.
  const std::uint64_t generation = ++load_generation_;
  std::string error;
  if (mode_ == fake_ads_mode::no_fill) error = "No fill";
  if (mode_ == fake_ads_mode::load_error) error = load_error_text_;
  posts_.post(
      [this, generation, error = std::move(error)] {
        if (generation != load_generation_) return;
        loading_ = false;
        if (!error.empty()) {
          notify_load_failed(error);
          return;
        }
        loaded_ = true;
        notify_loaded();
      },
      load_delay_frames_);
}

bool fake_ads::show_rewarded() {
  ++show_count_;
  if (!loaded_) return false;
  loaded_ = false;
  ++shown_count_;
  if (mode_ == fake_ads_mode::show_error) {
    posts_.post([this] { notify_show_failed("Show failed"); });
    return true;
  }
  posts_.post([this] { notify_opened(); }, 1);
  const int rewards = mode_ == fake_ads_mode::reward_twice          ? 2
                      : mode_ == fake_ads_mode::closed_without_reward ? 0
                                                                      : 1;
  // Type and amount are captured now, so a later set_reward does not alter this show. Rewards
  // share delay 2 with the earnings but are posted first, and the queue keeps post order within a
  // pump.
  for (int i = 0; i < rewards; ++i) {
    posts_.post([this, type = reward_type_, amount = reward_amount_] { notify_reward(type, amount); }, 2);
  }
  if (rewards > 0) {
    posts_.post([this, value = paid_value_micros_, currency = paid_currency_] { notify_paid(value, currency); },
                2);
  }
  posts_.post([this] { notify_closed(); }, 3);
  return true;
}

}  // namespace eng
