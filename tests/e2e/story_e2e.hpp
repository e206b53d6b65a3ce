// A story stage played headless as a player meets it: a save at the stage with its story ahead, the battle
// opened from the village, the last wave and the boss struck down by taps on the arrow the hit zone asks
// for, and then the scene pressed through by its next button, or left to auto play's skip countdown. The
// dialog lines are read from the stage's text table on disk, independently of the game.
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text.hpp"
#include "engine/ui/typewriter.hpp"
#include "game/story/event_script.hpp"
#include "tests/game/battle/fight_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {

// ---------------------------------------------------------------- the data on disk

// "KEY=value KEY=value" into pairs; blanks between entries.
inline std::vector<std::pair<std::string, std::string>> key_values(std::string_view s) {
  std::vector<std::pair<std::string, std::string>> out;
  std::istringstream in{std::string(s)};
  for (std::string kv; in >> kv;) {
    const auto eq = kv.find('=');
    out.emplace_back(kv.substr(0, eq), eq == std::string::npos ? std::string() : kv.substr(eq + 1));
  }
  return out;
}

inline std::vector<std::string> words(std::string_view s) {
  std::vector<std::string> out;
  std::istringstream in{std::string(s)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// One cell of a text table as the game shows it: \n, \t, \s and \\ written out.
inline std::string unescaped(std::string_view cell) {
  std::string out;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '\\' || i + 1 == cell.size()) {
      out += cell[i];
      continue;
    }
    const char c = cell[++i];
    out += c == 'n' ? '\n' : c == 't' ? '\t' : c == 's' ? ' ' : c;
  }
  return out;
}

// The cells of one language column of data/texts/<table>.tsv, by row key (empty when the file is missing).
inline std::vector<std::pair<std::string, std::string>> tsv_column(std::string_view table, std::string_view language) {
  std::vector<std::pair<std::string, std::string>> rows;
  std::ifstream in(std::filesystem::path(QM_SOURCE_DIR) / "data" / "texts" / (std::string(table) + ".tsv"));
  std::string line;
  if (!std::getline(in, line)) return rows;
  auto cells = [](const std::string& l) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : l) {
      if (c == '\t') {
        out.push_back(cur);
        cur.clear();
      } else if (c != '\r') {
        cur += c;
      }
    }
    out.push_back(cur);
    return out;
  };
  const std::vector<std::string> header = cells(line);
  std::size_t col = 0;
  for (std::size_t i = 1; i < header.size(); ++i)
    if (header[i] == language) col = i;
  if (col == 0) return rows;
  while (std::getline(in, line)) {
    const std::vector<std::string> c = cells(line);
    if (c.size() > col) rows.emplace_back(c[0], unescaped(c[col]));
  }
  return rows;
}

// Whether data/story/ holds the stage's scene file (stage_<N>_<tag>.story, or stage_<N>.story untagged).
inline bool scene_file_written(int stage) {
  const std::string bare = "stage_" + std::to_string(stage);
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(QM_SOURCE_DIR) / "data" / "story", ec)) {
    const std::string name = e.path().filename().string();
    if (name == bare + ".story" || (name.starts_with(bare + "_") && name.ends_with(".story"))) return true;
  }
  return false;
}

// ---------------------------------------------------------------- the play

class story_play : public fight_fixture {
 protected:
  // The badges a scene's end may light, as the village names them.
  static constexpr const char* kBadges[] = {"new_blacksmith", "new_item",   "new_shop",
                                            "new_dungeon",    "new_summon", "new_cloth_obj"};

  // A save past the prologue at `stage` with its story ahead (progress stage - 1), left at the boss's wave,
  // with a hero who fells every monster with one strike; `extra` adds "KEY=value" integers.
  void save_at(int stage, std::string_view extra) {
    h->store().set_int("INTRO_CHK", 100);
    h->store().set_int("STAGE_NUM", stage);
    h->store().set_int("EVENT_OK_COUNT", stage - 1);
    // Left at the boss: the village sends the battle back to the wave before it.
    h->store().set_int("STAGE_SUB_NUM", 5);
    h->store().set_string("LANGUAGE_STRING", "ENGLISH");
    h->store().set_int("PLAYER_LEVEL", 99999);
    h->store().set_int("STAT_ATK", 99998);
    h->store().set_int("STAT_HP", 99998);
    h->store().set_int("SWORD_NOW_NUM", 61);
    h->store().set_int("SWORD_61_LEVEL", 300);
    for (const auto& [k, v] : key_values(extra)) h->store().set_int(k, std::stoi(v));
  }

  // From the village's battle button to the boss's fall: a tap on the side the hit zone asks for every
  // third frame while the input is open. With `auto_at_boss` the battle's auto play is switched on by its
  // buttons as the boss comes, and auto play strikes the last blow. False when the boss did not fall.
  bool fight_to_the_boss(bool auto_at_boss) {
    start_game();
    start_battle();
    const double began = now();
    while (now() - began < 60.0) {
      if (ev().scene_running() || ev().event_end_count() > 0) return met_boss;
      const bool boss_up = gs.game.stage_sub_num == 5 && gs.monster.now_monster_num == 0;
      if (gs.game.command_start && boss_up) met_boss = true;
      if (!gs.game.command_start || (auto_at_boss && gs.game.auto_play)) {
        h->frame();
        continue;
      }
      if (auto_at_boss && boss_up) {
        start_auto();
        if (!gs.game.auto_play) return false;
        continue;
      }
      if (!h->click(gs.game.command_now_num == 1 ? "btn_right" : "btn_left")) {
        ADD_FAILURE() << "the arrow buttons do not take taps";
        return false;
      }
      ++taps;
      h->frames(2);
    }
    return false;
  }

  qm::event_script& ev() { return *h->find<qm::event_script>("event_manager"); }
  bool shown(std::string_view name) {
    eng::scene_object* o = h->object(name);
    return o != nullptr && o->active_in_hierarchy();
  }
  bool lit(std::string_view name) {
    eng::scene_object* o = h->object(name);
    return o != nullptr && o->active_self();
  }
  // The whole line the shown bubble types ("" with both bubbles away).
  std::string line_on_screen() {
    if (shown("event_pop_left")) return ev().left_typewriter_text->full_text();
    if (shown("event_pop_right")) return ev().right_typewriter_text->full_text();
    return {};
  }
  std::string text_of(std::string_view name) {
    eng::ui_text* t = h->find<eng::ui_text>(name);
    return t != nullptr ? t->text() : "<none>";
  }

  bool met_boss = false;
  int taps = 0;
};

}  // namespace qm_test
