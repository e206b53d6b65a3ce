// The holders of the outside services that no rule of the game depends on: the banner view, the
// games-service core's start-up and analytics.
#pragma once
#include <string>

#include "engine/scene/scene.hpp"

namespace qm {

// Holds the banner view. Nothing in the game starts the banner; its show and hide requests are
// deliberately empty.
class banner_ad_script : public eng::component {
 public:
  banner_ad_script();
  void on_destroy() override { DestroyAd(); }

  void CreateBannerView();
  void DestroyAd();
  void InitBanner();
  void banner_show() {}
  void banner_hide() {}

  bool has_banner() const { return banner_view_; }
  bool banner_loaded() const { return banner_loaded_; }

  std::string banner_adid_android;

 private:
  bool banner_view_ = false;
  bool banner_loaded_ = false;
};

// Starts the game-services core; a failure is logged and the game runs on.
class GameServicesManager : public eng::component {
 public:
  GameServicesManager();
  void start() override;

  std::string environment;
};

// Starts analytics; the game sends no events of its own.
class AnalyticsHandler : public eng::component {
 public:
  void start() override;
};

}  // namespace qm
