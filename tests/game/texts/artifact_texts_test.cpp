// The artifact texts: every artifact's English name and effect lines at a level, the revival necklace's
// value with its cap and the relic that doubles it, and the numbers and codes that write nothing.
#include <gtest/gtest.h>

#include <string>

#include "game/rewards/treasure_script.hpp"
#include "game/state/game_state.hpp"
#include "game/texts/text_script.hpp"
#include "game/texts/text_table.hpp"

namespace {

using qm::text_script;
using qm::treasure_script;

// Drives one text_script over one game_state and checks the strings it leaves in gs.treasure. A
// test puts levels, the revival count, the relic flag or a language code into gs, calls look_up
// with an artifact number, and compares the name and the two effect lines. The text tables and the
// language must be in place before a lookup, which the constructor sees to. look_up first fills
// the three strings with "-", so a lookup that writes nothing can be told from one that writes an
// empty line.
class artifact_texts : public ::testing::Test {
 protected:
  // Declared ahead of text, because members are built in declaration order and text is constructed
  // from gs; at teardown gs then outlives it.
  qm::game_state gs;
  // Runs after gs and text are built, so text exists before the tables are loaded. Each TEST_F
  // gets a fixture of its own, so levels and counts set in one test do not reach the next.
  artifact_texts() {
    qm::load_text_tables();
    gs.text.language_string = "ENGLISH";
  }
  // An empty string is a valid result here (artifact 1 has no second line), so the marker has to
  // be something no lookup is expected to write.
  void look_up(int n) {
    gs.treasure.treasure_name_string = "-";
    gs.treasure.treasure_skill_1_string = "-";
    gs.treasure.treasure_skill_2_string = "-";
    // The method shares its name with the field it fills; one call writes the name and both lines.
    text.treasure_name_string(n);
  }
  text_script text{gs};
};

// Only the opening tag; the expected strings carry the closing one. The tests start each sum with
// a std::string, since two plain character pointers cannot be added.
constexpr const char* g = "<color=#5CCC30>";

// Each number is the level times the line's points: artifact 5 at level 3 gives 3 x 70 = 210 and 3
// x 30 = 90, artifact 13 gives 3 x 0.2 = 0.6 seconds.
TEST_F(artifact_texts, EveryArtifactAtLevelThree) {
  const struct {
    int n;
    const char* name;
    // An empty line_2 demands that the lookup clears the second line; a line left at "-" fails.
    std::string line_1, line_2;
  } cases[] = {
      {1, "A ring of strength", std::string("ATK ") + g + "+300%</color>", ""},
      {4, "Warrior's Belt", std::string("HP ") + g + "+300%</color>", ""},
      {5, "Sharp poison teeth", std::string("ATK ") + g + "+210%</color>",
       std::string("Critical ATK ") + g + "+90%</color>"},
      {7, "Assassin's Gloves", std::string("ATK ") + g + "+210%</color>",
       std::string("Critical Chance ") + g + "+3%</color>"},
      {8, "Ring of Healing", std::string("HP ") + g + "+150%</color>", std::string("Pudy-Healing ") + g + "+6%</color>"},
      {9, "Magic Stone", std::string("ATK ") + g + "+150%</color>", std::string("Nero-Lightning ") + g + "+90%</color>"},
      {10, "Dwarf hammer", std::string("ATK ") + g + "+90%</color>",
       std::string("Blacksmith discount ") + g + "9%</color>"},
      {11, "Duncan's Certificate", std::string("ATK ") + g + "+90%</color>",
       std::string("Weapon upgrade gold ") + g + "-9%</color>"},
      {12, "Cloak of Courage", std::string("HP ") + g + "+210%</color>", std::string("ATK ") + g + "+90%</color>"},
      {13, "Gloves of Madness", std::string("ATK ") + g + "+150%</color>",
       std::string("Fever Time ") + g + "+0.6sec</color>"},
      {14, "Warrior's Shield", std::string("HP ") + g + "+150%</color>", std::string("Defense ") + g + "+6%</color>"},
      {15, "Magic pocket", std::string("Gold Bonus ") + g + "+150%</color>",
       std::string("Iron bonus ") + g + "+150%</color>"},
      {18, "An ancient book", std::string("HP ") + g + "+90%</color>", std::string("Exp ") + g + "+15%</color>"},
      {19, "Holy water of Goddess", std::string("HP ") + g + "+90%</color>",
       std::string("Gem when Rebirth ") + g + "+9%</color>"},
      {20, "Golden necklace", std::string("Gold bonus ") + g + "+150%</color>",
       std::string("Iron bonus ") + g + "+150%</color>"},
      {21, "Friendship Headband", std::string("ATK ") + g + "+60%</color>",
       std::string("ATK of all friends ") + g + "+60%</color>"},
      {24, "Hope Earrings", std::string("HP ") + g + "+60%</color>",
       std::string("ATK speed of friends ") + g + "+6%</color>"},
      {27, "Hourglass", std::string("HP ") + g + "+300%</color>", std::string("Gold Bonus ") + g + "+150%</color>"},
      {28, "torchlight", std::string("HP ") + g + "+300%</color>", std::string("Iron bonus ") + g + "+150%</color>"},
      {29, "Expedition Bags", std::string("HP ") + g + "+150%</color>",
       std::string("Gold Bonus ") + g + "+300%</color>"},
      {30, "Power Stone", std::string("ATK ") + g + "+600%</color>", ""},
      {31, "Horn of unicorn", std::string("HP ") + g + "+600%</color>", ""},
      {33, "Magic crystal", std::string("HP ") + g + "+300%</color>", std::string("ATK ") + g + "+300%</color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    // The artifact number is the index itself, with no offset.
    gs.game.artifact_level[c.n] = 3;
    look_up(c.n);
    EXPECT_EQ(gs.treasure.treasure_name_string, c.name);
    EXPECT_EQ(gs.treasure.treasure_skill_1_string, c.line_1);
    EXPECT_EQ(gs.treasure.treasure_skill_2_string, c.line_2);
  }
}

TEST_F(artifact_texts, TheFeverSecondsAreAFloat) {
  // Indexed by level, so it needs eleven entries for levels 0 to 10. The text drops trailing zeros
  // (level 5 is "1", not "1.0") and shows no rounding tail (level 3 is exactly "0.6").
  const char* const seconds[] = {"0", "0.2", "0.4", "0.6", "0.8", "1", "1.2", "1.4", "1.6", "1.8", "2"};
  for (int level = 0; level <= 10; ++level) {
    gs.game.artifact_level[13] = level;
    look_up(13);
    EXPECT_EQ(gs.treasure.treasure_skill_2_string, std::string("Fever Time ") + g + "+" + seconds[level] +
                                                            "sec</color>");
  }
}

// The line shows the bonus the stats apply: ten points for each revival up to 10,000 revivals (so past
// 1,000 revivals it keeps growing), doubled by the revival relic.
TEST_F(artifact_texts, TheRevivalNecklaceShowsTheAppliedBonus) {
  // 12 revivals give 120, or 240 with the relic. The largest int is cut to 10,000 revivals before
  // the multiplication, giving 100,000 and then 200,000 with the relic; multiplying first would
  // overflow.
  const struct {
    int revivals;
    bool relic;
    int value;
  } cases[] = {{0, false, 0},           {12, false, 120},         {1000, false, 10000},
               {1001, false, 10010},    {5000, false, 50000},     {10000, false, 100000},
               {20000, false, 100000},  {12, true, 240},          {2000, true, 40000},
               {2147483647, true, 200000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.revivals);
    gs.game.revival_count = c.revivals;
    gs.game.dark_revival_bonus_bool = c.relic;
    // Number 0 is the necklace, whose value comes from the revival count and not from an artifact
    // level.
    look_up(0);
    EXPECT_EQ(text.rebirth_bonus, c.value);
    EXPECT_EQ(gs.treasure.treasure_name_string, "Reincarnation Necklace");
    EXPECT_EQ(gs.treasure.treasure_skill_1_string, "Rebirth will improve your ability");
    EXPECT_EQ(gs.treasure.treasure_skill_2_string,
              std::string("Now : ") + g + "+" + std::to_string(c.value) + "%</color> (HP, ATK, Gold, Iron)");
  }
}

TEST_F(artifact_texts, NumbersAndCodesWithoutATextWriteNothing) {
  // 25 and 26 are gaps inside the numbering; -1, 34 and 1000 lie outside it.
  for (int n : {-1, 25, 26, 34, 1000}) {
    look_up(n);
    EXPECT_EQ(gs.treasure.treasure_name_string, "-") << n;
  }
  gs.text.language_string = "KLINGON";
  gs.game.revival_count = 3;
  look_up(0);
  EXPECT_EQ(gs.treasure.treasure_name_string, "-");
  EXPECT_EQ(text.rebirth_bonus, 30);  // computed before the language is looked at
}

TEST_F(artifact_texts, TheNoticesAndTheTopLabels) {
  const struct {
    int what;
    const char* text;
  } cases[] = {{1, "Not enough Gem!"},
               {2, "You will need to complete step 500 to get more artifacts."},
               {3, "Acquire all the treasures!"}};
  // The order matters: the last row leaves the third notice in place, and the check after the loop
  // expects number 4 to keep it.
  for (const auto& c : cases) {
    text.treasure_no_text_string_set(c.what);
    EXPECT_EQ(gs.treasure.treasure_no_text_string, c.text);
  }
  text.treasure_no_text_string_set(4);
  EXPECT_EQ(gs.treasure.treasure_no_text_string, "Acquire all the treasures!");
  text.treasure_top_total_text_string_set();
  EXPECT_EQ(gs.treasure.top_hp_text, "HP");
  EXPECT_EQ(gs.treasure.top_d_text, "ATK");
}

}  // namespace
