// Atlas pictures drawn as textured quads (SDL_RenderCopyEx with a source rect), tinted by texture colour and
// alpha modulation and filtered linearly. A page is decoded (from the bytes the catalogue points at) on the first
// draw of a picture on it, so a screen waits only for its own pages; headless runs have no painter and decode
// nothing. Where the window draws its textures itself, libpng decodes the page straight into its texture in the
// texture's format (a third quicker than SDL2_image's surface converted into it, and no second copy held); else
// SDL2_image decodes it into a surface the texture is made from.
//
// A hit flash (or the tint-black lift) draws the picture again from a white copy of it, made when it first
// flashes (just its own pixels, not its page's): blending toward white turns dark pixels white too, which
// adding the picture's own colours would not.
//
// A page no frame has drawn for page_idle_frames frames (the village's while a battle runs, a closed panel's)
// is freed, with its pictures' white copies; it is decoded again when a picture on it is drawn. Sooner when
// other pages must be decoded (a new screen): then those not drawn for room_idle_frames go first (never one in
// sight of the frame that decodes them); and at the end of another scene's first frame, every page that frame
// did not draw. A page that comes back soon after it was freed is kept twice as long each time (the effects
// of a battle, drawn now and then). The packed bytes of a decoded page are let go from memory too (they lie
// in the program's file).
//
// Two sets of pages: the reference size (pictures sharp in a 1080 x 1920 window) and half of it, chosen for
// outputs at most 60 % of the reference, where halving is sharper (no minification beyond what linear
// filtering handles) and takes a quarter of the memory. Switching sets frees the other set's textures.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/platform/draw_target.hpp"
#include "engine/platform/shapes.hpp"
#include "engine/render/sprite_catalog.hpp"

namespace eng::platform {

// The output scale (pixels per reference pixel) at or below which the half-size pages are used.
inline constexpr float half_pages_below = 0.6f;

// A page's PNG decoded into pixels (pitch in bytes) of 32-bit ARGB, the window's textures' format, straight alpha
// as stored; false, with a log line, when the bytes are not a PNG of the page's size (the pixels are then not to be
// used). Its packed bytes are let go from memory afterwards, as for any page decoded. Any thread.
bool decode_png_into(const atlas_page& p, void* pixels, int pitch);

// Decodes the pages of these pictures (the half-size set or the full one) on the calling thread, for a painter
// to adopt; pictures not in the atlases are left out. The surfaces are the caller's.
std::vector<std::pair<int, SDL_Surface*>> decode_pages_of(const sprite_catalog& catalog,
                                                          const std::vector<std::string>& pictures, bool half);

class picture_painter {
 public:
  picture_painter(draw_target& target, const sprite_catalog& catalog);
  ~picture_painter();
  picture_painter(const picture_painter&) = delete;
  picture_painter& operator=(const picture_painter&) = delete;

  void use_half(bool half);
  bool half() const { return half_; }
  // Pictures wholly outside this pixel rect are not drawn (nor their pages decoded).
  void set_bounds(SDL_Rect r) { bounds_ = r; }

  // Pages decoded elsewhere (while the window opened) for the next frame: used if drawn then, else freed.
  void adopt(int page, SDL_Surface* surface);

  // A frame about to draw these pictures: the pages of theirs that are not decoded yet are decoded side by
  // side on worker threads (a new screen waits for its slowest page, not for all of them in turn).
  void want(const sprite_def& def);
  void fetch_wanted();
  // Another scene is up: at the end of its first frame, the pages that frame did not draw (the last scene's)
  // are freed.
  void scene_changed() { sweep_ = true; }

  // A picture with its pivot at at.centre, at.sx / at.sy pixels per picture unit (negative mirrors) and
  // turned by at.rotation. `glow` (0..1 per channel) blends it toward white (a hit flash; the tint-black
  // lift), 0 for none.
  void draw(const sprite_def& def, const placement& at, color tint, color glow = color::clear());

  // The whole picture into a pixel rect (UI). A sliced picture keeps its borders at `border_px_per_unit`
  // pixels per picture unit; a bar shows the left `fill` (0..1) of itself.
  void draw_in_rect(const sprite_def& def, float x, float y, float w, float h, float border_px_per_unit, color tint,
                    float fill = 1.0f);

  // Where draw() puts the picture before turning it; false when it would draw nothing.
  bool placed_rect(const sprite_def& def, const placement& at, SDL_FRect& out) const;
  // The end of a frame: pages adopted for it and not drawn are freed.
  void end_frame();
  // Where draw_in_rect() puts the picture's pixels (the whole rect for a sliced picture).
  bool fitted_rect(const sprite_def& def, float x, float y, float w, float h, SDL_FRect& out) const;

  struct counters {
    std::uint64_t pages_decoded = 0;
    std::uint64_t pages_fetched = 0;  // of those, decoded side by side ahead of a frame's drawing
    std::uint64_t white_pages = 0;   // pages with white copies made from them
    std::uint64_t white_copies = 0;  // pictures' white copies made
    std::uint64_t quads = 0;
    std::uint64_t pages_freed = 0;
    std::uint64_t bytes_freed = 0;  // of pages and white copies freed unused
  };
  static constexpr std::uint64_t page_idle_frames = 120;
  // A frame that has pages to decode first frees those no frame has drawn for this many frames.
  static constexpr std::uint64_t room_idle_frames = 15;
  // A page decoded again within recur_window_frames of being freed keeps twice as long from then on, up to
  // 2^max_recur times.
  static constexpr std::uint64_t recur_window_frames = 480;
  static constexpr std::uint8_t max_recur = 4;
  const counters& stats() const { return stats_; }
  // Textures alive now and their bytes (4 a pixel; white copies counted apart).
  std::size_t live_pages() const;
  std::size_t live_bytes() const;
  std::size_t white_bytes() const;
  // Frees every texture (they decode again when drawn).
  void release();

 private:
  const atlas_region& region_of(const sprite_def& def) const;
  void size_tables();
  SDL_Texture* texture(int page);
  SDL_Texture* white(int page, const SDL_Rect& src);
  void free_page(std::size_t page);
  // Frees the pages left idle for room_idle_frames (or longer, for a page that keeps coming back).
  void make_room();
  SDL_Surface* decode(int page);
  void copy(int page, SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, double angle,
            const SDL_FPoint* centre, SDL_RendererFlip flip, color tint, color glow, bool opaque);

  draw_target& target_;
  SDL_Renderer* renderer_;
  const sprite_catalog& catalog_;
  bool half_ = false;
  SDL_Rect bounds_{0, 0, 1 << 20, 1 << 20};
  bool outside(const SDL_FRect& r, float reach) const;
  std::vector<SDL_Texture*> textures_;
  struct white_copy {
    int page;
    SDL_Rect src;
    SDL_Texture* texture;
  };
  std::vector<white_copy> whites_;
  std::vector<std::uint64_t> drawn_at_;  // per page: the frame it was last drawn (or wanted) in
  std::vector<std::uint64_t> freed_at_;  // per page: 1 + the frame it was last freed in (0: never)
  std::vector<std::uint8_t> recur_;      // per page: how often it came back soon after being freed
  std::uint64_t frame_ = 0;
  std::vector<std::uint8_t> failed_;  // a page that would not decode, reported once
  std::vector<int> wanted_;
  bool sweep_ = false;  // the frame drawing now is another scene's first
  std::vector<std::pair<int, SDL_Surface*>> adopted_;
  SDL_Texture* upload(int page, SDL_Surface* surface);
  // A page's texture with its pixels to be written by decode_png_into (locked: unlock before it is drawn), where
  // the window draws its textures itself; else, or without the page's size, null.
  SDL_Texture* blank_page(int page, void*& pixels, int& pitch);
  // t (the page's texture, or null when it was not made) in place for drawing.
  SDL_Texture* install(int page, SDL_Texture* t);
  bool adopted(int page) const;
  counters stats_;
};

}  // namespace eng::platform
