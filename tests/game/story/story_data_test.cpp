// The story data the program carries: the table of the 90 story stages, every scene file and its lines
// (any fault fails with its file and line), and the writer's page that documents every action.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/story/story_script.hpp"
#include "game/story/story_vocabulary.hpp"

namespace {

using namespace qm::story;

const story_data& data() { return game_story(); }

std::set<int> stages_where(bool (*pred)(const stage_row&)) {
  std::set<int> out;
  for (const stage_row& r : data().table.rows)
    if (pred(r)) out.insert(r.stage);
  return out;
}

TEST(story_data, EveryStoryFileIsWithoutFault) {
  for (const problem& p : data().problems) ADD_FAILURE() << p.text();
}

TEST(story_data, NinetyStagesOfTwelveHundredSeventySevenSteps) {
  const stage_table& t = data().table;
  ASSERT_EQ(t.rows.size(), 90u);
  EXPECT_EQ(t.total_steps(), 1277);
  std::set<int> seen;
  for (const stage_row& r : t.rows) {
    EXPECT_TRUE(seen.insert(r.stage).second) << r.stage;
    EXPECT_GE(r.stage, 1);
    EXPECT_LE(r.stage, 500);
    EXPECT_GE(r.steps, 6) << r.stage;
    EXPECT_LE(r.steps, 43) << r.stage;
  }
  struct band {
    int lo, hi, scenes, steps;
  };
  const band bands[] = {{1, 19, 17, 160},    {20, 50, 16, 173},   {51, 100, 12, 186}, {101, 199, 16, 243},
                        {200, 299, 13, 208}, {300, 399, 9, 146},  {400, 500, 7, 161}};
  for (const band& b : bands) {
    int scenes = 0, steps = 0;
    for (const stage_row& r : t.rows) {
      if (r.stage < b.lo || r.stage > b.hi) continue;
      ++scenes;
      steps += r.steps;
    }
    EXPECT_EQ(scenes, b.scenes) << b.lo << "-" << b.hi;
    EXPECT_EQ(steps, b.steps) << b.lo << "-" << b.hi;
  }
  struct count {
    int stage, steps;
  };
  for (const count& c : {count{1, 10}, count{13, 9}, count{19, 23}, count{30, 9}, count{100, 40}, count{170, 40},
                         count{250, 32}, count{315, 27}, count{450, 34}, count{500, 43}}) {
    ASSERT_NE(t.find(c.stage), nullptr) << c.stage;
    EXPECT_EQ(t.find(c.stage)->steps, c.steps) << c.stage;
  }
  for (int none : {15, 17, 21, 501, 0}) EXPECT_EQ(t.find(none), nullptr) << none;
}

TEST(story_data, TheFirstFiveStagesOpenTheOverlayInTheirOwnOrders) {
  EXPECT_EQ(stages_where([](const stage_row& r) { return r.order == 'A'; }), (std::set<int>{1, 2, 3}));
  EXPECT_EQ(stages_where([](const stage_row& r) { return r.order == 'B'; }), (std::set<int>{4, 5}));
  EXPECT_EQ(stages_where([](const stage_row& r) { return r.order == 'C'; }).size(), 85u);
}

TEST(story_data, TheKingStagesAndTheStepsThatBringNoFigureIn) {
  EXPECT_EQ(stages_where([](const stage_row& r) { return r.king; }), (std::set<int>{250, 350, 400, 500}));
  EXPECT_EQ(stages_where([](const stage_row& r) { return r.no_arrival; }), (std::set<int>{13, 250, 350, 400, 500}));
  EXPECT_EQ(stages_where([](const stage_row& r) { return r.tag.empty(); }), (std::set<int>{30, 50}));
}

TEST(story_data, LabelsAndStepNames) {
  struct row {
    int stage;
    const char* label;
  };
  const row labels[] = {{1, "blacksmith_event!!!!!"},
                        {2, "pet heal_event!!!!!"},
                        {4, "pet_magic_event!!!!!"},
                        {7, "stage_7_friend_1_event!!!!!"},
                        {30, "stage_30_soldier_event!!!!!"},
                        {35, "stage_35_lilith_event!!!!!"},
                        {45, "stage_45_king_event!!!!!"},
                        {50, "stage_50_frind_1_event!!!!!"},
                        {70, "stage_70_frind_2_event!!!!!"},
                        {85, "stage_85_mammon_event!!!!!"},
                        {90, "stage_90_friend_1_event_1!!!!!"},
                        {95, "stage_95_rival_event_1!!!!!"},
                        {100, "stage_100_king_boss_event_1!!!!!"},
                        {160, "stage_160_duncan_event_1!!!!!"},
                        {500, "stage_500_blacksmith_event_1!!!!!"}};
  for (const row& r : labels) EXPECT_EQ(data().table.find(r.stage)->label, r.label) << r.stage;
  const stage_table& t = data().table;
  EXPECT_EQ(step_id(*t.find(1), 2), "stage_1_blacksmith_event_2");
  EXPECT_EQ(step_id(*t.find(30), 2), "stage_30_event_2");
  EXPECT_EQ(step_id(*t.find(50), 10), "stage_50_event_10");
  EXPECT_EQ(step_id(*t.find(315), 8), "stage_315_king_boss_event_8");
  EXPECT_EQ(scene_path(*t.find(1)), "data/story/stage_1_blacksmith.story");
  EXPECT_EQ(scene_path(*t.find(30)), "data/story/stage_30.story");
  EXPECT_EQ(lines_table(1), "story_1");
}

TEST(story_data, StagesWithoutGrantsEndWithASecondsPauseAndTheirProgressOnly) {
  // The plain ends: a second's pause and the progress (stages not yet written keep theirs from the design).
  const std::set<int> plain = {8,   35,  39,  46,  55,  65,  69,  85,  130, 140, 169, 171, 190, 220,
                               230, 240, 248, 249, 251, 280, 300, 315, 330, 349, 365, 399, 498, 499};
  // Stages whose scene sends a companion off for good while he is not in the party: the end stores the walk's
  // leave beside its progress, after the pause, and grants nothing else. One line per scene that adds one.
  const std::map<int, int> walk_off = {
      {9, 2},    // the masked rival
      {22, 2},   // the masked warrior
      {26, 5},   // Kundu
      {28, 1},   // Robin
      {47, 5},   // Kundu
      {51, 5},   // Kundu
      {70, 2},   // the masked warrior
      {95, 2},   // the masked rival
      {99, 2},   // the masked rival
      {102, 5},  // Kundu
      {103, 2},  // the masked rival
      {120, 4},  // Aron
      {150, 3},  // Duncan
      {160, 4},  // Aron
      {199, 2},  // the masked rival
      {200, 2},  // Elisha
      {210, 2},  // Elisha
      {260, 2},  // Elisha, before she joins
      {290, 3},  // Duncan, out of Elisha's dream
      {380, 5},  // Kundu, at the end of his dream
      {425, 4},  // Aron, at the end of his dream
      {475, 3},  // Duncan, after the last dream
  };
  ASSERT_EQ(plain.size(), 28u);
  for (const stage_row& r : data().table.rows) {
    const bool is_plain = r.end.size() == 2 && r.end[0].v == verb::wait && r.end[0].x == 1.0f &&
                          r.end[1].v == verb::progress;
    EXPECT_EQ(is_plain, plain.count(r.stage) == 1) << r.stage;
    const auto off = walk_off.find(r.stage);
    if (off == walk_off.end()) continue;
    ASSERT_EQ(r.end.size(), 3u) << r.stage;
    EXPECT_EQ(r.end[0].v, verb::wait) << r.stage;
    EXPECT_EQ(r.end[0].x, 1.0f) << r.stage;
    const action& leave = r.end[1].v == verb::leave ? r.end[1] : r.end[2];
    const action& progress = r.end[1].v == verb::leave ? r.end[2] : r.end[1];
    EXPECT_EQ(leave.v, verb::leave) << r.stage;
    EXPECT_EQ(leave.n, off->second) << r.stage;
    EXPECT_EQ(progress.v, verb::progress) << r.stage;
  }
}

TEST(story_data, TheScenesWrittenSoFarPlayEveryStep) {
  const scene* s = data().find_scene(1);
  ASSERT_NE(s, nullptr) << "stage 1's scene";
  EXPECT_EQ(s->steps.size(), 10u);
  ASSERT_NE(s->lines, nullptr);
  for (const scene& sc : data().scenes) {
    EXPECT_EQ(int(sc.steps.size()), data().table.find(sc.stage)->steps) << sc.file;
  }
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(story_data, TheWritersPageDocumentsEveryActionAndOperation) {
  const std::string page = slurp(std::string(QM_SOURCE_DIR) + "/data/story/README.md");
  ASSERT_FALSE(page.empty());
  for (const verb_info& v : verbs()) {
    EXPECT_NE(page.find("`" + std::string(v.name)), std::string::npos) << v.name;
  }
  // Each operation in its owner's list, as working or as waiting for its part, as the game has it.
  std::vector<std::string> lines;
  for (std::istringstream in(page); !in.eof();) {
    std::string l;
    std::getline(in, l);
    lines.push_back(l);
  }
  for (int o = 0; o < owner_count; ++o) {
    for (const op_info& op : ops(owner(o))) {
      const std::string name = "`" + std::string(op.name) + "`";
      const std::string status = op.ready ? "Working now:" : "Logged and skipped";
      const bool listed = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(status) != std::string::npos && l.find(name) != std::string::npos;
      });
      EXPECT_TRUE(listed) << op.name << " under \"" << status << "\"";
    }
  }
  for (std::string_view f : compact_forms()) {
    EXPECT_NE(page.find("**`" + std::string(f) + " "), std::string::npos) << "the form " << f;
  }
  for (std::string_view f : figures()) EXPECT_NE(page.find("`" + std::string(f) + "`"), std::string::npos) << f;
  for (std::string_view s : notice_setters()) EXPECT_NE(page.find("`" + std::string(s) + "`"), std::string::npos) << s;
}

}  // namespace
