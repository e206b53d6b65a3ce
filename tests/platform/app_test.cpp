// The command line, the sound output and the built app itself: a screenshot and a headless run need no
// display, bad options are refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.hpp"
#include "engine/platform/audio_output.hpp"
#include "engine/platform/cli.hpp"

namespace {

using eng::platform::launch_settings;
using eng::platform::parse_command_line;
using eng::platform::run_mode;

launch_settings parse(std::vector<std::string> args) {
  args.insert(args.begin(), "quillmoor");
  return parse_command_line(args);
}

TEST(CommandLine, SwitchesFillTheOptionsTheGameReads) {
  const launch_settings w = parse({});
  EXPECT_EQ(w.mode, run_mode::window);
  EXPECT_EQ(w.options.ads_mode, "sim");
  EXPECT_FALSE(w.options.headless);
  EXPECT_EQ(w.options.args, std::vector<std::string>{"quillmoor"});

  const launch_settings s =
      parse({"--screenshot", "out.png", "--scene", "play", "--after", "2.5", "--language", "KOREA", "--size=540x960"});
  EXPECT_EQ(s.error, "");
  EXPECT_EQ(s.mode, run_mode::screenshot);
  EXPECT_EQ(s.screenshot_path, "out.png");
  EXPECT_EQ(s.scene, "play");
  EXPECT_DOUBLE_EQ(s.after_seconds, 2.5);
  EXPECT_EQ(s.options.language_override, "KOREA");
  EXPECT_EQ(s.width, 540);
  EXPECT_EQ(s.height, 960);
  EXPECT_TRUE(s.options.headless);

  const launch_settings h = parse({"--headless", "--frames", "120", "--ads=none", "--debug-panel", "--store", "/tmp/x.db"});
  EXPECT_EQ(h.error, "");
  EXPECT_EQ(h.mode, run_mode::headless);
  EXPECT_EQ(h.frames, 120);
  EXPECT_EQ(h.options.ads_mode, "none");
  EXPECT_TRUE(h.options.debug_panel);
  EXPECT_EQ(h.options.store_path, "/tmp/x.db");

  const launch_settings o = parse({"--screenshot", "s.png", "--open", "state", "--settings=/tmp/q.ini"});
  EXPECT_EQ(o.error, "");
  EXPECT_EQ(o.options.open_panel, "state");
  EXPECT_EQ(o.options.settings_path, "/tmp/q.ini");

  EXPECT_EQ(parse({"--frames", "3", "--help"}).mode, run_mode::help);
}

TEST(CommandLine, BadSwitchesAreRefusedWithAReason) {
  const char* bad[][2] = {
      {"--frames", "many"}, {"--frames", "-1"}, {"--after", "soon"}, {"--after", "-3"},
      {"--ads", "lots"},    {"--size", "big"},  {"--size", "10x10"}, {"--bogus", ""},
  };
  for (const auto& b : bad) {
    std::vector<std::string> args{b[0]};
    if (*b[1] != '\0') args.emplace_back(b[1]);
    EXPECT_NE(parse(args).error, "") << b[0] << " " << b[1];
  }
  EXPECT_NE(parse({"--screenshot"}).error, "");  // a value is missing
}

TEST(AudioOutput, WithoutADeviceTheGameRunsSilent) {
  ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  eng::log::clear();
  {
    eng::platform::audio_output out;
    EXPECT_FALSE(out.open());
    EXPECT_EQ(out.mixer(), nullptr);
    EXPECT_FALSE(out.running());
  }
  EXPECT_EQ(eng::log::count("running silent"), 1u);
  ::unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioOutput, ADeviceRunsTheMixer) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    eng::platform::audio_output out;
    if (!out.open()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    ASSERT_NE(out.mixer(), nullptr);
    EXPECT_TRUE(out.running());
    EXPECT_GT(out.mixer()->output_rate(), 0);
    out.close();
    EXPECT_FALSE(out.running());
  }
  ::unsetenv("SDL_AUDIODRIVER");
}

// Runs the built app with no display; returns its exit code.
int run_app(const std::vector<std::string>& args) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (std::FILE* f = std::freopen("/dev/null", "w", stderr); f == nullptr) std::_Exit(126);
    std::vector<char*> argv;
    std::string app = QM_APP_PATH;
    argv.push_back(app.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(app.c_str(), argv.data());
    std::_Exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class App : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(QM_APP_PATH)) GTEST_SKIP() << "the app is not built";
    dir = std::filesystem::temp_directory_path() / ("qm_app_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
};

TEST_F(App, AScreenshotNeedsNoDisplay) {
  const auto png = dir / "demo.png";
  ASSERT_EQ(run_app({"--demo", "--screenshot", png.string(), "--after", "0.2", "--size", "270x480"}), 0);
  std::ifstream f(png, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 270u * 480u * 4u);
  EXPECT_EQ(bytes[1], 'P');
  EXPECT_EQ(bytes[2], 'N');
  EXPECT_EQ(bytes[3], 'G');
  // Not one flat colour: count distinct pixels in the stored (uncompressed) data.
  std::set<std::uint32_t> seen;
  for (std::size_t i = 100; i + 4 < bytes.size() && seen.size() < 50; i += 397) {
    seen.insert((std::uint32_t(bytes[i]) << 16) | (std::uint32_t(bytes[i + 1]) << 8) | bytes[i + 2]);
  }
  EXPECT_GE(seen.size(), 20u);
}

TEST_F(App, AHeadlessRunEndsByItself) {
  EXPECT_EQ(run_app({"--demo", "--headless", "--frames", "30"}), 0);
  // An explicit store is opened and written where it is asked for.
  EXPECT_EQ(run_app({"--demo", "--headless", "--frames", "2", "--store", (dir / "s" / "save.db").string()}), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "s" / "save.db"));
}

TEST_F(App, BadOptionsAndUnknownScenesFail) {
  EXPECT_EQ(run_app({"--frobnicate"}), 2);
  EXPECT_EQ(run_app({"--help"}), 0);
  EXPECT_EQ(run_app({"--demo", "--headless", "--frames", "1", "--scene", "no_such_scene"}), 1);
}

}  // namespace
