// The whole story played as an idle player meets it: a new game's prologue pressed through, then the hero
// the player would have built left in auto play from stage 1 to 501, every scene pressed on by the skip
// countdown. At each story stage the scene runs to its end once, with a next button for each of its steps,
// and what its end grants is stored when the progress is; the village's feature gates open in order; no
// stage between plays a scene. What each end grants is read from data/story/stages.story on disk; the
// party, armors, summons, artifacts and weapon the story leaves the hero with are the story's own.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game/core/home_ui_script.hpp"
#include "tests/e2e/story_e2e.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using gm = qm::game_manager;
using qm::building;

// One story stage of stages.story: its steps and the grants of its end, as "verb argument" pairs.
struct story_row {
  int stage = 0;
  int steps = 0;
  std::vector<std::pair<std::string, std::string>> grants;
};

std::map<int, story_row> story_rows() {
  std::map<int, story_row> rows;
  std::ifstream in(std::filesystem::path(QM_SOURCE_DIR) / "data" / "story" / "stages.story");
  std::string line;
  story_row* row = nullptr;
  while (std::getline(in, line)) {
    if (line.starts_with("stage ")) {
      const std::vector<std::string> w = words(line);
      if (w.size() < 4) continue;
      const int n = std::stoi(w[1]);
      row = &rows[n];
      row->stage = n;
      row->steps = std::stoi(w[3]);
    } else if (row != nullptr && line.starts_with('\t')) {
      const std::vector<std::string> w = words(line);
      static const std::set<std::string> grants = {"join",         "leave",    "pet", "armor_grant",
                                                   "summon_grant", "artifact", "sword"};
      if (w.size() >= 2 && grants.count(w[0]) > 0) row->grants.emplace_back(w[0], w[1]);
    } else if (line.empty()) {
      row = nullptr;
    }
  }
  return rows;
}

// The village's gated buildings and the story progress each opens at.
struct gate {
  building b;
  int at;
  const char* name;
};
constexpr gate kGates[] = {{building::blacksmith, 1, "the forge"},     {building::artifacts, 3, "the artifacts"},
                           {building::shop, 5, "the shop"},            {building::achievements, 10, "the achievements"},
                           {building::dungeon, 13, "the dungeon"},     {building::summons, 19, "the summons"},
                           {building::dark, 351, "the dark merchant"}};

class whole_story : public story_play {
 protected:
  void SetUp() override {
    h.reset();
    reset_process(gs);
    // Frames of 1/30 s: the run is hours of game time, and the story's beats are far longer than a frame.
    eng::testing::harness_options o;
    o.frame_delta = 1.0 / 30.0;
    h = std::make_unique<eng::testing::harness>(o);
    qm::register_content();
    qm::register_scenes(gs, h->scenes());
    h->store().set_string("LANGUAGE_STRING", "ENGLISH");  // an empty store but for the language: a new game
  }

  // The prologue as a quick player plays it: each button pressed as it shows; in its fight a few taps on
  // the side asked for, then on the other, until the boss strikes the hero down as the story wants.
  bool play_prologue() {
    int right_taps = 0;
    const double began = now();
    while (now() - began < 600.0) {
      if (gs.game.intro_chk == qm::kIntroDone) return true;
      if (shown("event_next_btn")) {
        h->click("event_next_btn");
      } else if (shown("intro_all_black_next_btn_obj")) {
        h->click("intro_all_black_next_btn_obj");
      } else if (gs.game.command_start && (gs.game.intro_chk == 2 || gs.game.intro_chk == 4)) {
        const bool want_right = gs.game.intro_chk == 2 && ++right_taps <= 4;
        bool right = gs.game.command_now_num == 1;
        if (gs.monster.boss_big_attack && gs.game.command_attack_step >= 1 && gs.game.command_attack_step <= 6) {
          right = gm().command_attack_what[std::size_t(gs.game.command_attack_step - 1)] == 1;
        }
        if (!want_right) right = !right;
        h->click(right ? "btn_right" : "btn_left");
        h->frames(5);
      } else {
        h->frame();
      }
    }
    return false;
  }

  // The hero a player has built by the time the story asks for him, as the player would leave the game
  // to come back to it: the level, the stat points and a strong weapon short of the story's last one.
  void the_players_hero() {
    gm().on_application_pause(true);
    gm().on_application_quit();
    h->scenes().unload();
    h->reopen_store();
    reset_process(gs);
    h->store().set_int("PLAYER_LEVEL", 99999);
    h->store().set_int("STAT_ATK", 99998);
    h->store().set_int("STAT_HP", 99998);
    h->store().set_int("SWORD_NOW_NUM", 61);
    h->store().set_int("SWORD_61_LEVEL", 300);
  }

  // Whether the stored progress's grants hold, one failure per grant that does not.
  void check_grants(const story_row& row) {
    for (const auto& [verb, arg] : row.grants) {
      const std::string at = "stage " + std::to_string(row.stage) + ": " + verb + " " + arg;
      if (verb == "join" || verb == "leave") {
        EXPECT_EQ(h->store().get_int("FRIEND_" + arg + "_GET_BOOL", -1), verb == "join" ? 1 : 0) << at;
      } else if (verb == "pet") {
        EXPECT_GE(h->store().get_int("PET_" + arg + "_LEVEL", -1), 1) << at;
      } else if (verb == "armor_grant") {
        EXPECT_NE(h->store().get_string("ARMOR_SAVE_STRING", "").find(arg), std::string::npos) << at;
      } else if (verb == "summon_grant") {
        EXPECT_NE(h->store().get_string("SUMMON_SAVE_STRING", "").find(arg), std::string::npos) << at;
      } else if (verb == "artifact") {
        EXPECT_EQ(h->store().get_int(arg == "mammon" ? "ARTIFACT_MAMMON" : "ARTIFACT_LILITH", -1), 1) << at;
      } else if (verb == "sword") {
        EXPECT_GE(h->store().get_int("SWORD_62_LEVEL", -1), 1) << at << ": the king's sword";
      }
    }
    for (const gate& g : kGates) {
      EXPECT_EQ(qm::home_ui_script::gate_open(gs, g.b), row.stage >= g.at) << g.name << " after stage " << row.stage;
    }
  }
};

TEST_F(whole_story, ANewGamePlaysEveryStoryStageOnceFromThePrologueToStage501UnderAutoPlay) {
  const std::map<int, story_row> rows = story_rows();
  ASSERT_EQ(rows.size(), 90u) << "the story's stages in stages.story";
  std::set<int> written;  // as the game will read them
  for (const auto& [n, row] : rows)
    if (scene_file_written(n)) written.insert(n);
  const auto wall_began = std::chrono::steady_clock::now();

  start_game();
  ASSERT_TRUE(play_prologue()) << "the prologue did not reach its end";
  ASSERT_EQ(gs.game.stage_num, 1);
  the_players_hero();
  start_game();
  ASSERT_EQ(gs.game.stage_num, 1);
  ASSERT_EQ(gs.game.event_ok_count, 0);
  start_battle();
  ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 10.0));
  start_auto();
  const double began = now();

  std::map<int, int> ends;   // scene ends seen, by the stage they ended at
  std::map<int, int> steps;  // next buttons shown, by stage
  std::set<int> checked;
  int ends_seen = ev().event_end_count();
  bool button_up = false;
  int last_stage = gs.game.stage_num;
  double stage_since = now();
  while (gs.game.stage_num < 501) {
    h->frame();
    const bool up = shown("event_next_btn");
    if (up && !button_up) ++steps[gs.game.stage_num];
    button_up = up;
    if (ev().event_end_count() != ends_seen) {
      ends[gs.game.stage_num] += ev().event_end_count() - ends_seen;
      ends_seen = ev().event_end_count();
    }
    const int stored = h->store().get_int("EVENT_OK_COUNT", 0);
    if (const auto r = rows.find(stored); r != rows.end() && checked.insert(stored).second) check_grants(r->second);
    if (gs.game.stage_num != last_stage) {
      last_stage = gs.game.stage_num;
      stage_since = now();
    }
    if (now() - stage_since > 900.0) {
      ADD_FAILURE() << "stage " << gs.game.stage_num << " has not advanced for 15 game-minutes (wave "
                    << gs.game.stage_sub_num << ", auto play " << (gs.game.auto_play ? "on" : "off") << ")";
      break;
    }
  }
  const double game_seconds = now() - began;
  const double wall_seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_began).count();
  std::printf("the whole story: stage 1 to %d in %.0f game-seconds (%.1f game-hours), %.1f s of wall time\n",
              gs.game.stage_num, game_seconds, game_seconds / 3600.0, wall_seconds);
  RecordProperty("game_seconds", static_cast<int>(game_seconds));
  ASSERT_EQ(gs.game.stage_num, 501);
  EXPECT_TRUE(gs.game.auto_play || gs.monster.auto_play_true_chk) << "auto play is on, or held for its resume";

  for (const auto& [n, row] : rows) {
    EXPECT_EQ(ends[n], 1) << "stage " << n << "'s scene ran to its end once";
    // The last scene's ending page presses on by itself: its last step shows no button.
    const int self_pressed = n == 500 ? 1 : 0;
    EXPECT_EQ(steps[n], written.count(n) > 0 ? row.steps - self_pressed : 0)
        << "stage " << n << "'s next buttons, one a step";
    EXPECT_EQ(checked.count(n), 1u) << "stage " << n << "'s progress was stored";
  }
  for (const auto& [n, count] : ends) EXPECT_EQ(rows.count(n), 1u) << "stage " << n << " has no story, yet a scene ended";
  for (const auto& [n, count] : steps) {
    EXPECT_EQ(rows.count(n), 1u) << "stage " << n << " has no story, yet a next button showed " << count << " times";
  }
  EXPECT_EQ(h->store().get_int("EVENT_OK_COUNT", 0), 500);

  // What the story leaves the hero with: Robin and Elisha beside him, Duncan, Aron and Kundu gone; the two
  // pets; armors a to g; the Ent and the last summon; the two devils' artifacts; the king's sword.
  const int in_party[] = {1, 1, 0, 0, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(h->store().get_int("FRIEND_" + std::to_string(i + 1) + "_GET_BOOL", -1), in_party[i]) << "companion " << i + 1;
  }
  EXPECT_EQ(h->store().get_int("PET_1_LEVEL", 0) >= 1 && h->store().get_int("PET_2_LEVEL", 0) >= 1, true);
  const std::string armor = h->store().get_string("ARMOR_SAVE_STRING", "");
  for (char c : std::string("abcdefg")) EXPECT_NE(armor.find(c), std::string::npos) << "armor " << c;
  const std::string summons = h->store().get_string("SUMMON_SAVE_STRING", "");
  for (char c : std::string("ao")) EXPECT_NE(summons.find(c), std::string::npos) << "summon " << c;
  EXPECT_EQ(h->store().get_int("ARTIFACT_MAMMON", 0), 1);
  EXPECT_EQ(h->store().get_int("ARTIFACT_LILITH", 0), 1);
  EXPECT_GE(h->store().get_int("SWORD_62_LEVEL", 0), 1) << "the king's sword";
}

}  // namespace
}  // namespace qm_test
