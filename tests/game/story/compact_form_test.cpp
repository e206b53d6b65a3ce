// The compact forms of a scene file: each expands to exactly the actions a writer would otherwise write out,
// every one keeping the line it came from; stage 1 and the prologue, written in them, play action for action
// as their written-out copies (kept beside this test) did.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/story/story_script.hpp"
#include "game/texts/text_table.hpp"

namespace {

using namespace qm::story;

// Reads a file below the source root in one go, in binary so that line ends reach the parser
// exactly as stored. A file that can't be opened gives an empty string and no failure here; it
// shows only through what the caller then does with the empty text.
std::string read(const std::string& path) {
  std::ifstream in(std::string(QM_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Problems in the table fail the running test but do not stop it, and the table is returned all
// the same. It has to be EXPECT: gtest's ASSERT macros return without a value, which a function
// with a result can't do.
qm::text_table table_file(const std::string& name) {
  std::vector<qm::text_table::problem> p;
  qm::text_table t = qm::text_table::parse(name, read("data/texts/" + name + ".tsv"), &p);
  EXPECT_TRUE(p.empty()) << name;
  return t;
}

// Joins the problems one to a line, for failure messages only; an empty list gives an empty
// string.
std::string all(const std::vector<problem>& problems) {
  std::string s;
  for (const problem& p : problems) s += p.text() + "\n";
  return s;
}

// Two steps hold the same actions when every field but the source line agrees.
void expect_same_steps(const std::vector<step>& got, const std::vector<step>& want, const std::string& where) {
  // The loop indexes got by want's size, so the sizes must agree first. A failed ASSERT leaves
  // only this helper: the calling test goes on, and the prologue test still compares its remaining
  // parts.
  ASSERT_EQ(got.size(), want.size()) << where;
  for (std::size_t i = 0; i < want.size(); ++i) {
    const step& g = got[i];
    const step& w = want[i];
    const std::string at = where + " step " + std::to_string(w.number);
    EXPECT_EQ(g.number, w.number) << at;
    EXPECT_EQ(g.no_next, w.no_next) << at;
    EXPECT_EQ(g.runs_on, w.runs_on) << at;
    // Guards the index into g.actions in the same way. One action too many or too few ends the
    // comparison here, so the later steps are not looked at.
    ASSERT_EQ(g.actions.size(), w.actions.size()) << at;
    for (std::size_t k = 0; k < w.actions.size(); ++k) {
      const action& a = g.actions[k];
      const action& b = w.actions[k];
      // The line named is the one in the written-out copy, because the two files number their
      // lines differently. Actions are counted from 1, so k = 0 reads "action 1".
      const std::string what = at + " action " + std::to_string(k + 1) + " (line " + std::to_string(b.line) + ")";
      EXPECT_EQ(a.v, b.v) << what;
      EXPECT_EQ(a.s, b.s) << what;
      EXPECT_EQ(a.n, b.n) << what;
      EXPECT_EQ(a.m, b.m) << what;
      EXPECT_EQ(a.x, b.x) << what;
      EXPECT_EQ(a.word, b.word) << what;
    }
  }
}

// Compares parsed steps rather than running a scene. Both texts go in under the same path, with
// the same stage table and text lines, so the text itself is the only input that differs. The
// problems list is shared by all the parses, so a failed one also prints what the earlier ones
// reported.
TEST(compact_form, StageOnePlaysAsItsWrittenOutCopy) {
  std::vector<problem> problems;
  const stage_table table = parse_stage_table(std::string(kStagesFile), read(std::string(kStagesFile)), problems);
  const qm::text_table lines = table_file("story_1");
  const std::string path = "data/story/stage_1_blacksmith.story";
  scene compact, written;
  ASSERT_TRUE(parse_scene(path, read(path), table, &lines, compact, problems)) << all(problems);
  ASSERT_TRUE(parse_scene(path, read("tests/game/story/fixtures/stage_1_written_out.story"), table, &lines, written,
                          problems))
      << all(problems);
  // The compact scene is the one under test and the written-out one is the expectation; swapped,
  // the messages would name the wrong side's step numbers and lines.
  expect_same_steps(compact.steps, written.steps, "stage 1");
}

// The prologue takes no stage table and is split into parts, each with its own steps, so the parts
// are paired by position and their ids compared before their steps.
TEST(compact_form, TheProloguePlaysAsItsWrittenOutCopy) {
  std::vector<problem> problems;
  const qm::text_table lines = table_file("story_prologue");
  const std::string path(kPrologueFile);
  prologue compact, written;
  ASSERT_TRUE(parse_prologue(path, read(path), &lines, compact, problems)) << all(problems);
  ASSERT_TRUE(parse_prologue(path, read("tests/game/story/fixtures/prologue_written_out.story"), &lines, written,
                             problems))
      << all(problems);
  // Must hold before the loop, which indexes compact.parts by the size of written.parts.
  ASSERT_EQ(compact.parts.size(), written.parts.size());
  for (std::size_t i = 0; i < written.parts.size(); ++i) {
    EXPECT_EQ(compact.parts[i].id, written.parts[i].id);
    expect_same_steps(compact.parts[i].steps, written.parts[i].steps, "part " + written.parts[i].id);
  }
}

// What each form writes out, line by line: "line: text" (actions indented by four blanks).
std::vector<std::string> expand(const std::string& text, std::vector<problem>& problems) {
  std::vector<std::string> out;
  // The name given to expanded_lines and the prefix cut off must stay the same text. Eight
  // characters go, so "f.story:2:     next" becomes "2:     next"; a line shorter than the prefix
  // would make substr throw.
  for (const std::string& l : expanded_lines("f.story", text, problems)) out.push_back(l.substr(std::string("f.story:").size()));
  return out;
}

// Each text is expanded by itself and the whole result compared, so a missing, added or reordered
// line fails as surely as a wrong one.
TEST(compact_form, EachFormWritesOutItsActionsOnItsOwnLine) {
  struct form {
    const char* what;
    const char* text;
    std::vector<std::string> lines;
  };
  // The first case, traced: "say right blacksmith 2 pause" in step 4 gives the bubble and plate on
  // the right, then wait 0.1 for the pause, then talk 2. No key is written, so the line's key is
  // the step number, 4. The closing wait 0.5 and next are added because the step has no next of
  // its own and is not marked no_next.
  const form forms[] = {
      {"a line with the pause before it; its key is the step's number",
       "step 4\n\tsay right blacksmith 2 pause\n",
       {"1: step 4", "2:     bubble right", "2:     plate right blacksmith", "2:     wait 0.1", "2:     talk 2",
        "2:     line right 4", "2:     wait 0.5", "2:     next"}},
      {"a one-line step with its own key",
       "step 2 say left player 3 1_2\n",
       {"1: step 2", "1:     bubble left", "1:     plate left player", "1:     talk 3", "1:     line left 1_2",
        "1:     wait 0.5", "1:     next"}},
      {"the bubble shown directly, centred and raised, in cyan, with no talk blip",
       "step 5\n\tsay left robin - 5b show center raise cyan\n",
       {"1: step 5", "2:     show left", "2:     center", "2:     raise left", "2:     plate left robin",
        "2:     colour left cyan", "2:     line left 5b", "2:     wait 0.5", "2:     next"}},
      {"actions after the line come before the button",
       "step 8\n\tsay right blacksmith 2\n\tnpc npc_blacksmith_ani_work\n\n# a comment\nstep 9 say left player 1\n",
       {"1: step 8", "2:     bubble right", "2:     plate right blacksmith", "2:     talk 2", "2:     line right 8",
        "3:     npc npc_blacksmith_ani_work", "2:     wait 0.5", "2:     next", "6: step 9", "6:     bubble left",
        "6:     plate left player", "6:     talk 1", "6:     line left 9", "6:     wait 0.5", "6:     next"}},
      {"a step that shows its button itself gets no second one",
       "step 5\n\tsay left player 2 2_5\n\twait 1\n\tnext\n",
       {"1: step 5", "2:     bubble left", "2:     plate left player", "2:     talk 2", "2:     line left 2_5",
        "3:     wait 1", "4:     next"}},
      {"a no_next step gets no button",
       "step 43 no_next\n\tsay left player 1\n\tpress\n",
       {"1: step 43 no_next", "2:     bubble left", "2:     plate left player", "2:     talk 1", "2:     line left 43",
        "3:     press"}},
      {"the opening arrival",
       "step 1\n\tarrive npc_friend_4_show_right npc_wolf_show_right_2\n",
       {"1: step 1", "2:     npc npc_friend_4_show_right", "2:     npc npc_wolf_show_right_2",
        "2:     player all_idle", "2:     party_stop"}},
      {"an armor's notice, the bubbles away first",
       "step 4 armor_notice 2 2.5\n",
       {"1: step 4", "1:     show none", "1:     player new_battle_home_show", "1:     panel up",
        "1:     icon armor 2", "1:     sound item_get_play", "1:     fx FX_item_get_play", "1:     armor_new 2",
        "1:     armor_name 2", "1:     notice cloth_open", "1:     wait 2.5", "1:     panel down", "1:     next"}},
      {"an armor's notice, the home marker first",
       "step 3\n\tarmor_notice 1 2.5 home_first\n",
       {"1: step 3", "2:     player new_battle_home_show", "2:     show none", "2:     panel up", "2:     icon armor 1",
        "2:     sound item_get_play", "2:     fx FX_item_get_play", "2:     armor_new 1", "2:     armor_name 1",
        "2:     notice cloth_open", "2:     wait 2.5", "2:     panel down", "2:     next"}},
      {"a reward drop with two waits",
       "step 2 reward key_drop_event 0.1 1\n",
       {"1: step 2", "1:     show none", "1:     drop key_drop_event", "1:     wait 0.1", "1:     wait 1",
        "1:     next"}},
  };
  for (const form& f : forms) {
    // A fresh list for each form, so that one form's problems are not counted against the next.
    std::vector<problem> problems;
    EXPECT_EQ(expand(f.text, problems), f.lines) << f.what;
    EXPECT_TRUE(problems.empty()) << f.what << ": " << all(problems);
  }
}

// Feeds one malformed form at a time and looks for the complaint; what the expansion still writes
// out is thrown away.
TEST(compact_form, AMisshapenFormIsReportedOnItsLine) {
  struct fault {
    const char* text;
    // The line the complaint must name, counted from 1: 2 where the form stands below its step
    // line, 1 where it shares that line, as in "step 1 reward gem_drop_event".
    int line;
    // Only a fragment of the message, so the wording around it may change without breaking the
    // test.
    const char* says;
  };
  const fault faults[] = {
      {"step 1\n\tsay left player\n", 2, "a line is \"say SIDE SPEAKER TALK"},
      {"step 1\n\tsay up player 1\n", 2, "\"up\" is not a side"},
      {"step 1\n\tsay left player 4\n", 2, "\"4\" is not a talk sound"},
      {"step 1\n\tsay right aron 1 center\n", 2, "only the left bubble has a centred place"},
      {"step 1\n\tsay left player 1 red cyan\n", 2, "one colour"},
      {"step 1\n\tsay left player 1 raise lower\n", 2, "one height"},
      {"step 1\n\tsay left player 1 3 3b\n", 2, "after the key \"3\""},
      {"step 1\n\tsay left player 1 pause pause\n", 2, "\"pause\" is given twice"},
      {"step 1\n\tarmor_notice 2\n", 2, "an armor's notice is"},
      {"step 1 reward gem_drop_event\n", 1, "a reward step is"},
  };
  for (const fault& f : faults) {
    std::vector<problem> problems;
    (void)expand(f.text, problems);
    bool found = false;
    // Line and text must match in the same problem: the right words on another line do not count.
    // Further problems beside the expected one are allowed.
    for (const problem& p : problems) found = found || (p.line == f.line && p.what.find(f.says) != std::string::npos);
    // Each text ends in a line break, so "got:" starts a line of its own in the message.
    EXPECT_TRUE(found) << f.text << "got:\n" << all(problems);
  }
}

}  // namespace
