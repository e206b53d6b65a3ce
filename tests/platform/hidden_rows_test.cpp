// Rows that a scaled copy paints opaque from end to end (a backdrop's trees, its ground) hide whatever lies
// under them: the software window does not draw it there. What shows through the copy's clear or half-clear
// rows must still be drawn, and a frame drawn in part must equal the frame drawn whole.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/platform/draw_target.hpp"
#include "tests/platform/window_pixels.hpp"

namespace {

using eng::platform::draw_target;

constexpr int kW = 320;
constexpr int kH = 560;

// A layer 60 x 40: clear rows 0-9, opaque red rows 10-29, half-clear green rows 30-39.
SDL_Surface* make_layer() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 60, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return nullptr;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    const std::uint32_t p = y < 10 ? 0u : y < 30 ? 0xFFC82828u : 0x8028C828u;
    for (int x = 0; x < s->w; ++x) row[x] = p;
  }
  return s;
}

SDL_Surface* make_white() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s != nullptr) SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
  return s;
}

TEST(HiddenRows, WhatAnOpaqueCopyHidesIsNotDrawnAndWhatShowsThroughIs) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Surface* layer = make_layer();
  SDL_Surface* white = make_white();
  ASSERT_NE(layer, nullptr);
  ASSERT_NE(white, nullptr);
  window_pixels part_px(kW, kH), whole_px(kW, kH);
  {
    draw_target part(part_px.renderer);
    draw_target whole(whole_px.renderer);
    part_px.record(part);
    whole_px.record(whole);
    SDL_Texture* layers[2] = {part.texture_from(layer), whole.texture_from(layer)};
    SDL_Texture* whites[2] = {part.texture_from(white), whole.texture_from(white)};
    for (SDL_Texture* t : {layers[0], layers[1], whites[0], whites[1]}) ASSERT_NE(t, nullptr);
    const SDL_Rect layer_src{0, 0, 60, 40};
    const SDL_Rect white_src{0, 0, 8, 8};
    // The layer scaled 5 times over the whole width: opaque output rows 150 to 250 or so, half-clear from
    // about 250 to 300. A square under its opaque rows and one under its half-clear rows change colour.
    const SDL_FRect layer_dst{0, 100, 320, 200};
    const SDL_FRect hidden{140, 190, 20, 20};
    const SDL_FRect seen{140, 265, 20, 20};
    std::uint32_t seen_before = 0;
    for (int f = 0; f < 8; ++f) {
      const Uint8 k = Uint8(40 + 25 * f);
      // From frame 4 on only the hidden square changes.
      const SDL_Color seen_tint = f < 4 ? SDL_Color{k, 255, Uint8(255 - k), 255} : SDL_Color{255, 255, 0, 255};
      const SDL_Color hidden_tint{Uint8(255 - k), k, 255, 255};
      whole.invalidate();
      const std::uint64_t drawn_before = part.stats().calls_drawn;
      for (int i = 0; i < 2; ++i) {
        draw_target& d = i == 0 ? part : whole;
        d.clear({10, 10, 10, 255});
        d.copy(whites[i], white_src, hidden, hidden_tint, SDL_BLENDMODE_BLEND);
        d.copy(whites[i], white_src, seen, seen_tint, SDL_BLENDMODE_BLEND);
        d.copy(layers[i], layer_src, layer_dst, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
        (void)d.finish();
      }
      // Drawn in part as drawn whole.
      int off = 0;
      for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) off += part_px.at(x, y) != whole_px.at(x, y) ? 1 : 0;
      }
      ASSERT_EQ(off, 0) << "frame " << f;
      // Under the opaque rows only the layer shows; through the half-clear rows, the square's new colour.
      EXPECT_EQ(part_px.at(150, 200), 0xC82828u) << "frame " << f;
      const std::uint32_t seen_now = part_px.at(150, 275);
      if (f > 0 && f < 4) {
        EXPECT_NE(seen_now, seen_before) << "frame " << f;
      }
      seen_before = seen_now;
      if (f >= 5) {
        // The box of the hidden square lies in the opaque rows: the layer alone is drawn there again, not
        // the clear and the square under it.
        EXPECT_EQ(part.stats().calls_drawn - drawn_before, 1u) << "frame " << f;
      }
    }
    for (int i = 0; i < 2; ++i) {
      draw_target& d = i == 0 ? part : whole;
      d.release(layers[i]);
      d.release(whites[i]);
    }
  }
  SDL_FreeSurface(layer);
  SDL_FreeSurface(white);
}

}  // namespace
