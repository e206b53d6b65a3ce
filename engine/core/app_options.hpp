// How the process was started, as the app parsed its command line; the game reads it (the language to start
// in, the debug panel). Tests and the headless harness leave it at its defaults (or reset() it).
#pragma once
#include <string>
#include <vector>

namespace eng {

struct app_options {
  std::string language_override;  // a language code to start in; "" = the game's own choice
  std::string store_path;         // the save file; "" = the default path
  std::string ads_mode = "sim";   // "sim": the simulated ad panel; "none": every ad load fails with no fill
  std::string settings_path;      // a settings file (ad units, services environment); "" = none
  std::string open_panel;         // screenshot: a panel the game opens before the picture is taken
  // Screenshot: a stage and a step for that panel, as the game numbers them (0 = none given). With a
  // stage the save is only read: the run keeps what it changes in memory.
  int open_stage = 0;
  int open_step = 0;
  bool debug_panel = false;
  bool headless = false;          // no window (--headless, --screenshot)
  std::vector<std::string> args;  // the command line as given, program name first

  // The process's options (main thread).
  static app_options& current() {
    static app_options o;
    return o;
  }
  // Back to the defaults (between tests).
  static void reset() { current() = app_options{}; }
};

}  // namespace eng
