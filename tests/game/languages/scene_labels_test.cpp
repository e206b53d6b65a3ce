// The scene's labels as the text component finds them: each one the scene has starts with the table's
// English text, so a language set writes every label with the text its panel means it to show, and no
// label is left without the object that shows it.
#include <gtest/gtest.h>

#include "game/scenes/play_scene.hpp"
#include "game/texts/interface_texts.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/village/village_fixture.hpp"

namespace qm::testing {

class scene_labels : public village_fixture {};

TEST_F(scene_labels, EachWiredLabelStartsWithItsEnglishText) {
  h.register_scene("built", [this](eng::scene& s) {
    build_play_scene(gs, s);
    // Before any start runs: the texts the panels gave.
    const text_script* t = s.find_component<text_script>();
    ASSERT_NE(t, nullptr);
    std::size_t absent = 0;
    for (std::size_t i = 0; i < kInterfaceTextCount; ++i) {
      if (is_interface_string(ui_label(i))) continue;
      const eng::ui_text* l = t->ui_labels[i];
      if (l == nullptr) {
        ADD_FAILURE() << "no object in the scene shows " << kInterfaceTextIds[i];
        ++absent;
        continue;
      }
      EXPECT_EQ(l->text(), label_text(ui_label(i))) << kInterfaceTextIds[i];
    }
    EXPECT_EQ(absent, 0u);
  });
  ASSERT_TRUE(h.load("built"));
}

// The labels built for their screens (the story's buttons, the backup's view, the achievement rows, the ending
// page, the relic notice, the weapon screens and the forge), read from the objects the player sees, each under
// the button or panel it belongs to: Korean after the Korean set, English again after the English one.
TEST_F(scene_labels, TheLabelsOnTheirScreensSwitchToKoreanAndBack) {
  start();
  text_script* t = h.find_component<text_script>();
  ASSERT_NE(t, nullptr);
  const struct {
    const char* object;
    const char* under;  // the button, panel or screen it is drawn on
    const char* korean;
    const char* english;
  } cases[] = {
      {"next_btn_text", "event_next_btn", "다음", "Next"},
      {"next_btn_all_black_text", "intro_all_black_next_btn_obj", "다음", "Next"},
      {"cloud_pop_chk_text", "cloud_show_pop", "백업 파일을\n확인해 주세요!", "Please check your\nbackup file!"},
      {"cloud_show_text", "cloud_load_pop", "데이터 보기", "View data"},
      {"archive_1_text", "archive_1_row", "스테이지 클리어", "Stage completed"},
      {"archive_2_text", "archive_2_row", "레벨 달성", "Achieve level-up"},
      {"archive_3_text", "archive_3_row", "공격력 달성", "Achieve attack"},
      {"archive_4_text", "archive_4_row", "일반 몬스터 처치", "Normal monster kills"},
      {"archive_5_text", "archive_5_row", "보스 몬스터 처치", "Boss Monster kills"},
      {"archive_6_text", "archive_6_row", "무기 강화", "Weapon upgrade"},
      {"archive_7_text", "archive_7_row", "무기 제작", "Weapon production"},
      {"archive_8_text", "archive_8_row", "콤보 달성", "Achieve a combo"},
      {"archive_9_text", "archive_9_row", "던전 입장", "Dungeon Entry"},
      {"archive_10_text", "archive_10_row", "푸디 사용", "Use Pudy"},
      {"archive_11_text", "archive_11_row", "네로 사용", "Use Nero"},
      {"archive_12_text", "archive_12_row", "환생", "Resurrection"},
      {"end_text_1", "end_text_set", "감사합니다!", "Thank you!"},
      {"end_text_2", "end_text_set", "모든 스토리를 완료했습니다!\n1000 스테이지 보스에 도전하세요!",
       "You have completed all the stories!\nChallenge 1000 Stage Boss!"},
      {"dark_get_text", "dark_get_pop", "아이템 획득", "Item acquired"},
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
