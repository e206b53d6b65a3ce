// The story's files as they lie on disk, checked as a writer runs the check: the checkout's own files are
// without fault, and the checker reads a folder of files of its own (a small fixture) with each fault named
// by its file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/story/story_check.hpp"

namespace {

namespace fs = std::filesystem;
using namespace qm::story;

std::string all(const check_report& r) {
  std::string s;
  for (const problem& p : r.problems) s += p.text() + "\n";
  return s;
}

TEST(story_files, TheCheckoutsStoryFilesAreWithoutFault) {
  const check_report r = check_story_files(QM_SOURCE_DIR);
  EXPECT_TRUE(r.problems.empty()) << all(r);
  EXPECT_GE(r.scenes, 1);
  EXPECT_GE(r.tables, 2);
}

class story_folder : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("qm_story_files_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "data/story");
    fs::create_directories(root / "data/texts");
    write("data/story/stages.story", "stage 1 blacksmith 2 order A\n\tprogress\n");
    write("data/story/stage_1_blacksmith.story",
          "scene 1 blacksmith\nstep 1\n\tarrive npc_blacksmith_show_right\n\tsay left player 1 pause\n"
          "step 2 say right blacksmith 2\n");
    write("data/texts/story_1.tsv", table({"1", "2"}));
    write("data/story/prologue.story", "");
  }
  void TearDown() override { fs::remove_all(root); }

  void write(const std::string& file, const std::string& text) {
    std::ofstream(root / file, std::ios::binary) << text;
  }
  // A table whose every row is one short line written in all fifteen sets.
  static std::string table(std::initializer_list<const char*> keys, const char* korean = "좋아요") {
    std::string t = "key\tKOREA\tENGLISH\tJAPAN\tRUSIA\tTAIWAN\tCHINA\tPOLAND\tITALY\tFRANCE\tGERMANY\tPORTUGAL\t"
                    "INDONESIA\tSPAIN\tTURKEY\tEGYPT\n";
    for (const char* k : keys) {
      t += std::string(k) + "\t" + korean +
           "\tFine\tいいですよ\tХорошо\t好的\t好的\tDobrze\tBene\tBien\tGut\tBom\tBaik\tVale\tPeki\tحسنا\n";
    }
    return t;
  }
  bool has(const check_report& r, const std::string& file, int line, const std::string& says) {
    for (const problem& p : r.problems)
      if (p.file == file && p.line == line && p.what.find(says) != std::string::npos) return true;
    return false;
  }
  fs::path root;
};

TEST_F(story_folder, AWrittenSceneIsReadFromTheFolderNotFromTheProgram) {
  const check_report r = check_story_files(root);
  EXPECT_EQ(r.scenes, 1);
  EXPECT_EQ(r.steps, 2);
  // Only the empty prologue's faults: the scene itself is right.
  for (const problem& p : r.problems) EXPECT_EQ(p.file, "data/story/prologue.story") << p.text();
  // A fault written into the scene on disk is found at its line.
  write("data/story/stage_1_blacksmith.story",
        "scene 1 blacksmith\nstep 1\n\tarrive npc_blacksmith_show_right\n\tsay left player 1 pause\n"
        "step 2 say right blacksmith 2 3\n");
  const check_report again = check_story_files(root);
  EXPECT_TRUE(has(again, "data/story/stage_1_blacksmith.story", 5, "line \"3\" is not a key of data/texts/story_1.tsv"))
      << all(again);
  EXPECT_TRUE(has(again, "data/texts/story_1.tsv", 3, "line \"2\" is never shown")) << all(again);
}

TEST_F(story_folder, ALineLeftInEnglishOnDiskIsFound) {
  write("data/texts/story_1.tsv", table({"1", "2"}, "Fine"));
  const check_report r = check_story_files(root);
  EXPECT_TRUE(has(r, "data/texts/story_1.tsv", 2, "KOREA")) << all(r);
  EXPECT_TRUE(has(r, "data/texts/story_1.tsv", 3, "KOREA")) << all(r);
}

TEST_F(story_folder, TheFoldersOtherFaultsAreNamed) {
  write("data/texts/story_40.tsv", table({"1"}));
  write("data/story/notes.story", "scene 1 x\n");
  write("data/texts/story_1.tsv", "key\tKOREA\n1\tx\n");
  const check_report r = check_story_files(root);
  EXPECT_TRUE(has(r, "data/texts/story_40.tsv", 0, "no scene file speaks from it")) << all(r);
  EXPECT_TRUE(has(r, "data/story/notes.story", 0, "is not a file the game reads")) << all(r);
  EXPECT_TRUE(has(r, "data/texts/story_1.tsv", 1, "")) << all(r);
  EXPECT_TRUE(has(r, "data/story/stage_1_blacksmith.story", 4, "there is no text table")) << all(r);
}

}  // namespace
