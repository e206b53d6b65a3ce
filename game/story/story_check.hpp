// The story's files as a writer has them on disk: the stage table, every scene file, the prologue and the
// text tables they speak from, read from a checkout's data/ folder and checked as the game would read them,
// every fault named by its file and line. The command scripts/story-check runs it; the story tests run it on
// the checkout.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/story/line_checks.hpp"
#include "game/story/story_script.hpp"

namespace qm::story {

struct check_report {
  std::vector<problem> problems;  // in file order
  int scenes = 0;                 // scene files read
  int steps = 0;                  // their steps, and the prologue's
  int tables = 0;                 // text tables read
  bool fitted = false;            // every text was laid out in its box with the real fonts
};

struct check_options {
  // Lay every text out in the box that shows it; needs the real fonts installed (eng::platform::text_system),
  // and `follow` to let them follow each column's language.
  bool fit = true;
  fonts_follow follow;
};

// Checks everything under root/data/story, the tables of root/data/texts its scenes speak from, the notice
// panel's and the plates' tables: the scenes as the game reads them, and every text of those tables (in its
// language's script, no English or placeholder left, fitting its box).
check_report check_story_files(const std::filesystem::path& root, const check_options& options = {});

// A file's bytes, or false when it cannot be read.
bool read_file(const std::filesystem::path& path, std::string& out);

}  // namespace qm::story
