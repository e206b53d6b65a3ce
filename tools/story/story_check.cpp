// story-check: checks the story's scene files and text tables as they are on disk, without building the
// game, and prints every fault as "file:line: message"; with --expand, prints a scene file as the game reads
// it, its compact forms written out, one action a line with the line it came from.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/painter.hpp"
#include "game/story/story_check.hpp"
#include "game/story/story_script.hpp"

namespace {

constexpr const char* kUsage =
    "usage: story-check [--root DIR] [--no-fit] [--expand FILE]...\n"
    "  checks data/story/*.story and the text tables they speak from under DIR (default: the current\n"
    "  folder), printing each fault as file:line: message; exits 1 when there is one, 0 when there is none\n"
    "  --no-fit       leaves out laying every text out in its box with the game's fonts\n"
    "  --expand FILE  prints FILE (a path under DIR, e.g. data/story/stage_1_blacksmith.story) with its\n"
    "                 compact forms written out, each action with the line it came from\n";

int expand(const std::filesystem::path& root, const std::string& file) {
  std::string bytes;
  if (!qm::story::read_file(root / file, bytes)) {
    std::fprintf(stderr, "story-check: cannot read %s\n", (root / file).string().c_str());
    return 2;
  }
  std::vector<qm::story::problem> problems;
  for (const std::string& l : qm::story::expanded_lines(file, bytes, problems)) std::printf("%s\n", l.c_str());
  for (const qm::story::problem& p : problems) std::fprintf(stderr, "%s\n", p.text().c_str());
  return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path root = ".";
  std::vector<std::string> expands;
  qm::story::check_options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--no-fit") {
      options.fit = false;
    } else if ((a == "--root" || a == "--expand") && i + 1 < argc) {
      if (a == "--root") {
        root = argv[++i];
      } else {
        expands.emplace_back(argv[++i]);
      }
    } else if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else {
      std::fprintf(stderr, "story-check: unknown option \"%s\"\n%s", argv[i], kUsage);
      return 2;
    }
  }
  if (!std::filesystem::is_directory(root / "data/story")) {
    std::fprintf(stderr, "story-check: %s has no data/story folder (give the checkout with --root)\n",
                 root.string().c_str());
    return 2;
  }
  if (!expands.empty()) {
    int status = 0;
    for (const std::string& f : expands) status = std::max(status, expand(root, f));
    return status;
  }
  // The game's fonts, so that every text is laid out as the screen lays it out.
  eng::platform::text_system fonts;
  options.follow = [&fonts] { fonts.sync_language(); };
  const qm::story::check_report r = qm::story::check_story_files(root, options);
  for (const qm::story::problem& p : r.problems) std::printf("%s\n", p.text().c_str());
  std::fprintf(stderr, "story-check: %d scene file%s and the prologue, %d steps, %d text tables%s: %zu fault%s\n",
               r.scenes, r.scenes == 1 ? "" : "s", r.steps, r.tables,
               r.fitted ? ", every text laid out in its box" : (options.fit ? " (the fonts are missing: no text laid out)" : ""),
               r.problems.size(), r.problems.size() == 1 ? "" : "s");
  return r.problems.empty() ? 0 : 1;
}
