// The director's call table: every operation the story files call and every one the writer's page lists
// finds its handler, a name no part has is refused with that name, and a step's calls into several parts
// each run the part's own operation.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/actors/effect_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/story/event_script.hpp"
#include "game/story/story_vocabulary.hpp"
#include "tests/game/story/fixture_story.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using qm::event_script;
using qm::story::owner;

// The parts a story action may call, by the word a story file writes for each.
const std::map<std::string, owner>& parts() {
  static const std::map<std::string, owner> m = {
      {"player", owner::player}, {"npc", owner::npc},     {"fx", owner::fx},
      {"sound", owner::sound},   {"drop", owner::drop},   {"monster", owner::monster},
      {"dream", owner::dream},   {"fade", owner::fade},   {"sword", owner::sword},
      {"tutorial", owner::tutorial}, {"music", owner::music}};
  return m;
}

struct written_call {
  std::string part;
  std::string name;
  std::string where;  // file:line
};

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Every call written in the story files, read as plain words: "PART OP", a step's one-line form
// "step N [options] PART OP", an opening's walks ("arrive OP ...") and a drop's ("reward OP ...").
std::vector<written_call> calls_in_story_files() {
  std::vector<written_call> out;
  const std::filesystem::path dir = std::filesystem::path(QM_SOURCE_DIR) / "data" / "story";
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.path().extension() != ".story") continue;
    std::ifstream in(e.path());
    int n = 0;
    for (std::string line; std::getline(in, line);) {
      ++n;
      std::vector<std::string> w = words(line);
      std::size_t i = 0;
      if (!w.empty() && w[0] == "step") {
        i = 2;
        while (i < w.size() && (w[i] == "no_next" || w[i] == "runs_on")) ++i;
      }
      if (i >= w.size()) continue;
      const std::string where = e.path().filename().string() + ":" + std::to_string(n);
      if (parts().count(w[i]) != 0 && i + 1 < w.size()) {
        out.push_back({w[i], w[i + 1], where});
      } else if (w[i] == "arrive") {
        for (std::size_t k = i + 1; k < w.size(); ++k) out.push_back({"npc", w[k], where});
      } else if (w[i] == "reward" && i + 1 < w.size()) {
        out.push_back({"drop", w[i + 1], where});
      }
    }
  }
  return out;
}

TEST(CallTable, EveryCallTheStoryFilesWriteHasItsHandler) {
  const std::vector<written_call> calls = calls_in_story_files();
  std::set<std::string> parts_seen;
  for (const written_call& c : calls) {
    parts_seen.insert(c.part);
    EXPECT_TRUE(event_script::has_call(parts().at(c.part), c.name)) << c.where << ": " << c.part << " " << c.name;
  }
  // The files call into every part at least once (so the reading above found them all).
  EXPECT_EQ(parts_seen.size(), parts().size());
  EXPECT_GT(calls.size(), 500u) << "the scenes call far more often than this";
}

// The operations data/story/README.md lists as working, by part: the backquoted names of each part's
// "Working now:" line in its section on calls.
std::vector<written_call> calls_on_the_writers_page() {
  std::ifstream in(std::filesystem::path(QM_SOURCE_DIR) / "data" / "story" / "README.md");
  std::vector<written_call> out;
  bool in_calls = false;
  std::string part;
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    ++n;
    if (line.starts_with("### ")) in_calls = line == "### Calls into the other parts of the game";
    if (!in_calls) continue;
    if (line.starts_with("- **`")) {
      const std::size_t a = 5;
      part = line.substr(a, line.find('`', a) - a);
    }
    const std::size_t w = line.find("Working now:");
    if (w == std::string::npos || part.empty()) continue;
    for (std::size_t p = line.find('`', w); p != std::string::npos; p = line.find('`', p)) {
      const std::size_t q = line.find('`', p + 1);
      if (q == std::string::npos) break;
      out.push_back({part, line.substr(p + 1, q - p - 1), "README.md:" + std::to_string(n)});
      p = q + 1;
    }
  }
  return out;
}

TEST(CallTable, EveryOperationTheWritersPageListsHasItsHandler) {
  const std::vector<written_call> calls = calls_on_the_writers_page();
  std::map<std::string, int> per_part;
  for (const written_call& c : calls) {
    ASSERT_EQ(parts().count(c.part), 1u) << c.where << ": " << c.part;
    ++per_part[c.part];
    EXPECT_TRUE(event_script::has_call(parts().at(c.part), c.name)) << c.where << ": " << c.part << " " << c.name;
  }
  // A few counts the page itself gives: five of the hero's, eleven effects, 28 sounds, six drops, four
  // devil calls, four dreams, two fades, twelve tutorial steps, two music changes, one weapon.
  const std::map<std::string, int> want = {{"player", 5}, {"fx", 11},      {"sound", 28}, {"drop", 6},
                                           {"monster", 4}, {"dream", 4},   {"fade", 2},   {"tutorial", 12},
                                           {"music", 2},  {"sword", 1}};
  for (const auto& [part, count] : want) EXPECT_EQ(per_part[part], count) << part;
  EXPECT_GT(per_part["npc"], 100);
}

TEST(CallTable, EveryNameTheReaderAcceptsHasItsHandler) {
  for (const auto& [word, who] : parts()) {
    for (const qm::story::op_info& op : qm::story::ops(who)) {
      EXPECT_TRUE(event_script::has_call(who, op.name)) << word << " " << op.name;
    }
  }
}

TEST(CallTable, ANameNoPartHasIsRefusedWithItsName) {
  // Unknown names, and real names asked of the wrong part.
  const std::pair<owner, const char*> unknown[] = {
      {owner::npc, "npc_blacksmith_dance"}, {owner::sound, "all_idle"},   {owner::player, "heal_play"},
      {owner::fx, "devil_die"},             {owner::monster, "FX_hit"},   {owner::dream, "dream_elisha"},
      {owner::tutorial, "box_4_show"},      {owner::npc, ""},             {owner::music, "Battle_music_volume_off"}};
  for (const auto& [who, name] : unknown) {
    EXPECT_FALSE(event_script::has_call(who, name)) << qm::story::owner_name(who) << " " << name;
  }
  // The reader refuses such a call in a story file and names it.
  for (const char* line : {"npc npc_blacksmith_dance", "sound all_idle", "fx devil_die"}) {
    const auto story = one_scene(7, {std::string(kStop) + line + "\nwait 0.5\nnext"}, {}, true);
    const std::string faults = story->faults();
    const std::string name = std::string(line).substr(std::string(line).find(' ') + 1);
    EXPECT_NE(faults.find("\"" + name + "\" is not an operation of"), std::string::npos) << line << "\n" << faults;
  }
}

// ---------------------------------------------------------------- the actions

// The actions the writer's page documents: the first word of each row of its tables under "Actions".
std::vector<std::string> actions_on_the_writers_page() {
  std::ifstream in(std::filesystem::path(QM_SOURCE_DIR) / "data" / "story" / "README.md");
  std::vector<std::string> out;
  bool in_actions = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("## ")) in_actions = line == "## Actions";
    if (!in_actions || !line.starts_with("| `")) continue;
    const std::size_t end = line.find_first_of(" `\\", 3);
    out.push_back(line.substr(3, end - 3));
  }
  return out;
}

TEST(ActionTable, EveryActionTheWritersPageDocumentsHasItsHandler) {
  const std::vector<std::string> names = actions_on_the_writers_page();
  for (const std::string& n : names) EXPECT_TRUE(event_script::has_action(n)) << n;
  // The page's tables hold the overlay's, the panel's, the figures', the time's and the grants' actions.
  for (const char* n : {"bubble", "ending", "panel", "armor_new", "anim", "party_flag", "wait", "progress", "hide"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n << " is on the page";
  }
}

TEST(ActionTable, AnActionNoOneDefinedHasNoHandlerAndIsRefusedWithItsName) {
  for (const char* n : {"dance", "", "Bubble", "npc_friend_1_show_right", "say"}) {
    EXPECT_FALSE(event_script::has_action(n)) << n;
  }
  const auto story = one_scene(7, {std::string(kStop) + "dance left\nwait 0.5\nnext"}, {}, true);
  EXPECT_NE(story->faults().find("unknown action \"dance\""), std::string::npos) << story->faults();
}

// ---------------------------------------------------------------- calls played on the game scene

class story_calls : public scene_fixture {};

TEST_F(story_calls, AStepsCallsRunEachPartsOwnOperationInTheirOrder) {
  play(7, {std::string(kStop) +
           "sound heal_play\n"
           "tutorial box_2_show\n"
           "tutorial timer_run\n"
           "fx friend_5_red_effect_start\n"
           "player friend_show_chk\n"
           "wait 0.5\n"
           "next"});
  std::vector<std::string> trace;
  ev().on_call = [&trace](std::string_view part, std::string_view name) {
    trace.push_back(std::string(part) + " " + std::string(name));
  };
  gs.battle_ui.intro_monster_damage_bar_minus = false;
  h->audio().clear();
  ev().event_chk();
  const std::vector<std::string> want = {"player all_idle",  "sound heal_play",
                                         "tutorial box_2_show", "tutorial timer_run",
                                         "fx friend_5_red_effect_start", "player friend_show_chk"};
  EXPECT_EQ(trace, want);
  EXPECT_EQ(h->audio().one_shot_count("heal"), 1u);
  ASSERT_NE(h->object("tutorial_box_2_obj"), nullptr);
  EXPECT_TRUE(h->object("tutorial_box_2_obj")->active_self());
  EXPECT_TRUE(gs.effect.friend_5_red_effect_bool);
  EXPECT_TRUE(gs.battle_ui.intro_monster_damage_bar_minus);
  EXPECT_FALSE(h->log_contains("no handler"));
  gs.battle_ui.intro_monster_damage_bar_minus = false;
  gs.effect.friend_5_red_effect_bool = false;
}

}  // namespace
}  // namespace qm_test
