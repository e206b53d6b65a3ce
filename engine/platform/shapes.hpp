// The procedural pictures as geometry: each sprite shape as a polygon, filled with SDL_RenderGeometry
// (ear clipping for the concave ones) and outlined with a mitred ring. Scratch buffers are kept between
// draws, so drawing allocates nothing once warm.
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/platform/draw_target.hpp"
#include "engine/render/sprite_catalog.hpp"

namespace eng::platform {

// Where a picture goes: its centre in target pixels, pixels per local unit on each axis (negative mirrors),
// and its rotation (degrees, counter-clockwise on screen).
struct placement {
  vec2 centre{};
  float sx = 1.0f;
  float sy = 1.0f;
  float rotation = 0.0f;
  // Local point (y up) -> target pixel (y down).
  vec2 apply(vec2 local) const;
  void set_rotation(float degrees);

 private:
  float cos_ = 1.0f;
  float sin_ = 0.0f;
};

// The outline of a shape in local units (the sprite's size, centred, y up); bars give their full rect.
// Empty for a polygon with fewer than three points.
void shape_polygon(const sprite_def& def, int curve_segments, std::vector<vec2>& out);
bool shape_is_convex(shape_kind k);

// Triangle indices (three per triangle) for a simple polygon, by ear clipping. Falls back to a fan for
// what is left when the outline is degenerate.
void triangulate(std::span<const vec2> pts, std::vector<int>& indices);
// The same with the caller's scratch buffer (no allocation once it has grown).
void triangulate(std::span<const vec2> pts, std::vector<int>& indices, std::vector<int>& scratch);

// Clamped to [0, 1] per channel (NaN counts as 0) and scaled to bytes.
Uint8 to_channel(float v);
SDL_Color to_sdl(color c);

class shape_painter {
 public:
  explicit shape_painter(draw_target& target) : target_(target) {}

  // A sprite's shape, fill and outline, tinted as drawn: shade(def colour, tint, black).
  // Bars are filled to fill_amount (the def's own when negative).
  void draw_sprite(const sprite_def& def, const placement& at, color tint, color black, float fill_amount = -1.0f);

  // Pixel-space primitives.
  void fill(std::span<const vec2> px, color c, bool convex);
  void ring(std::span<const vec2> px, float width_px, color c);
  void fill_rect(float x, float y, float w, float h, color c);
  // A filled circle (or ellipse) in pixels.
  void fill_ellipse(vec2 centre, float rx, float ry, color c);

  // Collects many small convex polygons and draws them in one call (particles).
  void batch_begin();
  void batch_convex(std::span<const vec2> px, color c);
  void batch_end();

  // Segments for a curve of that pixel radius.
  static int segments_for(float radius_px);

 private:
  void submit(const std::vector<SDL_Vertex>& v, const std::vector<int>& idx);

  draw_target& target_;
  std::vector<vec2> local_;
  std::vector<vec2> px_;
  std::vector<vec2> inset_;
  std::vector<int> idx_;
  std::vector<SDL_Vertex> verts_;
  std::vector<SDL_Vertex> batch_verts_;
  std::vector<int> batch_idx_;
  std::vector<int> ear_scratch_;
};

}  // namespace eng::platform
