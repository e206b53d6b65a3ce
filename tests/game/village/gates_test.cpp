// Feature gates at their thresholds, the dark merchant's visit roll and the artifact badge.
#include <string>

#include "engine/core/random.hpp"
#include "game/actors/npc_script.hpp"
#include "game/rewards/dark_shop_script.hpp"
#include "tests/game/village/village_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::game_manager;
using qm::home_ui_script;

class gates : public qm::testing::village_fixture {
 protected:
  // A village refresh with the given story progress.
  void refresh_at(int event_ok_count) {
    gs.game.event_ok_count = event_ok_count;
    home().home_set();
  }
  int remembered() { return h.store().get_int("REMEMBER_DARK_SHOP_STAGE"); }
};

struct gate_row {
  const char* button;
  const char* lock;
  int threshold;
};

TEST_F(gates, ButtonsOpenExactlyAtTheirStoryThresholds) {
  start();
  const gate_row rows[] = {{"btn_blacksmith", "lock_blacksmith", 1}, {"btn_item", "lock_artifact", 3},
                           {"btn_shop", "lock_shop", 5},             {"btn_achive", "lock_archive", 10},
                           {"btn_dungeon", "lock_dungeon", 13},      {"btn_summon", "lock_summon", 19}};
  for (const gate_row& r : rows) {
    SCOPED_TRACE(r.button);
    h.object(r.lock)->set_active(true);
    refresh_at(r.threshold - 1);
    const std::string locked = sprite_of(r.button);
    EXPECT_TRUE(shown(r.lock));
    refresh_at(r.threshold);
    EXPECT_NE(sprite_of(r.button), locked);
    EXPECT_FALSE(shown(r.lock));
  }
}

TEST_F(gates, RebirthOpensAtLevelOneHundred) {
  start();
  gs.game.player_level = 99;
  home().home_set();
  const std::string locked = sprite_of("btn_revival");
  EXPECT_TRUE(shown("lock_revival"));
  gs.game.player_level = 100;
  home().home_set();
  EXPECT_NE(sprite_of("btn_revival"), locked);
  EXPECT_FALSE(shown("lock_revival"));
}

TEST_F(gates, TheMerchantsBuildingOpensAt351AndOnlyThenRolls) {
  start();
  gs.game.stage_num = 1600;  // every roll from stage 1500 on is a visit
  refresh_at(350);
  EXPECT_TRUE(shown("dark_lock_obj"));
  EXPECT_EQ(remembered(), 0);
  EXPECT_FALSE(gs.home_ui.dark_shop_open_bool);
  refresh_at(351);
  EXPECT_FALSE(shown("dark_lock_obj"));
  EXPECT_EQ(remembered(), 1600);
  EXPECT_TRUE(gs.home_ui.dark_shop_open_bool);
  EXPECT_TRUE(shown("dark_shop_cat"));
}

TEST_F(gates, Stage352NeverRolls) {
  start();
  gs.game.stage_num = 352;
  refresh_at(400);
  EXPECT_EQ(remembered(), 0);
  EXPECT_FALSE(gs.home_ui.dark_shop_open_bool);
}

TEST_F(gates, ASecondRefreshAtTheSameStageDoesNotRollAgain) {
  start();
  gs.game.stage_num = 1600;
  refresh_at(400);
  ASSERT_TRUE(gs.home_ui.dark_shop_open_bool);
  // The visit stays for the rest of the stay...
  home().home_set();
  EXPECT_TRUE(shown("dark_shop_cat"));
  // ...and after the hero has left, the same stage brings no new roll.
  h.find_component<qm::npc_script>()->npc_all_hide();
  ASSERT_FALSE(gs.home_ui.dark_shop_open_bool);
  home().home_set();
  EXPECT_FALSE(gs.home_ui.dark_shop_open_bool);
  EXPECT_FALSE(shown("dark_shop_cat"));
  // A new stage rolls again.
  gs.game.stage_num = 1601;
  home().home_set();
  EXPECT_TRUE(gs.home_ui.dark_shop_open_bool);
  EXPECT_EQ(remembered(), 1601);
}

TEST_F(gates, TheVisitChanceIsTheStageOutOf1500) {
  start();
  gs.game.event_ok_count = 400;
  int visits = 0;
  eng::random().seed(7);
  for (int i = 0; i < 3000; ++i) {
    // Stage 750 with nothing remembered: every refresh rolls, half of them visits.
    gs.home_ui.dark_shop_open_bool = false;
    gs.game.stage_num = 750;
    h.store().set_int("REMEMBER_DARK_SHOP_STAGE", 0);
    home().home_set();
    visits += gs.home_ui.dark_shop_open_bool ? 1 : 0;
  }
  EXPECT_NEAR(visits, 1500, 120);
}

TEST_F(gates, WithEveryRelicOwnedTheMerchantStaysAway) {
  // Every relic he can offer before stage 500 is owned: his visit finds nothing to sell.
  start([](eng::kv_store& st) { st.set_string("DARK_ITEM_GET_STRING", "abcilmn"); });
  gs.dark_shop.dark_cat_hide_bool = true;
  gs.game.stage_num = 1600;
  refresh_at(400);
  EXPECT_FALSE(shown("dark_shop_cat"));
}

TEST_F(gates, TheMerchantsButtonWhileHeIsAwayShowsTheNotice) {
  start();
  refresh_at(350);
  h.click("btn_dark");
  EXPECT_TRUE(shown("dark_no_pop"));
  EXPECT_TRUE(shown("dark_pop_no_text_3"));
  EXPECT_FALSE(shown("dark_pop_no_text_1"));
  EXPECT_EQ(gs.home_ui.pop_open_name, "");
  h.click("dark_no_pop_close");
  EXPECT_FALSE(shown("dark_no_pop"));

  gs.game.stage_num = 352;  // unlocked, but no visit
  refresh_at(351);
  h.click("btn_dark");
  EXPECT_EQ(gs.home_ui.pop_open_name, "dark");
  EXPECT_TRUE(shown("dark_pop"));
  EXPECT_TRUE(shown("dark_pop_no_text_1"));
  EXPECT_FALSE(shown("dark_pop_no_text_3"));
}

TEST_F(gates, TheArtifactBadgeNeedsTheNextRollsPrice) {
  start();
  const std::string twenty_three = "abcdefghijklmnopqrstuvw";
  h.store().set_string("TREASURE_SAVE_STRING", twenty_three + "12");  // the adventure's do not count
  gs.game.gem_total = 200 * 23 + 300;
  home().item_ready_icon_chk();
  EXPECT_TRUE(shown("item_ready_icon_obj"));
  gs.game.gem_total -= 1;
  home().item_ready_icon_chk();
  EXPECT_FALSE(shown("item_ready_icon_obj"));
  // A code stored twice is one artifact: the price stays that of the 24th roll.
  h.store().set_string("TREASURE_SAVE_STRING", twenty_three + "aa");
  home().item_ready_icon_chk();
  EXPECT_FALSE(shown("item_ready_icon_obj"));
  gs.game.gem_total += 1;
  home().item_ready_icon_chk();
  EXPECT_TRUE(shown("item_ready_icon_obj"));
  // All 24 rollable before story stage 500: nothing left to roll.
  h.store().set_string("TREASURE_SAVE_STRING", twenty_three + "x");
  gs.game.gem_total = 100000;
  gs.game.event_ok_count = 499;
  home().item_ready_icon_chk();
  EXPECT_FALSE(shown("item_ready_icon_obj"));
  gs.game.event_ok_count = 500;
  home().item_ready_icon_chk();
  EXPECT_TRUE(shown("item_ready_icon_obj"));
}

}  // namespace
