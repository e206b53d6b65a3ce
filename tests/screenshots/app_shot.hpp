// Shared by the screenshot tests that run the built app with no display: the child process, its output, a
// quick look at the picture it wrote, and a fixture with a folder of its own for saves, pictures and logs.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/kv_store.hpp"
#include "tests/harness/app_run.hpp"

namespace app_shot {

inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A save well into the story, as the layout tests seed it: every building open, gold, iron, keys and gems to
// spend, a few weapons, armors and artifacts owned, stat points to give.
inline void seed_story_save(eng::kv_store& st) {
  st.set_int("INTRO_CHK", 100);
  st.set_int("EVENT_OK_COUNT", 400);
  st.set_string("GOLD_TOTAL", "123456789");
  st.set_string("IRON_TOTAL", "98765");
  st.set_int("KEY_TOTAL", 12);
  st.set_int("GEM_TOTAL", 100000);
  st.set_int("PLAYER_LEVEL", 150);
  st.set_int("STAT_TOTAL", 5);
  st.set_string("ARMOR_SAVE_STRING", "abcd");
  st.set_string("TREASURE_SAVE_STRING", "abc");
  st.set_int("ARTIFACT_1_LEVEL", 3);
  st.set_int("ARTIFACT_2_LEVEL", 1);
  st.set_int("ARTIFACT_3_LEVEL", 2);
  st.set_int("SWORD_2_LEVEL", 5);
  st.set_int("SWORD_3_LEVEL", 1);
  for (int n : {4, 7}) st.set_int("SWORD_" + std::to_string(n) + "_LEVEL", -1);
}

// Runs the app with no display and no sound device, its output in dir/out.txt; its exit code.
inline int run_app(const std::filesystem::path& dir, const std::vector<std::string>& args) {
  return qm_test::run_app_process(QM_APP_PATH, args, dir / "out.txt", dir / "out.txt");
}

// A picture's size and the colours of every fourth pixel of every fourth row.
struct picture {
  int w = 0;
  int h = 0;
  std::set<std::uint32_t> colours;
};

inline picture load(const std::filesystem::path& png) {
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

// A temporary folder per test, removed after it (kept when the test failed and QM_KEEP_SHOTS is set);
// skipped when the app is not built.
class fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(QM_APP_PATH)) GTEST_SKIP() << "the app is not built";
    std::string tmpl = (std::filesystem::temp_directory_path() / "qm-app-shot-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    if (!dir.empty() && (!HasFailure() || std::getenv("QM_KEEP_SHOTS") == nullptr)) {
      std::filesystem::remove_all(dir, ec);
    }
  }
  // A save in a folder of its own under the test's folder (its log lands beside it), written by fill.
  std::filesystem::path store_in(const std::string& name, const std::function<void(eng::kv_store&)>& fill) {
    const auto folder = dir / name;
    std::filesystem::create_directories(folder);
    const auto path = folder / "save.db";
    eng::kv_store st;
    EXPECT_TRUE(st.open(path.string()));
    fill(st);
    st.close();
    return path;
  }
  std::filesystem::path dir;
};

}  // namespace app_shot
