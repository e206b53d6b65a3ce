// The village hub: building clicks, the camera pan and the hero's run, the timed opening, every pop-up
// opened and closed by click and by the back key, the village refresh in and out of battle, the clouds.
#include <string>
#include <vector>

#include "engine/render/skeleton_animation.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/scenes/village_layout.hpp"
#include "tests/game/village/village_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::game_manager;
using qm::home_ui_script;
using qm::player_act;

// Plays the loaded village through clicks, direct handler calls and simulated seconds, and reads
// the outcome from the shared state in gs, from which objects are shown and from the hero's pose.
// A test calls start() first, since objects can only be looked up once the scene exists, and may
// seed the store there. A click writes its target to ui_select_pos_x and pop_open_name straight
// away, while the panel can follow later, so the tests check both before and after run(). The
// battle tests set the flags by hand and then watch what a refresh leaves alone.
class hub : public qm::testing::village_fixture {
 protected:
  float camera_x() { return h.object("Main Camera")->local_position().x; }
  float hero_x() { return h.object("player")->local_position().x; }
  const std::string& hero_animation() { return h.find<eng::skeleton_animation>("player")->current_animation(0); }
};

TEST_F(hub, AClickOnAnotherBuildingRunsThereAndOpensAfterASecond) {
  // 20 is past the shop's story gate of 5, so the click is accepted as an opening and not just as
  // a pan.
  start([](eng::kv_store& s) { s.set_int("EVENT_OK_COUNT", 20); });
  ASSERT_EQ(hero_animation(), "idle");
  h.click("btn_shop");
  EXPECT_EQ(gs.home_ui.ui_select_pos_x, 470);
  // The name is taken at the click, a full second before the panel appears.
  EXPECT_EQ(gs.home_ui.pop_open_name, "shop");
  EXPECT_EQ(hero_animation(), "run");
  EXPECT_GT(h.object("player")->local_scale().x, 0.0f);  // faces right, towards x 470
  EXPECT_FALSE(shown("shop_pop"));
  // 0.9 s and then 1.1 s in total bracket the one-second delay from both sides.
  run(0.9);
  EXPECT_FALSE(shown("shop_pop"));
  run(0.2);
  EXPECT_TRUE(shown("shop_pop"));
  EXPECT_EQ(hero_animation(), "idle");
  run(2.0);
  // By 3.1 s the camera has nearly reached the target. The hero stops 100 to its left, so 470
  // gives 370.
  EXPECT_NEAR(camera_x(), 470.0f, 5.0f);
  EXPECT_NEAR(hero_x(), 370.0f, 10.0f);
  // The background follows at 0.4 of the camera's x, about 188 here. Comparing with the camera's
  // actual position keeps the pan's tolerance out of this check.
  EXPECT_NEAR(h.object("home_bg")->local_position().x, 0.4f * camera_x(), 0.01f);
}

TEST_F(hub, AClickOnTheBuildingInViewOpensAtOnce) {
  start();
  h.click("btn_sword");  // the weapons stand at x 0, where the camera starts
  EXPECT_TRUE(shown("weapon_pop"));
  EXPECT_EQ(gs.home_ui.pop_open_name, "weapon");
  EXPECT_EQ(hero_animation(), "idle");
}

TEST_F(hub, ALockedBuildingPansButOpensNothing) {
  start();
  h.click("btn_blacksmith");
  EXPECT_EQ(gs.home_ui.ui_select_pos_x, -400);
  EXPECT_EQ(gs.home_ui.pop_open_name, "");
  EXPECT_LT(h.object("player")->local_scale().x, 0.0f);  // faces left
  // Longer than the one-second delay, so a panel wrongly scheduled by the click would be visible
  // by now.
  run(1.2);
  EXPECT_FALSE(shown("blacksmith_pop"));
}

TEST_F(hub, AClickWhileATimedOpenWaitsIsIgnored) {
  // 20 also unlocks the artifact building, which opens at 3, so only the waiting shop can be what
  // keeps its panel shut.
  start([](eng::kv_store& s) { s.set_int("EVENT_OK_COUNT", 20); });
  h.click("btn_shop");
  // The hero still counts as idle for a button that does not check the run (the merchant's route, a
  // figure without a rig); the second click must not set a second panel up.
  h.find<eng::skeleton_animation>("player")->set_animation(0, "idle", true);
  h.click("btn_item");
  EXPECT_EQ(gs.home_ui.ui_select_pos_x, 470);
  EXPECT_EQ(gs.home_ui.pop_open_name, "shop");
  run(1.2);
  EXPECT_TRUE(shown("shop_pop"));
  EXPECT_FALSE(shown("artifact_pop"));
}

TEST_F(hub, AwayFromTheVillageTheButtonsOnlyClick) {
  start();
  gs.home_ui.home_ui_close = true;
  // Counted beforehand, because the check below is about exactly one more click sound.
  const std::size_t clicks = h.audio().one_shot_count("score_up");
  h.click("btn_sword");
  EXPECT_EQ(h.audio().one_shot_count("score_up"), clicks + 1);
  EXPECT_FALSE(shown("weapon_pop"));
  EXPECT_EQ(gs.home_ui.pop_open_name, "");
}

// One pop-up: the name held in pop_open_name while it is open, the button that opens it, its
// panel, and the button that closes it.
struct pop_row {
  const char* name;
  const char* button;
  const char* panel;
  const char* close;
};

TEST_F(hub, EveryPopUpOpensAndClosesByClickAndByTheBackKey) {
  // The highest story gate among the rows is the summoning's 19, and the revival needs level 100.
  // With both met, no row is stopped by a lock.
  start([](eng::kv_store& s) {
    s.set_int("EVENT_OK_COUNT", 400);
    s.set_int("PLAYER_LEVEL", 100);
  });
  const pop_row rows[] = {
      {"weapon", "btn_sword", "weapon_pop", "weapon_pop_close"},
      {"blacksmith", "btn_blacksmith", "blacksmith_pop", "blacksmith_pop_close"},
      {"cloth", "btn_cloth", "cloth_pop", "cloth_pop_close"},
      {"dungeon", "btn_dungeon", "dungeon_pop", "dungeon_pop_close"},
      {"shop", "btn_shop", "shop_pop", "shop_pop_close"},
      {"artifact", "btn_item", "artifact_pop", "artifact_pop_close"},
      {"archive", "btn_achive", "archive_pop", "archive_pop_close"},
      {"summon", "btn_summon", "summon_pop", "summon_pop_close"},
      {"revival", "btn_revival", "revival_pop", "btn_revival_pop_close_2"},
      {"option", "btn_option", "option_pop", "btn_option_ok"},
      {"state", "btn_state", "state_pop", "btn_state_pop_close"},
  };
  // All rows share one scene, so each must leave pop_open_name empty before the next begins. The
  // camera also stays where the last row took it, so a click may open at once or only after the
  // run.
  for (bool by_key : {false, true}) {
    for (const pop_row& r : rows) {
      SCOPED_TRACE(std::string(r.name) + (by_key ? " by key" : " by click"));
      ASSERT_TRUE(h.click(r.button));
      // Covers the one-second opening delay whether or not the hero has to run.
      run(1.3);
      ASSERT_TRUE(shown(r.panel));
      EXPECT_EQ(gs.home_ui.pop_open_name, r.name);
      if (by_key) {
        back();
      } else {
        ASSERT_TRUE(h.click(r.close));
      }
      EXPECT_FALSE(shown(r.panel));
      EXPECT_EQ(gs.home_ui.pop_open_name, "");
      run(0.3);
      // The stat-point pop-up that came with the status screen stays until its own Back.
      if (shown("state_stat_pop")) {
        ASSERT_TRUE(h.click("btn_stat_pop_close"));
      }
    }
  }
}

TEST_F(hub, TheMerchantsPopUpOpensWhileHeVisits) {
  // Stage 1600 makes the visit roll certain and 400 is past his gate of 351. Loading the village
  // has to bring him by itself, as no refresh is called here.
  start([](eng::kv_store& s) {
    s.set_int("EVENT_OK_COUNT", 400);
    s.set_int("STAGE_NUM", 1600);
  });
  ASSERT_TRUE(shown("dark_shop_cat"));
  h.click("btn_dark");
  run(1.3);
  EXPECT_TRUE(shown("dark_pop"));
  back();
  EXPECT_FALSE(shown("dark_pop"));
}

TEST_F(hub, AVillageRefreshTurnsTheBossWaveBackAndHeals) {
  start();
  gs.game.stage_sub_num = 5;
  gs.game.stage_monster_kill = 3;
  gs.game.combo_count = 40;
  gs.player.dungeon_start_normal_bool = true;
  // One hit point, so that the heal to the maximum shows.
  gs.battle_ui.hp_player_now = eng::decimal(1);
  home().home_set();
  EXPECT_EQ(gs.game.stage_sub_num, 4);
  EXPECT_EQ(gs.game.stage_monster_kill, 0);
  EXPECT_EQ(gs.game.combo_count, 0);
  EXPECT_FALSE(gs.player.dungeon_start_normal_bool);
  EXPECT_EQ(gs.battle_ui.hp_player_now, gs.game.player_max_hp);
  // Wave 5 goes back by one to 4, but 7 goes to the first wave instead of 6.
  gs.game.stage_sub_num = 7;
  home().home_set();
  EXPECT_EQ(gs.game.stage_sub_num, 1);
}

TEST_F(hub, ARefreshDuringABossFightKeepsTheFight) {
  start();
  // A boss fight with input open, then the weapon screen opened from the battle and closed again:
  // its close runs the full state refresh.
  gs.player.battle_ready = 1;
  gs.game.battle_start = true;
  gs.game.command_start = true;
  gs.home_ui.home_ui_close = true;
  gs.game.stage_sub_num = 5;
  gs.game.stage_monster_kill = 2;
  gs.game.combo_count = 33;
  gs.player.adven_bool = false;
  gs.player.dungeon_start_normal_bool = true;
  gs.monster.rush_atk_bool = true;
  h.find<eng::skeleton_animation>("player")->set_animation(0, "run", true);
  // Called directly, as the village buttons only click while home_ui_close is set.
  home().btn_sword_click_auto();
  EXPECT_TRUE(shown("weapon_pop"));
  // The weapon screen slows the battle to almost nothing, whereas the options stop it at exactly
  // 0.
  EXPECT_EQ(eng::time::time_scale(), 0.0001f);
  h.click("weapon_pop_close");
  EXPECT_EQ(eng::time::time_scale(), 1.0f);
  // In the village the same refresh would give 4, 0 and 0 and clear the dungeon flag, so each
  // value here tells the two paths apart.
  EXPECT_EQ(gs.game.stage_sub_num, 5);
  EXPECT_EQ(gs.game.stage_monster_kill, 2);
  EXPECT_EQ(gs.game.combo_count, 33);
  EXPECT_TRUE(gs.player.dungeon_start_normal_bool);
  EXPECT_TRUE(gs.monster.rush_atk_bool);
  EXPECT_TRUE(gs.game.command_start);
  // A refresh from the game state itself behaves the same.
  game().player_state_set();
  EXPECT_EQ(gs.game.stage_sub_num, 5);
}

TEST_F(hub, PopCloseDuringAutoPlaySkipsTheRefresh) {
  start();
  h.click("btn_sword");
  gs.game.auto_play = true;
  gs.game.stage_sub_num = 5;
  h.click("weapon_pop_close");
  // A refresh would have turned wave 5 into 4.
  EXPECT_EQ(gs.game.stage_sub_num, 5);
  gs.game.auto_play = false;
}

TEST_F(hub, CloudsDriftAndComeBack) {
  start();
  eng::scene_object* clouds = h.object("home_cloud_set");
  clouds->set_local_position(-6498.5f, 620, 150);
  // 0.4 to the left on every fixed step; once past -6500 the set starts again at 3000.
  std::vector<float> xs{clouds->local_position().x};
  // A frame may pass without a fixed step, so only changed positions are kept and the index counts
  // steps: -6498.5, -6498.9, -6499.3, -6499.7, -6500.1, then 3000. The jump comes on the step
  // after the limit is passed.
  for (int i = 0; i < 60; ++i) {
    h.frame();
    if (clouds->local_position().x != xs.back()) xs.push_back(clouds->local_position().x);
  }
  ASSERT_GE(xs.size(), 8u);
  EXPECT_NEAR(xs[1], -6498.9f, 0.001f);
  EXPECT_NEAR(xs[4], -6500.1f, 0.001f);
  EXPECT_EQ(xs[5], 3000.0f);
  EXPECT_NEAR(xs[6], 2999.6f, 0.001f);
}

TEST_F(hub, TheVillageMenuSlidesAwayWhileTheHeroRunsToABattle) {
  start();
  eng::scene_object* bar = h.object("home_bottom_ui_set");
  ASSERT_FLOAT_EQ(bar->local_position().y, 604.0f);
  // These two flags and the run pose together stand for the hero on his way to a fight. The bar
  // then goes from 604 down to 200.
  gs.home_ui.home_ui_close = true;
  gs.game.battle_start = true;
  h.find<eng::skeleton_animation>("player")->set_animation(0, "run", true);
  run(2.0);
  EXPECT_NEAR(bar->local_position().y, 200.0f, 1.0f);
}

TEST_F(hub, TheScreenshotHelperOpensTheStatusScreenEvenDuringThePrologue) {
  start({}, false);
  EXPECT_TRUE(qm::village_open_pop(gs, *h.current(), "state"));
  EXPECT_TRUE(shown("state_pop"));
  // The same name again closes the open screen, and that also counts as success. Only the unknown
  // name below returns false.
  EXPECT_TRUE(qm::village_open_pop(gs, *h.current(), "state"));
  EXPECT_FALSE(shown("state_pop"));
  EXPECT_FALSE(qm::village_open_pop(gs, *h.current(), "nothing"));
}

}  // namespace
