// The story checker as a writer runs it (scripts/story-check runs this program): each fault one line
// "file:line: message" on its output and a status of 1, none and 0 on the checkout, and --expand printing a
// scene with its compact forms written out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/fonts.hpp"
#include "engine/platform/painter.hpp"
#include "tests/harness/app_run.hpp"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class story_check_command : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("qm_story_check_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  int run(const std::vector<std::string>& args) {
    return qm_test::run_app_process(QM_STORY_CHECK_PATH, args, dir / "out.txt", dir / "err.txt");
  }
  // A copy of the checkout's story and text tables, to write a slip into.
  fs::path copy_checkout() {
    const fs::path root = dir / "checkout";
    fs::create_directories(root / "data");
    fs::copy(fs::path(QM_SOURCE_DIR) / "data/story", root / "data/story", fs::copy_options::recursive);
    fs::copy(fs::path(QM_SOURCE_DIR) / "data/texts", root / "data/texts", fs::copy_options::recursive);
    return root;
  }
  std::string out() { return slurp(dir / "out.txt"); }
  std::string err() { return slurp(dir / "err.txt"); }
  fs::path dir;
};

TEST_F(story_check_command, TheCheckoutHasNoFault) {
  EXPECT_EQ(run({"--root", QM_SOURCE_DIR}), 0) << out() << err();
  EXPECT_EQ(out(), "");
  EXPECT_NE(err().find("0 faults"), std::string::npos) << err();
  // With the game's fonts every text is laid out in its box as well.
  eng::platform::text_system fonts;
  if (fonts.fonts().installed(eng::platform::font_face::latin) &&
      fonts.fonts().installed(eng::platform::font_face::cjk_kr)) {
    EXPECT_NE(err().find("every text laid out in its box"), std::string::npos) << err();
  }
}

TEST_F(story_check_command, ALineTooLongForItsBubbleIsFound) {
  eng::platform::text_system fonts;
  if (!fonts.fonts().installed(eng::platform::font_face::latin)) GTEST_SKIP() << "Noto fonts not installed";
  const fs::path root = copy_checkout();
  // Stage 1's third line, in French, made far longer than the bubble holds.
  std::string table = slurp(root / "data/texts/story_1.tsv");
  const std::string line = "Le chemin du village est sûr, maintenant.";
  const std::size_t at = table.find(line);
  ASSERT_NE(at, std::string::npos);
  std::string longer;
  for (int i = 0; i < 6; ++i) longer += line + " ";
  table.replace(at, line.size(), longer);
  std::ofstream(root / "data/texts/story_1.tsv", std::ios::binary) << table;
  EXPECT_EQ(run({"--root", root.string()}), 1) << err();
  EXPECT_NE(out().find("data/texts/story_1.tsv:4: "), std::string::npos) << out();
  EXPECT_NE(out().find("FRANCE"), std::string::npos) << out();
  EXPECT_EQ(run({"--root", root.string(), "--no-fit"}), 0) << out();
}

TEST_F(story_check_command, AFaultIsOneLineWithItsFileAndLine) {
  // The checkout's story with one slip in stage 1's scene.
  const fs::path root = copy_checkout();
  std::string scene = slurp(root / "data/story/stage_1_blacksmith.story");
  const std::string good = "step 5 say left player 2";
  const std::size_t at = scene.find(good);
  ASSERT_NE(at, std::string::npos);
  scene.replace(at, good.size(), "step 5 say left playr 2");
  std::ofstream(root / "data/story/stage_1_blacksmith.story", std::ios::binary) << scene;
  int line = 1;
  for (std::size_t i = 0; i < at; ++i) line += scene[i] == '\n' ? 1 : 0;

  EXPECT_EQ(run({"--root", root.string()}), 1);
  EXPECT_EQ(out(), "data/story/stage_1_blacksmith.story:" + std::to_string(line) +
                       ": \"playr\" is not a speaker of the speaker table\n");
  EXPECT_NE(err().find("1 fault"), std::string::npos) << err();
}

TEST_F(story_check_command, ExpandPrintsEveryActionWithItsLine) {
  EXPECT_EQ(run({"--root", QM_SOURCE_DIR, "--expand", "data/story/stage_1_blacksmith.story"}), 0) << err();
  const std::string text = out();
  // Step 8's form and the action after it: the button comes last, from the form's own line.
  const std::string scene = slurp(fs::path(QM_SOURCE_DIR) / "data/story/stage_1_blacksmith.story");
  int say_line = 1;
  for (std::size_t i = 0; i < scene.find("\tsay right blacksmith 2"); ++i) say_line += scene[i] == '\n' ? 1 : 0;
  const std::string f = "data/story/stage_1_blacksmith.story:";
  const std::string s = std::to_string(say_line);
  const std::string n = std::to_string(say_line + 1);
  const std::string want = f + s + ":     bubble right\n" + f + s + ":     plate right blacksmith\n" + f + s +
                           ":     talk 2\n" + f + s + ":     line right 8\n" + f + n +
                           ":     npc npc_blacksmith_ani_work\n" + f + s + ":     wait 0.5\n" + f + s + ":     next\n";
  EXPECT_NE(text.find(want), std::string::npos) << text;
}

TEST_F(story_check_command, ABadOptionOrFolderIsRefused) {
  EXPECT_EQ(run({"--fast"}), 2);
  EXPECT_NE(err().find("unknown option \"--fast\""), std::string::npos) << err();
  EXPECT_EQ(run({"--root", dir.string()}), 2);
  EXPECT_NE(err().find("has no data/story folder"), std::string::npos) << err();
}

}  // namespace
