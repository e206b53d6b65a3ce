// A story of a test's own for the director to play in place of the game's: a stage table, scene files and,
// when asked, a prologue, written as story text and read by the game's own parsers; the game scene playing
// such a scene; and a plain reader of one cell of a text table file, to take expected texts from the data
// without the game's lookups.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/rewards/gold_get_script.hpp"
#include "game/story/story_script.hpp"
#include "game/texts/text_table.hpp"
#include "tests/game/story/story_fixture.hpp"

namespace qm_test {

class fixture_story {
 public:
  // `table` is a stages.story text; each scene is (stage, scene file text); `lines` (a text table, may be
  // empty) is every scene's table. A prologue text, when given, needs `prologue_lines` with its two
  // black-screen rows. `keep_faulty` keeps a scene the checks find fault with, as one that slipped past them,
  // to try the director's own guards.
  fixture_story(std::string_view table, const std::vector<std::pair<int, std::string>>& scenes,
                std::string_view lines = {}, std::string_view prologue = {}, std::string_view prologue_lines = {},
                bool keep_faulty = false) {
    using namespace qm::story;
    data_.table = parse_stage_table("data/story/stages.story", table, data_.problems);
    for (const auto& [stage, text] : scenes) {
      const stage_row* row = data_.table.find(stage);
      if (row == nullptr) {
        data_.problems.push_back({"fixture", 0, "no row for stage " + std::to_string(stage)});
        continue;
      }
      scene sc;
      if (parse_scene(scene_path(*row), text, data_.table, table_of(lines_table(stage), lines), sc, data_.problems) ||
          keep_faulty) {
        data_.scenes.push_back(std::move(sc));
      }
    }
    std::sort(data_.scenes.begin(), data_.scenes.end(),
              [](const scene& a, const scene& b) { return a.stage < b.stage; });
    if (!prologue.empty()) {
      (void)parse_prologue(kPrologueFile, prologue, table_of(kPrologueLines, prologue_lines), data_.intro,
                           data_.problems);
    }
  }

  const qm::story::story_data& data() const { return data_; }
  // Every fault the parsers found, one per line ("" when the fixture is well written).
  std::string faults() const {
    std::string out;
    for (const qm::story::problem& p : data_.problems) out += p.text() + "\n";
    return out;
  }

 private:
  const qm::text_table* table_of(std::string_view name, std::string_view tsv) {
    if (tsv.empty()) return nullptr;
    tables_.push_back(std::make_unique<qm::text_table>(qm::text_table::parse(name, tsv)));
    return tables_.back().get();
  }

  std::vector<std::unique_ptr<qm::text_table>> tables_;  // the scenes point into these
  qm::story::story_data data_;
};

// A story of one stage (tagged "test", with no arrival): its end records the progress, and its scene has
// the given steps, each written as its actions one per line (indented here).
inline std::unique_ptr<fixture_story> one_scene(int stage, const std::vector<std::string>& steps,
                                                std::string_view lines = {}, bool keep_faulty = false) {
  const std::string n = std::to_string(stage);
  std::string table = "stage " + n + " test " + std::to_string(steps.size()) + " no_arrival\n\tprogress\n";
  std::string scene = "scene " + n + " test\n";
  // A step's text that starts with "runs_on" line declares it so.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const bool runs_on = steps[i].starts_with("runs_on\n");
    scene += "step " + std::to_string(i + 1) + (runs_on ? " runs_on\n" : "\n");
    std::istringstream in(runs_on ? steps[i].substr(8) : steps[i]);
    for (std::string l; std::getline(in, l);) scene += "\t" + l + "\n";
  }
  return std::make_unique<fixture_story>(table, std::vector<std::pair<int, std::string>>{{stage, scene}}, lines,
                                         std::string_view{}, std::string_view{}, keep_faulty);
}

// The opening every fixture scene's first step needs: the party stopped.
inline constexpr const char* kStop = "player all_idle\nparty_stop\n";

// The game scene at a story stage, playing a scene of the test's own in place of the game's.
class scene_fixture : public story_fixture {
 protected:
  // The game at `stage` with its scene ahead, its steps the given ones (see one_scene).
  void play(int stage, const std::vector<std::string>& steps) {
    start_at(stage, stage - 1);
    story = one_scene(stage, steps);
    ASSERT_EQ(story->faults(), "");
    ev().story_source = &story->data();
  }
  // The same with a scene the checks find `fault` in, played as if it had slipped past them.
  void play_faulty(int stage, const std::vector<std::string>& steps, const std::string& fault) {
    start_at(stage, stage - 1);
    story = one_scene(stage, steps, {}, true);
    ASSERT_NE(story->faults().find(fault), std::string::npos) << story->faults();
    ev().story_source = &story->data();
  }
  // Presses the next button once it shows; false when it does not within the limit.
  bool press_next(double limit = 10.0) {
    if (!run_until([this] { return shown("event_next_btn"); }, limit)) return false;
    return h->click("event_next_btn");
  }
  // Presses the next button as it shows until the scene's end has started.
  void press_to_end() {
    const int ends = ev().event_end_count();
    for (int i = 0; i < 5000 && ev().event_end_count() == ends; ++i) {
      if (shown("event_next_btn")) {
        h->click("event_next_btn");
      } else {
        h->frame();
      }
    }
    ASSERT_NE(ev().event_end_count(), ends) << "the scene did not end";
  }
  qm::game_manager& game() { return *h->find<qm::game_manager>("game_manager"); }
  qm::gold_get_script& gold() { return *h->find_component<qm::gold_get_script>(); }
  // No pickup in the air.
  bool landed() {
    for (qm::currency c : {qm::currency::gold, qm::currency::iron, qm::currency::key, qm::currency::gem})
      if (gold().busy_count(c) != 0) return false;
    return true;
  }
  int stored(const char* key) { return h->store().get_int(key, -1); }
  std::string stored_text(const char* key) { return h->store().get_string(key, "?"); }

  std::unique_ptr<fixture_story> story;
};

// One cell of a text table file under data/texts/, read as plain tab-separated text ("" when missing).
inline std::string tsv_cell(std::string_view file, std::string_view key, std::string_view language) {
  std::ifstream in(std::string(QM_SOURCE_DIR) + "/data/texts/" + std::string(file));
  std::vector<std::string> header;
  auto split = [](const std::string& l) {
    std::vector<std::string> cells;
    std::string cur;
    for (char c : l) {
      if (c == '\t') {
        cells.push_back(cur);
        cur.clear();
      } else if (c != '\r') {
        cur += c;
      }
    }
    cells.push_back(cur);
    return cells;
  };
  for (std::string l; std::getline(in, l);) {
    const std::vector<std::string> cells = split(l);
    if (header.empty()) {
      header = cells;
      continue;
    }
    if (cells.empty() || cells[0] != key) continue;
    for (std::size_t c = 0; c < header.size() && c < cells.size(); ++c)
      if (header[c] == language) return cells[c];
  }
  return {};
}

}  // namespace qm_test
