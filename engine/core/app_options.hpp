// What the app was started with: command-line switches that the game may read (the language to start
// in, the save file, the ads mode, the debug panel). Filled once by the app's main(); tests set fields
// directly and call reset().
#pragma once
#include <string>
#include <vector>

namespace eng {

struct app_options {
  std::string language_override;  // a language code to start in ("" = stored or device language)
  std::string store_path;         // the save file ("" = the default location)
  std::string ads_mode = "sim";   // "sim": the simulated ad panel; "none": ads never fill
  bool debug_panel = false;
  bool headless = false;
  std::vector<std::string> args;  // argv as given

  static app_options& current() {
    static app_options o;
    return o;
  }
  static void reset() { current() = app_options{}; }
};

}  // namespace eng
