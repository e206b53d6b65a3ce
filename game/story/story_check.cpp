/*
 * Checks the story's data under a root folder and gathers the faults it meets into one report
 * instead of stopping at the first. check_story_files makes a checker for a single run, which
 * moves its report out at the end. The run reads the stage table first because the scenes are
 * parsed against it, then the scenes, the prologue and the texts. Text tables come from a shared
 * cache, so a table used twice is parsed and reported once. The later passes use what the scenes
 * left in that cache and in the map of stages, so their order matters.
 */
#include "game/story/story_check.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "game/texts/text_table.hpp"

namespace qm::story {

namespace fs = std::filesystem;

// Reads in binary, so the bytes and line ends arrive unchanged. If the file cannot be opened, out
// keeps its old content; an empty file counts as read.
bool read_file(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return !in.bad();
}

namespace {

// The stage a scene file's name gives: data/story/stage_<N>[_<tag>].story; 0 when it is not such a name.
int stage_of_name(const std::string& name) {
  constexpr std::string_view prefix = "stage_";
  if (!name.starts_with(prefix) || !name.ends_with(".story")) return 0;
  int stage = 0;
  // "stage_12_boss.story" gives 12, while "stage_.story" and "stage_12x.story" give 0. The limit
  // stops the number before an int could overflow: a seven-digit number ends the loop early with a
  // digit still next, and so gives 0.
  std::size_t i = prefix.size();
  while (i < name.size() && name[i] >= '0' && name[i] <= '9' && stage < 100000) stage = stage * 10 + (name[i++] - '0');
  return i > prefix.size() && (name[i] == '_' || name[i] == '.') ? stage : 0;
}

class checker {
 public:
  checker(const fs::path& root, const check_options& options) : root_(root), options_(options) {}

  check_report run() {
    std::string bytes;
    stage_table table;
    if (read(std::string(kStagesFile), bytes)) table = parse_stage_table(kStagesFile, bytes, report_.problems);

    std::vector<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(root_ / "data/story", ec)) {
      if (e.is_regular_file() && e.path().extension() == ".story") names.push_back(e.path().filename().string());
    }
    if (ec) add("data/story", 0, "cannot be read: " + ec.message());
    // Directory order is not specified, so the names are sorted to give the same report on each
    // run.
    std::sort(names.begin(), names.end());

    std::map<int, bool> scene_of_stage;
    for (const std::string& name : names) {
      const std::string file = "data/story/" + name;
      if (file == kStagesFile || file == kPrologueFile) continue;
      const int stage = stage_of_name(name);
      if (stage == 0) {
        add(file, 0, "is not a file the game reads (stage_<N>_<tag>.story, stages.story, prologue.story)");
        continue;
      }
      if (!read(file, bytes)) continue;
      const text_table* lines = table_for(lines_table(stage));
      scene s;
      (void)parse_scene(file, bytes, table, lines, s, report_.problems);
      ++report_.scenes;
      report_.steps += int(s.steps.size());
      scene_of_stage[stage] = true;
    }

    if (read(std::string(kPrologueFile), bytes)) {
      prologue p;
      (void)parse_prologue(kPrologueFile, bytes, table_for(kPrologueLines), p, report_.problems);
      for (const prologue_part& part : p.parts) report_.steps += int(part.steps.size());
    }

    // Every text of the story's tables: the scenes' lines, the notices, the plates.
    const text_table* speakers = table_for("speaker_names");
    (void)table_for("story_notices");
    // Stands in when the speakers' table cannot be used, so the other texts are still checked.
    const text_table none;
    bool fitted = options_.fit;
    for (const auto& [name, t] : tables_) {
      if (t.empty() || !is_story_table(name)) continue;
      const std::string file = "data/texts/" + name + ".tsv";
      check_story_texts(name, file, t, speakers != nullptr ? *speakers : none, report_.problems);
      // The first table for which this returns false ends the fitting for the rest, so fitted is
      // true only if it was asked for and no call failed.
      if (fitted) fitted = check_story_fit(name, file, t, report_.problems, options_.follow);
    }
    report_.fitted = fitted;

    // A scene's lines without their scene.
    for (const fs::directory_entry& e : fs::directory_iterator(root_ / "data/texts", ec)) {
      const std::string name = e.path().filename().string();
      if (!name.starts_with("story_") || e.path().extension() != ".tsv") continue;
      int stage = 0;
      // "story_" and ".tsv" take 10 characters, so "story_12.tsv" leaves "12". Names such as
      // story_notices.tsv are not all digits and are passed over.
      const std::string digits = name.substr(6, name.size() - 10);
      if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        continue;
      }
      stage = std::stoi(digits);
      if (!scene_of_stage.count(stage)) {
        add("data/texts/" + name, 0, "no scene file speaks from it (data/story/stage_" + digits + "_<tag>.story)");
      }
    }
    for (const auto& [name, t] : tables_) report_.tables += t.empty() ? 0 : 1;
    // Sorted by file alone; the stable sort keeps the faults of one file in the order they were
    // found.
    std::stable_sort(report_.problems.begin(), report_.problems.end(),
                     [](const problem& a, const problem& b) { return a.file < b.file; });
    return std::move(report_);
  }

 private:
  void add(std::string file, int line, std::string what) { report_.problems.push_back({std::move(file), line, std::move(what)}); }

  bool read(const std::string& file, std::string& bytes) {
    if (read_file(root_ / file, bytes)) return true;
    add(file, 0, "cannot be read");
    return false;
  }

  // A text table of data/texts by name, parsed once; null when the file is missing or malformed (reported).
  const text_table* table_for(std::string_view name) {
    const std::string key(name);
    auto it = tables_.find(key);
    // An empty entry marks a table that cannot be used, so its file is not read again.
    if (it != tables_.end()) return it->second.empty() ? nullptr : &it->second;
    const std::string file = "data/texts/" + key + ".tsv";
    std::string bytes;
    text_table t;
    if (read_file(root_ / file, bytes)) {
      std::vector<text_table::problem> faults;
      t = text_table::parse(file, bytes, &faults);
      for (const text_table::problem& f : faults) add(file, f.line, f.what);
    }
    it = tables_.emplace(key, std::move(t)).first;
    return it->second.empty() ? nullptr : &it->second;
  }

  fs::path root_;
  check_options options_;
  check_report report_;
  // Pointers into this map are handed out while more tables are added; std::map keeps its elements
  // in place, so they stay valid.
  std::map<std::string, text_table> tables_;
};

}  // namespace

check_report check_story_files(const fs::path& root, const check_options& options) {
  return checker(root, options).run();
}

}  // namespace qm::story
