// The story files under data/story/ (grammar: data/story/README.md): the table of story stages with each
// stage's end (stages.story), and one scene file per stage (stage_<N>_<tag>.story) whose steps are lists of
// actions and waits. Parsing checks everything a writer can get wrong and reports it with the file and the
// line; a scene with any fault is left out, so its stage plays as if its file were not written yet.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/story/story_vocabulary.hpp"

namespace qm {
class text_table;
}

namespace qm::story {

enum class side : std::uint8_t { left, right, none };

// One line of a story file, its arguments already resolved to what the player needs.
struct action {
  verb v = verb::wait;
  int line = 0;       // in its file, from 1
  side s = side::left;
  int n = 0;          // a number or an index into the verb's list (talk, icon, op, figure, setter, ...)
  int m = 0;          // a second index (the icon's list, the other figure, a flag's value)
  float x = 0.0f;     // seconds, a depth, an offset, an alpha, a time scale
  std::string word;   // a speaker key, a text key, an animation, a letter
};

struct step {
  int number = 0;
  int line = 0;
  bool no_next = false;  // shows no next button: it presses the button's handler itself instead
  bool runs_on = false;  // may still wait and act after showing its next button
  std::vector<action> actions;
};

struct scene {
  std::string file;  // "data/story/stage_1_blacksmith.story"
  int stage = 0;
  std::vector<step> steps;  // steps[i].number == i + 1
  const text_table* lines = nullptr;  // the stage's dialog lines (story_<stage>)
  const step* find(int number) const {
    return number >= 1 && number <= int(steps.size()) ? &steps[std::size_t(number - 1)] : nullptr;
  }
};

// One row of the story stage table.
struct stage_row {
  int stage = 0;
  std::string tag;      // empty for the untagged stages
  int steps = 0;
  char order = 'C';     // when the overlay opens around the first step: A after it, B and C before it
  bool king = false;    // its clear is the king-stage clear while its story is ahead
  bool no_arrival = false;  // its first step brings no figure in
  std::string label;    // the debug line when its scene starts
  int line = 0;
  std::vector<action> end;  // what the stage's end does before the common end
};

struct problem {
  std::string file;
  int line = 0;  // 0: the file as a whole
  std::string what;
  std::string text() const;  // "data/story/x.story:12: what"
};

// The step routine's name: stage_<N>_<tag>_event_<M>, or stage_<N>_event_<M> without a tag.
std::string step_id(const stage_row& row, int step);
// The file a stage's scene is written in: data/story/stage_<N>_<tag>.story (stage_<N>.story untagged).
std::string scene_path(const stage_row& row);
// The text table that holds a stage's dialog lines: story_<N>.
std::string lines_table(int stage);

struct stage_table {
  std::vector<stage_row> rows;  // by stage, ascending
  const stage_row* find(int stage) const;
  int total_steps() const;
};

inline constexpr std::string_view kStagesFile = "data/story/stages.story";

// Parses the stage table. Rows with faults are left out and reported.
stage_table parse_stage_table(std::string_view file, std::string_view bytes, std::vector<problem>& problems);

// Parses and checks one scene file against the table and its text table (null: no table; every line
// action is then a fault). False (with problems) when the scene cannot be played as written.
bool parse_scene(std::string_view file, std::string_view bytes, const stage_table& table, const text_table* lines,
                 scene& out, std::vector<problem>& problems);

// A scene or prologue file as the game reads it, its compact forms (say, arrive, armor_notice, reward, the
// one-line steps) written out: one "file:line: text" for every header and action (actions indented), each
// with the line of the form it came from. Faults of the compact forms go to `problems`.
std::vector<std::string> expanded_lines(std::string_view file, std::string_view bytes, std::vector<problem>& problems);

// The prologue that opens a new game (data/story/prologue.story): its talking parts, each a run of steps
// played as a scene's are, with its lines in data/texts/story_prologue.tsv.
struct prologue_part {
  std::string id;  // "1", "2", "hint", "3", "5"
  int line = 0;
  std::vector<step> steps;
  const step* find(int number) const {
    return number >= 1 && number <= int(steps.size()) ? &steps[std::size_t(number - 1)] : nullptr;
  }
};
struct prologue {
  std::string file;
  std::vector<prologue_part> parts;  // in the file's order; all of prologue_parts() when it parsed
  const text_table* lines = nullptr;
  const prologue_part* find(std::string_view id) const;
};
// The parts a prologue file holds, in the order they play: the village talk, the boss talk with the
// command tutorial, the boss hint, the defeat and the return to the village.
std::span<const std::string_view> prologue_parts();
// A prologue step's routine name: prologue_<part>_<M>; the hint's one step is big_attack_info_start.
std::string prologue_step_id(std::string_view part, int step);
// The keys of the prologue's table the director shows itself: the black story screen's two texts.
std::span<const std::string_view> prologue_screen_texts();
inline constexpr std::string_view kPrologueFile = "data/story/prologue.story";
inline constexpr std::string_view kPrologueLines = "story_prologue";

// Parses and checks the prologue file: the parts of prologue_parts(), each once, their steps under the
// step contract and their lines in `lines`. False (with problems) when it cannot be played as written.
bool parse_prologue(std::string_view file, std::string_view bytes, const text_table* lines, prologue& out,
                    std::vector<problem>& problems);

// The game's story, parsed once from the program's embedded files. Faults are logged, one line each,
// at the first call, and the faulty scenes are left out.
struct story_data {
  stage_table table;
  std::vector<scene> scenes;  // by stage, ascending
  std::vector<problem> problems;
  prologue intro;  // no parts when its file has a fault
  const scene* find_scene(int stage) const;
};
const story_data& game_story();

}  // namespace qm::story
