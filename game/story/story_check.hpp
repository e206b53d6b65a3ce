// The story's files as a writer has them on disk: the stage table, every scene file, the prologue and the
// text tables they speak from, read from a checkout's data/ folder and checked as the game would read them,
// every fault named by its file and line. The command scripts/story-check runs it; the story tests run it on
// the checkout.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/story/story_script.hpp"

namespace qm::story {

struct check_report {
  std::vector<problem> problems;  // in file order
  int scenes = 0;                 // scene files read
  int steps = 0;                  // their steps, and the prologue's
  int tables = 0;                 // text tables read
};

// Checks everything under root/data/story and the tables of root/data/texts it names.
check_report check_story_files(const std::filesystem::path& root);

// A file's bytes, or false when it cannot be read.
bool read_file(const std::filesystem::path& path, std::string& out);

}  // namespace qm::story
