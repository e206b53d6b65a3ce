// A language switch on the game scene rewrites the item texts that stay on screen: every row of the
// artifact panel (the revival necklace's too), weapon 62's name, the dark merchant's relic texts and every
// buy button's label; and the artifact panel has the language from the first start.
#include <string>

#include "engine/ui/text.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/rewards/rewards_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::testing::rewards_fixture;

class item_language : public rewards_fixture {
 protected:
  qm::text_script& text() { return *h.find_component<qm::text_script>(); }
  std::string row_text(int n) { return treasure().boxes[std::size_t(n)].name_text->text(); }
};

TEST_F(item_language, ASwitchRewritesEveryArtifactRowTheNecklaceToo) {
  start_at(400, [](eng::kv_store& st) { st.set_string("LANGUAGE_STRING", "ENGLISH"); });
  EXPECT_EQ(row_text(0), "Reincarnation Necklace");
  EXPECT_EQ(row_text(1), "A ring of strength");
  ASSERT_TRUE(text().apply_language("KOREA"));
  EXPECT_EQ(row_text(0), "환생의 목걸이");
  EXPECT_EQ(row_text(1), "힘의 반지");
  EXPECT_EQ(row_text(33), "마법의 크리스탈");
  ASSERT_TRUE(text().apply_language("RUSIA"));
  EXPECT_EQ(row_text(0), "Реинкарнационное ожерелье");
}

TEST_F(item_language, TheFirstStartNamesTheNecklaceInTheDevicesLanguage) {
  // Nothing stored: the language comes from the device, before the artifact panel fills its rows.
  start_at(400);
  EXPECT_FALSE(gs.text.language_string.empty());
  EXPECT_FALSE(row_text(0).empty());
  EXPECT_FALSE(treasure().boxes[0].skill_1_text->text().empty());
}

TEST_F(item_language, ASwitchNamesTheDemonKingsSwordAndArabicHasItsOwn) {
  start_at(400);
  ASSERT_TRUE(text().apply_language("KOREA"));
  EXPECT_EQ(gs.text.king_sword_name, "마왕의 검");
  ASSERT_TRUE(text().apply_language("TURKEY"));
  EXPECT_EQ(gs.text.king_sword_name, "Şeytan Kral Kılıç");
  gs.text.language_string = "EGYPT";
  text().item_texts_refresh();
  EXPECT_FALSE(gs.text.king_sword_name.empty());
  EXPECT_NE(gs.text.king_sword_name, "Şeytan Kral Kılıç");
  EXPECT_NE(gs.text.king_sword_name, "Demon King's Sword");
}

TEST_F(item_language, ASwitchWritesTheRelicsAndEveryBuyButton) {
  start_at(400);
  ASSERT_TRUE(text().apply_language("KOREA"));
  EXPECT_EQ(text_of("dark_item_1_name"), "베이비 드래곤");
  EXPECT_EQ(text_of("dark_item_9_info"), "무기착용레벨 <color=#5CCC30>30% 감소</color>");
  // The buttons take the label the switch gives, the first as well as the others.
  for (int k = 1; k <= qm::kRelicCount; ++k) EXPECT_EQ(text_of("dark_item_" + std::to_string(k) + "_btn"), "구매") << k;
  ASSERT_TRUE(text().apply_language("ENGLISH"));
  EXPECT_EQ(text_of("dark_item_1_name"), "Baby Dragon");
  EXPECT_EQ(text_of("dark_item_11_name"), "Pudy's Helm");
  for (int k = 1; k <= qm::kRelicCount; ++k) EXPECT_EQ(text_of("dark_item_" + std::to_string(k) + "_btn"), "Purchase");
  // The Arabic set has relic texts of its own.
  gs.text.language_string = "EGYPT";
  text().item_texts_refresh();
  EXPECT_EQ(text_of("dark_item_1_name"), "تنين صغير");
  // The buy pop-up shows the texts of the language applied last.
  ASSERT_TRUE(text().apply_language("RUSIA"));
  EXPECT_EQ(text_of("dark_item_11_name"), "Шлем пудинг ");
}

TEST_F(item_language, TheRelicNamesInEveryCode) {
  start_at(400);
  const char* const codes[] = {"KOR", "ENG", "JPN", "RUS", "TWA", "CHN", "POL", "ITA",
                               "FRA", "GER", "POR", "IND", "SPA", "TUR", "ARA"};
  const char* const relic_11[] = {"푸디의 투구", "Pudy's Helm", "フー ディの投球", "Шлем пудинг ", "癒合頭盔", "愈合头盔",
                                  "Hełm Pudy'ego", "Elmo di Pudy", "Heaume de Pudy", "Pudys Helm", "Pudy Helm", "Helm Pudy",
                                  "Yelmo de Pudy", "Pudy'nin Helm", "خوذة بودي"};
  for (std::size_t c = 0; c < std::size(codes); ++c) {
    dark().dark_item_name_set(codes[c], "x");
    EXPECT_EQ(text_of("dark_item_11_name"), relic_11[c]) << codes[c];
    EXPECT_NE(text_of("dark_item_11_info"), "") << codes[c];
  }
  dark().dark_item_name_set("CHN", "x");
  EXPECT_EQ(text_of("dark_item_1_name"), "宝贝龙");  // the simplified script, as the rest of the column
  dark().dark_item_name_set("KOREA", "Kup");  // a code of another form changes no text, only the buttons
  EXPECT_EQ(text_of("dark_item_1_name"), "宝贝龙");
  EXPECT_EQ(text_of("dark_item_7_btn"), "Kup");
}

}  // namespace
