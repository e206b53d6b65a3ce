// The gem shop on the real scene: the eight prices and purchases, the owned markers and top-bar icons with
// their detail rows, the exchange steps, and the mended faults (each box describes what it sells, an owned
// artifact is not sold again, the confirms test the price again, an exchange never makes currency).
#include <string>

#include "tests/game/rewards/rewards_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::shop_script;
using qm::testing::rewards_fixture;

// Drives the shop panel by its buttons, and by direct calls to its script where a button would
// stand in the way, then compares labels, pop-ups, game state and store. A test starts a save,
// opens the shop and writes the totals straight into the game state, so a purchase or exchange
// works from what is held at that moment. Buying takes two presses: the box's button opens a
// pop-up, whose own button charges and grants. The exchange is likewise stepped first and
// confirmed after. A failed assertion inside a helper such as press ends only that helper, not the
// test.
class shop_panel : public rewards_fixture {
 protected:
  void open_shop() { open("shop"); }
  // The part brings its own underscore: item(4, "_btn") gives "shop_item_4_btn".
  std::string item(int n, const char* part) { return "shop_item_" + std::to_string(n) + part; }
  // The parse result is dereferenced unchecked, so the text must be a valid number.
  eng::decimal dec(std::string_view text) { return *eng::decimal::parse(text); }
};

TEST_F(shop_panel, EachArtifactHasItsPriceAndIsStoredWhenBought) {
  start_at(400);
  open_shop();
  // Entry 0 is filler, so that prices[n] belongs to box n.
  const int prices[] = {0, 1100, 2200, 3300, 5500, 15400, 15400, 20900, 20900};
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(text_of(item(n, "_cost_text")), std::to_string(prices[n]));
    // One gem short, 1099 for box 1, must lead to the refusal and not to the purchase.
    gs.game.gem_total = prices[n] - 1;
    press(item(n, "_btn"));
    EXPECT_TRUE(shown("shop_no_gem_pop"));
    EXPECT_FALSE(shown("shop_buy_pop"));
    press("shop_no_gem_btn");

    gs.game.gem_total = prices[n];  // exactly the price opens the pop-up
    press(item(n, "_btn"));
    ASSERT_TRUE(shown("shop_buy_pop"));
    EXPECT_EQ(text_of("shop_btn_gem_text"), std::to_string(prices[n]));
    // The count runs on through all eight purchases, so each round compares with its own starting
    // value.
    const std::size_t sounds = played("get_achive");
    press("shop_buy_btn_ok");
    EXPECT_FALSE(shown("shop_buy_pop"));
    EXPECT_EQ(gs.game.gem_total, 0);
    EXPECT_EQ(gs.game.artifact_shop[n], 1);
    // No full save is called here: the purchase itself has to write both the artifact and the
    // gems.
    EXPECT_EQ(h.store().get_int("ARTIFACT_SHOP_" + std::to_string(n)), 1);
    EXPECT_EQ(h.store().get_int("GEM_TOTAL"), 0);
    EXPECT_TRUE(shown(item(n, "_get_obj")));
    EXPECT_EQ(played("get_achive"), sounds + 1);
  }
}

TEST_F(shop_panel, ABoughtArtifactIsThereAfterARestart) {
  start_at(400);
  open_shop();
  // Box 4 costs 5500, so 500 of the 6000 gems must be left after the restart.
  gs.game.gem_total = 6000;
  press(item(4, "_btn"));
  press("shop_buy_btn_ok");
  restart();
  EXPECT_EQ(gs.game.artifact_shop[4], 1);
  EXPECT_EQ(gs.game.gem_total, 500);
  EXPECT_TRUE(shown(item(4, "_get_obj")));
  EXPECT_FALSE(shown(item(4, "_btn")));
  // As the only artifact owned it takes the first place on the bar, whatever its number.
  EXPECT_EQ(local("top_shop_icon_4_obj").x, -330.0f);
}

TEST_F(shop_panel, EachBoxDescribesWhatItsPurchaseGives) {
  start_at(400);
  open_shop();
  // Flag 2 lets the forge work without waiting, flag 3 speeds up auto play.
  EXPECT_EQ(h.object("shop_item_2")->find_child("shop_item_3_text")->get_component<eng::ui_text>()->text(),
            "Gold anvil");
  // The text is looked up inside its box because the numbers cross: box 3 holds the child numbered
  // 2, and box 2 the one numbered 3.
  EXPECT_EQ(h.object("shop_item_3")->find_child("shop_item_2_text")->get_component<eng::ui_text>()->text(),
            "Wind boots");
  // The pictures cross in the same way as the texts for boxes 2 and 3, while box 4 uses its own
  // number. The pop-up must repeat the picture of the box that was pressed.
  const struct {
    int box;
    const char* info;
    const char* picture;
  } cases[] = {{2, "Clear blacksmith\nproduction wait time", "shop_item_3"},
               {3, "Autoplay Attack Speed\n+2 Hit", "shop_item_2"},
               {4, "Experience X 2", "shop_item_4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    EXPECT_EQ(sprite_of(item(c.box, "_icon")), c.picture);
    // Filled up again each round, so that earlier purchases can't cause a refusal.
    gs.game.gem_total = 100000;
    press(item(c.box, "_btn"));
    EXPECT_EQ(text_of("shop_buy_info_text"), c.info);
    EXPECT_EQ(sprite_of("shop_buy_icon"), c.picture);
    press("shop_buy_btn_ok");
  }
  // Buying box 3 made the auto play faster: 4 strikes a second instead of 2.
  EXPECT_EQ(gs.game.artifact_shop[3], 1);
  EXPECT_FLOAT_EQ(gs.game.auto_play_sec, 1.0f / 4.0f);
}

TEST_F(shop_panel, AnOwnedArtifactIsNotSoldAgain) {
  start_at(400, [](eng::kv_store& st) { st.set_int("ARTIFACT_SHOP_4", 1); });
  open_shop();
  EXPECT_TRUE(shown(item(4, "_get_obj")));
  gs.game.gem_total = 100000;
  // Called directly, since the owned marker covers the button. The click must not even open the
  // pop-up.
  shop().shop_gem_click(4);
  EXPECT_FALSE(shown("shop_buy_pop"));
  // Sets the chosen box by hand, as if the pop-up had been opened for it, to reach the confirm's
  // own ownership test. The gems must stay at 100000.
  shop().gem_buy_chk_num = 4;
  shop().shop_item_get();
  EXPECT_EQ(gs.game.gem_total, 100000);
  // The owned marker takes the box's presses.
  EXPECT_FALSE(h.click(item(4, "_btn")));
}

TEST_F(shop_panel, TheConfirmTestsTheGemsAgain) {
  start_at(400);
  open_shop();
  gs.game.gem_total = 15400;
  press(item(5, "_btn"));
  ASSERT_TRUE(shown("shop_buy_pop"));
  // The pop-up opened with exactly the price of 15400. Now 400 gems are missing, so the confirm
  // has to swap the buy pop-up for the refusal and charge nothing.
  gs.game.gem_total = 15000;
  press("shop_buy_btn_ok");
  EXPECT_EQ(gs.game.gem_total, 15000);
  EXPECT_EQ(gs.game.artifact_shop[5], 0);
  EXPECT_TRUE(shown("shop_no_gem_pop"));
  EXPECT_FALSE(shown("shop_buy_pop"));
}

TEST_F(shop_panel, OwnedIconsStandInOrderOnTheTopBarAndTheirRowsInTheDetail) {
  start_at(400, [](eng::kv_store& st) {
    for (int n : {2, 5, 8}) st.set_int("ARTIFACT_SHOP_" + std::to_string(n), 1);
  });
  // Places go by rank among the owned artifacts, 30 apart from -330: 2, 5 and 8 stand at -330,
  // -300 and -270, with no gaps for the numbers between.
  EXPECT_EQ(local("top_shop_icon_2_obj").x, -330.0f);
  EXPECT_EQ(local("top_shop_icon_5_obj").x, -300.0f);
  EXPECT_EQ(local("top_shop_icon_8_obj").x, -270.0f);
  EXPECT_EQ(local("top_shop_icon_1_obj").x, 2000.0f);  // not owned: off the bar
  press("top_shop_icon_btn");
  EXPECT_TRUE(shown("top_shop_icon_detail_obj"));
  EXPECT_FALSE(shown("top_shop_icon_2_obj"));
  // The detail rows close up in the same order, 25 apart from -5. Rows not owned are hidden here,
  // not moved away.
  EXPECT_EQ(local("top_shop_icon_detail_2").y, -5.0f);
  EXPECT_EQ(local("top_shop_icon_detail_5").y, -30.0f);
  EXPECT_EQ(local("top_shop_icon_detail_8").y, -55.0f);
  EXPECT_FALSE(shown("top_shop_icon_detail_1"));
  EXPECT_EQ(text_of("top_shop_icon_detail_2_text"), "Clear blacksmith\nproduction wait time");
  EXPECT_EQ(text_of("top_shop_icon_detail_8_text"), "Level X HP 1%\n(Max : 4000%)");
  press("top_shop_icon_detail_close");
  EXPECT_FALSE(shown("top_shop_icon_detail_obj"));
  // Closing the detail turns on even the icons that are not owned. Only the position of 2000 keeps
  // those off the bar, so being shown doesn't mean being owned.
  EXPECT_TRUE(shown("top_shop_icon_1_obj"));
  EXPECT_EQ(local("top_shop_icon_1_obj").x, 2000.0f);
}

TEST_F(shop_panel, TheDetailOpensOnlyWithSomethingOwned) {
  start_at(400);
  // Called directly, so the script's own test for an owned artifact is what keeps the detail
  // closed.
  shop().top_detail_show();
  EXPECT_FALSE(shown("top_shop_icon_detail_obj"));
}

TEST_F(shop_panel, TheBoostsEffectGrantsNothing) {
  start_at(400);
  open_shop();
  gs.game.gem_total = 100000;
  // Leaves box 1 chosen and affordable, so a grant by mistake in the next call would show in the
  // flags or the gems.
  press(item(1, "_btn"));
  shop().shop_item_get_set(0);
  EXPECT_FALSE(shown("shop_buy_pop"));
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(gs.game.artifact_shop[n], 0);
  EXPECT_EQ(gs.game.gem_total, 100000);
  // The flash starts fully opaque in the same call and has to be clear again within half a second.
  EXPECT_EQ(h.find<eng::ui_image>("shop_get_effect_obj")->color().a, 1.0f);
  run(0.5);
  EXPECT_EQ(h.find<eng::ui_image>("shop_get_effect_obj")->color().a, 0.0f);
}

TEST_F(shop_panel, ExchangeStepsTakeTenthsOfTheTotalAtTwentyGoldAnIron) {
  start_at(400);
  open_shop();
  // Each step gives a tenth of the total held. In the second case three steps of 15 iron are 4.5,
  // which bring 4.5 x 20 = 90 gold and leave 10.5, while the label shows only the whole 4. In the
  // last, all 200 gold bring 10 iron on top of the 3 held.
  const struct {
    int which;  // 1 iron for gold, 2 gold for iron
    const char* iron;
    const char* gold;
    int steps;
    const char* iron_after;
    const char* gold_after;
    const char* shown_from;
    const char* shown_to;
  } cases[] = {
      {1, "37", "0", 10, "0", "740", "37", "740"},
      {1, "15", "0", 3, "10.5", "90", "4", "90"},
      {2, "0", "1000", 1, "5", "900", "100", "5"},
      {2, "3", "200", 10, "13", "0", "200", "10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.which) + " " + c.iron + " " + c.gold);
    gs.game.iron_total = dec(c.iron);
    gs.game.gold_total = dec(c.gold);
    shop().gold_change_click(c.which);
    // One handler serves both exchanges: 1 raises the iron step and 3 the gold step.
    const int plus = c.which == 1 ? 1 : 3;
    for (int i = 0; i < c.steps; ++i) shop().consumables_plus_minus_click(plus);
    const std::string k = std::to_string(c.which);
    // In the second exchange the gold given stands in the label named for gems.
    EXPECT_EQ(text_of(c.which == 1 ? "consumables_1_iron_text" : "consumables_2_gem_text"), c.shown_from);
    EXPECT_EQ(text_of(c.which == 1 ? "consumables_1_gold_text" : "consumables_2_iron_text"), c.shown_to);
    EXPECT_EQ(text_of("consumables_step_" + k + "_text"), std::to_string(c.steps * 10) + "%");
    press("btn_consumables_ok_" + k);
    EXPECT_EQ(gs.game.iron_total, dec(c.iron_after));
    EXPECT_EQ(gs.game.gold_total, dec(c.gold_after));
    EXPECT_EQ(h.store().get_string("IRON_TOTAL"), gs.game.iron_total.to_string());
    EXPECT_EQ(h.store().get_string("GOLD_TOTAL"), gs.game.gold_total.to_string());
    // The step returns to 0 after an exchange, so a second press of the button has nothing to
    // give.
    EXPECT_EQ(shop().plus_minus, 0);
    press("btn_consumables_close_" + k);
  }
}

TEST_F(shop_panel, StepsStayWithinNothingAndEverything) {
  start_at(400);
  open_shop();
  gs.game.iron_total = eng::decimal(100);
  shop().gold_change_click(1);
  const float arrow_y = local("consumables_arrow_1").y;
  press("consumables_minus_1");
  EXPECT_EQ(shop().plus_minus, 0);
  // Two presses more than there are tenths: the step must stop at 10, where 100 iron make 2000
  // gold.
  for (int i = 0; i < 12; ++i) press("consumables_plus_1");
  EXPECT_EQ(shop().plus_minus, 10);
  EXPECT_EQ(text_of("consumables_1_gold_text"), "2000");
  // The arrow bounces and comes back to where it was.
  run(0.5);
  EXPECT_EQ(local("consumables_arrow_1").y, arrow_y);
  // Nothing to exchange at step 0: no change, no effect.
  shop().gold_change_click(1);
  const std::size_t coins = played("item_get");
  press("btn_consumables_ok_1");
  EXPECT_EQ(gs.game.iron_total, eng::decimal(100));
  EXPECT_EQ(played("item_get"), coins);
}

TEST_F(shop_panel, AnExchangeNeverGivesForMoreThanThereIs) {
  start_at(400);
  open_shop();
  gs.game.iron_total = eng::decimal(100);
  gs.game.gold_total = eng::decimal(0);
  shop().gold_change_click(1);
  for (int i = 0; i < 10; ++i) press("consumables_plus_1");
  ASSERT_EQ(text_of("consumables_1_gold_text"), "2000");
  gs.game.iron_total = eng::decimal(40);  // spent at the forge while the pop-up stood open
  // The ten steps now mean all of the 40 iron left, so 40 x 20 = 800 gold and not the 2000 still
  // on the label.
  press("btn_consumables_ok_1");
  EXPECT_EQ(gs.game.gold_total, eng::decimal(800));
  EXPECT_EQ(gs.game.iron_total, eng::decimal(0));

  gs.game.gold_total = eng::decimal(1000);
  gs.game.iron_total = eng::decimal(0);
  shop().gold_change_click(2);
  for (int i = 0; i < 5; ++i) press("consumables_plus_2");
  gs.game.gold_total = eng::decimal(200);
  // Five steps are half of the 200 gold now held: 100 gold go for 5 iron, where half of the
  // earlier 1000 would have brought 25.
  press("btn_consumables_ok_2");
  EXPECT_EQ(gs.game.gold_total, eng::decimal(100));
  EXPECT_EQ(gs.game.iron_total, eng::decimal(5));
}

TEST_F(shop_panel, TheTabsShowOneSectionAtATime) {
  start_at(400);
  open_shop();
  EXPECT_TRUE(shown("shop_bullet_3_set"));
  press("shop_bullet_2");
  EXPECT_TRUE(shown("shop_bullet_2_set"));
  EXPECT_FALSE(shown("shop_bullet_3_set"));
  // The advertisement offers stand in their rows, each cool-down in its button's place while it counts.
  EXPECT_EQ(h.object("shop_ad_atk_btn")->parent()->name(), "shop_ad_row_1");
  EXPECT_EQ(h.object("bonus_ad_atk_btn_2")->parent()->name(), "shop_ad_row_3");
  EXPECT_EQ(text_of("shop_ad_atk_btn_text"), "Activate");
  h.frame();
  EXPECT_FALSE(shown("shop_x2_text"));
  h.object("shop_ad_atk_btn")->set_active(false);
  // The cool-down text follows the button's active state during a frame, so one has to run before
  // it is checked.
  h.frame();
  EXPECT_TRUE(shown("shop_x2_text"));
}

TEST_F(shop_panel, ClosingTheShopClosesItsPopUps) {
  start_at(400);
  open_shop();
  gs.game.gem_total = 100000;
  press(item(1, "_btn"));
  ASSERT_TRUE(shown("shop_buy_pop"));
  h.frame();
  home().pop_close();
  h.frame();
  open_shop();
  // Tested only with the shop open again, when a pop-up left open under the closed panel would
  // come back into view.
  EXPECT_FALSE(shown("shop_buy_pop"));
}

}  // namespace
