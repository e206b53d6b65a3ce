// The armors on the real scene: the owned string's normalisation and the panel it lays out, equipping
// with the hero's look, the effects in the derived stats, the new markers and the prologue's dress.
#include <string>

#include "engine/render/skeleton_animation.hpp"
#include "engine/ui/scroll_area.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/equipment/armor_script.hpp"
#include "game/scenes/village_layout.hpp"
#include "tests/game/village/village_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::armor_script;

class armor_panel : public qm::testing::village_fixture {
 protected:
  // Builds the store setup that is handed to start. The string and number are captured by value,
  // because the returned function outlives this call's arguments.
  static std::function<void(eng::kv_store&)> owning(std::string owned, int worn = 0) {
    return [owned, worn](eng::kv_store& st) {
      st.set_string("ARMOR_SAVE_STRING", owned);
      st.set_int("ARMOR_NOW_NUM", worn);
    };
  }
  armor_script& armor() { return *h.find_component<armor_script>(); }
  void open_armors() {
    ASSERT_TRUE(qm::village_open_pop(gs, *h.current(), "cloth"));
    ASSERT_TRUE(shown("cloth_pop"));
  }
  // The index is the armor's number, not its place in the list. Positions grow more negative
  // further down.
  float box_y(int k) { return h.object("armor_box_" + std::to_string(k))->local_position().y; }
  float box_x(int k) { return h.object("armor_box_" + std::to_string(k))->local_position().x; }
  float content_height() { return armor().armor_scroll->content_size().y; }
  eng::skeleton_animation& hero() { return *h.find<eng::skeleton_animation>("player"); }
  // The saved form is always 20 characters, one per armor, with '0' behind the owned letters:
  // "abh" becomes "abh" and 17 zeros.
  static std::string padded(std::string s) {
    s.resize(20, '0');
    return s;
  }
};

TEST_F(armor_panel, TheOwnedStringKeepsEachArmorOnceInTheOrderObtained) {
  struct row {
    const char* stored;
    const char* owned;
    const char* collected;
  };
  // Letters a to t stand for armors 1 to 20, and each distinct one adds 5 %: "abh" gives 15.0%.
  // The two ends, 0% and 100%, are written without a decimal.
  const row rows[] = {
      // Saved padded, then armor 8 granted behind the filler.
      {"ab000000000000000000h", "abh", "15.0%"},
      {"aab", "ab", "10.0%"},
      // A letter given twice counts once, story letters and chest letters alike.
      {"aaab", "ab", "10.0%"},
      {"hhiih", "hi", "10.0%"},
      {"abcdefghijklmnopqrstab", "abcdefghijklmnopqrst", "100%"},
      // Characters that are no armor's letter place nothing.
      {"a?zB9c", "ac", "10.0%"},
      {"", "", "0%"},
      {"0000000000000000000000000", "", "0%"},
  };
  start(owning(""));
  for (const row& r : rows) {
    SCOPED_TRACE(r.stored);
    gs.game.armor_save_string = r.stored;
    // Normalises the string in place, then updates the count, the percentage and the content
    // height from the result. The height is 115 per owned armor plus 130, so an empty list still
    // has 130.
    armor().armor_get_set();
    EXPECT_EQ(gs.game.armor_save_string, padded(r.owned));
    EXPECT_EQ(armor().scroll_height, int(std::string(r.owned).size()));
    EXPECT_EQ(text_of("armor_collect_p_text"), r.collected);
    EXPECT_EQ(content_height(), 115.0f * float(std::string(r.owned).size()) + 130.0f);
  }
}

TEST_F(armor_panel, OwnedArmorsAreListedInTheOrderObtained) {
  start(owning("ab000000000000000000h"));
  open_armors();
  EXPECT_EQ(gs.game.armor_save_string, padded("abh"));
  EXPECT_EQ(content_height(), 475.0f);
  EXPECT_EQ(text_of("armor_collect_p_text"), "15.0%");
  // The first row lies at -182 and each further one 115 lower. Armor 8 is third in the string, so
  // it lies at -182 - 2 x 115 = -412, whatever its number.
  EXPECT_EQ(box_y(1), -182.0f);
  EXPECT_EQ(box_y(2), -297.0f);
  EXPECT_EQ(box_y(8), -412.0f);
  EXPECT_EQ(box_x(8), 0.0f);
  EXPECT_NE(box_x(3), 0.0f) << "armor 3 is not owned and stays out of the list";
  EXPECT_TRUE(gs.armor.armor_h_get_bool);
  EXPECT_FALSE(gs.armor.armor_i_get_bool);
  EXPECT_EQ(text_of("armor_name_8"), "Berserker Armor");
  EXPECT_EQ(text_of("armor_skill_8"), "Fever <color=#5CCC30>+1 sec</color>\nATK <color=#5CCC30>+70%</color>");
  // Armor 0 has no letter in the owned string, yet its box still carries a name and a text.
  EXPECT_EQ(text_of("armor_name_0"), "Street dress");
  EXPECT_EQ(text_of("armor_skill_0"), "No ability");
}

TEST_F(armor_panel, AllTwentyArmorsFillTheList) {
  // All the letters in reverse show that the order obtained decides, not the number: armor 20
  // comes first, and armor 1 is last at -182 - 19 x 115 = -2367.
  start(owning("tsrqponmlkjihgfedcba"));
  open_armors();
  EXPECT_EQ(text_of("armor_collect_p_text"), "100%");
  EXPECT_EQ(content_height(), 2430.0f);
  EXPECT_EQ(box_y(20), -182.0f);
  EXPECT_EQ(box_y(1), -2367.0f);
  for (char c = 'h'; c <= 't'; ++c) EXPECT_TRUE(*armor_script::armor_get_flag(gs, c)) << c;
}

TEST_F(armor_panel, EquippingDressesTheHeroInTheArmorsOwnLook) {
  // The letter m is the thirteenth, so it owns armor 13.
  start(owning("abm", 0));
  open_armors();
  EXPECT_EQ(hero().skeleton().skin(), "mdefault");
  EXPECT_FALSE(shown("armor_box_0_btn"));
  ASSERT_TRUE(h.click("armor_box_13_btn"));
  EXPECT_EQ(gs.game.armor_now_num, 13);
  EXPECT_EQ(h.store().get_int("ARMOR_NOW_NUM"), 13);
  EXPECT_EQ(hero().skeleton().skin(), "reddragon");
  // The face picture's number is not the armor's number: armor 13 uses face 18.
  EXPECT_EQ(sprite_of("player_face"), "player_face_18");
  EXPECT_FALSE(shown("armor_box_13_btn"));
  // Only the worn armor hides its button. Armors 5 and 20 are not owned, and their buttons still
  // count as shown.
  for (int k : {0, 1, 2, 5, 20}) EXPECT_TRUE(shown("armor_box_" + std::to_string(k) + "_btn")) << k;
  // The skin change dropped the held weapon; it is back.
  EXPECT_EQ(hero().skeleton().attachment("weapon"), "weapon/000");
  // Each armor its own skin.
  std::string skins;
  // Ends on armor 0, so the checks below also cover taking armor off: its button hides again and
  // the plain face returns.
  for (int a : {1, 2, 0}) {
    ASSERT_TRUE(h.click("armor_box_" + std::to_string(a) + "_btn"));
    skins += hero().skeleton().skin() + " ";
  }
  EXPECT_EQ(skins, "guard soldier mdefault ");
  EXPECT_FALSE(shown("armor_box_0_btn"));
  EXPECT_EQ(sprite_of("player_face"), "player_face_0");
}

TEST_F(armor_panel, TheWornArmorsEffectsReachTheDerivedStats) {
  // Weapon 0 at level 1 strikes for 8 + R(8 x 0.09 x 0.15) + 1 = 9; the hero at level 1 has
  // 1 x 1 x 0.7 + 1 + 29 = 30.7 hit points.
  start(owning("abh"));
  open_armors();
  // The value is the units divided by ten to the power of the scale, so 153 with scale 1 is 15.3.
  // Exact decimals let the totals be compared without a tolerance.
  const auto dec = [](std::int64_t units, int scale) { return eng::decimal::from_parts(units, scale, false); };
  EXPECT_EQ(gs.game.damage_total, dec(9, 0));
  EXPECT_EQ(gs.game.player_max_hp, dec(307, 1));
  ASSERT_TRUE(h.click("armor_box_2_btn"));  // ATK +70 %
  // 9 x 1.7 = 15.3. Hit points stay at 30.7, as this armor raises only the attack.
  EXPECT_EQ(gs.game.damage_total, dec(153, 1));
  EXPECT_EQ(gs.game.player_max_hp, dec(307, 1));
  ASSERT_TRUE(h.click("armor_box_1_btn"));  // HP +50 %
  // Putting on another armor replaces the earlier bonus instead of adding to it: damage is back to
  // 9, while hit points become 30.7 x 1.5 = 46.05.
  EXPECT_EQ(gs.game.damage_total, dec(9, 0));
  EXPECT_EQ(gs.game.player_max_hp, dec(4605, 2));
  ASSERT_TRUE(h.click("armor_box_8_btn"));  // fever +1 s, ATK +70 %
  EXPECT_EQ(gs.game.fever_time_bonus, 1.0f);
  EXPECT_EQ(gs.game.damage_total, dec(153, 1));
}

TEST_F(armor_panel, ANewArmorIsMarkedUntilItIsPutOn) {
  start(owning("ai"));
  // Sets by hand what marks armor 9, letter i, as newly obtained. Putting it on must bring this
  // back to 0 and remove both markers.
  gs.armor.get_armor_num = 9;
  armor().armor_get_set();  // the grant's redraw, with the panel closed
  EXPECT_TRUE(shown("armor_box_9_new"));
  EXPECT_TRUE(shown("new_cloth_obj"));
  open_armors();
  ASSERT_TRUE(h.click("armor_box_9_btn"));
  EXPECT_FALSE(shown("armor_box_9_new"));
  EXPECT_FALSE(shown("new_cloth_obj"));
  EXPECT_EQ(gs.armor.get_armor_num, 0);
}

TEST_F(armor_panel, AnArmorNotOwnedCannotBePutOn) {
  start(owning("a", 1));
  // Calls the handler directly with an armor that is not owned, then with numbers on either side
  // of the valid range 0 to 20. Each call must leave the worn armor unchanged.
  armor().armor_use_click(5);
  EXPECT_EQ(gs.game.armor_now_num, 1);
  armor().armor_use_click(21);
  armor().armor_use_click(-1);
  EXPECT_EQ(gs.game.armor_now_num, 1);
  EXPECT_EQ(hero().skeleton().skin(), "guard");
}

TEST_F(armor_panel, DuringThePrologueTheHeroWearsTheBorrowedArmor) {
  // The store says armor 5, but with the prologue unfinished the hero shows the skin and face of
  // armor 2. Only the look is borrowed; the stored number must survive.
  start(owning("", 5), false);
  EXPECT_EQ(hero().skeleton().skin(), "soldier");
  EXPECT_EQ(sprite_of("player_face"), "player_face_2");
  EXPECT_EQ(h.store().get_int("ARMOR_NOW_NUM"), 5) << "the prologue's dress is not stored";
}

TEST_F(armor_panel, TheHeroWearsTheStoredArmorAfterARestart) {
  start(owning("abf", 6));
  EXPECT_EQ(hero().skeleton().skin(), "leather");
  open_armors();
  // Armor 2 replaces the stored armor 6, so the restart proves that the new choice was saved and
  // that the load dresses the hero from it.
  ASSERT_TRUE(h.click("armor_box_2_btn"));
  restart();
  EXPECT_EQ(gs.game.armor_now_num, 2);
  EXPECT_EQ(hero().skeleton().skin(), "soldier");
}

}  // namespace
