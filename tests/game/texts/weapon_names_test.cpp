// The weapon names: every weapon in English, the cells the other languages already have, the demon king's
// sword from the interface texts, and the numbers and codes that leave the name unchanged.
#include <gtest/gtest.h>

#include <string>

#include "game/texts/language_codes.hpp"
#include "game/texts/text_script.hpp"

namespace {

using qm::text_script;

class weapon_names : public ::testing::Test {
 protected:
  weapon_names() { text_script::reset_statics(); }
  ~weapon_names() override { text_script::reset_statics(); }
  std::string name(std::string_view code, int num) {
    text_script::language_string.assign(code);
    text.sword_name_chk(num);
    return text_script::sword_name_string;
  }
  text_script text;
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

TEST_F(weapon_names, CellsOtherLanguagesAlreadyHave) {
  const struct {
    const char* code;
    int weapon;
    const char* text;
  } cells[] = {
      {"ENGLISH", 1, "dagger"},        {"PORTUGAL", 1, "Dagger"},       {"POLAND", 6, "Rapier"},
      {"GERMANY", 6, "Rapier"},        {"PORTUGAL", 10, "mace"},        {"ITALY", 14, "Молот гиганта"},
      {"RUSIA", 14, "Молот гиганта"},  {"ITALY", 15, "Копье орков"},    {"RUSIA", 15, "Копье орков"},
      {"INDONESIA", 14, "Giant's Hammer"}, {"INDONESIA", 15, "Orc Spear"}, {"INDONESIA", 17, "Giant's Mace"},
      {"EGYPT", 17, "جيانت's ميس"},    {"POLAND", 32, "Claymore"},      {"FRANCE", 33, "Trident"},
      {"INDONESIA", 37, "Halberd of the Wind"}, {"POLAND", 64, "Dragon Spear"}, {"ITALY", 64, "Dragon Spear"},
      {"ITALY", 69, "Sword of Dimension"}, {"SPAIN", 70, "Mace of Heaven"}, {"ITALY", 71, "Sword of Transcendence"},
  };
  for (const auto& c : cells) EXPECT_EQ(name(c.code, c.weapon), c.text) << c.code << " " << c.weapon;
  // One Arabic name for weapons 61 and 63 to 71.
  for (int n : {61, 63, 64, 65, 66, 67, 68, 69, 70, 71}) EXPECT_EQ(name("EGYPT", n), "تنين القاتل") << n;
}

TEST_F(weapon_names, AnUntranslatedCellShowsTheEnglishName) {
  for (std::string_view code : qm::kLanguageCodes) {
    if (code == "EGYPT" || code == "ITALY") continue;
    EXPECT_EQ(name(code, 30), "Guardian Sword") << code;
  }
}

TEST_F(weapon_names, TheDemonKingsSwordTakesTheInterfaceName) {
  EXPECT_EQ(name("ENGLISH", 62), "Demon King's Sword");
  text_script::king_sword_name = "마왕의 검";
  for (std::string_view code : {"KOREA", "ENGLISH", "", "klingon"}) EXPECT_EQ(name(code, 62), "마왕의 검") << code;
  // A copy: a later change of the interface name does not reach the earlier result.
  text_script::king_sword_name = "other";
  EXPECT_EQ(text_script::sword_name_string, "마왕의 검");
}

TEST_F(weapon_names, NumbersAndCodesWithoutANameLeaveItUnchanged) {
  EXPECT_EQ(name("ENGLISH", 5), "Knight Sword");
  EXPECT_EQ(name("ENGLISH", 72), "Knight Sword");
  EXPECT_EQ(name("ENGLISH", -1), "Knight Sword");
  EXPECT_EQ(name("", 5), "Knight Sword");
  EXPECT_EQ(name("english", 1), "Knight Sword");
  EXPECT_EQ(name("ENGLISH", 1), "dagger");
  // Before any lookup the name is empty.
  text_script::reset_statics();
  EXPECT_EQ(name("", 3), "");
}

}  // namespace
