/*
 * Runs rewarded ads through the engine's ads service, from loading to reward. The start method
 * installs the listeners and then initializes the service, whose answer triggers the first load; a
 * failed load starts a timed retry. ShowRewardedVideo remembers which feature asked and sets
 * grant_pending_, and the first event to find that flag set clears it: a reward report grants,
 * while a close or a failed show ends the request without a reward. A close or failed show then
 * loads the next ad. The alive_ flag ties the callbacks to this component's life.
 */
#include "game/core/reward_ad_script.hpp"

#include <algorithm>

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/services/ads_service.hpp"
#include "engine/ui/text.hpp"
#include "game/content/game_settings.hpp"
#include "game/content/sound_script.hpp"
#include "game/core/game_manager.hpp"
#include "game/equipment/blacksmith_script.hpp"

namespace qm {

// ---- reward_ad_script ----

reward_ad_script::reward_ad_script(game_state& state) : game_component(state), alive_(std::make_shared<bool>(true)) {}

reward_ad_script::~reward_ad_script() { *alive_ = false; }

void reward_ad_script::start() {
  if (reward_adid_android.empty()) reward_adid_android = game_settings::current().rewarded_ad_unit;
  eng::ads_service* ads = eng::context().ads;
  if (!ads) {
    eng::log::debug("Rewarded ads: no ads service");
    return;
  }
  install_listeners();
  // The callback holds a weak_ptr, so it neither keeps the flag alive nor touches this object once
  // the flag is false or gone.
  std::weak_ptr<bool> alive = alive_;
  ads->initialize(game_settings::current().ads_test_device, [this, alive] {
    if (auto a = alive.lock(); a && *a) RewardedSetUp();
  });
}

// The flag goes down here already, since the object may still exist between on_destroy and its
// destructor.
void reward_ad_script::on_destroy() {
  *alive_ = false;
  if (eng::ads_service* ads = eng::context().ads) ads->set_listeners({});
}

// Needs an ads service: the last line uses it without a check, and start returns early when there
// is none.
void reward_ad_script::install_listeners() {
  std::weak_ptr<bool> alive = alive_;
  // Every callback first checks that this component still exists.
  auto live = [alive] {
    auto a = alive.lock();
    return a && *a;
  };
  eng::ads_listeners l;
  l.on_loaded = [this, live] {
    if (live()) on_loaded();
  };
  l.on_load_failed = [this, live](const std::string& error) {
    if (live()) on_load_failed(error);
  };
  l.on_opened = [this, live] {
    if (live()) on_opened();
  };
  l.on_show_failed = [this, live](const std::string& error) {
    if (live()) on_show_failed(error);
  };
  l.on_closed = [this, live] {
    if (live()) on_closed();
  };
  l.on_reward = [this, live](const std::string&, double) {
    if (live()) on_reward();
  };
  l.on_paid = [this, live](std::int64_t value, const std::string& currency) {
    if (live()) on_paid(value, currency);
  };
  eng::context().ads->set_listeners(std::move(l));
}

bool reward_ad_script::ad_loaded() const {
  const eng::ads_service* ads = eng::context().ads;
  return ads && ads->is_loaded();
}

void reward_ad_script::ShowRewardedVideo() {
  // An ad is on screen already: it settles its own reward.
  if (grant_pending_) return;
  eng::ads_service* ads = eng::context().ads;
  const std::string name = gs.reward_ad.ad_name;
  // No service, no loaded ad or a refused show ends the request at once, so a revival does not go
  // on waiting for an ad that will not come.
  if (!ads || !ads->is_loaded() || !ads->show_rewarded()) {
    end_without_reward(name);
    return;
  }
  grant_pending_ = true;
  // The name is kept from the moment of showing, so a later change of ad_name cannot redirect the
  // reward.
  shown_name_ = name;
}

void reward_ad_script::RewardedSetUp() {
  // A retry still waiting is called off, so that it does not start a second load after this one.
  retry_token_.cancel();
  retry_pending_ = false;
  if (eng::ads_service* ads = eng::context().ads) ads->load_rewarded(reward_adid_android);
}

void reward_ad_script::on_loaded() {
  next_retry_delay_ = retry_first_seconds;
  eng::log::debug("Rewarded ad loaded with response : " + reward_adid_android);
}

void reward_ad_script::on_load_failed(const std::string& error) {
  eng::log::debug("Rewarded ad failed to load an ad with error : " + error);
  // Failures in a row wait 5, 10, 20, 40, 80, 160 and from then on 300 seconds; on_loaded sets the
  // row back to 5.
  pending_delay_ = next_retry_delay_;
  next_retry_delay_ = std::min(next_retry_delay_ * 2.0f, retry_max_seconds);
  retry_pending_ = true;
  start_coroutine(retry_corou(pending_delay_), &retry_token_);
}

eng::sequence reward_ad_script::retry_corou(float seconds) {
  co_await eng::wait_realtime(seconds);
  retry_pending_ = false;
  RewardedSetUp();
}

void reward_ad_script::on_opened() { eng::log::debug("HandleRewardBasedVideoOpened event received"); }

void reward_ad_script::on_show_failed(const std::string&) {
  if (grant_pending_) {
    grant_pending_ = false;
    end_without_reward(shown_name_);
  }
  RewardedSetUp();
}

void reward_ad_script::on_closed() {
  // After a granted reward the flag is already down, so closing only loads the next ad.
  if (grant_pending_) {
    grant_pending_ = false;
    end_without_reward(shown_name_);
  }
  RewardedSetUp();
}

void reward_ad_script::on_reward() {
  // A second report for the same ad, or one after it has ended, grants nothing.
  if (!grant_pending_) return;
  grant_pending_ = false;
  eng::log::debug("The ad was successfully shown.");
  grant(shown_name_);
}

void reward_ad_script::on_paid([[maybe_unused]] std::int64_t value,
                               [[maybe_unused]] const std::string& currency) {
  // Earnings are only a developer's note; release builds keep them out of the log.
#ifndef NDEBUG
  eng::log::debug("User rewarded with: " + std::to_string(value) + " " + currency);
#endif
}

void reward_ad_script::end_without_reward(const std::string& name) {
  if (name == "revival") gs.player.reward_ad_wait = false;
}

void reward_ad_script::grant(const std::string& name) {
  if (name == "revival") {
    if (revival_ad_icon) revival_ad_icon->set_active(false);
    if (revivla_ad_count_text) revivla_ad_count_text->set_text("");
    gs.player.reward_ad_wait = false;
  }
  if (name == "x2") {
    if (sound_script* s = gs.sound) {
      s->item_get_play();
      s->get_achive_play();
    }
    if (game_manager_game_manager) game_manager_game_manager->x2_time_go_start();
  }
  if (name == "bonus") {
    if (game_manager_game_manager) game_manager_game_manager->bonus_time_go_2_start();
  }
  if (name == "blacksmith") {
    // The forge finishes only the forging the ad was shown for; a stale reward must not end a newer one.
    if (blacksmith_blacksmith_script) blacksmith_blacksmith_script->blacksmith_ad_reward();
  }
}

}  // namespace qm
