// The battle-side screens keep their boxes: the battle and its moments, the dungeon and adventure runs, the
// story scenes, the prologue's moments and the effects, each written with --layout at the reference size and
// at half of it, in English and Arabic, give the same report as when battle_boxes.txt was written.
//
// A row of battle_boxes.txt is a case's lines and a 64-bit FNV-1a digest of its whole report (every box, colour,
// draw place and text). A screen changed on purpose gets its new row from the failure message. To see what
// moved, run the case with QM_KEEP_SHOTS=1 here and in a build of the commit before, and diff the two reports.
#include "tests/screenshots/app_shot.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct screen {
  const char* name;
  std::vector<std::string> open;  // the options after --scene play
  bool new_game = false;          // the prologue's moments: a fresh save in memory
};

const screen kScreens[] = {
    {"battle", {"--open", "battle"}},
    {"banner", {"--open", "banner"}},
    {"boss", {"--open", "boss"}},
    {"boss_loot", {"--open", "boss_loot"}},
    {"fever", {"--open", "fever"}},
    {"counter", {"--open", "counter"}},
    {"auto_offer", {"--open", "auto_offer"}},
    {"auto", {"--open", "auto"}},
    {"leave", {"--open", "leave"}},
    {"wait", {"--open", "wait"}},
    {"continue", {"--open", "continue"}},
    {"battery_save", {"--open", "battery_save"}},
    {"party", {"--open", "party"}},
    {"dungeon_run", {"--open", "dungeon_run"}},
    {"adventure", {"--open", "adventure"}},
    {"adventure_course", {"--open", "adventure_course"}},
    {"strike", {"--open", "strike"}},
    {"kill", {"--open", "kill"}},
    {"level_up", {"--open", "level_up"}},
    {"fever_banner", {"--open", "fever_banner"}},
    {"boss_banner", {"--open", "boss_banner"}},
    {"blast", {"--open", "blast"}},
    {"story_1", {"--open", "story", "--stage", "1"}},
    {"story_1_5", {"--open", "story", "--stage", "1", "--step", "5"}},
    {"story_8_4", {"--open", "story", "--stage", "8", "--step", "4"}},
    {"story_19_10", {"--open", "story", "--stage", "19", "--step", "10"}},
    {"story_35_8", {"--open", "story", "--stage", "35", "--step", "8"}},
    {"story_100_20", {"--open", "story", "--stage", "100", "--step", "20"}},
    {"story_skip_2", {"--open", "story_skip", "--stage", "2"}},
    {"story_end_1", {"--open", "story_end", "--stage", "1"}},
    {"ending", {"--open", "ending"}},
    {"prologue", {"--open", "prologue"}, true},
    {"prologue_tutorial", {"--open", "prologue_tutorial"}, true},
    {"prologue_timer", {"--open", "prologue_timer"}, true},
    {"prologue_fever", {"--open", "prologue_fever"}, true},
    {"prologue_story", {"--open", "prologue_story"}, true},
    {"prologue_boss", {"--open", "prologue_boss"}, true},
    {"prologue_hint", {"--open", "prologue_hint"}, true},
    {"prologue_defeat", {"--open", "prologue_defeat"}, true},
    {"prologue_town", {"--open", "prologue_town"}, true},
    {"prologue_village", {"--open", "prologue_village"}, true},
};

struct box_case {
  const screen* what;
  std::string language;
  int width;
  int height;
  std::string key() const { return std::string(what->name) + " " + language + " " + std::to_string(width); }
};
void PrintTo(const box_case& c, std::ostream* os) {
  *os << c.what->name << " in " << c.language << " at " << c.width << "x" << c.height;
}

std::vector<box_case> all_cases() {
  std::vector<box_case> out;
  for (const screen& s : kScreens) {
    for (const char* lang : {"ENGLISH", "EGYPT"}) {
      for (int w : {1080, 540}) out.push_back({&s, lang, w, w * 16 / 9});
    }
  }
  return out;
}

std::uint64_t fnv1a(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string hex(std::uint64_t v) {
  char b[17];
  std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(v));
  return b;
}

// The rows of battle_boxes.txt by their case ("battle ENGLISH 1080"): "<lines> <digest>".
std::map<std::string, std::string> recorded() {
  std::map<std::string, std::string> out;
  std::ifstream in(QM_SOURCE_DIR "/tests/screenshots/battle_boxes.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    std::string name, lang, width, lines, digest;
    if (row >> name >> lang >> width >> lines >> digest) out[name + " " + lang + " " + width] = lines + " " + digest;
  }
  return out;
}

class battle_boxes : public app_shot::fixture, public ::testing::WithParamInterface<box_case> {};

TEST_P(battle_boxes, DrawsTheSameBoxesAsRecorded) {
  const box_case& c = GetParam();
  std::vector<std::string> args = {"--screenshot", (dir / "shot.png").string(),
                                   "--layout",     (dir / "layout.txt").string(),
                                   "--size",       std::to_string(c.width) + "x" + std::to_string(c.height),
                                   "--language",   c.language,
                                   "--scene",      "play"};
  if (!c.what->new_game) {
    const auto save = dir / "save.db";
    eng::kv_store st;
    ASSERT_TRUE(st.open(save.string()));
    app_shot::seed_story_save(st);
    st.close();
    args.insert(args.end(), {"--store", save.string()});
  }
  args.insert(args.end(), c.what->open.begin(), c.what->open.end());
  ASSERT_EQ(app_shot::run_app(dir, args), 0) << app_shot::slurp(dir / "out.txt");
  const std::string report = app_shot::slurp(dir / "layout.txt");
  ASSERT_FALSE(report.empty());
  std::size_t lines = 0;
  for (char ch : report) lines += ch == '\n' ? 1 : 0;
  const std::string now = std::to_string(lines) + " " + hex(fnv1a(report));

  const auto rows = recorded();
  const auto it = rows.find(c.key());
  ASSERT_NE(it, rows.end()) << "battle_boxes.txt has no row for this case; its row now:\n" << c.key() << " " << now;
  EXPECT_EQ(it->second, now) << "the boxes moved; if on purpose, its row now:\n"
                             << c.key() << " " << now << "\n(the report is kept in " << dir.string()
                             << " with QM_KEEP_SHOTS=1)";
}

INSTANTIATE_TEST_SUITE_P(Screens, battle_boxes, ::testing::ValuesIn(all_cases()),
                         [](const ::testing::TestParamInfo<box_case>& i) {
                           return std::string(i.param.what->name) + "_" + i.param.language + "_" +
                                  std::to_string(i.param.width);
                         });

}  // namespace
