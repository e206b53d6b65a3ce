/*
 * Exercises the engine's log through its three outputs: the in-memory ring, the terminal and an
 * optional log file. The ring and the quiet and verbose switches are shared by the whole process,
 * so tests empty the ring first and put the switches back afterwards. The file and terminal tests
 * share a fixture that owns a temporary folder; they log, close the file or restore stderr, then
 * read the written text back and compare it.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.hpp"

TEST(Log, RingKeepsNewestLinesInOrder) {
  eng::log::clear();
  eng::log::set_quiet(true);
  const std::size_t cap = eng::log::ring_capacity();
  for (std::size_t i = 0; i < cap + 5; ++i) eng::log::debug("line " + std::to_string(i));
  auto lines = eng::log::lines();
  ASSERT_EQ(lines.size(), cap);
  EXPECT_EQ(lines.front(), "line 5");
  EXPECT_EQ(lines.back(), "line " + std::to_string(cap + 4));
  EXPECT_TRUE(eng::log::contains("line 7"));
  EXPECT_FALSE(eng::log::contains("line 4\n"));
  eng::log::set_quiet(false);
}

TEST(Log, CountAndClear) {
  eng::log::clear();
  eng::log::set_quiet(true);
  eng::log::debug("offline seconds = 5400");
  eng::log::debug("hour = 1");
  eng::log::debug("offline seconds = 10800");
  EXPECT_EQ(eng::log::count("offline seconds"), 2u);
  eng::log::clear();
  EXPECT_TRUE(eng::log::lines().empty());
  eng::log::set_quiet(false);
}

// ---- levels, the terminal and the log file

namespace {

namespace fs = std::filesystem;

// A fresh folder of this test's own, removed afterwards.
class LogFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "qm-log-test-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so it needs the string's own writable buffer,
    // and dir may be set only after it.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    eng::log::clear();
    eng::log::set_quiet(true);
  }
  // The file is closed before its folder goes. The error_code overload keeps a failed removal from
  // throwing out of the teardown.
  void TearDown() override {
    eng::log::close_file();
    eng::log::set_quiet(false);
    eng::log::set_verbose(false);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // A file that can't be opened reads as an empty string, so a later at(1) on its lines throws and
  // fails the test.
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // A final newline adds no empty entry, so back() is the last written line.
  static std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream ss(text);
    for (std::string l; std::getline(ss, l);) out.push_back(l);
    return out;
  }
  // What the calls in f write to stderr.
  template <class F>
  std::string terminal(F f) {
    const fs::path capture = dir / "stderr.txt";
    // Pushes out text buffered earlier while descriptor 2 is still the real stderr; otherwise it
    // would land in the capture.
    std::fflush(stderr);
    const int saved = ::dup(2);
    // O_TRUNC lets one test capture several times, each starting from an empty file.
    const int fd = ::open(capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, 2);
    ::close(fd);
    f();
    // Must come before descriptor 2 is restored, or text still buffered from f would miss the
    // capture.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    return read(capture);
  }
  fs::path dir;
};

TEST_F(LogFile, TheTerminalShowsWarningsAndErrorsAndEverythingWhenVerbose) {
  eng::log::set_quiet(false);
  struct row {
    bool verbose;
    const char* want;
  } rows[] = {
      {false, "warning: store full\nerror: no display\n"},
      {true, "window shown\nwarning: store full\nerror: no display\n"},
  };
  for (const row& r : rows) {
    eng::log::set_verbose(r.verbose);
    const std::string out = terminal([] {
      eng::log::debug("window shown");
      eng::log::warn("store full");
      eng::log::error("no display");
    });
    EXPECT_EQ(out, r.want) << "verbose " << r.verbose;
  }
  // Quiet silences the terminal whatever the level; the ring keeps every line, unprefixed.
  eng::log::set_quiet(true);
  EXPECT_EQ(terminal([] { eng::log::error("still here"); }), "");
  EXPECT_EQ(eng::log::count("still here"), 1u);
  EXPECT_EQ(eng::log::lines().back(), "still here");
  // An empty text matches every line, so only the level filters. The ring was not cleared between
  // rows: two errors from the loop plus the quiet one make 3.
  EXPECT_EQ(eng::log::count("", eng::log::level::error), 3u);
  EXPECT_EQ(eng::log::count("", eng::log::level::warning), 5u);  // two warnings, three errors
}

TEST_F(LogFile, KeepsTheLastRunsAndStartsWithTheLinesLoggedBeforeItOpened) {
  const fs::path log = dir / "quillmoor.log";
  for (int run = 1; run <= 4; ++run) {
    eng::log::clear();  // a new process: an empty ring
    eng::log::debug("run " + std::to_string(run) + " before the file");
    ASSERT_TRUE(eng::log::open_file(log, {1024 * 1024, 3}));
    EXPECT_EQ(eng::log::file_path(), log);
    eng::log::warn("run " + std::to_string(run) + " after");
    eng::log::close_file();
    // Logged with no file open, so it reaches the ring alone; the three-line check below would
    // catch it in the file.
    eng::log::debug("run " + std::to_string(run) + " after closing");
  }
  const auto now = split(read(log));
  ASSERT_EQ(now.size(), 3u);
  EXPECT_TRUE(now[0].starts_with("log started "));
  EXPECT_EQ(now[1], "run 4 before the file");
  EXPECT_EQ(now[2], "warning: run 4 after");
  // A limit of three files means the current one and two older ones, where a higher number is an
  // older run.
  EXPECT_EQ(split(read(dir / "quillmoor.1.log")).at(1), "run 3 before the file");
  EXPECT_EQ(split(read(dir / "quillmoor.2.log")).at(1), "run 2 before the file");
  EXPECT_FALSE(fs::exists(dir / "quillmoor.3.log"));  // run 1 is gone
  struct stat st{};
  ASSERT_EQ(::stat(log.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(LogFile, AFullFileStopsWithOneLastLineAndTheRingGoesOn) {
  const fs::path log = dir / "game.log";
  constexpr std::uintmax_t limit = 600;
  ASSERT_TRUE(eng::log::open_file(log, {limit, 2}));
  for (int i = 0; i < 100; ++i) eng::log::debug("line number " + std::to_string(i) + " of the run");
  eng::log::close_file();
  // The closing notice counts towards the limit too.
  EXPECT_LE(fs::file_size(log), limit);
  const auto got = split(read(log));
  ASSERT_GE(got.size(), 3u);
  EXPECT_EQ(got[1], "line number 0 of the run");
  EXPECT_EQ(got.back(), "log: this file reached its limit of 600 bytes; later lines are not written to it");
  EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const std::string& l) { return l.starts_with("log: this file"); }),
            1);
  // Each numbered line takes at least 25 bytes with its newline, so 600 bytes hold at most 24 of
  // them.
  EXPECT_LT(got.size(), 30u);  // most lines did not go in
  EXPECT_EQ(eng::log::count("of the run"), 100u);
}

TEST_F(LogFile, AnUnwritableFileIsAWarningAndNothingElse) {
  EXPECT_FALSE(eng::log::open_file(dir / "no_such_folder" / "quillmoor.log"));
  EXPECT_EQ(eng::log::count("cannot write", eng::log::level::warning), 1u);
  EXPECT_TRUE(eng::log::file_path().empty());
  eng::log::debug("goes on");
  EXPECT_TRUE(eng::log::contains("goes on"));
}

}  // namespace
