// An SDL software renderer drawing into a memory surface: screenshots and benchmarks, with no display and no
// video subsystem at all.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace eng::platform {

class offscreen_target {
 public:
  offscreen_target(int width, int height);
  ~offscreen_target();
  offscreen_target(const offscreen_target&) = delete;
  offscreen_target& operator=(const offscreen_target&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  SDL_Renderer* renderer() const { return renderer_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // The pixels as RGBA bytes, rows top to bottom, width * 4 bytes each.
  std::vector<std::uint8_t> rgba() const;
  // RGBA of one pixel (0 outside).
  std::uint32_t pixel(int x, int y) const;
  // Writes the picture as a compressed RGBA PNG (SDL2_image); false, with a warning, when it cannot.
  bool save_png(const std::filesystem::path& path) const;

 private:
  int width_;
  int height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace eng::platform
