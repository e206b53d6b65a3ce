// Equipping on the real scene: the equip button and its level limit, the forge's use-now, the automatic
// equip after a boss, the hero's held weapon, the flashes, the story's sword, stored numbers out of range,
// and the weapon screen opened from a battle.
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "game/battle/player_act.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/state/game_state.hpp"
#include "game/state/number_display.hpp"
#include "tests/game/equipment/weapon_fixture.hpp"

namespace {

using qm::sword_script;
using qm::testing::weapon_fixture;

class equip : public weapon_fixture {
 protected:
  std::string held() { return h.find<eng::skeleton_animation>("player")->skeleton().attachment("weapon"); }
  std::size_t equip_sounds() { return h.audio().one_shot_count("sword_use"); }
};

TEST_F(equip, TheEquipButtonHonoursTheLevelLimit) {
  // Weapon 15 needs level 50.
  start([](eng::kv_store& st) {
    st.set_int("SWORD_15_LEVEL", 3);
    st.set_int("PLAYER_LEVEL", 49);
  });
  open_upgrade(15);
  const std::size_t sounds = equip_sounds();
  h.click("weapon_use_btn");
  EXPECT_EQ(gs.game.sword_now_num, 0);
  EXPECT_FALSE(h.store().has_key("SWORD_NOW_NUM"));
  EXPECT_EQ(equip_sounds(), sounds) << "a refused equip plays nothing";
  // At the limit, reopened, the button works.
  gs.game.player_level = 50;
  sword().sword_upgrade_pop_close();
  tap(15);
  h.click("weapon_use_btn");
  EXPECT_EQ(gs.game.sword_now_num, 15);
  EXPECT_EQ(h.store().get_int("SWORD_NOW_NUM"), 15);
  EXPECT_EQ(equip_sounds(), sounds + 1);
  EXPECT_FALSE(shown("up_icon_select"));
  EXPECT_EQ(text_of("weapon_now_name_text"), "Oak's spear");
  EXPECT_EQ(text_of("weapon_now_level_text"), "Lv.3");
  EXPECT_EQ(sprite_of("weapon_box_now"), "weapon_37");
  EXPECT_EQ(gs.game.damage_total, eng::decimal(qm::weapons::attack_of(15, 3)));
  EXPECT_EQ(held(), "weapon/015");
  // The frame moved to weapon 15's box.
  const int box = box_of(15);
  EXPECT_EQ(h.object("weapon_use_frame")->local_position().x,
            h.object("weapon_box_" + std::to_string(box))->local_position().x);
  // And the in-use marker with it.
  EXPECT_EQ(h.object("sword_now_use_mark")->local_position().x,
            h.object("weapon_box_" + std::to_string(box))->local_position().x);
  EXPECT_EQ(h.object("sword_now_use_mark")->local_position().y,
            h.object("weapon_box_" + std::to_string(box))->local_position().y);
}

TEST_F(equip, APopUpOpenedBeforeARevivalStillChecksTheLimit) {
  // The pop-up stays open inside the closed weapon panel; a revival then sets the hero back to level 1.
  start([](eng::kv_store& st) {
    st.set_int("SWORD_15_LEVEL", 3);
    st.set_int("PLAYER_LEVEL", 120);
  });
  open_upgrade(15);
  EXPECT_EQ(text_of("weapon_use_no_level"), "");
  back();
  gs.game.player_level = 1;
  run(0.3);
  open_weapons();
  ASSERT_TRUE(shown("weapon_upgrade_pop"));
  h.click("weapon_use_btn");
  EXPECT_EQ(gs.game.sword_now_num, 0);
  EXPECT_EQ(text_of("weapon_use_no_level"), "Player level is low!! Lv : 50");
  EXPECT_EQ(sprite_of("up_icon_select"), "up_icon_level_lock");
}

TEST_F(equip, TheEquipFlashRunsOnceAtATime) {
  start([](eng::kv_store& st) {
    st.set_int("SWORD_1_LEVEL", 1);
    st.set_int("PLAYER_LEVEL", 10);
  });
  open_upgrade(1);
  eng::ui_image* flash = h.find<eng::ui_image>("weapon_use_effect");
  EXPECT_EQ(flash->color().a, 0.0f);
  h.click("weapon_use_btn");
  EXPECT_EQ(flash->color().a, 1.0f);
  run(0.07);  // two frames of 0.033 s on
  EXPECT_EQ(flash->sprite_name(), "fx_weapon_use_2");
  // A second tap equips again but starts no second flash.
  const std::size_t sounds = equip_sounds();
  h.click("weapon_use_btn");
  EXPECT_EQ(equip_sounds(), sounds + 1);
  EXPECT_EQ(gs.game.sword_now_num, 1);
  EXPECT_NE(flash->sprite_name(), "fx_weapon_use_0");
  run(0.15);
  EXPECT_EQ(flash->color().a, 0.0f);
  EXPECT_EQ(flash->sprite_name(), "fx_weapon_use_4");
}

TEST_F(equip, TheHeroHoldsTheEquippedWeaponsPicture) {
  start([](eng::kv_store& st) {
    for (int n : {36, 63, 64, 65, 71}) st.set_int("SWORD_" + std::to_string(n) + "_LEVEL", 1);
  });
  const struct {
    int weapon;
    const char* attachment;
  } cases[] = {{63, "weapon/065"}, {65, "weapon/063"}, {64, "weapon/064"}, {71, "weapon/071"}, {0, "weapon/000"}};
  for (const auto& c : cases) {
    gs.game.sword_now_num = c.weapon;
    sword().sword_now_set();
    EXPECT_EQ(held(), c.attachment) << c.weapon;
  }
  // In the prologue's first steps the hero holds weapon 36's picture, whatever is equipped.
  gs.game.sword_now_num = 71;
  for (int step : {0, 1, 2}) {
    gs.game.intro_chk = step;
    sword().sword_now_set();
    EXPECT_EQ(held(), "weapon/036") << step;
  }
  gs.game.intro_chk = 3;
  sword().sword_now_set();
  EXPECT_EQ(held(), "weapon/071");
  gs.game.intro_chk = qm::kIntroDone;
}

TEST_F(equip, TheForgesUseNowIgnoresTheLimit) {
  start([](eng::kv_store& st) {
    st.set_int("SWORD_40_LEVEL", 1);
    st.set_int("PLAYER_LEVEL", 5);
  });
  gs.game.sword_now_num = 40;  // the forge stores it before it calls
  const std::size_t sounds = equip_sounds();
  sword().sword_use_blacksmith_click();
  EXPECT_EQ(gs.game.damage_total, eng::decimal(qm::weapons::attack_of(40, 1)));
  EXPECT_EQ(equip_sounds(), sounds + 1);
  EXPECT_EQ(held(), "weapon/040");
}

class auto_equip : public equip {
 protected:
  void boss_cleared() { sword().auto_sword_set(); }
};

TEST_F(auto_equip, PicksTheHighestNumberedWeaponTheHeroMayUse) {
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> owned;  // weapon, level
    int player_level;
    int equipped_before;
    int expected;
  } cases[] = {
      // Weapon 10 (limit 28) at level 1 beats weapon 9 at level 50: by number alone.
      {"number beats level", {{9, 50}, {10, 1}}, 30, 0, 10},
      // Weapon 12 needs 36: the next lower weapon that qualifies wins.
      {"limit not met", {{9, 5}, {12, 1}}, 30, 0, 9},
      {"a recipe is not owned", {{9, 1}, {11, -1}}, 100, 0, 9},
      // Nothing among 1..71 qualifies: weapon 0 is never chosen, the weapon stays.
      {"nothing qualifies", {{30, 1}}, 10, 30, 30},
      {"the best is equipped", {{5, 1}}, 20, 5, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (h.current() == nullptr) start();
    for (int n = 1; n < 72; ++n) gs.game.sword_level[n] = 0;
    for (auto [w, l] : c.owned) gs.game.sword_level[w] = l;
    gs.game.player_level = c.player_level;
    gs.game.sword_now_num = c.equipped_before;
    gs.game.auto_sword_get = 1;
    h.store().delete_all();
    const std::size_t sounds = equip_sounds();
    boss_cleared();
    EXPECT_EQ(gs.game.sword_now_num, c.expected);
    const bool changed = c.expected != c.equipped_before;
    EXPECT_EQ(h.store().has_key("SWORD_NOW_NUM"), changed);
    EXPECT_EQ(equip_sounds(), sounds + (changed ? 1 : 0));
    EXPECT_EQ(h.find<eng::sprite_renderer>("weapon_auto_effect")->alpha(), changed ? 1.0f : 0.0f);
    if (changed) {
      EXPECT_EQ(h.store().get_int("SWORD_NOW_NUM"), c.expected);
      EXPECT_EQ(gs.game.damage_total, eng::decimal(qm::weapons::attack_of(c.expected, gs.game.sword_level[c.expected])));
      EXPECT_EQ(held(), qm::content::weapon_attachment(c.expected));
      // The equipped display shows the new weapon's attack at once.
      qm::number_string_convert(gs, eng::decimal(qm::weapons::attack_of(c.expected, gs.game.sword_level[c.expected])));
      EXPECT_EQ(text_of("weapon_now_damage_text"), gs.game.number_string);
    }
    run(0.3);
  }
}

TEST_F(auto_equip, WithoutTheRelicStageClearsNeverChangeTheWeapon) {
  start([](eng::kv_store& st) {
    st.set_int("SWORD_10_LEVEL", 1);
    st.set_int("PLAYER_LEVEL", 100);
  });
  ASSERT_EQ(gs.game.auto_sword_get, 0);
  boss_cleared();
  EXPECT_EQ(gs.game.sword_now_num, 0);
  // With the relic "b" the owned relics turn it on.
  h.store().set_string("DARK_ITEM_GET_STRING", "b");
  restart();
  ASSERT_EQ(gs.game.auto_sword_get, 1);
  boss_cleared();
  EXPECT_EQ(gs.game.sword_now_num, 10);
}

TEST_F(equip, StoredWeaponNumbersOutOfRangeFallBackToWeaponZero) {
  start([](eng::kv_store& st) {
    st.set_int("SWORD_NOW_NUM", 72);
    st.set_int("SWORD_3_LEVEL", 1);
  });
  EXPECT_EQ(gs.game.sword_now_num, 0);
  EXPECT_TRUE(h.log_contains("sword_now_num: stored 72 is out of range, using 0"));
  EXPECT_EQ(gs.game.damage_total, eng::decimal(9));
  // A number set out of range while the game runs: the displays fall back too, and say so.
  h.clear_log();
  gs.game.sword_now_num = -5;
  open_weapons();
  EXPECT_EQ(gs.game.sword_now_num, 0);
  EXPECT_TRUE(h.log_contains("sword_now_num = -5 is not a weapon, using weapon 0"));
  EXPECT_EQ(sprite_of("weapon_box_now"), "weapon_7");
  EXPECT_EQ(gs.game.damage_total, eng::decimal(9));
}

TEST_F(equip, TheStorysSwordIsGrantedWithItsMarker) {
  start();
  sword().king_sword_get();
  EXPECT_EQ(gs.game.sword_level[62], 1);
  EXPECT_EQ(h.store().get_int("SWORD_62_LEVEL"), 1);
  EXPECT_EQ(gs.sword.new_sword_num, 62);
  EXPECT_TRUE(shown("new_sword_obj"));
  open_weapons();
  EXPECT_TRUE(shown("weapon_box_1_new"));
  EXPECT_EQ(sprite_of("weapon_box_1_icon"), "weapon_204");
  // A sword already owned keeps its levels (a replayed scene).
  gs.game.sword_level[62] = 8;
  sword().king_sword_get();
  EXPECT_EQ(gs.game.sword_level[62], 8);
  EXPECT_EQ(h.store().get_int("SWORD_62_LEVEL"), 8);
}

TEST_F(equip, TheWeaponScreenOpensFromABattle) {
  start([](eng::kv_store& st) {
    st.set_string("GOLD_TOTAL", "100");
    st.set_int("SWORD_1_LEVEL", 1);
    st.set_int("PLAYER_LEVEL", 10);
  });
  // In a battle the hero runs; the battle's weapon button opens the panel over the paused fight.
  gs.player.battle_ready = 1;
  gs.game.battle_start = true;
  h.find<eng::skeleton_animation>("player")->set_animation(0, "run", true);
  home().btn_sword_click_auto();
  EXPECT_TRUE(shown("weapon_pop"));
  EXPECT_EQ(gs.home_ui.pop_open_name, "weapon");
  EXPECT_EQ(eng::time::time_scale(), 0.0001f);
  EXPECT_TRUE(home().auto_sword_pop_banner_chk);
  EXPECT_EQ(box_of(1), 1);
  // Upgrade and equip there; the attack the battle reads follows.
  tap(1);
  EXPECT_EQ(eng::time::time_scale(), 0.0001f) << "the pop-up keeps the time scale";
  h.click("weapon_upgrade_btn");
  h.click("weapon_use_btn");
  EXPECT_EQ(gs.game.sword_level[1], 2);
  EXPECT_EQ(gs.game.sword_now_num, 1);
  EXPECT_EQ(gs.game.damage_total, eng::decimal(qm::weapons::attack_of(1, 2)));
  // The flashes keep their real-time pace over the slowed battle.
  run(0.2);
  EXPECT_EQ(h.find<eng::ui_image>("weapon_use_effect")->color().a, 0.0f);
  EXPECT_EQ(h.find<eng::ui_image>("weapon_upgrade_effect_1")->color().a, 0.0f);
  // Standing still (idle or hit) the button does nothing.
  sword().sword_upgrade_pop_close();
  back();
  EXPECT_EQ(eng::time::time_scale(), 1.0f);
  run(0.3);
  h.find<eng::skeleton_animation>("player")->set_animation(0, "idle", true);
  home().btn_sword_click_auto();
  EXPECT_FALSE(shown("weapon_pop"));
}

}  // namespace
