// The achievement goals: the English text of each key, the keys and codes that write nothing, a change of
// language, and every language stating the goal number of each key.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/state/game_state.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/text_script.hpp"
#include "game/texts/text_table.hpp"

namespace {

using qm::archive_script;
using qm::text_script;

class archive_goals : public ::testing::Test {
 protected:
  qm::game_state gs;
  archive_goals() {
    qm::load_text_tables();
    gs.text.language_string = "ENGLISH";
  }
  std::string look_up(std::string_view key) {
    text.archive_info_text_set(key);
    return gs.archive.archive_info_text;
  }
  text_script text{gs};
};

// The goal numbers of each track's five steps, as its English goal states them.
constexpr const char* kNumbers[12][5] = {
    {"10", "50", "100", "250", "500"},
    {"30", "100", "250", "500", "1000"},
    {"300", "1000", "20000(20K)", "1000000(1M)", "1000000000(1G)"},
    {"1000", "5000", "20K", "50K", "100k"},
    {"20", "100", "300", "600", "1000"},
    {"50", "100", "200", "500", "1000"},
    {"10", "20", "30", "40", "50"},
    {"300", "500", "700", "1000", "1500"},
    {"5", "10", "25", "50", "100"},
    {"50", "100", "150", "200", "300"},
    {"50", "100", "150", "200", "300"},
    {"2", "5", "10", "20", "40"},
};

TEST_F(archive_goals, TheEnglishGoals) {
  const struct {
    const char* key;
    const char* text;
  } cases[] = {{"4_2", "Monster kill 5000"},
               {"1_5", "Stage 500 "},
               {"3_3", "ATK 20000(20K)"},
               {"4_5", "Monster kill 100k"},
               {"6_1", "Weapon upgrade 50 times"},
               {"7_5", "Produced 50 times"},
               {"9_3", "Dungeon 25 enters"},
               {"12_5", "Rebirth 40 times"},
               {"100", "Complete"}};
  for (const auto& c : cases) EXPECT_EQ(look_up(c.key), c.text) << c.key;
}

TEST_F(archive_goals, AKeyOrCodeWithoutATextLeavesTheLastGoal) {
  EXPECT_EQ(look_up("8_3"), "Combo 700");
  for (const char* key : {"1_0", "1_6", "13_1", "01_1", "1-1", "", "0_1", "100 "}) {
    EXPECT_EQ(look_up(key), "Combo 700") << key;
  }
  gs.text.language_string = "english";
  EXPECT_EQ(look_up("2_1"), "Combo 700");
  gs.text.language_string = "GERMANY";
  EXPECT_EQ(look_up("8_3"), "Kombo 700");
  gs.text.language_string = "ENGLISH";
  EXPECT_EQ(look_up("8_3"), "Combo 700");
}

TEST_F(archive_goals, EveryLanguageStatesEachGoalsNumber) {
  for (std::string_view code : qm::kLanguageCodes) {
    gs.text.language_string = std::string(code);
    for (int k = 1; k <= 12; ++k) {
      for (int s = 1; s <= 5; ++s) {
        const std::string key = std::to_string(k) + "_" + std::to_string(s);
        gs.archive.archive_info_text.clear();
        const std::string t = look_up(key);
        const std::string_view n = kNumbers[k - 1][s - 1];
        // The number stands on its own: no digit right before or after it.
        const std::size_t at = t.find(n);
        ASSERT_NE(at, std::string::npos) << code << " " << key << " \"" << t << "\"";
        const bool digit_before = at > 0 && t[at - 1] >= '0' && t[at - 1] <= '9';
        const std::size_t end = at + n.size();
        const bool digit_after = end < t.size() && t[end] >= '0' && t[end] <= '9';
        EXPECT_FALSE(digit_before || digit_after) << code << " " << key << " \"" << t << "\"";
        // Plain text on one line, with no blank at either end but the one of the English "Stage 500 ".
        EXPECT_EQ(t.find('<'), std::string::npos) << code << " " << key;
        EXPECT_EQ(t.find('\n'), std::string::npos) << code << " " << key;
        const bool trailing = code == "ENGLISH" && key == "1_5";
        EXPECT_EQ(t.back() == ' ', trailing) << code << " " << key;
        EXPECT_NE(t.front(), ' ') << code << " " << key;
      }
    }
    gs.archive.archive_info_text.clear();
    EXPECT_FALSE(look_up("100").empty()) << code;
  }
}

}  // namespace
