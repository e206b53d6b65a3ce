// Draws laid-out text into one SDL renderer. Each piece of a layout becomes a white texture (SDL_ttf blended)
// kept in a bounded LRU cache keyed by (string, face, bold, direction, pixel size); colour and alpha are
// applied per draw (texture colour and alpha modulation), so a fade or a colour change makes no new texture
// and a frame whose texts have not changed renders none.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/math.hpp"
#include "engine/platform/draw_target.hpp"
#include "engine/platform/fonts.hpp"
#include "engine/platform/lru.hpp"
#include "engine/ui/text.hpp"

namespace eng::platform {

// Where a text block goes, in target pixels.
struct text_box {
  float left = 0.0f;
  float top = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float scale = 1.0f;  // pixels per layout unit
};

struct text_look {
  text_anchor alignment = text_anchor::upper_left;
  text_effect effect = text_effect::none;
  color effect_color = color::black();
  vec2 effect_distance{1.0f, -1.0f};  // layout units, y up
  color fallback = color::white();     // pieces of the plain run (or a run without an entry below)
  std::span<const color> run_colors;   // per styled run
};

class text_painter {
 public:
  static constexpr std::size_t max_textures = 1024;
  static constexpr std::size_t max_texture_bytes = std::size_t(96) << 20;

  text_painter(draw_target& target, font_library& fonts);
  ~text_painter();
  text_painter(const text_painter&) = delete;
  text_painter& operator=(const text_painter&) = delete;

  void draw(const text_layout& layout, const text_box& box, const text_look& look);

  struct counters {
    std::uint64_t textures_made = 0;
    std::uint64_t texture_hits = 0;
    std::uint64_t pieces_drawn = 0;
  };
  const counters& stats() const { return stats_; }
  std::size_t cached_textures() const { return cache_.size(); }
  std::size_t cached_bytes() const { return bytes_; }
  void clear() { cache_.clear(); }

 private:
  struct entry {
    std::string text;
    font_face face;
    bool bold;
    bool rtl;
    int px;
    std::uint32_t rgb;  // the colour the glyphs are rendered in (alpha is applied when drawn)
    SDL_Texture* texture;
    int w;
    int h;
    int ascent;
    std::size_t bytes;
  };
  // Glyphs are rendered in their final colour, so drawing needs only an alpha modulation: the software
  // renderer's modulated-colour blit is several times slower than a plain blended one.
  const entry* texture_for(const text_layout& l, const layout_piece& p, int px, std::uint32_t rgb);
  void draw_pass(const text_layout& layout, const text_box& box, const text_look& look, vec2 offset_px,
                 const color* only);

  draw_target& target_;
  font_library& fonts_;
  std::size_t bytes_ = 0;
  lru_map<entry> cache_;
  std::string scratch_;
  counters stats_;
};

}  // namespace eng::platform
