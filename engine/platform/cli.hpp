// The app's command line: parsing, the checks against what the game offers, and --help.
//
//   quillmoor [--store PATH] [--language CODE] [--scene NAME] [--ads=none|sim] [--debug-panel] [--verbose]
//   quillmoor --screenshot PATH [--scene NAME] [--after SECONDS] [--size WxH] [--open PANEL [--stage N] [--step M]]
//             [--layout FILE]
//   quillmoor --headless --frames N [--scene NAME]
//   quillmoor --help
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/app_options.hpp"

namespace eng::platform {

enum class run_mode { window, headless, screenshot, help };

struct launch_settings {
  app_options options;
  run_mode mode = run_mode::window;
  std::string screenshot_path;
  std::string layout_path;    // screenshot: also a report of the drawn UI's boxes ("" = none)
  std::string scene;          // "" = the game's first scene
  double after_seconds = 0.0; // screenshot: seconds of 1/60 s frames before the picture
  bool after_given = false;   // --after was given; else the frames run until the scene has come in
  int frames = -1;            // headless: frames to run (-1: none given)
  int width = 1080;           // screenshot size in pixels
  int height = 1920;
  bool demo = false;          // the engine's demo scene instead of the game
  bool verbose = false;       // every log line on the terminal
  std::string error;          // non-empty: the command line was refused (one line)
};

// A name the command line accepts, with a few words on what it is ("" for none).
struct named_choice {
  std::string name;
  std::string what;
};

// What a game offers its command line: the names --language, --scene and --open accept (an empty list of
// languages accepts any code), and whether this build carries the debug panel.
struct game_choices {
  std::string game;                  // the game's folder name (the default save path)
  std::string settings_env;          // the variable that also names a settings file ("" = none)
  std::vector<std::string> languages;
  std::vector<named_choice> scenes;  // the first is where the game starts
  std::vector<named_choice> panels;
  std::string panel_note;            // where the panels are, what refuses one (--help)
  // The panels that take a --stage and a --step, and what the two mean for them (--help).
  std::vector<std::string> stage_panels;
  std::vector<std::string> step_panels;
  std::string stage_note;
  std::string step_note;
  std::string keys;                  // the keys' line of --help ("" = the engine's own)
  bool debug_panel = false;
};

launch_settings parse_command_line(const std::vector<std::string>& args);

// The one line that refuses what the game does not offer; "" when everything asked for exists.
std::string check_choices(const launch_settings& settings, const game_choices& choices);

// One row of --help's option list (the README's table has the same rows).
struct option_help {
  std::string option;
  std::string what;
};
std::vector<option_help> option_table(const game_choices& choices);
std::string usage(std::string_view program, const game_choices& choices);

}  // namespace eng::platform
