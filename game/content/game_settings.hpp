// Outside-service settings: the ad unit identifiers, the ads test device and the services
// environment. Built-in defaults, optionally replaced by a small settings file named by the
// environment variable QUILLMOOR_SETTINGS or on the command line (--settings FILE), with lines
// "key = value" ('#' starts a comment):
//
//   rewarded_ad_unit = ...
//   banner_ad_unit = ...
//   ads_test_device = ...      (32 hexadecimal characters, or empty for none)
//   services_environment = production
//   share_link = ...           (the store page the share button hands on)
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace qm {

struct game_settings {
  std::string rewarded_ad_unit;
  std::string banner_ad_unit;
  // Registered with the ads service so that our own devices get test ads; release builds register none.
  std::string ads_test_device;
  std::string services_environment;
  std::string share_link;

  static game_settings defaults();

  // The process's settings: the defaults, then the files named by QUILLMOOR_SETTINGS and by
  // --settings FILE in the app's options (read once).
  static game_settings& current();
  // Back to "not read yet" (tests).
  static void reset();

  // Applies "key = value" lines; unknown keys and malformed lines are logged and skipped.
  void apply_text(std::string_view text);
  // Reads and applies a file; false (and a log line) when it cannot be read.
  bool apply_file(const std::filesystem::path& path);
};

}  // namespace qm
