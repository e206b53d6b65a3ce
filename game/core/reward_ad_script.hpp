// Rewarded video ads.
//
// A feature asks for an ad by setting gs.reward_ad.ad_name ("revival", "x2", "bonus",
// "blacksmith") and calling ShowRewardedVideo. One ad is kept loaded; each shown ad grants its
// reward at most once, however often the service reports it, and a failed load is retried after a
// growing pause (real time, so paused pop-ups do not hold it up).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"

namespace eng {
class ui_text;
}

namespace qm {

class game_manager;
class blacksmith_script;

class reward_ad_script : public game_component {

 public:

  // First pause before loading again after a failed load; it doubles up to the cap.
  static constexpr float retry_first_seconds = 5.0f;
  static constexpr float retry_max_seconds = 300.0f;

  explicit reward_ad_script(game_state& state);
  ~reward_ad_script() override;

  void start() override;
  void on_destroy() override;

  // Shows the loaded ad for ad_name; without a showable ad nothing happens.
  void ShowRewardedVideo();
  // Drops any held ad and loads a new one.
  void RewardedSetUp();
  void RequestRewardBasedVideo() { RewardedSetUp(); }

  // The rewarded ad unit; the settings' value unless the scene sets another.
  std::string reward_adid_android;
  eng::scene_object* revival_ad_icon = nullptr;
  eng::ui_text* revivla_ad_count_text = nullptr;
  game_manager* game_manager_game_manager = nullptr;
  blacksmith_script* blacksmith_blacksmith_script = nullptr;

  // For the status and the tests.
  bool ad_loaded() const;
  // The pause before the next retry after a failure (0 while none is due).
  float retry_delay() const { return retry_pending_ ? pending_delay_ : 0.0f; }

 private:
  void install_listeners();
  void on_loaded();
  void on_load_failed(const std::string& error);
  void on_opened();
  void on_show_failed(const std::string& error);
  void on_closed();
  void on_reward();
  void on_paid(std::int64_t value, const std::string& currency);
  // The ad ended without its reward: the continue stops waiting for it.
  void end_without_reward(const std::string& name);
  void grant(const std::string& name);
  eng::sequence retry_corou(float seconds);

  // Shared with the service's callbacks, which may outlive this component.
  std::shared_ptr<bool> alive_;
  eng::cancel_token retry_token_;
  bool retry_pending_ = false;
  float pending_delay_ = 0.0f;
  float next_retry_delay_ = retry_first_seconds;
  // Set when an ad is shown, used up by its first reward.
  bool grant_pending_ = false;
  std::string shown_name_;
};

}  // namespace qm
