// The prologue as the program carries it: its five talking parts with their steps, who speaks each line
// from which bubble with which blip, the English of every line and of the black screen's two texts, every
// line written in all fifteen language sets, and how long each step takes before its next button.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/story/story_script.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/text_table.hpp"

namespace {

using namespace qm::story;

// Checks the prologue as plain data, with no scene running. Each test reaches it through intro(),
// which hands out the prologue inside game_story(). A step is a list of actions, and its line
// action holds only a key, so the spoken words come from the separate lines table, by key and
// language column. The expected script stands in kLines, one row per step, and the tests walk from
// part to step to action to compare with it. A change to a line, a speaker or a wait in the story
// data therefore needs the same change here.
const prologue& intro() { return game_story().intro; }

TEST(prologue_data, FiveTalkingPartsOfTheirStepCounts) {
  struct part_case {
    const char* id;
    std::size_t steps;
  };
  // Parts are found by name, not by position, and no part is called 4. The counts add up to 23
  // steps, one for each row of kLines.
  for (const part_case& c : {part_case{"1", 3}, part_case{"2", 8}, part_case{"hint", 1}, part_case{"3", 5},
                             part_case{"5", 6}}) {
    const prologue_part* p = intro().find(c.id);
    ASSERT_NE(p, nullptr) << c.id;
    EXPECT_EQ(p->steps.size(), c.steps) << c.id;
  }
  // With the five names above found, a total of five means that no further part has slipped in.
  EXPECT_EQ(intro().parts.size(), 5u);
  EXPECT_EQ(prologue_step_id("2", 4), "prologue_2_4");
  // The hint's id is a name of its own and does not follow the prologue_part_step pattern of the
  // other ids.
  EXPECT_EQ(prologue_step_id("hint", 1), "big_attack_info_start");
}

// One expected step. Steps count from 1, talk is the number its talk action must carry, and
// english is compared character for character, line breaks and trailing blanks included.
struct line_case {
  const char* part;
  int step;
  side bubble;
  const char* speaker;
  int talk;
  const char* english;
  double seconds;  // from the step's start to its next button
};

// clang-format off
const line_case kLines[] = {
    {"1", 1, side::left, "player", 2, "It was a long adventure!...Finally the last battle!  ", 1.1},
    {"1", 2, side::left, "player", 3, "I kill the devil king.If I get a reward ...I'll be rich!  ", 0.5},
    {"1", 3, side::left, "player", 1, "After finishing work...I'm going to eat something delicious! Go!! ", 0.5},
    {"2", 1, side::left, "player", 2, "Demon King Chaos!\nIt's your last!  ", 0.8},
    {"2", 2, side::right, "king_boss", 2, "You look like a beginner ...Did you know how to fight?  ", 0.6},
    {"2", 3, side::left, "player", 3, "How to battle?...that's...\num...Wait a minute. Ah! I remember!  ", 0.5},
    {"2", 4, side::left, "player", 2, "Press the same direction button! I can attack!  ", 2.0},
    {"2", 5, side::left, "player", 2, "If press the wrong button or the monster attack time disappears Monster attacks me!  ", 1.0},
    {"2", 6, side::left, "player", 2, "If keep combo, i can attack Fever! I can do a quick continuous attack!  ", 1.0},
    {"2", 7, side::right, "king_boss", 3, "You are a genius!\ngood! let's fight!  ", 0.5},
    {"2", 8, side::left, "player", 1, "Start now!  ", 0.5},
    {"hint", 1, side::left, "player", 2, "be careful! Boss monster attacks once again! press it!  ", 0.5},
    {"3", 1, side::left, "player", 1, "Is this ... my last?\nI can not stop you ...  ", 1.5},
    {"3", 2, side::right, "king_boss", 2, "It was an easy fight!\nif ...! If you're a bad guy, you going to hell!  ", 0.5},
    {"3", 3, side::left, "player", 3, "Someone ... \nwill stop you again ...  ", 0.5},
    {"3", 4, side::right, "king_boss", 1, "That light is ...!\nLight of reincarnation!  ", 1.5},
    {"3", 5, side::right, "king_boss", 2, "Hahaha!\nA beginner will be born again!  ", 0.5},
    {"5", 1, side::left, "player", 3, "......\nWas I reincarnated?  ", 2.1},
    {"5", 2, side::left, "player", 1, "Again ... Did I lose to the devil king? I'm going to quit! I'm going home now!  ", 0.5},
    {"5", 3, side::left, "player", 1, "But...if I go home, I have to get a job...there is no lover waiting for me ...  ", 0.5},
    {"5", 4, side::left, "player", 3, "Sad reality ...\nI do not want to admit it ...  ", 0.5},
    {"5", 5, side::left, "player", 1, "Okay ... I'll try again!  ", 0.5},
    {"5", 6, side::left, "player", 1, "From now on, it's a real start!  ", 0.5},
};
// clang-format on

TEST(prologue_data, EachStepSpeaksItsLineFromItsBubbleAndShowsTheButtonInTime) {
  const qm::text_table* lines = intro().lines;
  ASSERT_NE(lines, nullptr);
  const int english = qm::text_column("ENGLISH");
  for (const line_case& c : kLines) {
    SCOPED_TRACE(prologue_step_id(c.part, c.step));
    const prologue_part* p = intro().find(c.part);
    ASSERT_NE(p, nullptr);
    const step* st = p->find(c.step);
    ASSERT_NE(st, nullptr);
    // The checks in the loop run only when an action of their kind turns up, so a step without a
    // line or a plate would pass unnoticed. These counts catch that, and doubled actions too.
    int said = 0, plates = 0, talks = 0, nexts = 0;
    double waited = 0.0;
    // Below zero, so a step that never shows its button cannot match an expected time.
    double at_next = -1.0;
    for (const action& a : st->actions) {
      // Only wait actions add time, and only those ahead of the next action count, because at_next
      // copies the sum at that moment. A wait placed after the button changes nothing here.
      if (a.v == verb::wait) waited += a.x;
      if (a.v == verb::line) {
        ++said;
        EXPECT_EQ(a.s, c.bubble);
        // The action's word is a key into the table. A null result means the key is absent, and
        // the assertion then ends the test before the pointer is read.
        const std::string* text = lines->find(a.word, english);
        ASSERT_NE(text, nullptr) << a.word;
        EXPECT_EQ(*text, c.english);
      }
      if (a.v == verb::plate) {
        ++plates;
        EXPECT_EQ(a.s, c.bubble);
        EXPECT_EQ(a.word, c.speaker);
      }
      if (a.v == verb::talk) {
        ++talks;
        EXPECT_EQ(a.n, c.talk);
      }
      if (a.v == verb::next) {
        ++nexts;
        at_next = waited;
      }
    }
    EXPECT_EQ(said, 1);
    EXPECT_EQ(plates, 1);
    EXPECT_EQ(talks, 1);
    EXPECT_EQ(nexts, 1);
    // Sums of decimal fractions are not exact in a double (0.1 + 0.2 is not quite 0.3), hence the
    // small tolerance.
    EXPECT_NEAR(at_next, c.seconds, 1e-6);
  }
}

TEST(prologue_data, TheBlackScreensTwoTexts) {
  const qm::text_table* lines = intro().lines;
  ASSERT_NE(lines, nullptr);
  // The size has to be asserted before the two entries are indexed below.
  ASSERT_EQ(prologue_screen_texts().size(), 2u);
  const int english = qm::text_column("ENGLISH");
  const std::string* first = lines->find(prologue_screen_texts()[0], english);
  const std::string* second = lines->find(prologue_screen_texts()[1], english);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(*first,
            "Long War with Monsters ...\nHuman victory and peace for a while ...\n\nBut a few years later ...\nThe "
            "Devil King was resurrected\nMany heroes were sacrificed in battle.\n\nEndless war begins again.");
  EXPECT_EQ(*second, "A quiet country town ...");
}

TEST(prologue_data, EveryLineIsWrittenInAllFifteenLanguageSets) {
  const qm::text_table* lines = intro().lines;
  ASSERT_NE(lines, nullptr);
  // 23 dialog lines and the black screen's two texts.
  EXPECT_EQ(lines->rows().size(), 25u);
  const int english = qm::text_column("ENGLISH");
  for (const qm::text_table::row& r : lines->rows()) {
    std::set<std::string> distinct;
    for (std::string_view code : qm::kLanguageCodes) {
      const int col = qm::text_column(code);
      // A negative column must stop the test here: cast to std::size_t it would become a huge
      // index into the cells.
      ASSERT_GE(col, 0) << code;
      EXPECT_FALSE(r.cells[std::size_t(col)].empty()) << r.key << " in " << code;
      // The set keeps one copy of equal texts, so its size is the number of different wordings of
      // the line.
      distinct.insert(r.cells[std::size_t(col)]);
    }
    // Not the English copied into the other columns: a line of words reads differently in most sets.
    if (r.cells[std::size_t(english)].find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) {
      // Ten of fifteen leaves room for a few sets that share a wording, while the English pasted
      // into all columns would give 1. A line with no lowercase English letter is not held to
      // this.
      EXPECT_GE(distinct.size(), 10u) << r.key;
    }
  }
}

}  // namespace
