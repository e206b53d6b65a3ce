// The forge item names: every item in English, each language's column, and the numbers and codes that
// name no item, which leave no earlier item's name behind.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "game/state/language_codes.hpp"
#include "game/texts/text_script.hpp"
#include "game/texts/script_check.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::text_script;

// Looks up forge item names by language code and item number through one text_script. The helper
// name() stores the code in gs.text, runs the lookup and hands back what it left in
// gs.text.sword_make_name_string. That one field is rewritten by hits and misses alike: a number
// or code without a name empties it. The tests therefore chain lookups on the same state and check
// both the returned name and the neighbouring fields.
class forge_item_names : public ::testing::Test {
 protected:
  qm::game_state gs;
  // The code must be stored before the call, which takes only the number. The result is a copy, so
  // a later lookup does not change a name already returned. No text table is loaded in this
  // fixture, so the names must be found without that step.
  std::string name(std::string_view code, int num) {
    gs.text.language_string.assign(code);
    text.sword_make_name_chk(num);
    return gs.text.sword_make_name_string;
  }
  text_script text{gs};
};

TEST_F(forge_item_names, EveryItemHasItsEnglishName) {
  // The position is the item number, and nullptr marks the numbers without a name, 0 and 62. Keep
  // every entry in its place: a dropped name shifts all those after it, and the free slot at the
  // end becomes nullptr, which the loop skips.
  const char* const english[72] = {
      nullptr,
      "Broken Dagger", "Rusty Sword", "Broken sword", "Broken Goblin's Sword", "Broken Knight Sword",
      "Broken rapier", "Broken Red Sword", "Broken Warhammer", "Broken Orc Axe", "Broken mace",
      "Broken Broad sword", "Broken Saber", "Broken Battle Axe", "Broken Golem Hammer", "Broken Oak's spear",
      "Broken Warrior's Hammer", "Broken Giant's Steel Mace", "Broken Warrior's spear", "Broken Giant scythe",
      "Broken Magical Saber", "Broken Basilisk Sword", "Broken Magical spear", "Broken Bastard sword",
      "Broken Sword of Skull Knight", "Broken Lizardman's spear", "Broken Great Axe", "Broken Sword of courage",
      "Broken Sword breaker", "Broken Gargoyle's Spear", "Broken Guardian Sword", "Broken Lord's Sword",
      "Broken Claymore", "Broken Trident", "Broken Executor's Sword", "Broken Double blade", "Broken Great Sword",
      "Broken Halberd of the Wind", "Broken Mythical rapier", "Broken Flame Axe", "Broken Thunder Blade",
      "Broken Daemon Slayer", "Broken Soul spear", "Broken Sword of Destruction", "Broken Dark spear",
      "Broken Berserker Axe", "Broken Holy mace", "Broken Spear of the Sun", "Broken Angel Spear",
      "Broken Blood Blade", "Broken Spear of God", "Broken Sword of Death", "Broken Axe of Destruction",
      "Broken Sword of Judgment", "Broken Sword of Light", "Broken Mace of the Immortal", "Broken Axe of the Earth",
      "Broken Sword of God", "Broken Spear of Chaos", "Broken Axe of Demon God ", "Broken Hero's Sword",
      "Broken Dragon Slayer", nullptr, "Broken Dragon axe", "Broken Dragon Spear", "Broken Sword of the Creator",
      "Broken Ancient Axe", "Broken Spear of Phoenix", "Broken Spear of Abyss", "Broken Sword of Dimension",
      "Broken Mace of heaven", "Broken Sword of Transcendence"};
  for (int n = 1; n < 72; ++n) {
    // Comparing a std::string with a null character pointer is undefined, so the gap must be
    // skipped before the check.
    if (english[n] == nullptr) continue;
    EXPECT_EQ(name("ENGLISH", n), english[n]) << n;
  }
  EXPECT_EQ(name("ENGLISH", 59).back(), ' ') << "the trailing blank is part of the name";
  EXPECT_EQ(name("KOREA", 1), "부서진 단검");
}

TEST_F(forge_item_names, EachCodeNamesTheItemInItsOwnLanguage) {
  // Takes in the first and last items, the one with a trailing blank, and 63, just past the gap at
  // 62.
  for (int n : {1, 14, 17, 59, 63, 71}) {
    // Made anew for each item, so a text is compared only with the same item's text in other
    // languages.
    std::set<std::string> latin_names;
    for (std::string_view code : qm::kLanguageCodes) {
      const std::string got = name(code, n);
      EXPECT_EQ(qm::wrong_script(code, got), "") << n << " " << code << ": \"" << got << "\"";
      // Only a text wholly in Latin script joins the set; insert reports false when an earlier
      // code gave the same text.
      if (qm::scripts_of(got) == qm::script::latin) {
        EXPECT_TRUE(latin_names.insert(got).second) << n << " " << code << ": the same text as another column";
      }
    }
  }
}

TEST_F(forge_item_names, ANumberOrCodeWithoutANameEmptiesTheName) {
  // Each miss follows a lookup that found a name, so a kept name would show.
  const struct {
    const char* code;
    // Each row has just one wrong half: a known code with a bad number, or a good number with an
    // unknown code. Codes must match exactly, so lower case or a trailing blank is a miss.
    int num;
  } misses[] = {{"ENGLISH", 0},       {"ENGLISH", 62},   {"ENGLISH", 72},    {"ENGLISH", -1},
                {"KOREA", INT_MIN},   {"EGYPT", INT_MAX}, {"english", 1},     {"", 1},
                {"MARS", 5},          {"ENGLISH ", 5}};
  for (const auto& m : misses) {
    // An assertion, because the emptiness check after it proves nothing unless a name was there
    // first.
    ASSERT_EQ(name("ENGLISH", 5), "Broken Knight Sword");
    EXPECT_EQ(name(m.code, m.num), "") << "'" << m.code << "' " << m.num;
  }
  // Before any lookup there is no name.
  gs.text = qm::text_record{};
  // Read straight from the new record, since calling name() would itself run a lookup.
  EXPECT_EQ(gs.text.sword_make_name_string, "");
}

TEST_F(forge_item_names, TheLookupWritesNoOtherName) {
  gs.text.sword_name_string = "weapon";
  gs.text.king_sword_name = "king";
  // One hit and one miss, because both write: the miss on 62 must empty its own field and leave
  // these two alone.
  name("ENGLISH", 3);
  name("ENGLISH", 62);
  EXPECT_EQ(gs.text.sword_name_string, "weapon");
  EXPECT_EQ(gs.text.king_sword_name, "king");
}

}  // namespace
