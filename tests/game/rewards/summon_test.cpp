// The summon roster on the real scene: each summon's battle values at its levels, equipping and what it
// stores, the list's places and collection, the owned string kept as a set, the new markers, the preview
// and the equip flash, and the names and skill lines in the languages.
#include <string>

#include "engine/render/skeleton_animation.hpp"
#include "game/state/state_fields.hpp"
#include "game/rewards/summon_script.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/rewards/rewards_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::summon_script;
using qm::testing::rewards_fixture;

// The roster as the game's rules give it: letter, combo to join, attack percent at levels 0, 1 and 10, and
// the seconds between strikes.
struct roster_case {
  char letter;
  const char* level_key;  // null for Ares
  int combo;
  // The percent grows by a tenth of its base for each level: 300 gives 330 at level 1 and 600 at
  // level 10. The last entry has no level and keeps 1500 throughout.
  int atk_0, atk_1, atk_10;
  int speed;
};
// Ordered by letter, which is also the order of the list's rows: a is row 0 and o is row 14.
constexpr roster_case kRoster[] = {
    {'a', "SUMMON_ENT_LV", 50, 300, 330, 600, 4},
    {'b', "SUMMON_WOLF_LV", 40, 250, 275, 500, 4},
    {'c', "SUMMON_WHITE_WOLF_LV", 50, 250, 275, 500, 3},
    {'d', "SUMMON_LIZARD_LV", 40, 200, 220, 400, 3},
    {'e', "SUMMON_TURTLE_LV", 60, 350, 385, 700, 4},
    {'f', "SUMMON_CRAB_LV", 60, 350, 385, 700, 4},
    {'g', "SUMMON_GOLEM_LV", 110, 500, 550, 1000, 5},
    {'h', "SUMMON_ICE_GOLEM_LV", 130, 500, 550, 1000, 4},
    {'i', "SUMMON_FIRE_GOLEM_LV", 130, 600, 660, 1200, 5},
    {'j', "SUMMON_SANDMAN_LV", 110, 500, 550, 1000, 5},
    {'k', "SUMMON_IRON_GOLEM_LV", 150, 600, 660, 1200, 4},
    {'l', "SUMMON_SKELETON_LV", 120, 450, 495, 900, 4},
    {'m', "SUMMON_OGER_LV", 190, 600, 660, 1200, 4},
    {'n', "SUMMON_OGER_KING_LV", 200, 750, 825, 1500, 5},
    {'o', nullptr, 300, 1500, 1500, 1500, 4},
};

// Shared ground for the panel tests. The owned summons are one string with a letter for each, in
// the order obtained, and '0' as filler. Tests seed that string before the scene starts, or change
// it in the game state and let the panel read it again.
class summons : public rewards_fixture {
 protected:
  summon_script& summon() { return *h.find_component<summon_script>(); }
  // A save past the first summon with the owned string and levels as stored.
  void start_owning(const std::string& owned, const std::function<void(eng::kv_store&)>& more = {}) {
    start_at(400, [owned, more](eng::kv_store& st) {
      st.set_string("SUMMON_SAVE_STRING", owned);
      if (more) more(st);
    });
  }
  // Adds the underscore itself, unlike the shop's item(): row(2, "btn") gives "summon_box_2_btn",
  // and row(2) alone "summon_box_2".
  std::string row(int i, std::string_view part = "") {
    return "summon_box_" + std::to_string(i) + (part.empty() ? "" : "_" + std::string(part));
  }
  float row_y(int i) { return local(row(i) + "_obj").y; }
  // A row in the list stands at x 0. An object that can't be found reads as far off, so it too
  // counts as not placed.
  bool row_placed(int i) { return local(row(i) + "_obj").x == 0.0f; }
};

TEST_F(summons, EachSummonJoinsAtItsComboAndStrikesForItsLevelsPercent) {
  start_owning("abcdefghijklmno");
  open("summon");
  for (int level : {0, 1, 10}) {
    // Every level as the load leaves it in the game state.
    for (const roster_case& c : kRoster) {
      // Ares has no level field to write.
      if (c.level_key == nullptr) continue;
      const qm::state::field* f = qm::state::find(c.level_key);
      // The field must be an int: std::get throws for another type. Writing through the state's
      // own table ties each stored key to the member that the battle values are worked out from.
      ASSERT_NE(f, nullptr) << c.level_key;
      *std::get<int*>(f->ref_in(gs)) = level;
    }
    for (const roster_case& c : kRoster) {
      SCOPED_TRACE(std::string(1, c.letter) + " at level " + std::to_string(level));
      // Equipping works out the battle values from the level held at that moment, so the levels
      // above must be written before the press.
      press(row(summon_script::index_of(c.letter), "btn"));
      EXPECT_EQ(gs.game.summon_now_string, std::string(1, c.letter));
      EXPECT_EQ(gs.summon.summon_show_combo, c.combo);
      EXPECT_EQ(gs.summon.summon_atk, level == 0 ? c.atk_0 : level == 1 ? c.atk_1 : c.atk_10);
      EXPECT_EQ(gs.summon.summon_speed, c.speed);
      EXPECT_EQ(sprite_of("summon_face"), std::string("summon_") + c.letter);
      // Ares is labelled level 10 in every round, whatever the others were set to.
      EXPECT_EQ(text_of("summon_lv_text"), c.level_key != nullptr ? "lv." + std::to_string(level) : "lv.10");
      EXPECT_TRUE(shown("summon_lv_plate"));
      // Stored at once.
      EXPECT_EQ(h.store().get_string("SUMMON_NOW_STRING"), std::string(1, c.letter));
    }
  }
}

TEST_F(summons, TheEquippedSummonIsReadBackWhenTheSceneStarts) {
  start_owning("ag", [](eng::kv_store& st) {
    st.set_string("SUMMON_NOW_STRING", "g");
    st.set_int("SUMMON_GOLEM_LV", 5);
  });
  // The panel is never opened here, so these values come from the scene's start alone. Level 5
  // gives 500 + 5 x 50 = 750 percent.
  EXPECT_EQ(gs.summon.summon_show_combo, 110);
  EXPECT_EQ(gs.summon.summon_atk, 750);
  EXPECT_EQ(gs.summon.summon_speed, 5);
}

TEST_F(summons, ANewGameShowsAnEmptyListAndPadsTheOwnedString) {
  start_owning("");
  open("summon");
  EXPECT_EQ(text_of("summon_collect_p_text"), "0%");
  // 130 is the height of the list without a single row.
  EXPECT_EQ(summon().summon_scroll->content_size().y, 130.0f);
  EXPECT_EQ(sprite_of("summon_face"), "summon_face_none");
  EXPECT_EQ(text_of("summon_lv_text"), "");
  EXPECT_FALSE(shown("summon_lv_plate"));
  // Opening the panel already pads the string in memory to one place for each summon.
  EXPECT_EQ(gs.game.summon_save_string, std::string(15, '0'));
  for (int i = 0; i < summon_script::kCount; ++i) EXPECT_FALSE(row_placed(i)) << i;
  // The full save stores it so padded.
  game().game_save();
  EXPECT_EQ(h.store().get_string("SUMMON_SAVE_STRING"), std::string(15, '0'));
}

TEST_F(summons, TheListPlacesOwnedSummonsInTheOrderObtained) {
  const struct {
    std::string stored;
    std::string normalised;
    const char* label;
    // Each owned summon adds 115 to the 130 of an empty list: three make 475 and all fifteen 1855.
    // The label is the share of fifteen, with one decimal except at the full 100%.
    float height;
  } cases[] = {
      // A letter granted after the filler was stored goes back in line.
      {"ab" + std::string(13, '0') + "c", "abc" + std::string(12, '0'), "20.0%", 3 * 115 + 130},
      {"o", "o" + std::string(14, '0'), "6.7%", 115 + 130},
      {"abcdefghijklmno", "abcdefghijklmno", "100%", 1855},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // One fixture runs all the cases, so the scene and the game state are cleared first. Otherwise
    // the string of the case before could carry over.
    h.scenes().unload();
    gs.reset();
    start_owning(c.stored);
    open("summon");
    EXPECT_EQ(gs.game.summon_save_string, c.normalised);
    EXPECT_EQ(text_of("summon_collect_p_text"), c.label);
    EXPECT_EQ(summon().summon_scroll->content_size().y, c.height);
    // Counts places in the order obtained, which is not the row's number: Ares alone is row 14 but
    // stands at place 0.
    int p = 0;
    for (char letter : c.normalised) {
      if (letter == '0') continue;
      const int i = summon_script::index_of(letter);
      EXPECT_TRUE(row_placed(i)) << letter;
      // The first row's y is -67 and each next one is 115 lower, so -182 and -297 follow. These
      // are whole numbers that a float holds exactly, hence the plain comparison.
      EXPECT_EQ(row_y(i), -(67.0f + 115.0f * float(p))) << letter;
      ++p;
    }
  }
}

TEST_F(summons, ACodeHeldTwiceCountsOnce) {
  // The panel's own normalisation, as a grant in memory could leave the string before the next full save.
  start_owning("ab");
  // Repeats and filler between the letters both have to go: a, b and c remain, in the order of
  // their first appearance.
  gs.game.summon_save_string = "aab0b0c";
  summon().summon_get_set();
  EXPECT_EQ(gs.game.summon_save_string, "abc" + std::string(12, '0'));
  // Counts rows, not units of height.
  EXPECT_EQ(summon().scroll_height, 3);
  EXPECT_EQ(text_of("summon_collect_p_text"), "20.0%");
  EXPECT_EQ(summon().summon_scroll->content_size().y, 3 * 115 + 130);
  // Sixteen codes and filler: still one row per summon, never more than the collection.
  gs.game.summon_save_string = "abcdefghijklmno" + std::string(15, '0') + "a";
  // The string now has 31 characters with a second 'a' at the end. Cutting it to fifteen must not
  // lose a letter, nor may the repeat raise the share above 100%.
  summon().summon_get_set();
  EXPECT_EQ(gs.game.summon_save_string, "abcdefghijklmno");
  EXPECT_EQ(text_of("summon_collect_p_text"), "100%");
}

TEST_F(summons, AresShowsHisRigAndEveryOtherUseButton) {
  start_owning("abo");
  open("summon");
  press(row(14, "btn"));
  EXPECT_EQ(gs.summon.summon_show_combo, 300);
  EXPECT_EQ(gs.summon.summon_atk, 1500);
  EXPECT_EQ(gs.summon.summon_speed, 4);
  EXPECT_EQ(text_of("summon_lv_text"), "lv.10");
  EXPECT_EQ(text_of("summon_lv_14"), "lv.10");
  EXPECT_TRUE(shown("summon_preview_ares"));
  for (const char* other : {"summon_preview_wolf", "summon_preview_golem", "summon_preview_oger"})
    EXPECT_FALSE(shown(other));
  // The rig is dressed by skin name, so a visible rig alone doesn't prove that the right summon is
  // shown.
  EXPECT_EQ(summon().summon_ares_skeleton_ani->skeleton().skin(), "ares");
  // Only the equipped row hides its button. Rows not owned keep theirs active as well, because
  // they are left out of the list by position.
  for (int i = 0; i < summon_script::kCount; ++i) EXPECT_EQ(shown(row(i, "btn")), i != 14) << i;
}

TEST_F(summons, ThePreviewStandsAtTheCameraWhileThePanelIsOpen) {
  start_owning("ahm", [](eng::kv_store& st) { st.set_string("SUMMON_NOW_STRING", "h"); });
  open("summon");
  eng::scene_object* cam = h.object("Main Camera");
  ASSERT_NE(cam, nullptr);
  // The preview is placed beside the scene's camera and not inside the panel, so its x has to
  // match the camera's.
  const eng::vec3 at = local("summon_preview");
  EXPECT_EQ(at.x, cam->local_position().x);
  EXPECT_EQ(at.y, 625.0f);
  EXPECT_EQ(at.z, -9.0f);
  EXPECT_TRUE(shown("summon_preview"));
  EXPECT_TRUE(shown("summon_preview_golem"));
  // Several summons share one rig and differ by skin: 'h' wears "crystal" on the golem's.
  EXPECT_EQ(summon().summon_golem_skeleton_ani->skeleton().skin(), "crystal");
  EXPECT_EQ(summon().summon_golem_skeleton_ani->current_animation(0), "idle");
  EXPECT_EQ(summon().summon_golem_skeleton_ani->alpha(), 1.0f);
  // Equipping another dresses another rig.
  press(row(12, "btn"));
  EXPECT_FALSE(shown("summon_preview_golem"));
  EXPECT_TRUE(shown("summon_preview_oger"));
  EXPECT_EQ(summon().summon_oger_skeleton_ani->skeleton().skin(), "oger");
  // Closing the panel hides and parks it.
  home().pop_close();
  EXPECT_FALSE(shown("summon_preview"));
  EXPECT_EQ(local("summon_preview").x, -705.0f);
  EXPECT_EQ(local("summon_preview").y, 310.0f);
  // Besides being parked, the rig last shown is made clear.
  EXPECT_EQ(summon().summon_oger_skeleton_ani->alpha(), 0.0f);
}

TEST_F(summons, TheEquipFlashPlaysItsFiveFramesAndEndsClear) {
  start_owning("ab");
  open("summon");
  // Taken after opening the panel, so that only the press is counted.
  const std::size_t before = played("armor_use");
  press(row(1, "btn"));
  EXPECT_EQ(played("armor_use"), before + 1);
  auto* img = h.find<eng::ui_image>("summon_use_effect");
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->color().a, 1.0f);
  EXPECT_EQ(img->sprite_name(), "fx_summon_use_0");
  // Four more frames and a last wait of 0.033 s each.
  run(0.1);
  // Five waits of 0.033 s last about 0.165 s, so after 0.1 s the flash is still running.
  EXPECT_EQ(img->color().a, 1.0f);
  run(0.2);
  // At 0.3 s in all it is over. Only the alpha goes to 0, and the image keeps its last frame.
  EXPECT_EQ(img->color().a, 0.0f);
  EXPECT_EQ(img->sprite_name(), "fx_summon_use_4");
}

TEST_F(summons, ASummonNotOwnedCannotBeEquipped) {
  start_owning("ab", [](eng::kv_store& st) { st.set_string("SUMMON_NOW_STRING", "b"); });
  open("summon");
  const std::size_t before = played("armor_use");
  // Rows 2 and 14 exist but aren't owned, while 15 and -1 lie outside the roster. The direct call
  // reaches the script's own test, which must leave the equipped summon, its values and the sound
  // alone.
  for (int num : {2, 14, 15, -1}) summon().summon_use_click(num);
  EXPECT_EQ(gs.game.summon_now_string, "b");
  EXPECT_EQ(gs.summon.summon_show_combo, 40);
  EXPECT_EQ(played("armor_use"), before);
}

TEST_F(summons, TheNewMarkerLastsUntilItsRowIsEquippedOrThePanelCloses) {
  start_owning("abc");
  // Names the row just obtained. It is set before opening, because the panel turns it into a
  // marker as it fills the list.
  gs.summon.get_summon_num = 2;
  open("summon");
  EXPECT_TRUE(shown(row(2, "new")));
  EXPECT_TRUE(shown("new_summon"));
  // Equipping another row keeps the badge while the marker still shows.
  press(row(0, "btn"));
  EXPECT_TRUE(shown(row(2, "new")));
  EXPECT_TRUE(shown("new_summon"));
  // The number is already back at -1 while the marker still shows, so from here on the badge
  // depends on the markers and not on this number.
  EXPECT_EQ(gs.summon.get_summon_num, -1);
  // Equipping the marked row hides the last marker and the badge.
  press(row(2, "btn"));
  EXPECT_FALSE(shown(row(2, "new")));
  EXPECT_FALSE(shown("new_summon"));

  gs.summon.get_summon_num = 1;
  // Fills the list again with the panel open, as a summon obtained meanwhile would need. Closing
  // must then clear the marker without its row being equipped.
  summon().summon_get_set();
  EXPECT_TRUE(shown(row(1, "new")));
  home().pop_close();
  EXPECT_FALSE(shown(row(1, "new")));
  EXPECT_EQ(gs.summon.get_summon_num, -1);
}

TEST_F(summons, TheRowsShowNamesAndSkillLinesAtTheCurrentLevels) {
  start_owning("an", [](eng::kv_store& st) {
    st.set_int("SUMMON_ENT_LV", 3);
    st.set_int("SUMMON_OGER_KING_LV", 10);
  });
  open("summon");
  EXPECT_EQ(text_of("summon_name_0"), "Ent");
  EXPECT_EQ(text_of("summon_skill_0"),
            "Summon :<color=#5CCC30> 50 Combo</color>\nATK :<color=#5CCC30> 390% / 4sec</color>");
  EXPECT_EQ(text_of("summon_name_13"), "Ogre Warrior");
  EXPECT_EQ(text_of("summon_skill_13"),
            "Summon :<color=#5CCC30> 200 Combo</color>\nATK :<color=#5CCC30> 1500% / 5sec</color>");
  EXPECT_EQ(text_of("summon_lv_0"), "lv.3");
  EXPECT_EQ(text_of("summon_lv_13"), "lv.10");
}

// For tests of the text script alone: a call writes the lines into the script's own strings, which
// are read back without opening the panel.
class summon_texts : public rewards_fixture {
 protected:
  qm::text_script& text() { return *h.find_component<qm::text_script>(); }
};

TEST_F(summon_texts, TheSkillLineFollowsTheLevelTheRelicAndTheLanguage) {
  start_at(400);
  qm::text_script& t = text();
  gs.game.summon_ent_lv = 0;
  t.set_text_summon_name(0);
  EXPECT_EQ(t.summon_string, "Summon : ");
  EXPECT_EQ(t.summon_name_string, "Ent");
  EXPECT_EQ(t.summon_skill_string,
            "Summon :<color=#5CCC30> 50 Combo</color>\nATK :<color=#5CCC30> 300% / 4sec</color>");
  gs.game.summon_ent_lv = 3;
  // The relic only adds "X2" behind the percent. The 390 itself stays undoubled in the line.
  gs.game.dark_summon_atk_bool = true;
  t.set_text_summon_name(0);
  EXPECT_EQ(t.summon_skill_string,
            "Summon :<color=#5CCC30> 50 Combo</color>\nATK :<color=#5CCC30> 390% X2 / 4sec</color>");
  gs.game.dark_summon_atk_bool = false;
  // Rows 4 and 5 share their numbers but not their levels.
  gs.game.summon_turtle_lv = 2;
  t.set_text_summon_name(4);
  // Copied, because the next call writes over the same string. At level 2 row 4 shows 350 + 2 x 35
  // = 420 percent, while row 5 at level 0 keeps 350.
  const std::string turtle = t.summon_skill_string;
  t.set_text_summon_name(5);
  EXPECT_NE(turtle.find("420%"), std::string::npos) << turtle;
  EXPECT_NE(t.summon_skill_string.find("350%"), std::string::npos) << t.summon_skill_string;
  // Ares whatever any level holds.
  gs.game.summon_oger_king_lv = 3;
  t.set_text_summon_name(14);
  EXPECT_EQ(t.summon_name_string, "Ares");
  EXPECT_NE(t.summon_skill_string.find(" 300 Combo"), std::string::npos);
  // Had the level 3 set above leaked in from the row before, this would read 975.
  EXPECT_NE(t.summon_skill_string.find(" 1500%"), std::string::npos);

  gs.text.language_string = "KOREA";
  gs.game.summon_golem_lv = 1;
  t.set_text_summon_name(6);
  EXPECT_EQ(t.summon_string, "소환수 : ");
  EXPECT_EQ(t.summon_name_string, "바위골렘");
  EXPECT_NE(t.summon_skill_string.find("110콤보"), std::string::npos) << t.summon_skill_string;
  EXPECT_NE(t.summon_skill_string.find(" 550% / 5초</color>"), std::string::npos) << t.summon_skill_string;
  gs.text.language_string = "EGYPT";
  t.set_text_summon_name(6);
  // In this language the word stands before the number, unlike in the two above.
  EXPECT_NE(t.summon_skill_string.find("Combo 110 "), std::string::npos) << t.summon_skill_string;
}

TEST_F(summon_texts, ANumberOrCodeWithoutATextWritesOnlyWhatItMust) {
  start_at(400);
  qm::text_script& t = text();
  // Fills the name and skill line with a valid row first, so that the calls below have something
  // to leave untouched.
  t.set_text_summon_name(3);
  const std::string name = t.summon_name_string, skill = t.summon_skill_string;
  gs.game.dark_summon_atk_bool = true;
  gs.text.language_string = "FRANCE";
  for (int num : {15, -1}) {
    // Emptied, so that finding the text again proves that this call wrote it.
    t.summon_string.clear();
    t.set_text_summon_name(num);
    EXPECT_EQ(t.summon_atk_2_string, "% X2");
    EXPECT_EQ(t.summon_string, "Invoquer monstre : ");
    // A number outside the roster still writes the heading and the percent ending, but the name
    // and skill line keep what row 3 left there.
    EXPECT_EQ(t.summon_name_string, name);
    EXPECT_EQ(t.summon_skill_string, skill);
  }
  gs.game.dark_summon_atk_bool = false;
  // Language codes are matched by case, so this one finds no text. Only the percent ending is
  // written, even though row 0 is valid.
  gs.text.language_string = "english";
  t.summon_string = "kept";
  t.set_text_summon_name(0);
  EXPECT_EQ(t.summon_atk_2_string, "%");
  EXPECT_EQ(t.summon_string, "kept");
  EXPECT_EQ(t.summon_name_string, name);
}

}  // namespace
