// The software window turns and mirrors a figure's parts itself instead of leaving it to SDL (which makes two
// new surfaces per part and call). The parts must land where SDL puts them, turned the same way, and a box
// drawn again that cuts through a turned part must give the pixels the whole frame gives.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/draw_target.hpp"
#include "tests/platform/window_pixels.hpp"

namespace {

using eng::platform::draw_target;

constexpr int kSize = 160;
constexpr SDL_Color kBack{0, 0, 255, 255};

// A 40 x 24 picture whose red grows to the right and green downwards, opaque, with no blue: where it lands and
// which way it faces show in every pixel.
SDL_Surface* make_picture() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 24, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return nullptr;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) row[x] = 0xFF000000u | std::uint32_t(20 + x * 5) << 16 | std::uint32_t(20 + y * 9) << 8;
  }
  return s;
}

struct turned {
  const char* what;
  SDL_FRect dst;
  double angle;
  bool centred;
  SDL_FPoint centre;
  SDL_RendererFlip flip;
};

const turned kCases[] = {
    {"mirrored left to right", {50, 60, 40, 24}, 0.0, true, {}, SDL_FLIP_HORIZONTAL},
    {"mirrored top to bottom", {50, 60, 40, 24}, 0.0, true, {}, SDL_FLIP_VERTICAL},
    {"mirrored left to right, smaller and between pixels", {50.6f, 60.3f, 30, 18}, 0.0, true, {}, SDL_FLIP_HORIZONTAL},
    {"mirrored both ways, twice its size", {30, 50, 80, 48}, 0.0, true, {},
     SDL_RendererFlip(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)},
    {"a third of a right angle", {50, 60, 40, 24}, 30.0, true, {}, SDL_FLIP_NONE},
    {"a right angle", {50, 60, 40, 24}, 90.0, true, {}, SDL_FLIP_NONE},
    {"back an eighth about a corner, mirrored", {60, 60, 40, 24}, -45.0, false, {4, 4}, SDL_FLIP_HORIZONTAL},
    {"three eighths, mirrored both ways", {50, 60, 40, 24}, 135.0, true, {},
     SDL_RendererFlip(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)},
    {"past a half turn, twice its size", {30, 50, 80, 48}, 200.5, true, {}, SDL_FLIP_NONE},
    {"a little, smaller than itself", {60, 60, 31, 17}, 17.0, true, {}, SDL_FLIP_NONE},
};

// True where the picture covers the pixel rather than the backdrop (which alone has blue).
bool covered(std::uint32_t p) { return (p & 0xFF) < 128; }

int most_apart(std::uint32_t p, std::uint32_t q) {
  int m = 0;
  for (int sh : {0, 8, 16}) m = std::max(m, std::abs(int((p >> sh) & 0xFF) - int((q >> sh) & 0xFF)));
  return m;
}

TEST(TurnedCopies, LandWhereSdlPutsThemFacingTheSameWay) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Surface* picture = make_picture();
  ASSERT_NE(picture, nullptr);
  for (const turned& t : kCases) {
    window_pixels by_sdl(kSize, kSize), here(kSize, kSize);
    ASSERT_NE(by_sdl.renderer, nullptr);
    ASSERT_NE(here.renderer, nullptr);
    {
      draw_target sdl(by_sdl.renderer);  // drawing straight away: SDL turns the copy
      draw_target own(here.renderer);
      here.record(own);
      SDL_Texture* a = sdl.texture_from(picture);
      SDL_Texture* b = own.texture_from(picture);
      ASSERT_NE(a, nullptr);
      ASSERT_NE(b, nullptr);
      const SDL_Rect src{0, 0, picture->w, picture->h};
      for (draw_target* d : {&sdl, &own}) {
        d->clear(kBack);
        d->copy_ex(d == &sdl ? a : b, src, t.dst, t.angle, t.centred ? nullptr : &t.centre, t.flip,
                   {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
        (void)d->finish();
      }
      SDL_RenderFlush(by_sdl.renderer);
      sdl.release(a);
      own.release(b);
    }
    // The same pixels covered, give or take the edges, and inside them the same colours give or take the
    // rounding of two ways of mixing: turned the wrong way, mirrored or off by a pixel, most would be far apart.
    int covered_sdl = 0, covered_here = 0, both = 0, near = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const std::uint32_t p = by_sdl.at(x, y);
        const std::uint32_t q = here.at(x, y);
        covered_sdl += covered(p) ? 1 : 0;
        covered_here += covered(q) ? 1 : 0;
        if (covered(p) && covered(q)) {
          ++both;
          near += most_apart(p, q) <= 24 ? 1 : 0;
        }
      }
    }
    ASSERT_GT(covered_sdl, 300) << t.what;
    EXPECT_GE(both, covered_sdl * 9 / 10) << t.what;
    EXPECT_LE(std::abs(covered_here - covered_sdl), covered_sdl / 10) << t.what;
    EXPECT_GE(near, both * 95 / 100) << t.what << ": " << near << " of " << both << " alike";
  }
  SDL_FreeSurface(picture);
}

// A box that cuts a turned copy (a dot moving over it) draws its part of the copy as the whole frame does.
TEST(TurnedCopies, ABoxDrawnAgainMatchesTheWholeFrame) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Surface* picture = make_picture();
  ASSERT_NE(picture, nullptr);
  for (const turned& t : kCases) {
    window_pixels part_px(kSize, kSize), whole_px(kSize, kSize);
    {
      draw_target part(part_px.renderer);
      draw_target whole(whole_px.renderer);
      part_px.record(part);
      whole_px.record(whole);
      SDL_Texture* a = part.texture_from(picture);
      SDL_Texture* b = whole.texture_from(picture);
      ASSERT_NE(a, nullptr);
      ASSERT_NE(b, nullptr);
      const SDL_Rect src{0, 0, picture->w, picture->h};
      const SDL_Rect dot_src{10, 5, 6, 6};
      for (int f = 0; f < 12; ++f) {
        whole.invalidate();
        for (draw_target* d : {&part, &whole}) {
          SDL_Texture* tex = d == &part ? a : b;
          d->clear(kBack);
          d->copy_ex(tex, src, t.dst, t.angle, t.centred ? nullptr : &t.centre, t.flip, {255, 255, 255, 255},
                     SDL_BLENDMODE_BLEND);
          d->copy(tex, dot_src, SDL_FRect{float(40 + 7 * f), float(55 + 3 * f), 6, 6}, {255, 255, 255, 255},
                  SDL_BLENDMODE_BLEND);
          (void)d->finish();
        }
        int off = 0;
        std::string where;
        for (int y = 0; y < kSize; ++y) {
          for (int x = 0; x < kSize; ++x) {
            if (part_px.at(x, y) == whole_px.at(x, y)) continue;
            if (off++ == 0) where = std::to_string(x) + "," + std::to_string(y);
          }
        }
        ASSERT_EQ(off, 0) << t.what << ", frame " << f << ": first at " << where;
      }
      EXPECT_LT(part.stats().pixels, whole.stats().pixels) << t.what << ": the part redrew only boxes";
      part.release(a);
      whole.release(b);
    }
  }
  SDL_FreeSurface(picture);
}

}  // namespace
