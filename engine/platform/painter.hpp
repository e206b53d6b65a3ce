// Paints a scene's render model into an SDL renderer: the letterboxed 1080 x 1920 canvas area, the world
// pass (sprites, particles and skeleton figures from the draw list, through the main camera) and the UI pass
// (every canvas's images and texts, scroll areas clipped), then whatever the app lays on top.
//
// Everything is drawn straight at the output's pixel size (no reference-sized canvas scaled down). Atlas
// pictures are textured quads from lazily decoded pages (the half-size pages for small outputs); names no
// picture gives yet are drawn as their procedural stand-ins, with their labels.
//
// The same code draws into a window and into an offscreen software surface (screenshots).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/draw_target.hpp"
#include "engine/platform/figure.hpp"
#include "engine/platform/fonts.hpp"
#include "engine/platform/pictures.hpp"
#include "engine/platform/shapes.hpp"
#include "engine/platform/text_painter.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"

namespace eng {
class camera;
class particle_system;
class ui_text;
class ui_image;
}  // namespace eng

namespace eng::platform {

// Installs font metrics as the UI text measurement (best fit, wrapping) and follows the game's text
// language: ui_text::language_hint() picks the first font. One per process while fonts are in use.
class text_system {
 public:
  text_system();
  ~text_system();
  text_system(const text_system&) = delete;
  text_system& operator=(const text_system&) = delete;

  font_library& fonts() { return fonts_; }
  font_face primary() const { return primary_; }
  // Reads the language hint; a change re-installs the measurement so cached best-fit sizes are redone.
  void sync_language();
  // Layout of a UI text in its own rect units (its ui_rect's width wraps it).
  const text_layout& layout_of(const ui_text& t, int font_size);
  // Where a text lines up in its box: as it says, but a right-to-left language's texts that line up on the
  // left of their boxes line up on the right.
  text_anchor anchor_of(const ui_text& t) const;

 private:
  font_library fonts_;
  std::string hint_;
  font_face primary_ = font_face::latin;
  void install();
};

class scene_painter {
 public:
  scene_painter(SDL_Renderer* renderer, text_system& text, const sprite_catalog& catalog = sprite_catalog::global());
  scene_painter(const scene_painter&) = delete;
  scene_painter& operator=(const scene_painter&) = delete;

  // Clears, fits the canvas area to the renderer's output and draws the scene (null: just the empty canvas).
  void draw_scene(const scene* s);

  // The letterbox of the latest draw: window pixels <-> canvas units.
  const ui_canvas& view() const { return view_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Where every call goes: record there to redraw only what changed (draw_target::finish after the frame).
  draw_target& target() { return target_; }

  // Helpers for panels drawn over the scene, in canvas units.
  void fill_canvas_rect(rect r, color c);
  void canvas_text(std::string_view text, rect r, int size, color c, text_anchor align, bool bold = false);
  void outline_canvas_rect(rect r, float width, color c);

  text_painter& texts() { return text_painter_; }
  shape_painter& shapes() { return shapes_; }
  picture_painter& pictures() { return pictures_; }

  struct counters {
    std::size_t world_items = 0;
    std::size_t ui_items = 0;
  };
  const counters& last_frame() const { return counters_; }

 private:
  std::string scene_name_;  // of the scene drawn last
  // How the main camera's world lands on the canvas.
  struct world_map {
    const camera* cam = nullptr;
    vec2 offset{};
    float view_to_px = 1.0f;
    float ppu = 1.0f;  // canvas pixels per world unit
    vec2 to_px(vec3 world) const;
  };
  world_map map_of(const camera& cam) const;
  bool in_sight(const draw_item& it, const world_map& m, vec2 centre) const;
  placement sprite_placement(const draw_item& it, const world_map& m) const;
  // A UI image's area once its aspect is kept (canvas units).
  rect image_area(const ui::draw_item& it, const ui_image& img, const sprite_def& def) const;
  // Rows of the canvas each item can still show in: opaque pictures across the canvas's whole width that are
  // drawn later hide the rows they cover (the sky behind the ground, the world behind the bottom bar).
  void occlusion(const world_map* m);
  bool visible_rows(std::size_t item, SDL_Rect& clip) const;
  void prefetch(const camera* cam);
  void world_pass(const camera& cam);
  void ui_pass();
  // `found`: the image's picture (null: unknown).
  void draw_image(const ui::draw_item& it, const ui_image& img, const sprite_def* found);
  // A bar picture that crops itself by its fill; `def` is the image's picture (null: unknown).
  bool crops_itself(const ui_image& img, const sprite_def* def) const;
  // The catalogue's picture the particles are drawn with; null when they are drawn as dots.
  const sprite_def* particles_picture(const particle_system& ps) const;
  void draw_text(const ui::draw_item& it, const ui_text& t);
  void draw_label(const sprite_def& def, vec2 centre_px, float px_per_unit_y, color tint, color black);
  void draw_plate(const figure_label& plate);
  vec2 canvas_px(vec2 c) const { return view_.canvas_to_window(c); }
  SDL_Rect canvas_px_rect(rect r) const;
  void set_clip(const SDL_Rect* r);

  SDL_Renderer* renderer_;
  draw_target target_;
  text_system& text_;
  const sprite_catalog& catalog_;
  text_painter text_painter_;
  shape_painter shapes_;
  picture_painter pictures_;
  ui_canvas view_;
  SDL_Rect canvas_area_{};
  draw_list world_;
  std::vector<ui::draw_item> ui_items_;
  struct row_span {
    float top = 0.0f;
    float bottom = 0.0f;
  };
  std::vector<row_span> rows_;   // per item, the world's then the UI's
  std::vector<row_span> bands_;  // rows hidden by what is in front of the item at hand
  std::vector<color> run_colors_;
  std::vector<vec2> scratch_;
  std::vector<text_run> one_run_;
  counters counters_;
};

}  // namespace eng::platform
