// The built app renders a story scene to a picture without a display: stage 1's first line, its skip
// countdown, and its end's notice, at the reference size and at half of it, in English, Korean and Arabic.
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

class StoryScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(QM_APP_PATH)) GTEST_SKIP() << "the app is not built";
    std::string tmpl = (std::filesystem::temp_directory_path() / "qm-story-shot-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
  // A save past the prologue at stage 1 with its story ahead, in the language, in a folder of its own.
  std::filesystem::path save(const std::string& name, const std::string& language, int progress = 0) {
    const auto folder = dir / name;
    std::filesystem::create_directories(folder);
    const auto path = folder / "save.db";
    eng::kv_store st;
    EXPECT_TRUE(st.open(path.string()));
    st.set_int("INTRO_CHK", 100);
    st.set_int("EVENT_OK_COUNT", progress);
    st.set_int("STAGE_NUM", 1);
    st.set_string("LANGUAGE_STRING", language);
    st.close();
    return path;
  }
  std::filesystem::path dir;
};

TEST_F(StoryScreenshot, StageOnesSceneAndItsEndInThreeScriptsAtBothSizes) {
  struct shot {
    const char* open;
    const char* logged;  // a line its log holds
  };
  const shot shots[] = {{"story", "story: stage_1_blacksmith_event_1"},
                        {"story_skip", "story: stage_1_blacksmith_event_1"},
                        {"story_end", "story: stage_1_blacksmith_event_10"}};
  for (const char* language : {"ENGLISH", "KOREA", "EGYPT"}) {
    for (const char* size : {"1080x1920", "540x960"}) {
      std::set<std::uint32_t> first;
      for (const shot& s : shots) {
        const std::string name = std::string(s.open) + "_" + language + "_" + size;
        const auto store = save(name, language);
        const auto png = dir / (name + ".png");
        ASSERT_EQ(run_app(dir, {"--screenshot", png.string(), "--store", store.string(), "--scene", "play", "--open",
                                s.open, "--size", size}),
                  0)
            << name << ": " << slurp(dir / "out.txt");
        const picture pic = load(png);
        EXPECT_EQ(std::to_string(pic.w) + "x" + std::to_string(pic.h), size) << name;
        EXPECT_GE(pic.colours.size(), 40u) << name;
        const std::string log = slurp(store.parent_path() / "quillmoor.log");
        EXPECT_NE(log.find("blacksmith_event!!!!!"), std::string::npos) << name;
        EXPECT_NE(log.find(s.logged), std::string::npos) << name;
        if (std::string(s.open) == "story") {
          first = pic.colours;
        } else {
          EXPECT_NE(pic.colours, first) << name << " differs from the first line's picture";
        }
      }
    }
  }
}

TEST_F(StoryScreenshot, ASaveWhoseStoryIsSeenIsRefused) {
  const auto store = save("seen", "ENGLISH", 1);
  const auto png = dir / "x.png";
  EXPECT_EQ(run_app(dir, {"--screenshot", png.string(), "--store", store.string(), "--scene", "play", "--open",
                          "story"}),
            2);
  EXPECT_NE(slurp(dir / "out.txt").find("no story scene ahead"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
