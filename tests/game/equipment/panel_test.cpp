// The weapon panel on the real scene: the grid of owned weapons, its size and scroll, the markers, the
// collection percentage, the counts and the icon taps.
#include "game/equipment/blacksmith_script.hpp"
#include "game/core/home_ui_script.hpp"
#include "tests/game/equipment/weapon_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::sword_script;
using qm::testing::weapon_fixture;

class panel : public weapon_fixture {
 protected:
  // Owns weapons 0..count-1 at level 1 (and a player level that meets every limit).
  static std::function<void(eng::kv_store&)> owning(int count, int equipped = 0) {
    return [count, equipped](eng::kv_store& st) {
      for (int n = 0; n < count; ++n) st.set_int("SWORD_" + std::to_string(n) + "_LEVEL", 1);
      st.set_int("SWORD_NOW_NUM", equipped);
      st.set_int("PLAYER_LEVEL", 9000);
    };
  }
  eng::vec2 content_size() { return sword().weapon_scroll->content_size(); }
  int shown_boxes() {
    int c = 0;
    for (int k = 0; k < sword_script::box_count; ++k) c += shown("weapon_box_" + std::to_string(k)) ? 1 : 0;
    return c;
  }
};

TEST_F(panel, GridSizeFollowsTheOwnedCount) {
  const struct {
    int owned;
    float height;
    const char* collected;
  } cases[] = {{1, 110, "0%"}, {4, 110, "4.2%"}, {5, 220, "5.6%"}, {9, 220, "11.3%"}, {10, 330, "12.7%"},
               {40, 990, "54.9%"}, {72, 1650, "100%"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owned);
    for (int n = 1; n < 72; ++n) gs.game.sword_level[n] = n < c.owned ? 1 : 0;
    if (h.current() == nullptr) start(owning(c.owned));
    sword().weapon_all_set();
    EXPECT_EQ(content_size().x, 515.0f);
    EXPECT_EQ(content_size().y, c.height);
    EXPECT_EQ(shown_boxes(), c.owned);
    EXPECT_EQ(text_of("collect_p_text"), c.collected);
    EXPECT_EQ(sword().sword_get_make_total_int, c.owned - 1);
  }
}

TEST_F(panel, BoxesListTheOwnedWeaponsInOrder) {
  start([](eng::kv_store& st) {
    st.set_int("SWORD_3_LEVEL", 7);
    st.set_int("SWORD_9_LEVEL", -1);  // a recipe: forged at the blacksmith, not listed here
    st.set_int("SWORD_20_LEVEL", 2);
    st.set_int("SWORD_21_LEVEL", 0);
  });
  open_weapons();
  const struct {
    int box, weapon;
    const char* level;
  } boxes[] = {{0, 0, "Lv.1"}, {1, 3, "Lv.7"}, {2, 20, "Lv.2"}};
  for (const auto& b : boxes) {
    const std::string box = "weapon_box_" + std::to_string(b.box);
    EXPECT_TRUE(shown(box));
    EXPECT_EQ(sprite_of(box + "_icon"), qm::content::weapon_sprite(b.weapon));
    EXPECT_EQ(text_of(box + "_lv"), b.level);
  }
  EXPECT_FALSE(shown("weapon_box_3"));
  EXPECT_EQ(text_of("collect_p_text"), "2.8%");
  // The recipe counts among the known weapons, for the chests.
  sword().get_sword_total_count();
  EXPECT_EQ(gs.sword.sword_get_total_int, 3);
  EXPECT_TRUE(h.log_contains("sword_get_total_int = 3"));
  EXPECT_TRUE(h.log_contains("sword_get_make_total_int = 2"));
}

TEST_F(panel, ArrowsMarkStrongerWeaponsAndLocksMarkLimits) {
  // Weapon 2 at level 1 (attack 33 + 0 + 1 = 34 > 9) is stronger than the equipped weapon 0; weapon 20
  // needs level 75.
  start([](eng::kv_store& st) {
    st.set_int("SWORD_2_LEVEL", 1);
    st.set_int("SWORD_20_LEVEL", 1);
    st.set_int("PLAYER_LEVEL", 74);
  });
  open_weapons();
  EXPECT_FALSE(shown("up_icon_0"));
  EXPECT_TRUE(shown("up_icon_1"));
  EXPECT_EQ(sprite_of("up_icon_1"), "up_icon_stronger");
  EXPECT_TRUE(shown("up_icon_2"));
  EXPECT_EQ(sprite_of("up_icon_2"), "up_icon_level_lock");
  // Equip weapon 20 (the forge equips whatever the limit); it is then not stronger than itself and weapon
  // 2 is weaker, but the lock shows whether or not the weapon is stronger.
  gs.game.sword_now_num = 20;
  sword().sword_use_blacksmith_click();
  EXPECT_FALSE(shown("up_icon_1"));
  EXPECT_TRUE(shown("up_icon_2"));
  EXPECT_EQ(sprite_of("up_icon_2"), "up_icon_level_lock");
  // At the limit the arrow picture returns, shown only where the weapon is stronger.
  gs.game.player_level = 75;
  sword().weapon_all_set();
  EXPECT_EQ(sprite_of("up_icon_2"), "up_icon_stronger");
  EXPECT_FALSE(shown("up_icon_2"));
}

TEST_F(panel, TheEquippedLabelAndArrowsUseTheEquippedWeaponAfterAnotherWeaponsFigures) {
  // Upgrading a weapon that is not equipped leaves the shared figures on that weapon, and so does a forge:
  // the equipped display and the arrows must still read the equipped weapon's own attack.
  start([](eng::kv_store& st) {
    st.set_int("SWORD_1_LEVEL", 1);
    st.set_int("SWORD_30_LEVEL", 20);
    st.set_int("SWORD_NOW_NUM", 1);
    st.set_int("PLAYER_LEVEL", 200);
    st.set_string("GOLD_TOTAL", "1000000000");
  });
  open_upgrade(30);
  h.click("weapon_upgrade_btn");
  EXPECT_EQ(gs.sword.sword_atk, qm::weapons::attack_of(30, 21)) << "the figures describe weapon 30 now";
  game().player_state_set();  // the refresh shows the equipped weapon before it recomputes the attack
  EXPECT_EQ(text_of("weapon_now_damage_text"), "18") << "weapon 1 at level 1: 17 + 0 + 1";
  // A forge computes the forged weapon's figures just before the grid is rebuilt.
  gs.game.sword_level[5] = 1;
  sword().sword_atk_set(5);
  sword().sword_get_set();
  const int box5 = box_of(5);
  ASSERT_GE(box5, 0);
  EXPECT_TRUE(shown("up_icon_" + std::to_string(box5))) << "weapon 5 (141 + 2 + 1) is stronger than the equipped 18";
  EXPECT_FALSE(shown("up_icon_0")) << "weapon 0 (9) is not";
}

TEST_F(panel, OpeningThePanelShowsTheEquippedWeapon) {
  for (int equipped : {0, 12, 30, 31, 47, 61, 71}) {
    SCOPED_TRACE(equipped);
    if (h.current() == nullptr) start(owning(72));
    gs.game.sword_now_num = equipped;
    open_weapons();
    eng::rect view, box;
    ASSERT_TRUE(eng::ui::element_rect(*h.object("weapon_scroll"), view));
    ASSERT_TRUE(eng::ui::element_rect(*h.object("weapon_box_" + std::to_string(equipped)), box));
    EXPECT_GE(box.cy - box.h / 2, view.cy - view.h / 2);
    EXPECT_LE(box.cy + box.h / 2, view.cy + view.h / 2);
    // Within the list's range: the first rows start at the top, the last end at the bottom.
    EXPECT_GE(sword().scroll_offset(), 0.0f);
    EXPECT_LE(sword().scroll_offset(), sword().weapon_scroll->content_size().y - view.h / 1.7f + 0.5f);
    EXPECT_EQ(h.object("weapon_use_frame")->local_position().y,
              h.object("weapon_box_" + std::to_string(equipped))->local_position().y);
    // The in-use marker sits on the same box, drawn over the boxes around it.
    EXPECT_TRUE(shown("sword_now_use_mark"));
    EXPECT_EQ(h.object("sword_now_use_mark")->local_position().x,
              h.object("weapon_box_" + std::to_string(equipped))->local_position().x);
    EXPECT_EQ(h.object("sword_now_use_mark")->local_position().y,
              h.object("weapon_box_" + std::to_string(equipped))->local_position().y);
    h.click("weapon_pop_close");
  }
}

TEST_F(panel, ARebuildKeepsTheListWhereThePlayerScrolledIt) {
  start([](eng::kv_store& st) {
    for (int n = 0; n < 72; ++n) st.set_int("SWORD_" + std::to_string(n) + "_LEVEL", 1);
    st.set_int("SWORD_NOW_NUM", 60);
    st.set_int("PLAYER_LEVEL", 9000);
    st.set_string("GOLD_TOTAL", "1000000000000");
  });
  open_weapons();
  h.ui().wheel_at({0.0f, 0.0f}, 3.0f);  // three rows up
  const float scrolled = sword().scroll_offset();
  tap(45);
  h.click("weapon_upgrade_btn");
  EXPECT_EQ(gs.game.sword_level[45], 2);
  EXPECT_FLOAT_EQ(sword().scroll_offset(), scrolled);
}

TEST_F(panel, NewMarkersLightOnRebuildsAndClearOnTapOrClose) {
  start(owning(10));
  auto* home = h.find_component<qm::home_ui_script>();
  ASSERT_NE(home, nullptr);
  gs.sword.new_sword_num = 7;
  open_weapons();
  EXPECT_TRUE(shown("weapon_box_7_new"));
  EXPECT_TRUE(shown("new_sword_obj"));
  // A second new weapon (a forge finishing) lights its box and leaves the first lit.
  gs.sword.new_sword_num = 9;
  sword().sword_get_set();
  EXPECT_TRUE(shown("weapon_box_7_new"));
  EXPECT_TRUE(shown("weapon_box_9_new"));
  // A tap clears its own marker and the new number.
  tap(9);
  EXPECT_FALSE(shown("weapon_box_9_new"));
  EXPECT_EQ(gs.sword.new_sword_num, sword_script::no_new_sword);
  EXPECT_TRUE(shown("new_sword_obj")) << "a tap does not re-evaluate the badges";
  // Closing the panel clears every marker and the badge.
  sword().sword_upgrade_pop_close();
  h.click("weapon_pop_close");
  EXPECT_FALSE(shown("weapon_box_7_new"));
  EXPECT_FALSE(shown("new_sword_obj"));
  EXPECT_EQ(gs.sword.new_sword_num, sword_script::no_new_sword);
  // Box 0's marker is never lit.
  gs.sword.new_sword_num = 0;
  open_weapons();
  EXPECT_FALSE(shown("weapon_box_0_new"));
  EXPECT_FALSE(shown("new_sword_obj"));
}

TEST_F(panel, ATapIsRoutedByTheOpenPopUp) {
  start(owning(3));
  open_weapons();
  auto* icon = h.find<qm::sword_name_chk>("weapon_box_2_icon");
  ASSERT_NE(icon, nullptr);
  // Under another pop-up nothing happens.
  gs.home_ui.pop_open_name = "cloth";
  icon->sword_click();
  EXPECT_FALSE(shown("weapon_upgrade_pop"));
  EXPECT_EQ(gs.sword.select_sword_name, "");
  // In the forge the tap selects the forge's weapon and its frame position.
  gs.home_ui.pop_open_name = "blacksmith";
  icon->sword_click();
  EXPECT_FALSE(shown("weapon_upgrade_pop"));
  EXPECT_EQ(gs.blacksmith.blacksmith_select_sword_name, "weapon_11");
  EXPECT_EQ(gs.blacksmith.select_frame_pos_y, icon->object().local_position().y);
  // In the weapon panel it opens the upgrade pop-up: a pointer tap on a visible icon.
  gs.home_ui.pop_open_name = "weapon";
  ASSERT_TRUE(h.click("weapon_box_2_icon"));
  EXPECT_TRUE(shown("weapon_upgrade_pop"));
  EXPECT_EQ(gs.sword.select_sword_num, 2);
  EXPECT_EQ(text_of("weapon_select_name_text"), "Traveler's Sword");
}

}  // namespace
