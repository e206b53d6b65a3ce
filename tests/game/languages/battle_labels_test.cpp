// The battle screen's labels and its pop-ups' in the language the player picks: the options' Korean button
// writes each one's Korean text into the object on the screen (under the button or in the pop-up the label
// belongs to), and the English button writes the English text back.
#include <gtest/gtest.h>

#include <string>

#include "game/embedded_data.hpp"
#include "game/texts/text_table.hpp"
#include "tests/game/village/village_fixture.hpp"

namespace qm::testing {

namespace {

struct shown_label {
  const char* id;      // the row of the interface table
  const char* object;  // the text object on the screen
  const char* holder;  // the button or panel it is on
};

constexpr shown_label kLabels[] = {
    {"text_auto", "text_auto", "btn_auto"},
    {"text_battle_out", "text_battle_out", "btn_home_battle"},
    {"home_pop_wait_text", "home_pop_wait_text", "home_pop_wait_obj"},
    {"battery_save_text", "battery_save_text", "btn_battery_save"},
    {"btn_homeback_text", "btn_homeback_text", "btn_homeback_ok"},
    {"continue_text_text", "continue_text_text", "btn_continue"},
    {"continue_text_close_text", "continue_text_close_text", "btn_continue_leave"},
    {"bonus_pop_text", "bonus_pop_text", "bonus_pop_panel"},
    {"bonus_pop_btn_text", "bonus_pop_btn_text", "bonus_pop_close"},
    {"dungeton_start_btn_text_1", "dungeton_start_btn_text_1", "dungeon_btn_1"},
    {"dungeton_start_btn_text_2", "dungeton_start_btn_text_2", "dungeon_btn_2"},
    {"adven_get_info", "adven_get_info", "dungeon_offer_1"},
};

const text_table& interface_file() {
  static const text_table t = [] {
    for (const embedded_file& f : game_data().files) {
      if (f.path == "data/texts/interface_labels.tsv") return text_table::parse("interface_labels.tsv", f.bytes);
    }
    return text_table{};
  }();
  return t;
}

}  // namespace

class battle_labels : public village_fixture {
 protected:
  // The label's text in a language column of the file.
  static std::string cell(const char* id, const char* code) {
    const text_table::row* r = interface_file().find_row(id);
    return r != nullptr ? r->cells[std::size_t(text_column(code))] : "<no row " + std::string(id) + ">";
  }
  void expect_all_in(const char* code) {
    for (const shown_label& l : kLabels) {
      EXPECT_EQ(text_of(l.object), cell(l.id, code)) << l.id << " in " << code;
    }
  }
};

TEST_F(battle_labels, EachIsTheOneTextOnItsButtonOrPanel) {
  start([](eng::kv_store& st) { st.set_string("LANGUAGE_STRING", "ENGLISH"); });
  for (const shown_label& l : kLabels) {
    ASSERT_EQ(h.current()->find_all(l.object).size(), 1u) << l.object;
    const eng::scene_object* o = h.object(l.object);
    ASSERT_NE(o->get_component<eng::ui_text>(), nullptr) << l.object;
    EXPECT_EQ(o->parent() != nullptr ? o->parent()->name() : "", l.holder) << l.object;
  }
}

TEST_F(battle_labels, TheKoreanButtonWritesTheKoreanTextsAndTheEnglishButtonTheEnglishOnes) {
  ASSERT_FALSE(interface_file().empty());
  // The file holds what a Korean player reads.
  EXPECT_EQ(cell("text_auto", "KOREA"), "자동");
  EXPECT_EQ(cell("text_battle_out", "KOREA"), "마을");
  EXPECT_EQ(cell("continue_text_text", "KOREA"), "부활");
  start([](eng::kv_store& st) { st.set_string("LANGUAGE_STRING", "ENGLISH"); });
  expect_all_in("ENGLISH");
  ASSERT_TRUE(h.click("btn_option"));
  ASSERT_TRUE(h.click("btn_korea"));
  expect_all_in("KOREA");
  EXPECT_EQ(text_of("text_auto"), "자동");
  ASSERT_TRUE(h.click("btn_english"));
  expect_all_in("ENGLISH");
  EXPECT_EQ(text_of("text_auto"), "Auto");
  EXPECT_EQ(text_of("text_battle_out"), "Village");
}

}  // namespace qm::testing
