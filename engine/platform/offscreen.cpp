/*
 * Provides an in-memory image that a software renderer draws into, and reads it back as bytes,
 * single pixels or a PNG file. The surface and its renderer exist together or not at all, so the
 * readers test only the surface and return an empty or failed result without one.
 */
#include "engine/platform/offscreen.hpp"

#include <SDL_image.h>

#include <cstring>
#include <string>

#include "engine/core/log.hpp"

namespace eng::platform {

offscreen_target::offscreen_target(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) {
    log::warn("offscreen: refusing size " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  // RGBA32 is R, G, B, A in memory whatever the machine: the byte order PNG wants.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_ == nullptr) {
    log::warn(std::string("offscreen: no surface (") + SDL_GetError() + ")");
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) {
    log::warn(std::string("offscreen: no software renderer (") + SDL_GetError() + ")");
    // Without a renderer the surface is given up too, which keeps the pair complete or absent.
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
}

offscreen_target::~offscreen_target() {
  // The renderer goes first because it draws into the surface.
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

std::vector<std::uint8_t> offscreen_target::rgba() const {
  std::vector<std::uint8_t> out;
  if (surface_ == nullptr) return out;
  const std::size_t row = std::size_t(width_) * 4;
  out.resize(row * std::size_t(height_));
  SDL_LockSurface(surface_);
  for (int y = 0; y < height_; ++y) {
    // Rows are copied one by one because the surface's pitch may exceed width * 4; the result has
    // no padding.
    std::memcpy(out.data() + row * std::size_t(y),
                static_cast<const std::uint8_t*>(surface_->pixels) + std::size_t(surface_->pitch) * std::size_t(y), row);
  }
  SDL_UnlockSurface(surface_);
  return out;
}

std::uint32_t offscreen_target::pixel(int x, int y) const {
  // Outside the image the result is 0, the same as a fully transparent black pixel.
  if (surface_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  SDL_LockSurface(surface_);
  const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + std::size_t(surface_->pitch) * std::size_t(y) +
                  std::size_t(x) * 4;
  // Red ends up in the top byte: 255, 128, 0, 255 gives 0xFF8000FF.
  const std::uint32_t v = (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
  SDL_UnlockSurface(surface_);
  return v;
}

bool offscreen_target::save_png(const std::filesystem::path& path) const {
  if (surface_ == nullptr) return false;
  // SDL may hold draw commands back in a batch; flushing puts them on the surface before it is
  // saved.
  SDL_RenderFlush(renderer_);
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    log::warn("screenshot: cannot write " + path.string() + " (" + IMG_GetError() + ")");
    return false;
  }
  return true;
}

}  // namespace eng::platform
