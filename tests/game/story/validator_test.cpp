// The story files' checker on small fixtures: a scene that is right, then the same scene with one fault at a
// time, each reported with its file and line; and the stage table's own faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/story/story_script.hpp"
#include "game/texts/text_table.hpp"

namespace {

using namespace qm::story;

// The row for stage 1 matches kScene in tag and step count (3); changing one without the other
// makes the unpatched scene fail. Its end holds no leave, which the walk-off fault below relies
// on. The "-" in stage 2's row stands for no tag, and the last test reads the label that comes of
// it.
const char* kTable =
    "stage 1 blacksmith 3 order A\n"
    "\twait 1\n"
    "\tprogress\n"
    "stage 2 - 2 no_arrival\n"
    "\tprogress\n";

// The numbers at the right are the lines of the joined text, counted from 1, and the fault rows
// below point at them. Adding or removing an entry here moves every later number those rows use.
// Step 1 holds an arrival, the party's idle and its stop because the checker demands all three of
// a first step, and each step waits before its one next button.
const std::vector<std::string> kScene = {
    "scene 1 blacksmith",             // 1
    "step 1",                         // 2
    "\tnpc npc_blacksmith_show_right",  // 3
    "\tplayer all_idle",              // 4
    "\tparty_stop",                   // 5
    "\tbubble left",                  // 6
    "\tplate left player",            // 7
    "\ttalk 1",                       // 8
    "\tline left 1",                  // 9
    "\twait 0.5",                     // 10
    "\tnext",                         // 11
    "step 2",                         // 12
    "\tbubble right",                 // 13
    "\tplate right ?",                // 14
    "\tline right 2",                 // 15
    "\twait 0.5",                     // 16
    "\tnext",                         // 17
    "step 3",                         // 18
    "\tshow none",                    // 19
    "\tbubble left",                  // 20
    "\tline left 3",                  // 21
    "\twait 0.5",                     // 22
    "\tnext",                         // 23
};

std::string lines_tsv(int rows) {
  std::string t = "key\tKOREA\tENGLISH\tJAPAN\tRUSIA\tTAIWAN\tCHINA\tPOLAND\tITALY\tFRANCE\tGERMANY\tPORTUGAL\t"
                  "INDONESIA\tSPAIN\tTURKEY\tEGYPT\n";
  for (int r = 1; r <= rows; ++r) t += std::to_string(r) + "\t\tLine " + std::to_string(r) + "\t\t\t\t\t\t\t\t\t\t\t\t\t\n";
  return t;
}

// The scene with lines first..last (1-based) replaced by `with` (its own lines; "" removes them).
std::string patched(int first, int last, const std::string& with) {
  std::string out;
  for (int i = 1; i <= int(kScene.size()); ++i) {
    if (i == first) out += with.empty() ? "" : with + "\n";
    if (i >= first && i <= last) continue;
    out += kScene[std::size_t(i - 1)] + "\n";
  }
  return out;
}

// What one run of the checker gave: parse_scene's own verdict and the problems it listed, kept
// apart so that a test can hold both to account.
struct checked {
  bool ok = false;
  std::vector<problem> problems;
  // The line must match exactly, but `what` may be just a part of the message, so a test need not
  // repeat the full wording.
  bool has(int line, const std::string& what) const {
    for (const problem& p : problems)
      if (p.line == line && p.what.find(what) != std::string::npos) return true;
    return false;
  }
  std::string all() const {
    std::string s;
    for (const problem& p : problems) s += p.text() + "\n";
    return s;
  }
};

// Runs a scene text through the real parsers against a stage table and a line table, each made
// afresh, so no call sees what another left behind. The defaults suit kScene: three text rows for
// its three lines, and the file name that stage 1's tag calls for. A test overrides just the
// argument it is about.
checked check(const std::string& scene_text, int rows = 3,
              const std::string& file = "data/story/stage_1_blacksmith.story", const std::string& table_text = kTable) {
  checked c;
  std::vector<problem> table_problems;
  const stage_table table = parse_stage_table("data/story/stages.story", table_text, table_problems);
  // The table's problems go into a list of their own and must be none, so that whatever ends up in
  // c.problems comes from the scene. EXPECT is used because ASSERT returns without a value and
  // cannot stand in a function that returns one.
  EXPECT_TRUE(table_problems.empty());
  std::vector<qm::text_table::problem> tp;
  const qm::text_table lines = qm::text_table::parse("story_1.tsv", lines_tsv(rows), &tp);
  EXPECT_TRUE(tp.empty());
  scene s;
  c.ok = parse_scene(file, scene_text, table, &lines, s, c.problems);
  return c;
}

// The baseline for the tests below: since the unpatched scene passes, a problem found after a
// patch comes from the patch.
TEST(story_validator, TheFixtureIsRight) {
  const checked c = check(patched(0, 0, ""));
  EXPECT_TRUE(c.ok) << c.all();
}

// Each row swaps lines first to last of the right scene for `with`, then looks for its message at
// the line given.
TEST(story_validator, EachFaultIsReportedWithItsLine) {
  struct fault {
    const char* what;
    int first, last;
    const char* with;
    int line;  // where it is reported (0: the file)
    const char* says;
  };
  const fault faults[] = {
      {"an unknown action", 8, 8, "\ttlak 1", 8, "unknown action \"tlak\""},
      {"a missing argument", 8, 8, "\ttalk", 8, "takes 1 argument, not 0"},
      {"a number out of range", 8, 8, "\ttalk 4", 8, "is not a talk sound"},
      {"a side that is none", 6, 6, "\tbubble up", 6, "is not a side"},
      {"an unknown speaker", 7, 7, "\tplate left nobody", 7, "is not a speaker"},
      {"an unknown text key", 9, 9, "\tline left 9", 9, "is not a key of data/texts/story_1.tsv"},
      {"an unknown operation", 3, 3, "\tnpc npc_blacksmith_dance", 3, "is not an operation of npc"},
      {"an animation the rig lacks", 5, 5, "\tparty_stop\n\tanim friend_3 moonwalk loop", 6,
       "has no animation \"moonwalk\""},
      {"an unknown figure", 5, 5, "\tparty_stop\n\tturn dragon", 6, "is not a figure"},
      {"a wait that is no number", 10, 10, "\twait soon", 10, "is not a wait"},
      {"a grant in a step", 19, 19, "\tjoin 1", 19, "belongs in a scene's end"},
      {"an unclosed quote", 7, 7, "\tplate left \"player", 7, "quoted text is not closed"},
      {"an action before its step", 2, 2, "\ttalk 1\nstep 1", 2, "an action before its step"},
      {"an unknown header", 12, 12, "stepp 2", 12, "is not a header"},
      {"an unknown step option", 12, 12, "step 2 fast", 12, "is not an option of a step"},
      {"a second next button", 16, 16, "\tnext", 12, "shows the next button 2 times"},
      {"no next button", 23, 23, "", 18, "shows the next button 0 times"},
      {"a wait after the next button", 23, 23, "\tnext\n\twait 1", 24, "takes time after its next button"},
      {"runs_on that never waits after", 18, 18, "step 3 runs_on", 18, "declared runs_on but does not wait"},
      {"a press in a plain step", 23, 23, "\tpress", 18, "presses the next button itself"},
      {"no_next with a next button", 18, 18, "step 3 no_next", 18, "declared no_next but shows"},
      {"a first step that leaves the party walking", 5, 5, "", 2, "step 1 stops the party"},
      {"a first step without the party's idle", 4, 4, "", 2, "step 1 stops the party"},
      {"a first step without its figure", 3, 3, "", 2, "brings the scene's first figure in"},
      {"a gap in the steps", 18, 18, "step 4", 18, "step 4 comes where step 3 belongs"},
      {"fewer steps than the table", 18, 23, "", 0, "has 3 steps in stages.story, this file 2"},
      {"another stage's tag", 1, 1, "scene 1 smith", 1, "tag is \"blacksmith\", not \"smith\""},
      {"a stage without a story", 1, 1, "scene 7 friend_1", 1, "is not a story stage"},
      {"a second scene line", 2, 2, "scene 1 blacksmith\nstep 1", 2, "a second \"scene\" line"},
      {"a line on the hidden bubble", 15, 15, "\tline left 2", 15, "on the left bubble, which is hidden"},
      {"a plate on the hidden bubble", 14, 14, "\tplate left ?", 14, "the ? plate is written on the left bubble"},
      {"a line with both bubbles away", 20, 20, "", 20, "line \"3\" is written with no bubble shown"},
      {"slow motion left on at the step's end", 19, 19, "\tshow none\n\ttime_scale 0.2", 20,
       "leaves the time scale at 0.2"},
      {"slow motion set back, then set again", 19, 19,
       "\tshow none\n\ttime_scale 0.2\n\twait 0.2\n\ttime_scale 1\n\ttime_scale 0.5", 23,
       "leaves the time scale at 0.5"},
      {"an armor icon past the list", 19, 19, "\tshow none\n\ticon armor 21", 20,
       "is not a picture of the armor icons' list"},
      {"a companion who walks off for good with no leave", 19, 19,
       "\tshow none\n\tnpc npc_friend_3_obj_go_left_and_hide", 20, "Duncan walks off for good"},
  };
  for (const fault& f : faults) {
    const checked c = check(patched(f.first, f.last, f.with));
    EXPECT_FALSE(c.ok) << f.what;
    // One matching problem is enough, since a single patch may upset more than one rule; the full
    // list is printed when none matches.
    EXPECT_TRUE(c.has(f.line, f.says)) << f.what << ": wanted line " << f.line << " \"" << f.says << "\", got\n"
                                       << c.all();
  }
}

TEST(story_validator, SlowMotionSetBackInItsStepAndTheArmorsLastIconAreRight) {
  // The accepted side of two fault rows above: icon 20 passes where 21 is refused, and a time
  // scale of 0.2 passes once the same step sets it back to 1.
  const checked c = check(patched(19, 19, "\tshow none\n\ttime_scale 0.2\n\twait 0.2\n\ttime_scale 1\n\ticon armor 20"));
  EXPECT_TRUE(c.ok) << c.all();
}

// A companion's exit walk against the stage's end: the end takes him out of the party, or the scene brings
// him back before it ends.
TEST(story_validator, ACompanionWhoWalksOffLeavesThePartyByTheEnd) {
  struct end_case {
    const char* what;
    const char* end;        // stage 1's end
    const char* step_three; // what step 3 does besides its line
    bool ok;
    // Read only for the cases that must fail.
    const char* says;
  };
  // The ending of an operation's name does not settle whether it is an exit: npc_friend_2_go_right
  // counts as one without "_and_hide", while npc_friend_4_obj_go_left does not. A leave must also
  // name the one who walked: after friend_4's exit, "leave 1" still fails and the message asks for
  // "leave 4".
  const end_case cases[] = {
      {"the end has the leave", "\tleave 4\n\tprogress\n", "\tnpc npc_friend_4_obj_go_right_and_hide\n", true, ""},
      {"he comes back in the scene", "\tprogress\n",
       "\tnpc npc_friend_4_obj_go_right_and_hide\n\tnpc npc_friend_4_show_left\n", true, ""},
      {"the end leaves another one", "\tleave 1\n\tprogress\n", "\tnpc npc_friend_4_obj_go_right_and_hide\n", false,
       "Aron walks off for good (npc_friend_4_obj_go_right_and_hide), so stage 1's end in data/story/stages.story "
       "must take Aron out of the party: \"leave 4\""},
      {"Elisha's exit", "\tprogress\n", "\tnpc npc_friend_2_go_right\n", false, "Elisha walks off for good"},
      {"a walk to the party's place is no exit", "\tprogress\n", "\tnpc npc_friend_4_obj_go_left\n", true, ""},
  };
  for (const end_case& e : cases) {
    const checked c = check(patched(19, 19, e.step_three), 3, "data/story/stage_1_blacksmith.story",
                            std::string("stage 1 blacksmith 3 order A\n") + e.end);
    EXPECT_EQ(c.ok, e.ok) << e.what << ": " << c.all();
    if (!e.ok) {
      EXPECT_TRUE(c.has(19, e.says)) << e.what << ": " << c.all();
    }
  }
}

TEST(story_validator, ALineNeverShownIsReportedInItsTable) {
  const checked c = check(patched(0, 0, ""), 4);
  EXPECT_FALSE(c.ok);
  // Stops the test here if the list is empty, before its first entry is read.
  ASSERT_EQ(c.problems.size(), 1u) << c.all();
  EXPECT_EQ(c.problems[0].text(), "data/texts/story_1.tsv:5: line \"4\" is never shown by "
                                  "data/story/stage_1_blacksmith.story");
}

TEST(story_validator, AProblemNamesTheFileAndTheLine) {
  const checked c = check(patched(8, 8, "\ttlak 1"));
  ASSERT_FALSE(c.problems.empty());
  // Checks the whole text, file:line: message, and that the unknown action comes first in the
  // list.
  EXPECT_EQ(c.problems[0].text(), "data/story/stage_1_blacksmith.story:8: unknown action \"tlak\" "
                                  "(data/story/README.md lists them)");
}

TEST(story_validator, ASceneInAFileOfAnotherNameIsReported) {
  // The scene itself is unchanged and just the file name lacks the tag, so the problem belongs to
  // no line and is reported at 0.
  const checked c = check(patched(0, 0, ""), 3, "data/story/stage_1.story");
  EXPECT_TRUE(c.has(0, "belongs in data/story/stage_1_blacksmith.story")) << c.all();
}

TEST(story_validator, TheStageTablesFaults) {
  struct fault {
    const char* what;
    const char* text;
    int line;
    const char* says;
  };
  const fault faults[] = {
      {"a stage twice", "stage 1 a 3\n\tprogress\nstage 1 b 4\n\tprogress\n", 3, "has a row already"},
      {"no steps", "stage 3 x 0\n\tprogress\n", 1, "is not a step count"},
      {"a stage past 500", "stage 600 x 6\n\tprogress\n", 1, "is not a stage from 1 to 500"},
      {"a tag in capitals", "stage 3 Smith 6\n\tprogress\n", 1, "is not a tag"},
      {"an unknown option", "stage 3 x 6 fast\n\tprogress\n", 1, "is not an option of a stage row"},
      {"an end without its progress", "stage 3 x 6\n\twait 1\n", 1, "never records its progress"},
      {"a step's action in an end", "stage 3 x 6\n\tnext\n\tprogress\n", 2, "belongs in a scene step"},
      {"an action before any row", "\tprogress\nstage 3 x 6\n\tprogress\n", 1, "an action before the first stage"},
      {"another header", "scene 3 x\n", 1, "is not a header here"},
      {"a short row", "stage 3 x\n\tprogress\n", 1, "a stage row is"},
      {"an exit walk in an end without its leave", "stage 3 x 6\n\tnpc npc_friend_1_obj_go_right_and_hide\n\tprogress\n",
       2, "Robin walks off for good"},
  };
  for (const fault& f : faults) {
    // A new list for each fault; a shared one would let an earlier row's problem satisfy a later
    // row.
    std::vector<problem> problems;
    const stage_table t = parse_stage_table("data/story/stages.story", f.text, problems);
    bool found = false;
    std::string all;
    for (const problem& p : problems) {
      all += p.text() + "\n";
      found = found || (p.line == f.line && p.what.find(f.says) != std::string::npos);
    }
    EXPECT_TRUE(found) << f.what << ": got\n" << all;
  }
  // The right table last, to show that the parser also accepts. A tag goes into the label between
  // the number and "_event", and the "-" of stage 2 leaves nothing there.
  std::vector<problem> problems;
  const stage_table t = parse_stage_table("data/story/stages.story", kTable, problems);
  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(t.rows.size(), 2u);
  EXPECT_EQ(t.rows[0].label, "stage_1_blacksmith_event!!!!!");
  EXPECT_EQ(t.rows[1].label, "stage_2_event!!!!!");
}

}  // namespace
