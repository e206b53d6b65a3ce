// The built app renders a battle to a picture without a display: the first wave walked in, the boss come
// after the waves, a fever against the boss with numbers in the air and the boss's counter chain, at the
// reference size and at half of it, in English and in Korean.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/kv_store.hpp"

namespace {

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Runs the app with no display; its exit code.
int run_app(const std::filesystem::path& dir, const std::vector<std::string>& args) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("SDL_VIDEODRIVER");
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int o = ::open((dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (o < 0) std::_Exit(126);
    ::dup2(o, 1);
    ::dup2(o, 2);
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

struct picture {
  int w = 0;
  int h = 0;
  std::set<std::uint32_t> colours;
};

picture load(const std::filesystem::path& png) {
  picture out;
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (loaded == nullptr) return out;
  SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (img == nullptr) return out;
  out.w = img->w;
  out.h = img->h;
  for (int y = 0; y < img->h; y += 4) {
    const auto* row = static_cast<const std::uint8_t*>(img->pixels) + std::size_t(img->pitch) * std::size_t(y);
    for (int x = 0; x < img->w; x += 4) {
      const std::uint8_t* p = row + std::size_t(x) * 4;
      out.colours.insert((std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2]);
    }
  }
  SDL_FreeSurface(img);
  return out;
}

class BattleScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(QM_APP_PATH)) GTEST_SKIP() << "the app is not built";
    std::string tmpl = (std::filesystem::temp_directory_path() / "qm-battle-shot-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
  // A save past the prologue, at stage 1, in a folder of its own (its log lands beside it).
  std::filesystem::path save(const std::string& name) {
    const auto folder = dir / name;
    std::filesystem::create_directories(folder);
    const auto path = folder / "save.db";
    eng::kv_store st;
    EXPECT_TRUE(st.open(path.string()));
    st.set_int("INTRO_CHK", 100);
    st.set_int("EVENT_OK_COUNT", 20);
    st.set_int("STAGE_NUM", 1);
    st.close();
    return path;
  }
  std::filesystem::path dir;
};

TEST_F(BattleScreenshot, AWaveAndABossAtBothSizesInEnglishAndKorean) {
  for (const char* language : {"ENGLISH", "KOREA"}) {
    for (const char* size : {"1080x1920", "540x960"}) {
      std::set<std::uint32_t> wave_colours;
      for (const char* open : {"battle", "boss"}) {
        const std::string name = std::string(open) + "_" + language + "_" + size;
        const auto store = save(name);
        const auto png = dir / (name + ".png");
        ASSERT_EQ(run_app(dir, {"--screenshot", png.string(), "--store", store.string(), "--scene", "play", "--after",
                                "0.5", "--open", open, "--language", language, "--size", size}),
                  0)
            << name << ": " << slurp(dir / "out.txt");
        const picture pic = load(png);
        EXPECT_EQ(std::to_string(pic.w) + "x" + std::to_string(pic.h), size) << name;
        EXPECT_GE(pic.colours.size(), 40u) << name << ": a battle is more than a few flat colours";
        const std::string log = slurp(store.parent_path() / "quillmoor.log");
        if (std::string(open) == "boss") {
          EXPECT_NE(log.find("BOSS!!!"), std::string::npos) << name << ": the waves gave way to the boss";
          EXPECT_NE(pic.colours, wave_colours) << name;
        } else {
          EXPECT_EQ(log.find("BOSS!!!"), std::string::npos) << name;
          wave_colours = pic.colours;
        }
      }
    }
  }
}

// The boss struck until a fever runs with numbers in the air, and then its counter chain with two arrows
// tapped, each at both sizes and in both languages.
TEST_F(BattleScreenshot, AFeverWithNumbersInTheAirAndTheBossCounterChain) {
  for (const char* language : {"ENGLISH", "KOREA"}) {
    for (const char* size : {"1080x1920", "540x960"}) {
      std::set<std::uint32_t> fever_colours;
      for (const char* open : {"fever", "counter"}) {
        const std::string name = std::string(open) + "_" + language + "_" + size;
        const auto store = save(name);
        const auto png = dir / (name + ".png");
        ASSERT_EQ(run_app(dir, {"--screenshot", png.string(), "--store", store.string(), "--scene", "play", "--after",
                                "0.5", "--open", open, "--language", language, "--size", size}),
                  0)
            << name << ": " << slurp(dir / "out.txt");
        const picture pic = load(png);
        EXPECT_EQ(std::to_string(pic.w) + "x" + std::to_string(pic.h), size) << name;
        EXPECT_GE(pic.colours.size(), 40u) << name;
        const std::string log = slurp(store.parent_path() / "quillmoor.log");
        EXPECT_NE(log.find("BOSS!!!"), std::string::npos) << name;
        EXPECT_NE(log.find("fever_driver: fever"), std::string::npos) << name << ": a fever ran";
        if (std::string(open) == "counter") {
          EXPECT_NE(log.find("fever_driver: chain tap 2"), std::string::npos) << name << ": the chain was tapped";
          EXPECT_NE(pic.colours, fever_colours) << name << ": the panel and the dark backdrop show";
        } else {
          fever_colours = pic.colours;
        }
      }
    }
  }
}

TEST_F(BattleScreenshot, ABattleBeforeTheEndOfThePrologueIsRefused) {
  const auto png = dir / "x.png";
  EXPECT_EQ(run_app(dir, {"--screenshot", png.string(), "--scene", "play", "--open", "battle"}), 2);
  EXPECT_NE(slurp(dir / "out.txt").find("prologue"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
