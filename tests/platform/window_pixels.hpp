// A window's pixels for the software window's tests: a surface of 32 bits, red, green and blue with the top byte
// unused (as a window's), and SDL's software renderer drawing into it.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "engine/platform/draw_target.hpp"

struct window_pixels {
  window_pixels(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888)),
        renderer(surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
  ~window_pixels() {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
  }
  window_pixels(const window_pixels&) = delete;
  window_pixels& operator=(const window_pixels&) = delete;
  // The colour at (x, y), 0xRRGGBB.
  std::uint32_t at(int x, int y) const {
    return *reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                   std::size_t(y) * std::size_t(surface->pitch) + std::size_t(x) * 4) &
           0xFFFFFFu;
  }
  // d (on this renderer) recording into these pixels, as the software window draws: its textures readable, its
  // copies blended here.
  void record(eng::platform::draw_target& d) const {
    d.set_recording(true);
    d.set_output(surface);
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};
