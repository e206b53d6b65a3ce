/*
 * Tracks the banner view as two flags and starts the services core and analytics when their
 * components start. InitBanner makes the view before it marks the banner loaded, and DestroyAd
 * clears both flags, so a loaded banner always has a view. The start() methods do nothing when the
 * context holds no such service.
 */
#include "game/content/services.hpp"

#include <string>

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/services/services_core.hpp"
#include "game/content/game_settings.hpp"

namespace qm {

// ---- banner_ad_script ----

banner_ad_script::banner_ad_script() : banner_adid_android(game_settings::current().banner_ad_unit) {}

void banner_ad_script::CreateBannerView() {
  eng::log::debug("Creating banner view");
  // Destroying the old view also clears the loaded flag, so a new view begins unloaded.
  if (banner_view_) DestroyAd();
  banner_view_ = true;  // the standard banner size at the bottom of the screen
}

void banner_ad_script::DestroyAd() {
  if (!banner_view_) return;
  eng::log::debug("Destroying banner view.");
  banner_view_ = false;
  banner_loaded_ = false;
}

void banner_ad_script::InitBanner() {
  if (!banner_view_) CreateBannerView();
  eng::log::debug("Loading banner ad.");
  banner_loaded_ = true;
}

// ---- GameServicesManager, AnalyticsHandler ----

GameServicesManager::GameServicesManager() : environment(game_settings::current().services_environment) {}

void GameServicesManager::start() {
  eng::services_core* core = eng::context().services;
  if (!core) return;
  core->initialize(
      environment, [] {},
      [](const std::string& message) { eng::log::debug("Exception while initializing services : " + message); });
}

void AnalyticsHandler::start() {
  if (eng::analytics_service* a = eng::context().analytics) a->initialize();
}

}  // namespace qm
