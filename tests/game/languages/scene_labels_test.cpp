// The scene's labels as the text component finds them: each one the scene has starts with the table's
// English text, so a language set writes every label with the text its panel means it to show; the
// labels the scene does not have yet are listed.
#include <gtest/gtest.h>

#include <iostream>

#include "game/scenes/play_scene.hpp"
#include "game/texts/interface_texts.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/village/village_fixture.hpp"

namespace qm::testing {

class scene_labels : public village_fixture {};

TEST_F(scene_labels, EachWiredLabelStartsWithItsEnglishText) {
  h.register_scene("built", [](eng::scene& s) {
    build_play_scene(s);
    // Before any start runs: the texts the panels gave.
    const text_script* t = s.find_component<text_script>();
    ASSERT_NE(t, nullptr);
    std::size_t absent = 0;
    for (std::size_t i = 0; i < kInterfaceTextCount; ++i) {
      if (is_interface_string(ui_label(i))) continue;
      const eng::ui_text* l = t->ui_labels[i];
      if (l == nullptr) {
        std::cout << "not in the scene yet: " << kInterfaceTextIds[i] << "\n";
        ++absent;
        continue;
      }
      EXPECT_EQ(l->text(), label_text(ui_label(i))) << kInterfaceTextIds[i];
    }
    std::cout << absent << " of 312 labels are not in the scene yet\n";
  });
  ASSERT_TRUE(h.load("built"));
}

}  // namespace qm::testing

namespace qm::testing {

// The weapon screens' and the forge's labels, read from the objects the player sees (each under the button or
// panel it belongs to): Korean after the Korean set, English again after the English one.
TEST_F(scene_labels, TheWeaponAndForgeLabelsSwitchToKoreanAndBack) {
  start();
  text_script* t = h.find_component<text_script>();
  ASSERT_NE(t, nullptr);
  const struct {
    const char* object;
    const char* under;  // the button or panel it is drawn on
    const char* korean;
    const char* english;
  } cases[] = {
      {"sword_now_use", "sword_now_use_mark", "사용 중", "Use"},
      {"sword_upgrade_after", "weapon_upgrade_pop", "다음 공격력", "Next ATK"},
      {"sword_upgrade_pop_use", "weapon_use_btn", "장착", "Equip"},
      {"sword_upgrade_pop_close", "weapon_upgrade_pop_close", "닫기", "Close"},
      {"sword_pop_close", "weapon_pop_close", "닫기", "Close"},
      {"blacksmith_make_text_iron", "blacksmith_make_iron_btn", "제작", "Making"},
      {"blacksmith_make_text_gem", "blacksmith_make_gem_btn", "즉시 완료", "Immediately"},
      {"blacksmith_time_text", "blacksmith_make_step_2", "시간", "Time"},
      {"blacksmith_make_text_ad", "blacksmith_make_ad_btn", "즉시 완료", "Immediately"},
      {"btn_now_use_text", "btn_blacksmith_now_use", "장착", "Equip"},
      {"view_sword_text", "btn_blacksmith_show_weapon_pop", "무기", "Weapon"},
      // No label of its own: the pop-ups' "Close", and the forge's line of a finished forging.
      {"btn_blacksmith_pop_close_text", "blacksmith_pop_close", "닫기", "Close"},
      {"blacksmith_make_end_text", "blacksmith_make_step_4", "제작 완료!", "Forging complete!"},
  };
  auto under = [&](const char* object, const char* parent) {
    for (const eng::scene_object* o = h.object(object); o != nullptr; o = o->parent()) {
      if (o->name() == parent) return true;
    }
    return false;
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(under(c.object, c.under)) << c.object << " is not on " << c.under;
  }
  t->text_korea_set();
  for (const auto& c : cases) EXPECT_EQ(text_of(c.object), c.korean) << c.object;
  t->text_english_set();
  for (const auto& c : cases) EXPECT_EQ(text_of(c.object), c.english) << c.object;
}

}  // namespace qm::testing
