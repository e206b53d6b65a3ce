// The dark merchant on the real scene: his offers before and after story stage 500 (each draw leaving out
// the last code of its pool, as designed), the drawn prices, the purchases into the stored relic string,
// the panel's rows and collection share, and the mended faults (the confirm tests the gems again, only a
// relic on offer can be bought).
#include <map>
#include <set>
#include <string>

#include "game/texts/text_script.hpp"
#include "tests/game/rewards/rewards_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::dark_shop_script;
using qm::home_ui_script;
using qm::testing::rewards_fixture;

class merchant : public rewards_fixture {
 protected:
  void owned(const std::string& relics) {
    h.store().set_string("DARK_ITEM_GET_STRING", relics);
    gs.dark_shop.dark_item_get_string = relics;
  }
  void visit() { merchant_visits(); }
  // The offered relics: the code at y -65, then the one at -175 ("" when none).
  std::pair<std::string, std::string> offers() {
    std::string first, second;
    for (int k = 1; k <= qm::kRelicCount; ++k) {
      const eng::vec3 p = local("box_" + std::to_string(k));
      if (p.x != 0.0f) continue;
      if (p.y == -65.0f) first = std::string(1, char('a' + k - 1));
      if (p.y == -175.0f) second = std::string(1, char('a' + k - 1));
    }
    return {first, second};
  }
};

TEST_F(merchant, BeforeStage500HeOffersTheEarlySevenAndNeverTheLastOfThePool) {
  start_at(400);
  eng::random().seed(11);
  std::map<std::string, int> firsts;
  int pairs = 0;
  for (int i = 0; i < 400; ++i) {
    visit();
    const auto [first, second] = offers();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(std::string("abcilm").find(first), std::string::npos) << first;
    ++firsts[first];
    if (!second.empty()) {
      ++pairs;
      EXPECT_NE(second, first);
      // The second draw leaves out the reduced pool's last code, relic 14 ("n") too.
      EXPECT_NE(std::string("abcilm").find(second), std::string::npos) << second;
    }
  }
  EXPECT_EQ(firsts.size(), 6u);  // each of the six, and never "n"
  EXPECT_NEAR(pairs, 100, 30);   // a second offer in one visit out of four
}

TEST_F(merchant, FromStage500AllFifteenExceptTheLastOfThePool) {
  start_at(500);
  eng::random().seed(12);
  std::set<std::string> seen;
  for (int i = 0; i < 600; ++i) {
    visit();
    const auto [first, second] = offers();
    seen.insert(first);
    if (!second.empty()) seen.insert(second);
  }
  EXPECT_EQ(seen.size(), 14u);
  EXPECT_EQ(seen.count("o"), 0u);
  EXPECT_EQ(seen.count("d"), 1u);
}

TEST_F(merchant, WithTwoLeftTheFirstOfThemIsAlwaysOffered) {
  start_at(400);
  owned("abcil");  // "m" and "n" are left
  eng::random().seed(13);
  int both = 0;
  for (int i = 0; i < 200; ++i) {
    visit();
    const auto [first, second] = offers();
    EXPECT_EQ(first, "m");
    if (!second.empty()) {
      EXPECT_EQ(second, "n");
      ++both;
    }
  }
  EXPECT_NEAR(both, 50, 20);
  owned("abcilm");  // "n" alone is offered
  visit();
  EXPECT_EQ(offers().first, "n");
}

TEST_F(merchant, PricesAreDrawnAroundTheBaseInStepsOfAHundred) {
  start_at(500);
  const int bases[] = {0, 40000, 15000, 15000, 20000, 20000, 20000, 20000, 20000, 15000, 30000, 30000, 25000,
                       25000, 30000, 25000};
  eng::random().seed(14);
  std::map<int, std::pair<int, int>> range;  // relic: lowest, highest price seen
  for (int i = 0; i < 800; ++i) {
    visit();
    for (int k = 1; k <= qm::kRelicCount; ++k) {
      if (!dark().offered(k)) continue;
      const int price = dark().cost_of(k);
      SCOPED_TRACE(k);
      EXPECT_EQ(price % 100, 0);
      EXPECT_GE(price, bases[k] * 8 / 10);
      EXPECT_LE(price, bases[k] * 12 / 10 - 100);
      EXPECT_EQ(text_of("dark_cost_" + std::to_string(k) + "_text"), std::to_string(price));
      auto& r = range.try_emplace(k, price, price).first->second;
      r.first = std::min(r.first, price);
      r.second = std::max(r.second, price);
    }
  }
  // The baby dragon at 40000 gems: 32000 .. 47900.
  ASSERT_TRUE(range.count(1));
  EXPECT_GE(range[1].first, 32000);
  EXPECT_LE(range[1].second, 47900);
  EXPECT_LT(range[1].first, 33000);
  EXPECT_GT(range[1].second, 46900);
}

TEST_F(merchant, BuyingWithExactlyThePriceOwnsTheRelicAndStoresIt) {
  start_at(400);
  owned("bcilmn");  // only the baby dragon is left
  visit();
  ASSERT_EQ(offers().first, "a");
  open("dark");
  const int price = dark().cost_of(1);
  gs.game.gem_total = price - 1;
  press("box_1_btn");
  EXPECT_TRUE(shown("gem_no_pop"));
  EXPECT_FALSE(shown("dark_buy_pop"));
  press("dark_item_no");
  EXPECT_FALSE(shown("gem_no_pop"));
  EXPECT_EQ(gs.game.gem_total, price - 1);

  gs.game.gem_total = price;
  press("box_1_btn");
  ASSERT_TRUE(shown("dark_buy_pop"));
  EXPECT_EQ(text_of("dark_buy_cost_text"), std::to_string(price));
  EXPECT_EQ(text_of("dark_buy_name_text"), "Baby Dragon");
  EXPECT_EQ(sprite_of("dark_buy_icon"), "relic_a");
  press("dark_item_buy");
  EXPECT_FALSE(shown("dark_buy_pop"));
  EXPECT_EQ(gs.game.gem_total, 0);
  EXPECT_EQ(h.store().get_int("GEM_TOTAL"), 0);
  EXPECT_EQ(h.store().get_string("DARK_ITEM_GET_STRING"), "abcilmn");
  EXPECT_EQ(gs.game.pet_3_level, 1);
  // Its box leaves the offers for the head of the owned rows, without its button.
  EXPECT_EQ(local("box_1").y, -360.0f);
  EXPECT_FALSE(shown("box_1_btn"));
  EXPECT_EQ(local("box_2").y, -475.0f);
  EXPECT_EQ(text_of("collect_text"), "46.7%");
  // Every early relic is owned now: the notice that more come after stage 500.
  EXPECT_TRUE(shown("dark_no_500_text"));
  EXPECT_EQ(text_of("dark_no_500_text"), "You will need to complete step 500 to get more artifacts.");
}

// A purchase ends on a notice of the relic acquired, with its picture and its name, in the language shown;
// its button closes it and leaves the panel open.
TEST_F(merchant, ABoughtRelicIsAnnouncedUntilItsNoticeIsClosed) {
  start_at(400);
  h.find_component<qm::text_script>()->text_korea_set();
  owned("bcilmn");
  visit();
  open("dark");
  gs.game.gem_total = dark().cost_of(1);
  press("box_1_btn");
  EXPECT_FALSE(shown("dark_get_pop"));
  press("dark_item_buy");
  ASSERT_TRUE(shown("dark_get_pop"));
  EXPECT_EQ(text_of("dark_get_text"), "아이템 획득");
  EXPECT_EQ(text_of("dark_get_name_text"), "베이비 드래곤");
  EXPECT_EQ(sprite_of("dark_get_icon"), "relic_a");
  EXPECT_EQ(text_of("dark_get_btn_text"), "확인");
  press("dark_get_btn");
  EXPECT_FALSE(shown("dark_get_pop"));
  EXPECT_TRUE(shown("dark_pop"));
}

TEST_F(merchant, ABoughtRelicIsThereAfterARestart) {
  start_at(400);
  owned("abcilm");  // the necklace ("n") alone is left
  visit();
  open("dark");
  gs.game.gem_total = 40000;
  const int price = dark().cost_of(14);
  press("box_14_btn");
  press("dark_item_buy");
  restart();
  EXPECT_EQ(gs.dark_shop.dark_item_get_string, "nabcilm");
  EXPECT_TRUE(gs.game.dark_revival_bonus_bool);
  EXPECT_EQ(gs.game.gem_total, 40000 - price);
}

TEST_F(merchant, TheConfirmTestsTheGemsAgain) {
  start_at(400);
  visit();
  open("dark");
  const int k = qm::dark_shop_script::relic_of_code(offers().first[0]);
  const int price = dark().cost_of(k);
  gs.game.gem_total = price;
  press("box_" + std::to_string(k) + "_btn");
  ASSERT_TRUE(shown("dark_buy_pop"));
  gs.game.gem_total = price - 100;  // spent while the pop-up stood open
  press("dark_item_buy");
  EXPECT_TRUE(shown("gem_no_pop"));
  EXPECT_FALSE(shown("dark_get_pop"));
  EXPECT_EQ(gs.game.gem_total, price - 100);
  EXPECT_EQ(gs.dark_shop.dark_item_get_string, "");
  EXPECT_EQ(h.store().get_string("DARK_ITEM_GET_STRING"), "");
}

TEST_F(merchant, OnlyARelicOnOfferCanBeBought) {
  start_at(400);
  open("dark");
  gs.game.gem_total = 100000;
  // No visit yet: nothing is on offer, whatever button a relic's box still has.
  for (int k = 1; k <= qm::kRelicCount; ++k) {
    dark().dark_buy(k);
    EXPECT_FALSE(shown("dark_buy_pop")) << k;
  }
  dark().select_dark_item_num = 4;
  dark().dark_item_buy();
  EXPECT_EQ(gs.game.gem_total, 100000);
  EXPECT_EQ(gs.dark_shop.dark_item_get_string, "");
}

TEST_F(merchant, TheCollectionShareAndTheOwnedRows) {
  start_at(500);
  const struct {
    std::string owned;
    const char* share;
  } cases[] = {{"", "0%"}, {"a", "6.7%"}, {"kce", "20.0%"}, {"abcdefghijklmno", "100%"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owned);
    owned(c.owned);
    dark().dark_shop_set();
    EXPECT_EQ(text_of("collect_text"), c.share);
    for (std::size_t i = 0; i < c.owned.size(); ++i) {
      const std::string b = "box_" + std::to_string(c.owned[i] - 'a' + 1);
      EXPECT_EQ(local(b).y, -360.0f - 115.0f * float(i)) << b;
      EXPECT_EQ(local(b).x, 0.0f);
      // The list reaches its last row.
      EXPECT_LE(360.0f + 115.0f * float(i) + 48.0f, dark().dark_scroll->content_size().y);
    }
  }
  // With all fifteen the list opens past the empty offers.
  EXPECT_EQ(dark().dark_scroll->content_position().y - dark().dark_scroll->min_position().y, 260.0f);
}

TEST_F(merchant, AVisitWithNothingToOfferSendsHimAway) {
  start_at(400);
  owned("abcilmn");
  visit();
  EXPECT_TRUE(gs.dark_shop.dark_cat_hide_bool);
  EXPECT_FALSE(shown("dark_shop_cat"));
  EXPECT_EQ(offers().first, "");
  // From stage 500 on the new relics bring him back.
  gs.game.event_ok_count = 500;
  visit();
  EXPECT_FALSE(gs.dark_shop.dark_cat_hide_bool);
  EXPECT_NE(offers().first, "");
}

TEST_F(merchant, AfterHisVisitTheOffersLeaveThePanel) {
  start_at(400);
  visit();
  ASSERT_NE(offers().first, "");
  h.object("dark_shop_cat")->set_active(false);
  dark().dark_shop_set();
  EXPECT_EQ(offers().first, "");
  for (int k = 1; k <= qm::kRelicCount; ++k) {
    EXPECT_EQ(local("box_" + std::to_string(k)).x, 700.0f);
    EXPECT_FALSE(dark().offered(k));
  }
}

TEST_F(merchant, TheStoneOfDimensionLowersTheLevelLimitsAtOnce) {
  start_at(400);
  owned("abclmn");  // the stone ("i") alone is left
  visit();
  open("dark");
  ASSERT_EQ(gs.game.sword_limit[24], 100);
  gs.game.gem_total = 100000;
  press("box_9_btn");
  press("dark_item_buy");
  EXPECT_EQ(gs.game.sword_limit[24], 70);
  EXPECT_EQ(gs.game.sword_limit[71], 4900);
}

TEST_F(merchant, RelicTextsComeFromTheirTable) {
  start_at(400);
  EXPECT_EQ(text_of("dark_item_1_name"), "Baby Dragon");
  EXPECT_EQ(text_of("dark_item_15_name"), "Devil's Belt");
  EXPECT_EQ(text_of("dark_item_4_info"), "ATK <color=#5CCC30>+ 2000%</color>");
  EXPECT_EQ(text_of("dark_text_2"), "There are no dark merchant in town!");
  // Every buy button takes the label given, the first one too.
  dark().dark_item_name_set("???", "Buy");
  EXPECT_EQ(text_of("dark_item_1_btn"), "Buy");
  EXPECT_EQ(text_of("dark_item_15_btn"), "Buy");
  EXPECT_EQ(text_of("dark_item_1_name"), "Baby Dragon");
}

}  // namespace
