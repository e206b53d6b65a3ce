// The blacksmith on the real scene: prices and times, the recipe list, paying with iron and gems, the
// forge countdown across a quit, the rewarded ad, the result and its buttons, the new markers.
#include <functional>
#include <string>

#include "engine/core/context.hpp"
#include "engine/services/ads_service.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_area.hpp"
#include "game/content/content.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/core/reward_ad_script.hpp"
#include "game/equipment/weapon_catalog.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/equipment/forge_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::blacksmith_script;
using qm::testing::forge_fixture;
namespace forge = qm::forge;

// ------------------------------------------------------------------------------------------ the catalogue

TEST(forge_catalog, PricesAndTimesOfTheWorkedExamples) {
  // The gem price and the time grow with the weapon number, by 50 gems and 30 seconds each: weapon
  // 37 costs 37 x 50 = 1850 gems and takes 37 x 30 = 1110 seconds. The discount lowers only the
  // iron.
  struct row {
    int weapon;
    int discount;
    std::int64_t iron;
    int gems;
    int seconds;
  };
  // The rows of weapon 10 show how a discounted price is rounded: 2088 x 0.91 is 1900.08 and gives
  // 1900, 2088 x 0.70 is 1461.6 and gives 1462. The price of weapon 71 is past the range of a
  // 32-bit integer, so iron is held in 64 bits.
  const row rows[] = {
      {1, 0, 10, 50, 30},
      {2, 0, 29, 100, 60},
      {2, 3, 28, 100, 60},
      {10, 0, 2088, 500, 300},
      {10, 9, 1900, 500, 300},
      {10, 30, 1462, 500, 300},
      // 7,657,779 x 1.2 is 9,189,335 in single precision, and adding 0.5 there rounds up.
      {37, 0, 9189336, 1850, 1110},
      // The single-precision product; the exact one would be 101,501,472,342.
      {71, 0, 101501476864, 3550, 2130},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.weapon) + " at " + std::to_string(r.discount) + "%");
    EXPECT_EQ(forge::iron_price(r.weapon, r.discount), r.iron);
    EXPECT_EQ(forge::gem_price(r.weapon), r.gems);
    EXPECT_EQ(forge::time_seconds(r.weapon, false), r.seconds);
    // With fast forging, the second argument, the time is 0 for each weapon here, not merely
    // shorter.
    EXPECT_EQ(forge::time_seconds(r.weapon, true), 0);
  }
}

// A discount above 100 percent would turn the price negative, and paying it would add iron, so the
// price stops at 0. A negative discount counts as none: weapon 10 keeps its full 2088 instead of
// rising.
TEST(forge_catalog, ADiscountOfAllThePriceOrMoreForgesForNothingAndNeverPaysOut) {
  EXPECT_EQ(forge::iron_price(10, 100), 0);
  EXPECT_EQ(forge::iron_price(10, 250), 0);
  // The largest 32-bit int must not wrap round into a positive price on its way through the
  // calculation.
  EXPECT_EQ(forge::iron_price(71, 2147483647), 0);
  EXPECT_EQ(forge::iron_price(10, -40), 2088) << "no source gives a negative discount";
  // Weapons 0 and 62 are never forged.
  EXPECT_EQ(forge::iron_price(0, 0), 0);
  EXPECT_EQ(forge::iron_price(62, 0), 0);
  EXPECT_EQ(forge::gem_price(62), 0);
}

// The icon number is 2n + 6 up to weapon 61 (2 x 61 + 6 = 128). From 63 the order breaks: 63, 64
// and 65 run down through 231, 229 and 227, and 66 goes on at 233. Both directions are checked,
// because a box is known only by its icon name.
TEST(forge_catalog, RecipeIconNames) {
  const std::pair<int, const char*> names[] = {{1, "weapon_8"},    {61, "weapon_128"}, {63, "weapon_231"},
                                               {64, "weapon_229"}, {65, "weapon_227"}, {66, "weapon_233"},
                                               {70, "weapon_241"}, {71, "weapon_243"}};
  for (const auto& [n, name] : names) {
    EXPECT_EQ(forge::icon_name(n), name);
    EXPECT_EQ(forge::number_of_icon(name), n);
  }
  // Each recipe must survive the way to its icon and back, and the content tables must agree with
  // the catalogue. The sprite list is indexed by the weapon number itself, so an entry added or
  // dropped in the middle shifts the icons after it.
  for (int n = 1; n < 72; ++n) {
    if (n == 62) continue;
    EXPECT_EQ(forge::number_of_icon(forge::icon_name(n)), n) << n;
    EXPECT_EQ(qm::content::forge_icon_sprite(n), forge::icon_name(n)) << n;
    EXPECT_EQ(qm::content::sprite_list("weapon_box_make_sprite_script")[std::size_t(n)], forge::icon_name(n)) << n;
  }
  // The weapon panel's own icons, and names that are none, are no recipe.
  for (const char* other : {"weapon_7", "weapon_9", "weapon_230", "weapon_232", "weapon_008", "weapon_6", "weapon_130",
                            "weapon_", "ui_box", ""})
    EXPECT_EQ(forge::number_of_icon(other), -1) << other;
  // The rule 2n + 6 would give weapon_6 for 0 and weapon_130 for 62. Neither number is a recipe,
  // so both get an empty name, and the loop above refuses those two icons on the way back.
  EXPECT_EQ(forge::icon_name(0), "");
  EXPECT_EQ(forge::icon_name(62), "");
}

// ------------------------------------------------------------------------------------------ the list

class forge_panel : public forge_fixture {};

// The save names the recipes as 7, 3, 62, but the list is built in rising number, so 3 takes box 0
// and 7 takes box 1. Number 62 is left out even when its stored level is -1, and a 0 marks the
// first unused place.
TEST_F(forge_panel, TheListHoldsTheRecipesInOrderButNeverTheKingsSword) {
  start(with({7, 3, 62}));
  open_forge();
  EXPECT_EQ(look(), "empty");
  EXPECT_EQ(smith().make_list()[0], 3);
  EXPECT_EQ(smith().make_list()[1], 7);
  EXPECT_EQ(smith().make_list()[2], 0);
  EXPECT_EQ(sprite_of("weapon_box_make_0_icon"), "weapon_12");
  EXPECT_EQ(sprite_of("weapon_box_make_1_icon"), "weapon_20");
  EXPECT_FALSE(shown("weapon_box_make_2"));
  EXPECT_EQ(smith().weapon_scroll->content_size().x, 515.0f);
  EXPECT_EQ(smith().weapon_scroll->content_size().y, 110.0f);
}

// The height is 110 x (recipes / 5 + 1) in whole numbers: 4 recipes give 110, 5 give 220 and 70
// give 15 x 110 = 1650. A full last row is therefore followed by an empty one.
TEST_F(forge_panel, TheListGrowsARowPerFiveRecipes) {
  const std::pair<int, float> cases[] = {{0, 110}, {4, 110}, {5, 220}, {9, 220}, {10, 330}, {70, 1650}};
  start(with({}));
  for (const auto& [recipes, height] : cases) {
    SCOPED_TRACE(recipes);
    int found = 0;
    for (int n = 1; n < 72; ++n) {
      // Level -1 stands for a recipe found but not forged, 0 for neither. Skipping 62 leaves 70
      // possible recipes among the numbers 1 to 71, which is why the largest case is 70.
      const bool recipe = n != 62 && found < recipes;
      gs.game.sword_level[n] = recipe ? -1 : 0;
      found += recipe ? 1 : 0;
    }
    // The levels were written straight into the state, so the boxes still show the previous case
    // until the list is rebuilt.
    smith().sword_make_get_set();
    EXPECT_EQ(smith().weapon_scroll->content_size().y, height);
    int boxes = 0;
    for (int k = 0; k < blacksmith_script::box_count; ++k) boxes += shown("weapon_box_make_" + std::to_string(k));
    EXPECT_EQ(boxes, recipes);
  }
  // With all 70 recipes found, the boxes in use are 0 to 69; the spare ones after them must stay
  // hidden.
  EXPECT_FALSE(shown("weapon_box_make_70"));
  EXPECT_FALSE(shown("weapon_box_make_71"));
}

TEST_F(forge_panel, ChoosingARecipeShowsItsPricesAndTime) {
  start(with({10, 37, 71}));
  open_forge();
  struct row {
    int weapon;
    const char* name;
    const char* iron;
    const char* gems;
    const char* time;
  };
  // Large prices are cut, not rounded, when shortened: 9,189,336 shows as 9.18M rather than 9.19M,
  // and 101,501,476,864 as 101G. The time is minutes and seconds, so 1110 seconds read 18:30.
  const row rows[] = {{10, "Broken mace", "2088", "500", "5:00"},
                      {37, "Broken Halberd of the Wind", "9.18M", "1850", "18:30"},
                      {71, "Broken Sword of Transcendence", "101G", "3550", "35:30"}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.weapon);
    choose(r.weapon);
    EXPECT_EQ(look(), "selected");
    EXPECT_EQ(smith().select_make_sword_num, r.weapon);
    EXPECT_EQ(sprite_of("weapon_box_make"), forge::icon_name(r.weapon));
    EXPECT_EQ(text_of("blacksmith_make_select_name_text"), r.name);
    EXPECT_EQ(text_of("blacksmith_make_iron_btn_cost"), r.iron);
    EXPECT_EQ(text_of("blacksmith_make_gem_btn_cost"), r.gems);
    EXPECT_EQ(text_of("blacksmith_maje_time_text"), r.time);
    // The frame goes to the tapped box.
    const int k = box_of(r.weapon);
    EXPECT_EQ(h.object("weapon_make_frame")->local_position().y,
              h.object("weapon_box_make_" + std::to_string(k))->local_position().y);
  }
  // The label is shortened, but the cost kept for paying is the full number, here that of weapon
  // 71, the last one chosen.
  EXPECT_EQ(smith().make_iron_cost, 101501476864);
}

TEST_F(forge_panel, TheShopsFastForgingTakesNoTimeAndFinishesOnPayment) {
  start([](eng::kv_store& st) {
    // with() only returns a function that fills a store, so it is called here on the same store,
    // and further keys can be added after it.
    with({20}, "100000")(st);
    st.set_int("ARTIFACT_SHOP_2", 1);
  });
  open_forge();
  choose(20);
  EXPECT_EQ(text_of("blacksmith_maje_time_text"), "0:00");
  ASSERT_TRUE(h.click("blacksmith_make_iron_btn"));
  // A time of 0 skips the forging look altogether: the payment itself leads to the finished
  // weapon, and the making flag is already 0 when the click returns.
  EXPECT_EQ(look(), "finished");
  EXPECT_EQ(gs.game.blacksmith_making_now, 0);
  EXPECT_EQ(gs.game.sword_level[20], 1);
  // Fast forging saves time, not iron; the ordinary undiscounted price is taken, and once only.
  EXPECT_EQ(iron(), 100000 - forge::iron_price(20, 0));
  // No countdown, no hammer.
  run(2.0);
  EXPECT_EQ(gs.game.sword_level[20], 1);
  EXPECT_EQ(h.find<eng::ui_image>("weapon_make_effect")->color().a, 0.0f);
  EXPECT_EQ(text_of("blacksmith_maje_time_text_home"), "");
}

// ------------------------------------------------------------------------------------------ paying

TEST_F(forge_panel, IronOfExactlyThePriceForgesAndOneLessIsRefused) {
  // Weapon 10 costs 2088 iron.
  start(with({10, 11}, "2087"));
  open_forge();
  choose(10);
  // The click succeeds because the button can be tapped; that says nothing about the payment,
  // which is refused here with the iron, the look, the counter and the stored flag all unchanged.
  ASSERT_TRUE(h.click("blacksmith_make_iron_btn"));
  EXPECT_TRUE(shown("blacksmith_no_cost"));
  EXPECT_EQ(text_of("blacksmith_no_cost_text"), "Not enough iron!");
  EXPECT_EQ(iron(), 2087);
  EXPECT_EQ(look(), "selected");
  EXPECT_EQ(gs.archive.blacksmith_make_count, 0);
  EXPECT_EQ(h.store().get_int("BLACKSMITH_MAKING_NOW"), 0);
  // A new choice puts the notice away.
  choose(11);
  EXPECT_FALSE(shown("blacksmith_no_cost"));

  // The amount is set to exactly the price, so the comparison must let an equal amount through and
  // leave 0.
  gs.game.iron_total = eng::decimal(2088);
  choose(10);
  ASSERT_TRUE(h.click("blacksmith_make_iron_btn"));
  EXPECT_EQ(iron(), 0);
  EXPECT_EQ(h.store().get_string("IRON_TOTAL"), "0");
  EXPECT_EQ(look(), "forging");
  EXPECT_EQ(gs.game.blacksmith_making_now, 1);
  // The flag, the length and the weapon number are in the store as soon as the iron is paid. A
  // restart needs all three to go on with the forging, and the iron is already gone from the store
  // by then.
  EXPECT_EQ(h.store().get_int("BLACKSMITH_MAKING_NOW"), 1);
  EXPECT_EQ(h.store().get_int("BLACKSMITH_TIME_TOTAL"), 300);
  EXPECT_EQ(h.store().get_int("SELECT_MAKE_SWORD_NUM"), 10);
  EXPECT_EQ(gs.archive.blacksmith_make_count, 1);
  // The countdown is already running here: it reads one second less than the 5:00 shown for weapon
  // 10 before payment.
  EXPECT_EQ(text_of("blacksmith_maje_time_text"), "4:59");
  // While it forges, taps on the list choose nothing.
  choose(11);
  EXPECT_EQ(look(), "forging");
  EXPECT_EQ(smith().select_make_sword_num, 10);

  // 300 seconds later the weapon is made.
  run(301.0);
  // The level goes from -1 to 1 only when the time is up, both in the state and in the store, and
  // the flag is cleared so that the next recipe can be chosen.
  EXPECT_EQ(look(), "finished");
  EXPECT_EQ(gs.game.sword_level[10], 1);
  EXPECT_EQ(h.store().get_int("SWORD_10_LEVEL"), 1);
  EXPECT_EQ(gs.game.blacksmith_making_now, 0);
}

TEST_F(forge_panel, GemsFinishAtOnceAndOnlyOnce) {
  // Weapon 12 costs 600 gems.
  start(with({12}, "0", 600));
  // Gems pay for the whole forging at once, 12 x 50 = 600, so there is no countdown and the 600
  // gems held end at 0.
  open_forge();
  choose(12);
  ASSERT_TRUE(h.click("blacksmith_make_gem_btn"));
  EXPECT_EQ(look(), "finished");
  EXPECT_EQ(gs.game.gem_total, 0);
  EXPECT_EQ(h.store().get_int("GEM_TOTAL"), 0);
  EXPECT_EQ(gs.game.sword_level[12], 1);
  EXPECT_EQ(h.store().get_int("SWORD_12_LEVEL"), 1);
  EXPECT_EQ(gs.archive.blacksmith_make_count, 1);
  EXPECT_EQ(text_of("blacksmith_make_end_name_text"), "Saber");
  // Weapon 12 at level 1: 2177 + R(2177 x 0.09 x 1 x 0.15) + 1 = 2177 + 29 + 1.
  EXPECT_EQ(text_of("blacksmith_make_end_damage_text"), "2207");
  EXPECT_EQ(sprite_of("weapon_box_make_end"), qm::content::weapon_sprite(12));
  // The weapon panel uses this number to mark the new weapon's box.
  EXPECT_EQ(gs.sword.new_sword_num, 12);
  EXPECT_FALSE(shown("weapon_box_make_0")) << "the recipe has left the list";

  // The result left open in auto play is shown again at the next opening, and finishes nothing twice.
  gs.game.auto_play = true;
  home().pop_close();
  gs.game.auto_play = false;
  // Level 5 and a fresh 600 gems make a second finish visible: it would put the level back to 1,
  // take the gems or raise the counter. Reopening may only show the old result again.
  gs.game.sword_level[12] = 5;  // upgraded meanwhile
  gs.game.gem_total = 600;
  open_forge();
  EXPECT_EQ(look(), "finished");
  EXPECT_EQ(gs.game.sword_level[12], 5);
  EXPECT_EQ(gs.game.gem_total, 600);
  EXPECT_EQ(gs.archive.blacksmith_make_count, 1);
  // Outside auto play the result is put away when the panel closes.
  home().pop_close();
  open_forge();
  EXPECT_EQ(look(), "empty");
}

TEST_F(forge_panel, TooFewGemsShowTheGemNoticeAndChangeNothing) {
  // One gem less than the 600 that weapon 12 costs. The notice uses the same text object as the
  // iron shortage, so its wording has to be set on each refusal.
  start(with({12}, "0", 599));
  open_forge();
  choose(12);
  ASSERT_TRUE(h.click("blacksmith_make_gem_btn"));
  EXPECT_EQ(text_of("blacksmith_no_cost_text"), "Not enough gem!");
  EXPECT_EQ(gs.game.gem_total, 599);
  EXPECT_EQ(gs.game.sword_level[12], -1);
  EXPECT_EQ(look(), "selected");
}

// ------------------------------------------------------------------------------------------ time away

TEST_F(forge_panel, AForgingThatRanOutWhileTheGameWasClosedFinishesAtTheLoad) {
  // Weapon 20 forges for 600 seconds; the game is closed for 700.
  start(with({20, 22}, "1000000"));
  open_forge();
  choose(20);
  ASSERT_TRUE(h.click("blacksmith_make_iron_btn"));
  home().pop_close();
  // Five seconds in the game and 700 outside it add up to more than the 600 that weapon 20 needs
  // (20 x 30).
  run(5.0);
  restart_after(700);
  // All of this is checked before the forge is opened: the load itself finishes the weapon, and
  // the store is brought up to date along with the state.
  EXPECT_EQ(gs.game.blacksmith_making_now, 0);
  EXPECT_EQ(h.store().get_int("BLACKSMITH_MAKING_NOW"), 0);
  EXPECT_EQ(gs.game.sword_level[20], 1);
  EXPECT_EQ(h.store().get_int("SWORD_20_LEVEL"), 1);
  // The forge's badge says so, and the forge shows the result.
  EXPECT_TRUE(shown("new_blacksmith"));
  open_forge();
  EXPECT_EQ(look(), "finished");
  EXPECT_EQ(text_of("blacksmith_make_end_name_text"), "Magical Saber");
}

TEST_F(forge_panel, AForgingStillUnderWayAfterARestartShowsItsRecipeInItsPlace) {
  start(with({3, 7, 20}, "1000000"));
  open_forge();
  choose(20);  // the third box
  // The place is copied before the restart, to be compared with the frame's place afterwards.
  const eng::vec3 place = h.object("weapon_box_make_2")->local_position();
  ASSERT_TRUE(h.click("blacksmith_make_iron_btn"));
  home().pop_close();
  // Only 60 of the 600 seconds have passed, so the forging goes on. Weapon 20 keeps level -1 until
  // it is finished, and so its box is still the third in the list.
  restart_after(60);
  EXPECT_EQ(gs.game.blacksmith_making_now, 1);
  open_forge();
  EXPECT_EQ(look(), "forging");
  EXPECT_EQ(smith().select_make_sword_num, 20);
  EXPECT_EQ(sprite_of("weapon_box_make"), forge::icon_name(20));
  EXPECT_EQ(text_of("blacksmith_make_select_name_text"), "Broken Magical Saber");
  EXPECT_EQ(h.object("weapon_make_frame")->local_position().x, place.x);
  EXPECT_EQ(h.object("weapon_make_frame")->local_position().y, place.y);
}

// ------------------------------------------------------------------------------------------ the ad

// A service the test drives by hand: the reward comes when the test says.
class hand_ads final : public eng::ads_service {
 public:
  // Nothing here waits: starting up reports done at once and loading makes an ad ready at once.
  // Showing one uses it up and neither rewards nor closes, so a test can let game time pass
  // between the two.
  void initialize(std::string, std::function<void()> on_done) override { on_done(); }
  void load_rewarded(std::string) override { loaded_ = true; }
  bool is_loaded() const override { return loaded_; }
  bool show_rewarded() override {
    if (!loaded_) return false;
    loaded_ = false;
    return true;
  }
  void reward() { notify_reward("Reward", 1.0); }
  void close() { notify_closed(); }

 private:
  bool loaded_ = false;
};

class forge_ads : public forge_fixture {
 protected:
  // The service must be swapped before start() brings up the scene, so that the game's scripts
  // find this one from their first use.
  forge_ads() { eng::context().ads = &hand; }
  // The scene goes first, while the hand-driven service still exists, so that no script is left
  // holding it. The member is destroyed right after this body, so the context is pointed back at
  // the harness's own service before that.
  ~forge_ads() override {
    h.scenes().unload();
    eng::context().ads = &h.ads();
  }
  hand_ads hand;
};

TEST_F(forge_ads, TheAdFinishesTheForgingItWasShownFor) {
  start(with({10}, "100000"));
  open_forge();
  choose(10);
  ASSERT_TRUE(h.click("blacksmith_make_iron_btn"));
  ASSERT_TRUE(h.click("blacksmith_make_ad_btn"));
  // No game time was run, so of the 300 seconds nearly all are left; the finish can only come from
  // the reward.
  hand.reward();
  EXPECT_EQ(look(), "finished");
  EXPECT_EQ(gs.game.sword_level[10], 1);
  EXPECT_EQ(gs.game.blacksmith_making_now, 0);
}

TEST_F(forge_ads, AnAdWhoseForgingEndedMeanwhileDoesNotFinishTheNextOne) {
  // Weapon 1 forges in 30 seconds, weapon 10 in 300.
  start(with({1, 10}, "100000"));
  open_forge();
  choose(1);
  ASSERT_TRUE(h.click("blacksmith_make_iron_btn"));
  ASSERT_TRUE(h.click("blacksmith_make_ad_btn"));
  // The ad plays on while the forging's own time runs out, and a new forging is paid.
  run(32.0);
  // The 32 seconds outlast weapon 1's 30, so it finishes by itself while its ad has given neither
  // reward nor close.
  EXPECT_EQ(gs.game.sword_level[1], 1);
  choose(10);
  ASSERT_TRUE(h.click("blacksmith_make_iron_btn"));
  ASSERT_EQ(gs.game.blacksmith_making_now, 1);
  // The late reward belongs to weapon 1. A check that merely asks whether something is being
  // forged would accept it and finish weapon 10 for free.
  hand.reward();
  EXPECT_EQ(gs.game.blacksmith_making_now, 1) << "the reward of the first forging's ad finished the second";
  EXPECT_EQ(gs.game.sword_level[10], -1);
  EXPECT_EQ(look(), "forging");
  hand.close();
}

// ------------------------------------------------------------------------------------------ the result

TEST_F(forge_panel, AFinishDuringAutoPlayMarksTheBattlesWeaponButton) {
  start(with({1}, "100"));
  open_forge();
  choose(1);
  ASSERT_TRUE(h.click("blacksmith_make_iron_btn"));
  home().pop_close();
  // Auto play begins after the payment, so the 30 seconds of weapon 1 run out during it, with the
  // forge closed.
  gs.game.auto_play = true;
  run(31.0);
  EXPECT_EQ(gs.game.sword_level[1], 1);
  EXPECT_TRUE(gs.blacksmith.black_make_end_use_autoplay_bool);
  gs.game.auto_play = false;
}

TEST_F(forge_panel, UseEquipsTheForgedWeaponAndClosesTheForge) {
  start(with({12}, "0", 1000));
  open_forge();
  choose(12);
  ASSERT_TRUE(h.click("blacksmith_make_gem_btn"));
  ASSERT_TRUE(h.click("btn_blacksmith_now_use"));
  // The weapon in use changes in the state and the store together, so a restart keeps it.
  EXPECT_EQ(gs.game.sword_now_num, 12);
  EXPECT_EQ(h.store().get_int("SWORD_NOW_NUM"), 12);
  EXPECT_FALSE(shown("blacksmith_pop"));
  EXPECT_FALSE(shown("blacksmith_make_step_4"));
  // The village has no pop-up left open by name: its options open again.
  EXPECT_EQ(gs.home_ui.pop_open_name, "");
  home().option_click();
  EXPECT_TRUE(shown("option_pop"));
}

TEST_F(forge_panel, WeaponsOpensTheWeaponPanelOnTheNewWeapon) {
  start(with({12}, "0", 1000));
  open_forge();
  choose(12);
  ASSERT_TRUE(h.click("blacksmith_make_gem_btn"));
  ASSERT_TRUE(h.click("btn_blacksmith_show_weapon_pop"));
  EXPECT_TRUE(shown("weapon_pop"));
  EXPECT_FALSE(shown("blacksmith_pop"));
  EXPECT_EQ(gs.home_ui.pop_open_name, "weapon");
  // The new weapon's box carries its marker.
  for (int k = 0; k < qm::sword_script::box_count; ++k) {
    // The weapon panel shows the finished weapon's sprite, not the recipe icon of the forge, so
    // the box is looked up by weapon_sprite(12).
    const std::string box = "weapon_box_" + std::to_string(k);
    if (shown(box) && sprite_of(box + "_icon") == qm::content::weapon_sprite(12)) {
      EXPECT_TRUE(shown(box + "_new"));
      return;
    }
  }
  // Reached only when no shown box held the weapon; without it the test would pass having checked
  // nothing.
  ADD_FAILURE() << "weapon 12 is not in the weapon panel";
}

// ------------------------------------------------------------------------------------------ markers

TEST_F(forge_panel, ANewRecipeIsMarkedUntilItsTapOrTheForgesClosing) {
  start(with({3, 7}));
  // Recipe 7 sits in box 1, after 3. The number is set by hand, and the next call brings the box
  // markers and the forge's badge into line with it.
  gs.blacksmith.new_sword_get_num = 7;
  smith().new_home_blacksmith_icon_chk();
  EXPECT_TRUE(shown("weapon_box_make_1_new"));
  EXPECT_FALSE(shown("weapon_box_make_0_new"));
  EXPECT_TRUE(shown("new_blacksmith"));
  open_forge();
  choose(7);
  EXPECT_FALSE(shown("weapon_box_make_1_new"));
  // The value 10000 means that no recipe is new; it lies far above the weapon numbers, so it
  // matches no box.
  EXPECT_EQ(gs.blacksmith.new_sword_get_num, 10000);
  // Marked again, then the forge closes: every marker goes.
  gs.blacksmith.new_sword_get_num = 3;
  smith().sword_make_get_set();
  EXPECT_TRUE(shown("weapon_box_make_0_new"));
  home().pop_close();
  EXPECT_FALSE(shown("weapon_box_make_0_new"));
  EXPECT_EQ(gs.blacksmith.new_sword_get_num, 10000);
  EXPECT_FALSE(shown("new_blacksmith"));
}

// ------------------------------------------------------------------------------------------ stored values

TEST_F(forge_panel, AStoredForgingFlagOtherThanOneIsNoForging) {
  // Only a stored 1 means that a forging is under way. A 7 is read as 0; taken as true, it would
  // block taps on the list, as a real forging does.
  start([](eng::kv_store& st) {
    with({3})(st);
    st.set_int("BLACKSMITH_MAKING_NOW", 7);
  });
  EXPECT_EQ(gs.game.blacksmith_making_now, 0);
  open_forge();
  choose(3);
  EXPECT_EQ(look(), "selected") << "a stray flag locked the forge's choice";
}

TEST_F(forge_panel, AStoredWeaponNumberThatIsNoWeaponShowsWeaponZeroAndForgesNothing) {
  start([](eng::kv_store& st) {
    with({3})(st);
    st.set_int("SELECT_MAKE_SWORD_NUM", 900);
  });
  // The finish is called directly, with no forging paid. The stored 900 has been replaced by 0, so
  // the level tables are not reached out of range and no recipe gains a level.
  smith().blacksmith_make_end();
  EXPECT_EQ(smith().select_make_sword_num, 0);
  EXPECT_EQ(gs.game.sword_level[3], -1);
  EXPECT_EQ(sprite_of("weapon_box_make_end"), qm::content::weapon_sprite(0));
}

}  // namespace
