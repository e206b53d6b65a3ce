// The upgrade pop-up on the real scene: opening it from an icon, its figures, the gold marker, the level
// lock, buying levels by tap and by holding the button, and the three effect slots.
#include <climits>

#include "engine/time/time.hpp"
#include "game/rewards/archive_script.hpp"
#include "tests/game/equipment/weapon_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::sword_script;
using qm::testing::weapon_fixture;

class upgrade : public weapon_fixture {};

TEST_F(upgrade, ThreeGoldBuyWeaponZerosSecondLevel) {
  start([](eng::kv_store& st) { st.set_string("GOLD_TOTAL", "3"); });
  open_upgrade(0);
  EXPECT_EQ(text_of("weapon_select_name_text"), "wooden sword");
  EXPECT_EQ(text_of("weapon_select_lv_text"), "lv.1");
  EXPECT_EQ(text_of("weapon_select_damage_text"), "9");
  EXPECT_EQ(text_of("weapon_upgrade_plus_text"), "+1");
  EXPECT_EQ(text_of("weapon_upgrade_next_text"), "10");
  EXPECT_EQ(text_of("weapon_upgrade_cost_text"), "3");
  EXPECT_FALSE(shown("sword_cost_no")) << "gold equal to the cost suffices";
  EXPECT_EQ(sprite_of("weapon_box_select"), "weapon_7");

  ASSERT_TRUE(h.click("weapon_upgrade_btn"));
  EXPECT_EQ(gold(), 0);
  EXPECT_EQ(gs.game.sword_level[0], 2);
  EXPECT_EQ(h.store().get_int("SWORD_0_LEVEL"), 2);
  EXPECT_EQ(h.store().get_string("GOLD_TOTAL"), "0");
  EXPECT_EQ(gs.archive.upgrade_count, 1);
  EXPECT_EQ(text_of("weapon_select_lv_text"), "lv.2");
  EXPECT_EQ(text_of("weapon_select_damage_text"), "10");
  EXPECT_EQ(text_of("weapon_upgrade_plus_text"), "+2");
  EXPECT_EQ(text_of("weapon_upgrade_next_text"), "12");
  EXPECT_EQ(text_of("weapon_upgrade_cost_text"), "10");
  EXPECT_TRUE(shown("sword_cost_no"));
  // The equipped weapon's attack, the total and the grid follow at once.
  EXPECT_EQ(gs.game.damage_total, eng::decimal(10));
  EXPECT_EQ(text_of("weapon_now_damage_text"), "10");
  EXPECT_EQ(text_of("weapon_box_0_lv"), "Lv.2");
  // Short of gold the button does nothing.
  h.click("weapon_upgrade_btn");
  EXPECT_EQ(gs.game.sword_level[0], 2);
  EXPECT_EQ(gs.archive.upgrade_count, 1);
}

TEST_F(upgrade, IconNamesOpenTheirWeapons) {
  start([](eng::kv_store& st) {
    for (int n : {62, 63, 64, 65}) st.set_int("SWORD_" + std::to_string(n) + "_LEVEL", 1);
  });
  open_weapons();
  const struct {
    const char* icon;
    int weapon;
  } taps[] = {{"weapon_232", 63}, {"weapon_228", 65}, {"weapon_230", 64}, {"weapon_204", 62}, {"weapon_7", 0}};
  for (const auto& t : taps) {
    gs.sword.select_sword_name = t.icon;
    sword().sword_upgrade_pop_open();
    EXPECT_EQ(gs.sword.select_sword_num, t.weapon) << t.icon;
    EXPECT_EQ(sprite_of("weapon_box_select"), qm::content::weapon_sprite(t.weapon));
  }
  EXPECT_EQ(text_of("weapon_select_name_text"), "wooden sword");
  tap(62);
  EXPECT_EQ(text_of("weapon_select_name_text"), "Demon King's Sword");
  // A name outside the table keeps the weapon and the level label shown before.
  tap(65);
  gs.sword.select_sword_name = "weapon_8";
  sword().sword_upgrade_pop_open();
  EXPECT_EQ(gs.sword.select_sword_num, 65);
  EXPECT_EQ(text_of("weapon_select_name_text"), "Sword of the Creator");
}

TEST_F(upgrade, WeaponZeroIsNeverLocked) {
  start([](eng::kv_store& st) { st.set_int("PLAYER_LEVEL", 3); });
  gs.game.sword_limit[0] = 99;
  open_upgrade(0);
  EXPECT_EQ(text_of("weapon_use_no_level"), "");
}

TEST_F(upgrade, ALockedWeaponCanBeUpgradedButShowsTheLevelNeeded) {
  // Weapon 15 needs level 50.
  start([](eng::kv_store& st) {
    st.set_int("PLAYER_LEVEL", 49);
    st.set_int("SWORD_15_LEVEL", 1);
    st.set_string("GOLD_TOTAL", "100000");
  });
  ASSERT_EQ(gs.game.sword_limit[15], 50);
  open_upgrade(15);
  EXPECT_EQ(text_of("weapon_use_no_level"), "Player level is low!! Lv : 50");
  EXPECT_TRUE(shown("up_icon_select"));
  EXPECT_EQ(sprite_of("up_icon_select"), "up_icon_level_lock");
  h.click("weapon_upgrade_btn");
  EXPECT_EQ(gs.game.sword_level[15], 2);
  EXPECT_EQ(h.store().get_int("SWORD_15_LEVEL"), 2);
  EXPECT_TRUE(shown("up_icon_select"));
  // At level 50, reopened: no notice, and the arrow because it is stronger than the equipped weapon.
  gs.game.player_level = 50;
  h.click("weapon_upgrade_pop_close");
  EXPECT_FALSE(shown("weapon_upgrade_pop"));
  tap(15);
  EXPECT_EQ(text_of("weapon_use_no_level"), "");
  EXPECT_TRUE(shown("up_icon_select"));
  EXPECT_EQ(sprite_of("up_icon_select"), "up_icon_stronger");
  // The equipped weapon itself is not stronger than itself.
  tap(0);
  EXPECT_FALSE(shown("up_icon_select"));
}

TEST_F(upgrade, FourQuickUpgradesRunThreeEffects) {
  start([](eng::kv_store& st) { st.set_string("GOLD_TOTAL", "100000"); });
  open_upgrade(0);
  auto alpha = [this](int k) { return h.find<eng::ui_image>("weapon_upgrade_effect_" + std::to_string(k))->color().a; };
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(alpha(k), 0.0f);
  for (int i = 0; i < 4; ++i) sword().weapon_upgrade_click();
  EXPECT_EQ(gs.game.sword_level[0], 5);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(alpha(k), 1.0f) << k;
  // Five frames of 0.033 s each: busy at 0.15 s, free again by 0.2 s.
  run(0.15);
  EXPECT_EQ(alpha(1), 1.0f);
  run(0.05);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(alpha(k), 0.0f) << k;
  EXPECT_EQ(sprite_of("weapon_upgrade_effect_1"), "fx_weapon_use_4");
}

TEST_F(upgrade, TheShownWeaponIsChargedAfterThePopUpWasLeftOpen) {
  // Weapon 5 at level 3 costs 116; weapon 0 at level 1 costs 3. Closing the weapon panel recomputes the
  // equipped weapon's figures, so a pop-up left open would charge weapon 0's price for weapon 5's level.
  start([](eng::kv_store& st) {
    st.set_int("SWORD_5_LEVEL", 3);
    st.set_string("GOLD_TOTAL", "1000");
    st.set_int("PLAYER_LEVEL", 20);
  });
  open_upgrade(5);
  EXPECT_EQ(text_of("weapon_upgrade_cost_text"), "116");
  back();  // the back key closes the weapon panel under the pop-up
  EXPECT_FALSE(shown("weapon_pop"));
  EXPECT_EQ(gs.sword.upgrade_cost, 3) << "the close refreshed the equipped weapon's figures";
  open_weapons();
  EXPECT_TRUE(shown("weapon_upgrade_pop")) << "the pop-up is part of the panel";
  h.click("weapon_upgrade_btn");
  EXPECT_EQ(gs.game.sword_level[5], 4);
  EXPECT_EQ(gold(), 1000 - 116);
}

TEST_F(upgrade, TheGoldIsTestedAgainAtThePress) {
  start([](eng::kv_store& st) { st.set_string("GOLD_TOTAL", "3"); });
  open_upgrade(0);
  EXPECT_FALSE(shown("sword_cost_no"));
  gs.game.gold_total = eng::decimal(2);  // spent elsewhere while the pop-up stood open
  sword().weapon_upgrade_click();
  EXPECT_EQ(gs.game.sword_level[0], 1);
  EXPECT_EQ(gold(), 2);
  EXPECT_TRUE(shown("sword_cost_no"));
}

TEST_F(upgrade, HoldingTheButtonRepeatsAtItsPace) {
  start([](eng::kv_store& st) { st.set_string("GOLD_TOTAL", "1000000"); });
  open_upgrade(0);
  press("weapon_upgrade_btn");
  EXPECT_EQ(gs.game.sword_level[0], 2) << "the press buys one level at once";
  // The next after 0.4 s, then one every 0.1 s (times from the press, at 60 frames a second).
  run(0.38);
  EXPECT_EQ(gs.game.sword_level[0], 2);
  run(0.04);
  EXPECT_EQ(gs.game.sword_level[0], 3);
  run(0.1);
  EXPECT_EQ(gs.game.sword_level[0], 4);
  run(0.5);
  EXPECT_EQ(gs.game.sword_level[0], 9);
  release();
  h.frame();
  run(1.0);
  EXPECT_EQ(gs.game.sword_level[0], 9) << "the release ends the hold";
  EXPECT_EQ(gs.archive.upgrade_count, 8);
}

TEST_F(upgrade, AHoldGoesFasterAfterTwentyRepeats) {
  start([](eng::kv_store& st) { st.set_string("GOLD_TOTAL", "1000000000000"); });
  open_upgrade(0);
  press("weapon_upgrade_btn");
  run(0.4 + 20 * 0.1 + 0.03);  // the press, then 21 repeats
  const int at = gs.game.sword_level[0];
  EXPECT_EQ(at, 1 + 1 + 21);
  run(0.5);
  EXPECT_EQ(gs.game.sword_level[0], at + 10) << "one level every 0.05 s";
  release();
}

TEST_F(upgrade, AHoldStopsWhenTheGoldRunsShort) {
  // Weapon 0 from level 1: 3, then 10 gold.
  start([](eng::kv_store& st) { st.set_string("GOLD_TOTAL", "20"); });
  open_upgrade(0);
  press("weapon_upgrade_btn");
  run(2.0);
  EXPECT_EQ(gs.game.sword_level[0], 3);
  EXPECT_EQ(gold(), 7);
  EXPECT_FALSE(sword().upgrade_held());
  release();
}

TEST_F(upgrade, AHoldKeepsItsPaceOverAPausedBattle) {
  start([](eng::kv_store& st) { st.set_string("GOLD_TOTAL", "1000000"); });
  open_upgrade(0);
  h.set_time_scale(0.0001f);
  press("weapon_upgrade_btn");
  run(0.42);
  EXPECT_EQ(gs.game.sword_level[0], 3);
  run(0.2);
  EXPECT_EQ(gs.game.sword_level[0], 5);
  release();
  // The effect frames last 0.033 s of real time at that scale too.
  auto alpha = [this](int k) { return h.find<eng::ui_image>("weapon_upgrade_effect_" + std::to_string(k))->color().a; };
  run(0.3);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(alpha(k), 0.0f) << k;
  h.set_time_scale(1.0f);
}

TEST_F(upgrade, ClosingThePopUpEndsAHold) {
  start([](eng::kv_store& st) { st.set_string("GOLD_TOTAL", "1000000"); });
  open_upgrade(0);
  press("weapon_upgrade_btn");
  sword().sword_upgrade_pop_close();
  run(1.0);
  EXPECT_EQ(gs.game.sword_level[0], 2);
  release();
}

TEST_F(upgrade, TheHighestLevelBuysNothingMore) {
  start([](eng::kv_store& st) {
    st.set_int("SWORD_0_LEVEL", INT_MAX);
    st.set_string("GOLD_TOTAL", "79228162514264337593543950335");
  });
  open_upgrade(0);
  const eng::decimal before = gs.game.gold_total;
  EXPECT_FALSE(shown("sword_cost_no"));
  sword().weapon_upgrade_click();
  EXPECT_EQ(gs.game.sword_level[0], INT_MAX);
  EXPECT_EQ(gs.game.gold_total, before);
}

}  // namespace
