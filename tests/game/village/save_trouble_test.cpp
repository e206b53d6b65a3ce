// What the player is told of trouble with the save: a damaged save that the store moved aside (the file it
// went to, and the backup beside it offered), and a disk that fills while the game plays (the notice says
// the disk is full, in the player's language, and keeps clear of the battle's bars).
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ui/layout.hpp"
#include "game/core/cloud_save.hpp"
#include "game/texts/text_script.hpp"
#include "game/texts/text_table.hpp"
#include "tests/game/village/village_fixture.hpp"
#include "tests/harness/store_faults.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::game_manager;

// The notices' own table, read by key and language as the data file has them.
std::string table_text(const char* key, const char* language) {
  const std::string* t = qm::game_text_table("store_notices").find(key, qm::text_column(language));
  return t != nullptr ? *t : std::string("<missing ") + key + ">";
}

// The path as the pop-up shows it, without the line breaks after its slashes.
std::string unwrapped(std::string s) {
  std::erase(s, '\n');
  return s;
}

class save_trouble : public qm::testing::village_fixture {
 protected:
  void TearDown() override { eng::testing::set_disk_full(false); }
  std::filesystem::path backup() { return h.store_path().parent_path() / "cloud_save.txt"; }
  // A game at stage 250 written to the backup beside the save, as the options' cloud save writes it.
  void write_backup_of_stage_250() {
    start();
    gs.game.stage_num = 250;
    gs.game.gem_total = 4321;
    qm::cloudsave_script* cloud = h.find_component<qm::cloudsave_script>();
    ASSERT_NE(cloud, nullptr);
    ASSERT_TRUE(cloud->cloud_save().ok);
    h.scenes().unload();
    gs.reset();
  }
  // The save's file spoilt, then opened as the next start of the game opens it.
  void damage_the_save() {
    h.store().set_int("STAGE_NUM", 77);
    h.store().close();
    std::ofstream(h.store_path(), std::ios::binary | std::ios::trunc) << std::string(5000, '\x5a');
    std::filesystem::remove(h.store_path().string() + "-wal");
    h.clear_log();
    h.store().open(h.store_path());
  }
  std::filesystem::path moved_aside() const {
    for (const auto& e : std::filesystem::directory_iterator(h.temp_dir())) {
      if (e.path().filename().string().find(".corrupt-") != std::string::npos) return e.path();
    }
    return {};
  }
  eng::rect rect_of(std::string_view name) {
    eng::rect r{};
    EXPECT_TRUE(eng::ui::element_rect(*h.object(name), r)) << name;
    return r;
  }
  static bool overlap(const eng::rect& a, const eng::rect& b) {
    return std::abs(a.cx - b.cx) * 2 < a.w + b.w && std::abs(a.cy - b.cy) * 2 < a.h + b.h;
  }
};

TEST_F(save_trouble, ADamagedSaveIsToldWithTheFileItWentToAndItsBackupOffered) {
  write_backup_of_stage_250();
  damage_the_save();
  start({}, false);
  const std::filesystem::path aside = moved_aside();
  ASSERT_FALSE(aside.empty());
  ASSERT_TRUE(shown("store_damaged_pop"));
  EXPECT_EQ(text_of("store_damaged_title"), table_text("damaged_title", "ENGLISH"));
  EXPECT_EQ(unwrapped(text_of("store_damaged_file")), aside.string());
  EXPECT_EQ(text_of("store_damaged_offer"), table_text("backup_offer", "ENGLISH"));
  EXPECT_TRUE(shown("store_damaged_load"));
  EXPECT_TRUE(h.log_contains("moved the bad store to " + aside.string()));
  EXPECT_TRUE(h.log_contains("the damaged save was moved to " + aside.string()));
  // The backup's game replaces the new one.
  const auto loads = h.scenes().load_count();
  ASSERT_TRUE(h.click("store_damaged_load"));
  h.frames(3);
  EXPECT_EQ(h.scenes().load_count(), loads + 1);
  EXPECT_EQ(gs.game.stage_num, 250);
  EXPECT_EQ(gs.game.gem_total, 4321);
  EXPECT_EQ(h.store().get_int("STAGE_NUM"), 250);
  EXPECT_FALSE(shown("store_damaged_pop")) << "said once";
}

TEST_F(save_trouble, ADamagedSaveWithoutABackupIsToldAndTheNewGameBegins) {
  damage_the_save();
  start({}, false);
  ASSERT_TRUE(shown("store_damaged_pop"));
  EXPECT_EQ(unwrapped(text_of("store_damaged_file")), moved_aside().string());
  EXPECT_EQ(text_of("store_damaged_offer"), table_text("no_backup", "ENGLISH"));
  EXPECT_FALSE(shown("store_damaged_load"));
  EXPECT_FLOAT_EQ(h.object("store_damaged_close")->local_position().x, 0.0f) << "the one answer, in the middle";
  ASSERT_TRUE(h.click("store_damaged_close"));
  EXPECT_FALSE(shown("store_damaged_pop"));
  EXPECT_EQ(gs.game.intro_chk, 0) << "a new game's prologue";
  // A sound save starts without a word.
  restart();
  EXPECT_FALSE(shown("store_damaged_pop"));
}

TEST_F(save_trouble, TheBackKeyAnswersTheDamagedSaveWithTheNewGame) {
  damage_the_save();
  start({}, false);
  ASSERT_TRUE(shown("store_damaged_pop"));
  run(1.0);
  back();
  EXPECT_FALSE(shown("store_damaged_pop"));
  EXPECT_TRUE(gs.home_ui.pop_open_name.empty()) << "nothing else opened beneath it";
  EXPECT_FALSE(shown("store_damaged_pop"));
}

TEST_F(save_trouble, ADamagedSaveIsToldInTheLanguageOfTheDevice) {
  damage_the_save();
  gs.text.language_string.clear();
  start({}, false);
  const std::string shown_language = gs.text.language_string;
  ASSERT_FALSE(shown_language.empty());
  EXPECT_EQ(text_of("store_damaged_title"), table_text("damaged_title", shown_language.c_str()));
  EXPECT_EQ(text_of("store_damaged_close_text"), table_text("new_game", shown_language.c_str()));
}

TEST_F(save_trouble, ADiskThatFillsDuringPlayIsSaidPlainlyUntilTheSavesReachTheFileAgain) {
  h.store().close();
  h.store().set_vfs(eng::testing::vfs_disk_that_fills());
  ASSERT_TRUE(h.store().open(h.store_path()));
  start([](eng::kv_store& s) { s.set_string("LANGUAGE_STRING", "ENGLISH"); });
  EXPECT_FALSE(shown("store_notice"));
  eng::testing::set_disk_full(true, true);
  gs.game.stage_num = 12;
  game().game_save();
  h.frame();
  ASSERT_TRUE(shown("store_notice"));
  EXPECT_EQ(text_of("store_notice_text"), table_text("disk_full", "ENGLISH"));
  EXPECT_EQ(text_of("store_notice_text").find("I/O"), std::string::npos);
  // In the language chosen meanwhile.
  gs.text.language_string = "KOREA";
  h.frame();
  EXPECT_EQ(text_of("store_notice_text"), table_text("disk_full", "KOREA"));
  // Room again: the next save reaches the file and the notice goes.
  eng::testing::set_disk_full(false);
  game().game_save();
  h.frame();
  EXPECT_FALSE(shown("store_notice"));
  eng::kv_store back;
  ASSERT_TRUE(back.open(h.store_path()));
  EXPECT_EQ(back.get_int("STAGE_NUM"), 12);
}

TEST_F(save_trouble, ATappedAwayNoticeStaysAwayForItsReason) {
  h.store().close();
  h.store().set_vfs(eng::testing::vfs_disk_that_fills());
  ASSERT_TRUE(h.store().open(h.store_path()));
  start();
  eng::testing::set_disk_full(true);
  game().game_save();
  h.frame();
  ASSERT_TRUE(h.click("store_notice"));
  game().game_save();
  h.frame();
  EXPECT_FALSE(shown("store_notice"));
}

// The notice lies clear of what the village and the battle show the player: the battle's hit-point and
// fever bars, the village's battle button and its bottom bar.
TEST_F(save_trouble, TheNoticeCoversNeitherTheBattlesBarsNorTheVillagesButtons) {
  h.store().close();
  h.store().set_vfs(eng::testing::vfs_disk_that_fills());
  ASSERT_TRUE(h.store().open(h.store_path()));
  start();
  eng::testing::set_disk_full(true);
  game().game_save();
  h.frame();
  ASSERT_TRUE(shown("store_notice"));
  const eng::rect notice = rect_of("store_notice");
  for (const char* name : {"btn_battle_start", "home_bottom_ui_set", "btn_option", "btn_revival", "top_ui"}) {
    EXPECT_FALSE(overlap(notice, rect_of(name))) << name;
  }
  ASSERT_TRUE(h.click("btn_battle_start"));
  run(4.0);
  ASSERT_TRUE(gs.game.command_start);
  ASSERT_TRUE(shown("store_notice"));
  for (const char* name : {"hero_panel", "monster_panel", "hp_bar_player_back", "hp_bar_monster_back", "fever_bar_back",
                           "command_set_obj", "btn_left", "btn_right"}) {
    EXPECT_FALSE(overlap(notice, rect_of(name))) << name;
  }
}

}  // namespace
