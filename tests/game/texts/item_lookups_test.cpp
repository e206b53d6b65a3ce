// The item lookups in every language: artifact names and computed lines at levels 0, 1, 10 and a huge
// stored level, armor names and lines, summon names and lines, the forge's and the artifact panel's
// messages, and what a code outside the fifteen leaves.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "engine/ui/text.hpp"
#include "game/rewards/treasure_script.hpp"
#include "game/state/game_state.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/text_script.hpp"
#include "game/texts/text_table.hpp"

namespace {

using qm::text_script;
using qm::treasure_script;

// Runs one text_script through its artifact, armor, summon and message lookups under the fifteen
// language codes. The code goes in through gs.text and the levels and counts through gs.game.
// Artifact and panel texts come back in gs.treasure, armor and summon texts in fields of the
// text_script itself, and the forge message in a ui_text it points at. The tests put "-" in a
// target wherever they need to tell a kept text from a written one. A language must be set before
// each lookup, as the fixture sets none.
constexpr const char* g = "<color=#5CCC30>";
using column_texts = std::array<const char*, 15>;

class item_lookups : public ::testing::Test {
 protected:
  // Must stay ahead of text, which is constructed from it.
  qm::game_state gs;
  item_lookups() {
    qm::load_text_tables();
  }
  // Sets the language, marks all three target strings and only then looks up, so nothing from an
  // earlier artifact or language can pass for a result. The armor, summon and message tests do not
  // use it and set the code themselves.
  void artifact(std::string_view code, int n) {
    gs.text.language_string.assign(code);
    gs.treasure.treasure_name_string = gs.treasure.treasure_skill_1_string =
        gs.treasure.treasure_skill_2_string = "-";
    text.treasure_name_string(n);
  }
  text_script text{gs};
};

TEST_F(item_lookups, ArtifactNamesInEveryLanguage) {
  const struct {
    int n;
    // The columns follow the order of kLanguageCodes, because one index walks both; reordering the
    // codes means reordering every row. A row with fewer than fifteen texts would end in null
    // pointers.
    column_texts names;
  } rows[] = {
      {1, {"힘의 반지", "A ring of strength", "力のリング", "Кольцо силы", "權力之環", "权力之环", "Pierścień Siły",
           "Anello di potere", "Anneau de pouvoir", "Ring der Macht", "Anel de poder", "Kekuatan Ring", "Anillo de poder",
           "Güç Halkası", "حلقة من السلطة"}},
      {24, {"소망의 귀걸이", "Hope Earrings", "希望のアクセサリー", "Сияющие серьги", "充滿希望的配件", "充满希望的配件",
            "Hope Kolczyki", "Kolczyki Nadziei", "Espoir Accessoire", "Hoffnung-Zubehör", "Acessório Esperança",
            "Harapan Aksesori", "Accesorio Hope", "Umut Aksesuarı", "الأمل التبعي"}},
      {23, {"믿음의 팔찌", "Bracelet of Faith", "信仰のブレスレット", "Браслет веры", "信仰的手鐲", "信仰的手镯",
            "Bransoletka Wiary", "Braccialetto di fede", "Bracelet de Foi", "Armband des Glaubens", "Bracelete da Fé",
            "Gelang Iman", "Pulsera de la fe", "Bilezik İman", "سوار الإيمان"}},
  };
  for (const auto& r : rows) {
    for (std::size_t c = 0; c < qm::kLanguageCodes.size(); ++c) {
      artifact(qm::kLanguageCodes[c], r.n);
      EXPECT_EQ(gs.treasure.treasure_name_string, r.names[c]) << r.n << " " << qm::kLanguageCodes[c];
    }
  }
  // The Arabic names of the necklace, the pocket and the adventure and power artifacts are their own.
  for (int n : {0, 15, 27, 28, 29, 30, 31, 32, 33}) {
    artifact("EGYPT", n);
    // A copy, since the lookups in the inner loop overwrite the field.
    const std::string name = gs.treasure.treasure_name_string;
    for (int other : {1, 12, 16}) {
      artifact("EGYPT", other);
      EXPECT_NE(name, gs.treasure.treasure_name_string) << n << " " << other;
    }
    EXPECT_NE(name, "ETC");
  }
}

// Level x the line's points: 0, 1, 10 and a stored level far past 10, whose product is kept to the largest
// value the stats hold.
TEST_F(item_lookups, ArtifactLinesAtLevelsZeroOneTenAndHuge) {
  // Artifact 31 gains 200 a level, so level 10 shows 2000. At level 2147483647 the product would
  // overflow an int, and the line shows the largest int instead.
  const struct {
    int level;
    const char* hp_200;   // artifact 31's line
    const char* cost_3;   // artifact 11's second line, 3 a level
    // Null in the last row, where the seconds are not checked.
    const char* fever;    // artifact 13's seconds
  } cases[] = {{0, "0", "0", "0"},
               {1, "200", "3", "0.2"},
               {10, "2000", "30", "2"},
               {2147483647, "2147483647", "2147483647", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // Each of the three artifacts reads its own level, so one assignment serves every lookup of
    // the case.
    gs.game.artifact_level[31] = gs.game.artifact_level[11] = gs.game.artifact_level[13] = c.level;
    artifact("ENGLISH", 31);
    EXPECT_EQ(gs.treasure.treasure_skill_1_string, std::string("HP ") + g + "+" + c.hp_200 + "%</color>");
    EXPECT_EQ(gs.treasure.treasure_skill_2_string, "");
    artifact("ENGLISH", 11);
    // The English line writes a minus before the number; the Korean and Arabic lines checked next
    // have the number straight after the colour tag.
    EXPECT_EQ(gs.treasure.treasure_skill_2_string,
              std::string("Weapon upgrade gold ") + g + "-" + c.cost_3 + "%</color>");
    artifact("KOREA", 11);
    EXPECT_EQ(gs.treasure.treasure_skill_2_string, std::string("무기 강화 비용 감소 ") + g + c.cost_3 + "%</color>");
    artifact("EGYPT", 11);
    EXPECT_EQ(gs.treasure.treasure_skill_2_string, std::string("بندقية ترقية الخصم ") + g + c.cost_3 + "%</color>");
    // Guards against the English wording standing in for a missing translation in these columns.
    for (const char* code : {"JAPAN", "TAIWAN", "CHINA"}) {
      artifact(code, 11);
      EXPECT_FALSE(gs.treasure.treasure_skill_1_string.starts_with("ATK ")) << code;
    }
    artifact("JAPAN", 11);
    EXPECT_TRUE(gs.treasure.treasure_skill_1_string.starts_with("攻撃力 "));
    // Adding a null pointer to a std::string is undefined, so the row without seconds must not get
    // in here.
    if (c.fever != nullptr) {
      artifact("ENGLISH", 13);
      EXPECT_EQ(gs.treasure.treasure_skill_2_string, std::string("Fever Time ") + g + "+" + c.fever + "sec</color>");
      artifact("KOREA", 13);
      EXPECT_TRUE(gs.treasure.treasure_skill_2_string.ends_with(std::string("+") + c.fever + "초</color>"));
      // Only the ending is compared: the number and the unit of seconds, whatever words come
      // before. The Spanish line below keeps the Latin "sec".
      for (const char* code : {"TAIWAN", "CHINA", "JAPAN"}) {
        artifact(code, 13);
        EXPECT_TRUE(gs.treasure.treasure_skill_2_string.ends_with(std::string("+") + c.fever + "秒</color>"))
            << code << " " << gs.treasure.treasure_skill_2_string;
      }
      artifact("SPAIN", 13);
      EXPECT_EQ(gs.treasure.treasure_skill_2_string,
                std::string("Tiempo de fiebre ") + g + "+" + c.fever + "sec</color>");
    }
  }
  // Level 4 at 50 points a level gives 200 on both lines.
  gs.game.artifact_level[15] = 4;
  artifact("POLAND", 15);
  EXPECT_EQ(gs.treasure.treasure_skill_1_string, std::string("Premia złota ") + g + "+200%</color>");
  EXPECT_EQ(gs.treasure.treasure_skill_2_string, std::string("Premia żelaza ") + g + "+200%</color>");
  // Level 3 gives 3 x 50 = 150 for attack and 3 x 0.2 = 0.6 seconds.
  gs.game.artifact_level[13] = 3;
  artifact("CHINA", 13);
  EXPECT_EQ(gs.treasure.treasure_skill_1_string, std::string("攻击力 ") + g + "+150%</color>");
  EXPECT_EQ(gs.treasure.treasure_skill_2_string, std::string("发烧时间 ") + g + "+0.6秒</color>");
  // Level 2 gives 2 x 20 = 40 for health and 2 x 2 = 4 for the friends' speed.
  gs.game.artifact_level[22] = 2;
  artifact("EGYPT", 22);
  EXPECT_EQ(gs.treasure.treasure_skill_1_string, std::string("الصحة ") + g + "+40%</color>");
  EXPECT_EQ(gs.treasure.treasure_skill_2_string, std::string("سرعة هجوم الرفاق ") + g + "+4%</color>");
  // A negative stored level is kept to the smallest value.
  gs.game.artifact_level[31] = -2147483647 - 1;
  // The product with 200 falls far below the int range and stops at its lower end. The plus
  // belongs to the line's fixed text, so it stands before the number's own minus.
  artifact("ENGLISH", 31);
  EXPECT_EQ(gs.treasure.treasure_skill_1_string, std::string("HP ") + g + "+-2147483648%</color>");
}

TEST_F(item_lookups, TheRevivalLineInEveryLanguageAbove1000Revivals) {
  // 1500 revivals at ten points each make 15000, with no relic to double it.
  gs.game.revival_count = 1500;
  for (std::string_view code : qm::kLanguageCodes) {
    artifact(code, 0);
    // A search, because the words around the number differ by language while the colour tag, the
    // number and the closing tag are the same in all.
    EXPECT_NE(gs.treasure.treasure_skill_2_string.find(std::string(g) + "+15000%</color>"), std::string::npos)
        << code << " " << gs.treasure.treasure_skill_2_string;
    EXPECT_FALSE(gs.treasure.treasure_skill_1_string.empty()) << code;
  }
  artifact("EGYPT", 0);
  EXPECT_EQ(gs.treasure.treasure_skill_1_string, "الولادة من جديد تحسّن قدراتك");
  EXPECT_EQ(gs.treasure.treasure_skill_2_string, std::string("الآن : ") + g + "+15000%</color> (صحة، هجوم، ذهب، حديد)");
}

TEST_F(item_lookups, EveryArtifactHasItsLinesInEveryLanguage) {
  for (std::string_view code : qm::kLanguageCodes) {
    for (int n = 0; n <= 33; ++n) {
      // These two numbers have no text and would leave the "-" in place.
      if (n == 25 || n == 26) continue;
      gs.game.artifact_level[n] = 1;
      artifact(code, n);
      EXPECT_NE(gs.treasure.treasure_name_string, "-") << code << " " << n;
      EXPECT_NE(gs.treasure.treasure_skill_1_string, "-") << code << " " << n;
      // Artifacts 1 to 4, 30 and 31 have a single effect. The comparison below works both ways:
      // their second line must be empty, and every other artifact's must not be.
      const bool one_line = n >= 1 && n <= 4 ? true : n == 30 || n == 31;
      EXPECT_EQ(gs.treasure.treasure_skill_2_string.empty(), one_line) << code << " " << n;
      // A "{value}" still in the line would mean the number was never filled in.
      EXPECT_EQ(gs.treasure.treasure_skill_1_string.find("{value}"), std::string::npos);
    }
  }
}

TEST_F(item_lookups, ArmorNamesAndLinesInEveryLanguage) {
  const column_texts name_14 = {"해적왕 복장", "Pirate captain's clothes", "海賊船長の服", "Костюм пирата", "海盜隊長的衣服",
                                "海盗队长的衣服", "Strój Kapitana Piratów", "Vestiti da pirata", "Vêtements de pirate",
                                "Piratenkapitän Kleidung", "Roupas de pirata", "Baju Bajak Laut", "Ropa del capitán pirata",
                                "Korsan Giysileri", "القراصنة قبطان الملابس"};
  const std::string english_2 = std::string("ATK ") + g + "+70%</color>";
  // c picks both the code and the expected name, so name_14 keeps the order of kLanguageCodes.
  for (std::size_t c = 0; c < qm::kLanguageCodes.size(); ++c) {
    const std::string_view code = qm::kLanguageCodes[c];
    gs.text.language_string.assign(code);
    // The name and the skill lines land in the text_script's own fields, not in gs.
    text.set_text_armor_name(14);
    EXPECT_EQ(text.armor_name_string, name_14[c]) << code;
    // Armor 14 has more than one effect, and a line break parts them in every language.
    EXPECT_NE(text.armor_skill_string.find("\n"), std::string::npos) << code;
    text.set_text_armor_name(2);
    // Armor 2's line is the English one in the Cyrillic and Latin columns, which write ATK so.
    if (code == "EGYPT") {
      EXPECT_EQ(text.armor_skill_string, std::string("الهجوم ") + g + "+70%</color>");
    } else if (code != "KOREA" && code != "JAPAN" && code != "TAIWAN" && code != "CHINA") {
      // The Korean, Japanese and two Chinese columns are passed over here.
      EXPECT_EQ(text.armor_skill_string, english_2) << code;
    }
  }
  gs.text.language_string = "KOREA";
  text.set_text_armor_name(13);
  // An exact match, down to the blank between the closing tag and the line break.
  EXPECT_EQ(text.armor_skill_string, std::string("공격력 ") + g + "+80%</color> \n체력 " + g + "+80%</color>");
  gs.text.language_string = "ENGLISH";
  text.set_text_armor_name(22);
  // Three effects on two lines: a comma joins the first two, and a line break sets off the third.
  EXPECT_EQ(text.armor_skill_string, std::string("ATK ") + g + "+300%</color>, Def " + g +
                                         "+10%</color>\nCritical Chance " + g + "+20%</color>");
  // The Robin armor's name in each Chinese script.
  gs.text.language_string = "TAIWAN";
  text.set_text_armor_name(21);
  EXPECT_EQ(text.armor_name_string, "坦賢的金甲");
  gs.text.language_string = "CHINA";
  text.set_text_armor_name(21);
  EXPECT_EQ(text.armor_name_string, "坦贤的金甲");
  // The Arabic names of armors 19 to 22 are four names.
  gs.text.language_string = "EGYPT";
  std::set<std::string> arabic;
  for (int n = 19; n <= 22; ++n) {
    text.set_text_armor_name(n);
    arabic.insert(text.armor_name_string);
  }
  // A set keeps equal texts once, so four entries mean that no two names are the same.
  EXPECT_EQ(arabic.size(), 4u);
  text.set_text_armor_name(19);
  EXPECT_EQ(text.armor_name_string, "المصارع درع");
  // Numbers and codes without a row write nothing.
  text.armor_name_string = text.armor_skill_string = "-";
  // One number past the last armor and one below the first, both under a valid code; the lookup
  // after them turns it round, with a valid number under a code in the wrong case.
  text.set_text_armor_name(23);
  text.set_text_armor_name(-1);
  gs.text.language_string = "english";
  text.set_text_armor_name(1);
  EXPECT_EQ(text.armor_name_string, "-");
  EXPECT_EQ(text.armor_skill_string, "-");
}

TEST_F(item_lookups, TheSummonLineAtAHugeLevelIsKeptToTheLargestValue) {
  gs.game.summon_ent_lv = 2147483647;
  gs.text.language_string = "ENGLISH";
  text.set_text_summon_name(0);
  // The attack share stops at the largest int. At level 10, further down, it is 600%, and the
  // Arabic line also puts the combo count after the word.
  EXPECT_EQ(text.summon_skill_string,
            std::string("Summon :") + g + " 50 Combo</color>\nATK :" + g + " 2147483647% / 4sec</color>");
  gs.game.summon_ent_lv = 10;
  gs.text.language_string = "EGYPT";
  text.set_text_summon_name(0);
  EXPECT_EQ(text.summon_skill_string,
            std::string("استدعى :") + g + " Combo 50 </color>\nATK :" + g + " 600% / 4 ث</color>");
}

TEST_F(item_lookups, TheForgeAndArtifactMessagesInEveryLanguage) {
  eng::ui_text forge;
  // The text_script only points at this local object, so it must be set before the message is
  // shown, and the calls that use it stay inside this test.
  text.blacksmith_no_cost = &forge;
  for (std::string_view code : qm::kLanguageCodes) {
    SCOPED_TRACE(code);
    gs.text.language_string.assign(code);
    std::set<std::string> seen;
    for (int what : {1, 2}) {
      // The message number travels through gs.text, unlike the artifact panel's, which is an
      // argument.
      gs.text.blacksmith_no_cost_what = what;
      forge.set_text("-");
      text.blacksmith_no_cost_text_view();
      EXPECT_NE(forge.text(), "-");
      seen.insert(forge.text());
    }
    EXPECT_EQ(seen.size(), 2u);  // iron and gems
    // The set is used again for the panel's messages; without clearing, the two forge texts would
    // be counted among them.
    seen.clear();
    for (int what : {1, 2, 3}) {
      gs.treasure.treasure_no_text_string = "-";
      text.treasure_no_text_string_set(what);
      EXPECT_NE(gs.treasure.treasure_no_text_string, "-");
      seen.insert(gs.treasure.treasure_no_text_string);
    }
    EXPECT_EQ(seen.size(), 3u);  // the three refusals, each its own text
    gs.treasure.top_hp_text = gs.treasure.top_d_text = "-";
    text.treasure_top_total_text_string_set();
    // Both labels start as the same "-", so this fails if neither is written or if both get one
    // text.
    EXPECT_NE(gs.treasure.top_hp_text, gs.treasure.top_d_text);
    EXPECT_NE(gs.treasure.top_hp_text, "-");
  }
  // Leaves known English texts in all the targets for the checks on kept texts that follow.
  gs.text.language_string = "ENGLISH";
  gs.text.blacksmith_no_cost_what = 2;
  text.blacksmith_no_cost_text_view();
  // The forge writes "gem" and the panel "Gem": two separate texts, so the capital matters when
  // comparing.
  EXPECT_EQ(forge.text(), "Not enough gem!");
  text.treasure_no_text_string_set(1);
  EXPECT_EQ(gs.treasure.treasure_no_text_string, "Not enough Gem!");
  text.treasure_top_total_text_string_set();
  EXPECT_EQ(gs.treasure.top_hp_text, "HP");
  EXPECT_EQ(gs.treasure.top_d_text, "ATK");
  // A code outside the fifteen, and numbers without a message, keep what was there.
  gs.text.language_string = "KLINGON";
  // Asks for message 2 while message 1 is showing, so a lookup that wrote anything would change
  // the text. The forge check does the same, asking for 1 after 2.
  text.treasure_no_text_string_set(2);
  text.treasure_top_total_text_string_set();
  gs.text.blacksmith_no_cost_what = 1;
  text.blacksmith_no_cost_text_view();
  EXPECT_EQ(gs.treasure.treasure_no_text_string, "Not enough Gem!");
  EXPECT_EQ(gs.treasure.top_d_text, "ATK");
  EXPECT_EQ(forge.text(), "Not enough gem!");
  gs.text.language_string = "ENGLISH";
  // The numbers just outside 1 to 3, now under a valid code, so only the number can be what stops
  // the write.
  for (int what : {0, 4}) text.treasure_no_text_string_set(what);
  EXPECT_EQ(gs.treasure.treasure_no_text_string, "Not enough Gem!");
}

}  // namespace
