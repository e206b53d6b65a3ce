// The app's command line.
//
//   quillmoor [--store PATH] [--language CODE] [--ads=none|sim] [--debug-panel]
//   quillmoor --screenshot PATH [--scene NAME] [--after SECONDS] [--language CODE] [--size WxH]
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
  std::string scene;          // "" = the game's first scene
  double after_seconds = 0.0; // screenshot: seconds of 1/60 s frames before the picture
  int frames = -1;            // headless: frames to run (-1: none given)
  int width = 1080;           // screenshot size in pixels
  int height = 1920;
  bool demo = false;          // the engine's demo scene instead of the game
  std::string error;          // non-empty: the command line was refused
};

launch_settings parse_command_line(const std::vector<std::string>& args);
std::string usage(std::string_view program);

}  // namespace eng::platform
