// The screenshot writer: what the offscreen renderer drew comes back pixel for pixel when SDL2_image reads
// the file, and the file is compressed.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/offscreen.hpp"

namespace {

namespace fs = std::filesystem;
using bytes = std::vector<std::uint8_t>;

// Every colour channel and the alpha vary across the picture, so a swapped channel or a lost row shows.
void pattern_pixel(int x, int y, std::uint8_t* p) {
  p[0] = std::uint8_t(x * 7 + y);
  p[1] = std::uint8_t(y * 13);
  p[2] = std::uint8_t(x ^ y);
  p[3] = std::uint8_t(255 - x);
}

bytes pattern(int w, int h) {
  bytes px(std::size_t(w) * std::size_t(h) * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) pattern_pixel(x, y, &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4]);
  }
  return px;
}

void draw_pattern(eng::platform::offscreen_target& t) {
  SDL_Renderer* r = t.renderer();
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);  // the alpha goes into the picture as it is
  for (int y = 0; y < t.height(); ++y) {
    for (int x = 0; x < t.width(); ++x) {
      std::uint8_t p[4];
      pattern_pixel(x, y, p);
      SDL_SetRenderDrawColor(r, p[0], p[1], p[2], p[3]);
      SDL_RenderDrawPoint(r, x, y);
    }
  }
}

struct loaded {
  int width = 0;
  int height = 0;
  bytes rgba;
};

// Reads a PNG with SDL2_image, as RGBA bytes rows top to bottom.
loaded load_png(const fs::path& path) {
  loaded out;
  SDL_Surface* s = IMG_Load(path.c_str());
  if (s == nullptr) return out;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (c == nullptr) return out;
  out.width = c->w;
  out.height = c->h;
  const std::size_t row = std::size_t(c->w) * 4;
  for (int y = 0; y < c->h; ++y) {
    const auto* src = static_cast<const std::uint8_t*>(c->pixels) + std::size_t(c->pitch) * std::size_t(y);
    out.rgba.insert(out.rgba.end(), src, src + row);
  }
  SDL_FreeSurface(c);
  return out;
}

class ScreenshotWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "qm-png-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
};

struct size_case {
  int w;
  int h;
};
void PrintTo(const size_case& c, std::ostream* os) { *os << c.w << "x" << c.h << " pixels"; }

class ScreenshotRoundTrip : public ScreenshotWriter, public ::testing::WithParamInterface<size_case> {};

TEST_P(ScreenshotRoundTrip, ReadsBackAsTheSamePixels) {
  const size_case c = GetParam();
  eng::platform::offscreen_target t(c.w, c.h);
  ASSERT_TRUE(t.ok());
  draw_pattern(t);
  const bytes want = pattern(c.w, c.h);
  ASSERT_EQ(t.rgba(), want) << "the renderer did not draw the pattern";
  const fs::path file = dir / "shot.png";
  ASSERT_TRUE(t.save_png(file));
  const loaded got = load_png(file);
  EXPECT_EQ(got.width, c.w);
  EXPECT_EQ(got.height, c.h);
  EXPECT_TRUE(got.rgba == want) << "the file holds other pixels";
}

// Odd widths (rows that are not a multiple of anything), one pixel, tall and wide.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenshotRoundTrip,
                         ::testing::Values(size_case{1, 1}, size_case{3, 2}, size_case{200, 100}, size_case{63, 257},
                                           size_case{320, 240}),
                         [](const ::testing::TestParamInfo<size_case>& i) {
                           return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

TEST_F(ScreenshotWriter, AFullSizeScreenIsCompressed) {
  // A 1080x1920 screen of a few flat areas: 8,294,400 bytes as raw pixels, a few kilobytes compressed.
  eng::platform::offscreen_target t(1080, 1920);
  ASSERT_TRUE(t.ok());
  SDL_SetRenderDrawColor(t.renderer(), 40, 90, 160, 255);
  SDL_RenderClear(t.renderer());
  SDL_SetRenderDrawColor(t.renderer(), 240, 220, 150, 255);
  const SDL_Rect panel{100, 800, 880, 600};
  SDL_RenderFillRect(t.renderer(), &panel);
  const fs::path file = dir / "screen.png";
  ASSERT_TRUE(t.save_png(file));
  EXPECT_LT(fs::file_size(file), 200u * 1024u);
  const loaded got = load_png(file);
  ASSERT_EQ(got.width, 1080);
  ASSERT_EQ(got.height, 1920);
  const std::uint8_t* mid = &got.rgba[(std::size_t(1000) * 1080 + 540) * 4];
  EXPECT_EQ(mid[0], 240);
  EXPECT_EQ(mid[1], 220);
  EXPECT_EQ(mid[2], 150);
}

TEST_F(ScreenshotWriter, AnUnwritablePathIsAWarning) {
  eng::log::clear();
  eng::log::set_quiet(true);
  eng::platform::offscreen_target t(8, 8);
  ASSERT_TRUE(t.ok());
  EXPECT_FALSE(t.save_png(dir / "no_such_folder" / "x.png"));
  EXPECT_EQ(eng::log::count("cannot write", eng::log::level::warning), 1u);
  eng::log::set_quiet(false);
}

}  // namespace
