// The notice panel: its slide toward the target, the fifteen texts in every language, the armor notice's
// title, and the rush notice's timing.
#include <array>

#include "engine/ui/image.hpp"
#include "game/story/story_vocabulary.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/speaker_names.hpp"
#include "game/texts/text_table.hpp"
#include "tests/game/story/story_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using ev_t = qm::event_script;

// Drives the notice panel on the game scene and checks what it writes, where it slides and when it
// leaves. The code under test only picks a target height in event_info_y_pos and the panel follows
// in fixed updates, so the target can be read at once but the panel's own position needs time to
// pass. Notices are chosen by index, which setter() finds from a name. The texts land in
// info_text_1 and info_text_2 in the language that gs.text.language_string holds at the call, so a
// test that depends on the language sets it first.
class notice : public story_fixture {
 protected:
  void SetUp() override {
    story_fixture::SetUp();
    start_at(2, 1);
  }
  eng::scene_object& panel() { return *h->object("event_info_set_obj"); }
  int setter(std::string_view name) { return qm::story::find_in(qm::story::notice_setters(), name); }
};

TEST_F(notice, ThePanelClosesATenthOfItsDistanceEachFixedStep) {
  // 5 x the fixed step of 0.02 s: each step covers a tenth of what is left.
  eng::scene_object& p = panel();
  p.set_local_position(12, 400, 3);
  ev().event_info_y_pos = 60;
  ev().fixed_update();
  // The panel starts 340 above its target, so the first step takes 34 and leaves 366; the second
  // takes a tenth of the remaining 306, which is 30.6, and leaves 335.4.
  EXPECT_FLOAT_EQ(p.local_position().y, 366.0f);
  ev().fixed_update();
  EXPECT_FLOAT_EQ(p.local_position().y, 335.4f);
  EXPECT_EQ(p.local_position().x, 12.0f);
  EXPECT_EQ(p.local_position().z, 3.0f);
  ev().event_info_y_pos = 400;
  p.set_local_position(12, 400, 3);
  ev().fixed_update();
  EXPECT_EQ(p.local_position().y, 400.0f) << "a target it stands on moves nothing";
}

TEST_F(notice, AfterTheStartThePanelSettlesAtThreeHundredSixty) {
  EXPECT_EQ(ev().event_info_y_pos, ev_t::info_start);
  h->advance(3.0);
  // A step that takes a tenth of the gap only approaches the target: 3 s hold 150 fixed steps,
  // which leave 0.9^150 of the distance, far below the 0.01 allowed.
  EXPECT_NEAR(panel().local_position().y, 360.0f, 0.01f);
}

TEST_F(notice, EachNoticeWritesItsEnglishTitleAndLine) {
  struct row {
    const char* setter;
    const char* title;
    const char* line;
  };
  // cloth_open has no row because its title is not a fixed text. Trailing blanks belong to the
  // texts, which are compared whole.
  const row rows[] = {
      {"blacksmith_open", "Blacksmith activity!  ", "You can create new weapons!  "},
      {"pet_heal_open", "Healing magic active!", "You can regain HP!"},
      {"treasure_open", "Artifact activity!", "Artifact menu opened!"},
      {"pet_magic_open", "Lightning magic active!", "High attack and initialize monster attack time!"},
      {"shop_open", "Open shop!", "The shop menu is available"},
      {"archive_open", "Achievement open!", "achievements menu is activated!"},
      {"dungeon_open", "Dungeon!", "The dungeon is open!"},
      {"summon_open", "Summon!", "The Summon is open!"},
      {"join_robin", "Robin Joins!", "Robin join the battle!"},
      {"join_elisha", "Elisha joins!", "Elisha participates in the battle!"},
      {"join_kundu", "Kundu joins!", "Kundu participates in the battle!"},
      {"join_duncan", "Duncan joins!", "Duncan participates in the battle!"},
      {"join_aron", "Aron joins!", "Aron participates in the battle!"},
      {"stage_no_delay", "Rush!", "Your attack power is superior!"},
  };
  gs.text.language_string = "ENGLISH";
  for (const row& r : rows) {
    ev().set_notice_text(setter(r.setter));
    EXPECT_EQ(text_of("info_text_1"), r.title) << r.setter;
    EXPECT_EQ(text_of("info_text_2"), r.line) << r.setter;
  }
}

TEST_F(notice, EveryNoticeIsWrittenInAllFifteenLanguages) {
  const qm::text_table& t = qm::game_text_table("story_notices");
  ASSERT_FALSE(t.empty());
  int rows = 0;
  for (std::string_view s : qm::story::notice_setters()) {
    for (const char* part : {"_title", "_line"}) {
      const qm::text_table::row* r = t.find_row(std::string(s) + part);
      if (s == "cloth_open" && std::string_view(part) == "_title") {
        EXPECT_EQ(r, nullptr) << "the armor notice's title is the armor's name";
        // Skipping here keeps the one expected gap away from the ASSERT_NE below, which would end
        // the test, and out of the count.
        continue;
      }
      ASSERT_NE(r, nullptr) << s << part;
      EXPECT_TRUE(qm::text_table::empty_columns(*r).empty()) << s << part;
      ++rows;
    }
  }
  // Fifteen setters with two parts each make 30 keys, less the armor title. The table's own size
  // must agree, so a leftover row that no setter uses fails as well.
  EXPECT_EQ(rows, 29);
  EXPECT_EQ(t.rows().size(), 29u);
}

TEST_F(notice, AJoinNoticeNamesItsCompanionAsThePlatesDoInEveryLanguage) {
  const std::array<std::pair<const char*, const char*>, 5> joins = {{{"join_robin", "robin"},
                                                                     {"join_elisha", "elisha"},
                                                                     {"join_kundu", "kundu"},
                                                                     {"join_duncan", "duncan"},
                                                                     {"join_aron", "aron"}}};
  for (std::size_t l = 0; l < qm::kLanguageCodes.size(); ++l) {
    gs.text.language_string.assign(qm::kLanguageCodes[l]);
    for (const auto& [s, key] : joins) {
      ev().set_notice_text(setter(s));
      // One index serves both lists, so a speaker's names must stand in the order of
      // kLanguageCodes.
      const std::string name(qm::find_speaker(key)->names[l]);
      // The title has other words around the name, as in "Robin Joins!", so the name is searched
      // for and not compared whole.
      EXPECT_NE(text_of("info_text_1").find(name), std::string::npos)
          << s << " in " << qm::kLanguageCodes[l] << ": " << text_of("info_text_1");
    }
  }
}

TEST_F(notice, TheArmorNoticeTakesTheArmorsNameInEveryLanguage) {
  // Stored once before the loop: the title must come out as this same string in each language,
  // while the second line follows the language.
  h->find<qm::text_script>("text_manager")->armor_name_string = "Steel armor";
  for (std::string_view code : qm::kLanguageCodes) {
    gs.text.language_string.assign(code);
    ev().set_text_cloth_open();
    EXPECT_EQ(text_of("info_text_1"), "Steel armor") << code;
    EXPECT_FALSE(text_of("info_text_2").empty()) << code;
  }
  gs.text.language_string = "ENGLISH";
  ev().set_text_cloth_open();
  EXPECT_EQ(text_of("info_text_2"), "Available in armor menu!  ");
}

TEST_F(notice, ALanguageOutsideTheFifteenLeavesTheLinesAsTheyWere) {
  gs.text.language_string = "ENGLISH";
  // A valid notice goes first, so that lines left alone can be told from lines that were emptied.
  ev().set_notice_text(setter("dungeon_open"));
  gs.text.language_string = "KLINGON";
  ev().set_notice_text(setter("shop_open"));
  EXPECT_EQ(text_of("info_text_1"), "Dungeon!");
  EXPECT_EQ(text_of("info_text_2"), "The dungeon is open!");
}

TEST_F(notice, TheRushNoticeShowsForTwoSecondsWithItsSoundsAtAFifth) {
  gs.text.language_string = "ENGLISH";
  for (const char* i : {"info_icon_Image", "info_icon_pet_Image", "info_icon_armor_Image"}) {
    // The icons are made opaque first, so that the alpha of 0 below can only come from the rush
    // notice.
    h->find<eng::ui_image>(i)->set_color(eng::color::white());
  }
  h->audio().clear();
  const double t0 = now();
  ev().stage_no_delay();
  for (const char* i : {"info_icon_Image", "info_icon_pet_Image", "info_icon_armor_Image"}) {
    EXPECT_EQ(h->find<eng::ui_image>(i)->color().a, 0.0f) << i;
  }
  EXPECT_EQ(text_of("info_text_1"), "Rush!");
  EXPECT_EQ(ev().event_info_y_pos, ev_t::info_shown);
  const double sounds = time_until([this] { return h->audio().one_shot_count("fever_start") == 1; }, 1.0);
  EXPECT_NEAR(sounds, 0.2, 1.5 / 60.0);
  EXPECT_EQ(h->audio().one_shot_count("item_get"), 1u);
  ASSERT_TRUE(run_until([this] { return ev().event_info_y_pos == ev_t::info_away; }, 3.0));
  // Timed from before the call: 0.2 s until the sounds plus 2 s on show. The tolerance is one and
  // a half frames at 60 a second, 0.025 s.
  EXPECT_NEAR(now() - t0, 2.2, 1.5 / 60.0);
}

}  // namespace
}  // namespace qm_test
