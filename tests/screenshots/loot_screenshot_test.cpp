// The built app renders a boss's loot to a picture without a display: the boss beaten as it comes, its
// pickups in the air on their way to the top bar and its chest on the ground, at the reference size and at
// half of it, in English and in Korean.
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

class LootScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(QM_APP_PATH)) GTEST_SKIP() << "the app is not built";
    std::string tmpl = (std::filesystem::temp_directory_path() / "qm-loot-shot-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
  // A save past the prologue at the first boss, whose chest is always the weapon chest.
  std::filesystem::path save(const std::string& name) {
    const auto folder = dir / name;
    std::filesystem::create_directories(folder);
    const auto path = folder / "save.db";
    eng::kv_store st;
    EXPECT_TRUE(st.open(path.string()));
    st.set_int("INTRO_CHK", 100);
    st.set_int("EVENT_OK_COUNT", 0);
    st.set_int("STAGE_NUM", 1);
    st.close();
    return path;
  }
  std::filesystem::path dir;
};

TEST_F(LootScreenshot, ABossesLootInTheAirAndItsChestAtBothSizesInEnglishAndKorean) {
  for (const char* language : {"ENGLISH", "KOREA"}) {
    for (const char* size : {"1080x1920", "540x960"}) {
      const std::string name = std::string("loot_") + language + "_" + size;
      const auto store = save(name);
      const auto png = dir / (name + ".png");
      ASSERT_EQ(run_app(dir, {"--screenshot", png.string(), "--store", store.string(), "--scene", "play", "--after",
                              "0.5", "--open", "boss_loot", "--language", language, "--size", size}),
                0)
          << name << ": " << slurp(dir / "out.txt");
      const picture pic = load(png);
      EXPECT_EQ(std::to_string(pic.w) + "x" + std::to_string(pic.h), size) << name;
      EXPECT_GE(pic.colours.size(), 40u) << name;
      const std::string log = slurp(store.parent_path() / "quillmoor.log");
      EXPECT_NE(log.find("BOSS!!!"), std::string::npos) << name;
      EXPECT_NE(log.find("sword_get_total_int = "), std::string::npos) << name << ": the boss was beaten";
      // The chest has landed but not opened yet: no recipe so far.
      EXPECT_EQ(log.find("new_sword_get_num = "), std::string::npos) << name;
    }
  }
}

TEST_F(LootScreenshot, TheLootBeforeTheEndOfThePrologueIsRefused) {
  const auto png = dir / "x.png";
  EXPECT_EQ(run_app(dir, {"--screenshot", png.string(), "--scene", "play", "--open", "boss_loot"}), 2);
  EXPECT_NE(slurp(dir / "out.txt").find("prologue"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
