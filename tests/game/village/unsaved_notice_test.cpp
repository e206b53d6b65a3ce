// A save the game cannot write: the game plays on from memory and says so on the village screen, and
// the file is left as it was for the player to mend.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/texts/text_script.hpp"
#include "tests/game/village/village_fixture.hpp"
#include "tests/harness/store_faults.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::game_manager;

class unsaved_notice : public qm::testing::village_fixture {
 protected:
  std::string file_bytes() const {
    std::ifstream in(h.store_path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A save with a game in it, then opened again the way the given file system lets it.
  void reopen_through(const char* vfs) {
    h.store().set_int("INTRO_CHK", qm::kIntroDone);
    h.store().set_int("STAGE_NUM", 42);
    h.store().set_string("LANGUAGE_STRING", "FRANCE");
    h.store().close();
    bytes_ = file_bytes();
    h.clear_log();
    h.store().set_vfs(vfs);
    h.store().open(h.store_path());
  }
  bool untouched() const {
    if (file_bytes() != bytes_) return false;
    for (const auto& e : std::filesystem::directory_iterator(h.temp_dir())) {
      if (e.path().filename().string().find(".corrupt-") != std::string::npos) return false;
    }
    return true;
  }
  std::string bytes_;
};

TEST_F(unsaved_notice, ASaveThatCannotBeOpenedIsLeftAloneAndTheVillageSaysNothingIsSaved) {
  reopen_through(eng::testing::vfs_unreadable_store());
  start();
  EXPECT_EQ(gs.game.stage_num, 1);  // nothing could be read: a fresh game, in memory
  ASSERT_TRUE(shown("store_notice"));
  const std::string says = text_of("store_notice_text");
  EXPECT_NE(says.find("will not be saved"), std::string::npos) << says;
  EXPECT_NE(says.find("cannot be opened"), std::string::npos) << says;
  gs.game.stage_num = 9;
  game().game_save();
  run(1.0);
  EXPECT_EQ(h.log_count("nothing will be saved"), 1u);  // said once, not at every save
  EXPECT_TRUE(untouched());
  // The notice goes at a tap.
  EXPECT_TRUE(h.click("store_notice"));
  EXPECT_FALSE(shown("store_notice"));
  // The save is still there for a game that may open it.
  h.scenes().unload();
  h.store().close();
  h.store().set_vfs("");
  ASSERT_TRUE(h.store().open(h.store_path()));
  EXPECT_EQ(h.store().get_int("STAGE_NUM"), 42);
}

TEST_F(unsaved_notice, ASaveThatCanOnlyBeReadLoadsAndTheVillageSaysNothingIsSaved) {
  reopen_through(eng::testing::vfs_no_new_files());
  start();
  EXPECT_EQ(gs.game.stage_num, 42);
  EXPECT_EQ(gs.text.language_string, "FRANCE");
  ASSERT_TRUE(shown("store_notice"));
  // In the save's language, with the store's own reason.
  const std::string says = text_of("store_notice_text");
  EXPECT_TRUE(says.starts_with("La progression ne sera pas sauvegardée : ")) << says;
  EXPECT_NE(says.find("can only be read"), std::string::npos) << says;
  gs.game.stage_num = 43;
  game().game_save();
  EXPECT_EQ(h.store().get_int("STAGE_NUM"), 43);  // the game plays on from memory
  EXPECT_TRUE(untouched());
  EXPECT_EQ(h.log_count("nothing will be saved"), 1u);
}

TEST_F(unsaved_notice, AWritableSaveShowsNoNotice) {
  start();
  EXPECT_FALSE(shown("store_notice"));
}

}  // namespace
