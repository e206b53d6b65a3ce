// The weapon names: every weapon in English, a name of its own in every language, the demon king's sword
// from the interface texts, and the numbers and codes that leave the name unchanged.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "game/state/language_codes.hpp"
#include "game/texts/text_script.hpp"
#include "game/texts/text_table.hpp"
#include "game/texts/script_check.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::text_script;

class weapon_names : public ::testing::Test {
 protected:
  qm::game_state gs;
  std::string name(std::string_view code, int num) {
    gs.text.language_string.assign(code);
    text.sword_name_chk(num);
    return gs.text.sword_name_string;
  }
  text_script text{gs};
};

TEST_F(weapon_names, EveryWeaponHasItsEnglishName) {
  const char* const english[72] = {
      "wooden sword", "dagger", "Traveler's Sword", "Long sword", "Goblin sword", "Knight Sword", "Rapier",
      "Red Sword", "Warhammer", "Orc Axe", "mace", "Broad sword", "Saber", "Battle Axe", "Golem Hammer",
      "Oak's spear", "Warrior's Hammer", "Giant's Steel Mace", "Warrior's spear", "Giant scythe", "Magical Saber",
      "Basilisk Sword", "Magical spear", "Bastard sword", "Sword of Skull Knight", "Lizardman's spear", "Great Axe",
      "Sword of courage", "Sword breaker", "Gargoyle's Spear", "Guardian Sword", "Lord's Sword", "Claymore",
      "Trident", "Executor's Sword", "Double blade", "Great Sword", "Halberd of the Wind", "Mythical rapier",
      "Flame Axe", "Thunder Blade", "Daemon Slayer", "Soul spear", "Sword of Destruction", "Dark spear",
      "Berserker Axe", "Holy mace", "Spear of the Sun", "Angel Spear", "Blood Blade", "Spear of God",
      "Sword of Death", "Axe of Destruction", "Sword of Judgment", "Sword of Light", "Mace of the Immortal",
      "Axe of the Earth", "Sword of God", "Spear of Chaos", "Axe of Demon God ", "Hero's Sword", "Dragon Slayer",
      "Demon King's Sword", "Dragon axe", "Dragon Spear", "Sword of the Creator", "Ancient Axe",
      "Spear of Phoenix", "Spear of Abyss", "Sword of Dimension", "Mace of heaven", "Sword of Transcendence"};
  for (int n = 0; n < 72; ++n) EXPECT_EQ(name("ENGLISH", n), english[n]) << n;
  // The trailing space of weapon 59 is part of its name.
  EXPECT_EQ(name("ENGLISH", 59).back(), ' ');
}

TEST_F(weapon_names, EveryWeaponIsNamedInEveryLanguage) {
  // A Latin name may equal the English one only where the word is the same in that language.
  const std::set<std::pair<std::string, int>> same_word = {
      {"POLAND", 6},  {"GERMANY", 6},  {"INDONESIA", 6}, {"FRANCE", 33},   {"POLAND", 32}, {"ITALY", 32},
      {"FRANCE", 32}, {"GERMANY", 32}, {"PORTUGAL", 32}, {"INDONESIA", 32}, {"SPAIN", 32},  {"TURKEY", 32}};
  const qm::text_table& t = qm::game_text_table("weapon_names");
  for (std::size_t c = 0; c < qm::kLanguageCodes.size(); ++c) {
    const std::string code(qm::kLanguageCodes[c]);
    std::map<std::string, int> seen;
    for (int n = 0; n < 72; ++n) {
      if (n == 62) continue;
      const qm::text_table::row* r = t.find_row(std::to_string(n));
      ASSERT_NE(r, nullptr) << n;
      const std::string& cell = r->cells[c];
      EXPECT_FALSE(cell.empty()) << n << " " << code << ": no name of its own";
      EXPECT_EQ(qm::wrong_script(code, cell), "") << n << " " << code << ": \"" << cell << "\"";
      if (code != "ENGLISH" && qm::scripts_of(cell) == qm::script::latin && cell == r->cells[qm::kEnglishColumn]) {
        EXPECT_TRUE(same_word.contains({code, n})) << n << " " << code << ": left in English";
      }
      const auto [it, fresh] = seen.emplace(cell, n);
      EXPECT_TRUE(fresh) << code << ": " << it->second << " and " << n << " both read \"" << cell << "\"";
    }
  }
}

TEST_F(weapon_names, NamesInOtherLanguages) {
  const struct {
    const char* code;
    int weapon;
    const char* text;
  } cells[] = {
      {"ENGLISH", 1, "dagger"},         {"KOREA", 1, "단검"},          {"PORTUGAL", 1, "Adaga"},
      {"POLAND", 6, "Rapier"},          {"GERMANY", 6, "Rapier"},      {"RUSIA", 14, "Молот гиганта"},
      {"ITALY", 14, "Martello del golem"}, {"RUSIA", 15, "Копье орков"}, {"ITALY", 15, "Lancia dell'orco"},
      {"EGYPT", 61, "قاتل التنانين"},   {"JAPAN", 61, "ドラゴンスレイヤー"}, {"TAIWAN", 64, "龍之槍"},
      {"CHINA", 64, "龙之枪"},          {"FRANCE", 33, "Trident"},     {"TURKEY", 59, "İblis Tanrı Baltası"},
  };
  for (const auto& c : cells) EXPECT_EQ(name(c.code, c.weapon), c.text) << c.code << " " << c.weapon;
  // Only the English name of weapon 59 ends in a blank.
  for (std::string_view code : qm::kLanguageCodes) {
    if (code != "ENGLISH") {
      EXPECT_NE(name(code, 59).back(), ' ') << code;
    }
  }
}

TEST_F(weapon_names, TheMisplacedNamesAreGone) {
  // Names the table once held in another language, in English, or shared by ten weapons.
  const struct {
    const char* code;
    int weapon;
    const char* text;
  } cells[] = {
      {"ITALY", 14, "Молот гиганта"},    {"ITALY", 15, "Копье орков"},      {"INDONESIA", 14, "Giant's Hammer"},
      {"INDONESIA", 15, "Orc Spear"},     {"INDONESIA", 16, "Warrior's Hammer"}, {"INDONESIA", 17, "Giant's Mace"},
      {"EGYPT", 17, "جيانت's ميس"},      {"PORTUGAL", 1, "Dagger"},         {"PORTUGAL", 10, "mace"},
      {"INDONESIA", 37, "Halberd of the Wind"}, {"POLAND", 64, "Dragon Spear"}, {"ITALY", 64, "Dragon Spear"},
      {"ITALY", 69, "Sword of Dimension"}, {"SPAIN", 70, "Mace of Heaven"}, {"ITALY", 71, "Sword of Transcendence"},
  };
  for (const auto& c : cells) EXPECT_NE(name(c.code, c.weapon), c.text) << c.code << " " << c.weapon;
  std::set<std::string> arabic;
  for (int n : {61, 63, 64, 65, 66, 67, 68, 69, 70, 71}) arabic.insert(name("EGYPT", n));
  EXPECT_EQ(arabic.size(), 10u);
  EXPECT_FALSE(arabic.contains("تنين القاتل"));
}

// An empty cell's fallback to the English name is the table's (text_tables.LookupsFallBackToEnglishForAnEmptyCell,
// on a fixture); every weapon now has a name of its own in every language.

TEST_F(weapon_names, TheDemonKingsSwordTakesTheInterfaceName) {
  EXPECT_EQ(name("ENGLISH", 62), "Demon King's Sword");
  gs.text.king_sword_name = "마왕의 검";
  for (std::string_view code : {"KOREA", "ENGLISH", "", "klingon"}) EXPECT_EQ(name(code, 62), "마왕의 검") << code;
  // A copy: a later change of the interface name does not reach the earlier result.
  gs.text.king_sword_name = "other";
  EXPECT_EQ(gs.text.sword_name_string, "마왕의 검");
}

TEST_F(weapon_names, NumbersAndCodesWithoutANameLeaveItUnchanged) {
  EXPECT_EQ(name("ENGLISH", 5), "Knight Sword");
  EXPECT_EQ(name("ENGLISH", 72), "Knight Sword");
  EXPECT_EQ(name("ENGLISH", -1), "Knight Sword");
  EXPECT_EQ(name("", 5), "Knight Sword");
  EXPECT_EQ(name("english", 1), "Knight Sword");
  EXPECT_EQ(name("ENGLISH", 1), "dagger");
  // Before any lookup the name is empty.
  gs.text = qm::text_record{};
  EXPECT_EQ(name("", 3), "");
}

}  // namespace
