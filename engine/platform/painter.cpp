/*
 * Turns a scene into SDL drawing, one frame per draw_scene call. The frame fits the view to the
 * output, builds the world and UI lists, works out which pixel rows of each item remain uncovered,
 * fetches the pictures it will need, then draws the world and the UI over it. The steps share
 * rows_, where world item k sits at k and UI item k at world_.size() + k, so neither list may
 * change between them. text_system lays out text with the same settings for measuring and for
 * drawing. The canvas helpers at the end place things by the view draw_scene last fitted.
 */
#include "engine/platform/painter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/platform/figure.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace eng::platform {

namespace {

// Behind everything: the bars, and the canvas area before the world is drawn.
constexpr color kBars{0.0f, 0.0f, 0.0f, 1.0f};
constexpr color kBackdrop{0.11f, 0.13f, 0.17f, 1.0f};

// Without an overlap the result has zero width and height, which callers test before drawing.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r{};
  if (SDL_IntersectRect(&a, &b, &r) == SDL_FALSE) return SDL_Rect{a.x, a.y, 0, 0};
  return r;
}

}  // namespace

// ---- text_system ----

text_system::text_system() {
  hint_ = ui_text::language_hint();
  primary_ = face_for_language(hint_);
  install();
}

// The installed callback holds this object's address, so it has to go before the object does.
text_system::~text_system() { ui_text::reset_measure(); }

void text_system::install() {
  ui_text::set_measure([this](const ui_text& t, int size) {
    const text_layout& l = layout_of(t, size);
    return vec2{l.width, l.height};
  });
}

// Cheap enough for each frame: an unchanged hint costs one string comparison. On a change the face
// is replaced before the measure callback is installed again.
void text_system::sync_language() {
  const std::string& hint = ui_text::language_hint();
  if (hint == hint_) return;
  hint_ = hint;
  primary_ = face_for_language(hint_);
  install();
}

// Both the measure callback and draw_text come through here, so lines break in the same places
// when measured and when drawn. The wrap width is the element's own unscaled width, or 0 without a
// ui_rect.
const text_layout& text_system::layout_of(const ui_text& t, int font_size) {
  const ui_rect* box = t.object().get_component<ui_rect>();
  layout_request req;
  req.text = t.plain_text();
  req.runs = t.runs();
  req.base_size = font_size;
  req.wrap_width = box != nullptr ? box->width() : 0.0f;
  req.line_spacing = t.line_spacing();
  req.primary = primary_;
  return fonts_.layout(req);
}

// In a right-to-left language the left anchors are mirrored: upper_left becomes upper_right.
// Centre and right anchors stay as they are, so a text already set to the right does not flip to
// the left.
text_anchor text_system::anchor_of(const ui_text& t) const {
  const text_anchor a = t.alignment();
  if (!right_to_left(primary_)) return a;
  switch (a) {
    case text_anchor::upper_left: return text_anchor::upper_right;
    case text_anchor::middle_left: return text_anchor::middle_right;
    case text_anchor::lower_left: return text_anchor::lower_right;
    default: return a;
  }
}

// ---- scene_painter ----

scene_painter::scene_painter(SDL_Renderer* renderer, text_system& text, const sprite_catalog& catalog)
    : renderer_(renderer),
      target_(renderer),
      text_(text),
      catalog_(catalog),
      text_painter_(target_, text.fonts()),
      shapes_(target_),
      pictures_(target_, catalog) {
  world_.reserve(256);
  ui_items_.reserve(256);
  // canvas_text overwrites element 0 on each call and relies on it being there.
  one_run_.resize(1);
}

// Canvas y points up and pixel y down, hence the plus for the top edge. Edges round outwards so
// that no partly covered pixel is lost: x from 10.2 to 20.1 gives x 10 and width 11. Taking min
// and max keeps negative sizes usable.
SDL_Rect scene_painter::canvas_px_rect(rect r) const {
  const vec2 a = canvas_px({r.cx - r.w * 0.5f, r.cy + r.h * 0.5f});
  const vec2 b = canvas_px({r.cx + r.w * 0.5f, r.cy - r.h * 0.5f});
  // Kept to a sane range before turning into integers (a wildly scaled element must not overflow them).
  auto px = [](float v) { return std::isfinite(v) ? std::clamp(v, -1.0e6f, 1.0e6f) : 0.0f; };
  const int x0 = int(std::floor(px(std::min(a.x, b.x))));
  const int y0 = int(std::floor(px(std::min(a.y, b.y))));
  const int x1 = int(std::ceil(px(std::max(a.x, b.x))));
  const int y1 = int(std::ceil(px(std::max(a.y, b.y))));
  return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void scene_painter::set_clip(const SDL_Rect* r) { target_.set_clip(r); }

void scene_painter::draw_scene(const scene* s) {
  text_.sync_language();
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  // Refitted when the output size changes; everything below reads the fitted scale and offsets.
  if (view_.fitted().window_w != w || view_.fitted().window_h != h) view_.fit(w, h);
  const letterbox& box = view_.fitted();
  pictures_.use_half(box.scale <= half_pages_below);
  if (s != nullptr && s->name() != scene_name_) {
    // Another scene: the pages its first frame does not draw go at that frame's end (with their scaled copies).
    if (!scene_name_.empty()) pictures_.scene_changed();
    scene_name_ = s->name();
  }
  canvas_area_ = SDL_Rect{int(std::lround(box.offset_x)), int(std::lround(box.offset_y)),
                          int(std::lround(ui_canvas::reference_width * box.scale)),
                          int(std::lround(ui_canvas::reference_height * box.scale))};
  counters_ = {};

  pictures_.set_bounds(canvas_area_);

  // A clip left from earlier drawing would cut the backdrop fill below.
  set_clip(nullptr);
  const SDL_Color bars = to_sdl(kBars);
  const SDL_Color back = to_sdl(kBackdrop);
  const bool no_bars = canvas_area_.x <= 0 && canvas_area_.y <= 0 && canvas_area_.x + canvas_area_.w >= w &&
                       canvas_area_.y + canvas_area_.h >= h;
  if (no_bars) {
    // The canvas fills the output: one clear in the backdrop colour (a renderer clears far more cheaply than
    // it fills a rectangle).
    target_.clear(back);
  } else {
    target_.clear(bars);
    const SDL_FRect area{float(canvas_area_.x), float(canvas_area_.y), float(canvas_area_.w), float(canvas_area_.h)};
    target_.fill_rects(&area, 1, back, SDL_BLENDMODE_NONE);
  }
  target_.set_draw_blend(SDL_BLENDMODE_BLEND);
  if (s != nullptr) {
    set_clip(&canvas_area_);
    const camera* cam = camera::main_of(*s);
    if (cam != nullptr) {
      world_.build(*s, cam, catalog_);
    } else {
      // An empty world list makes world_.size() 0, so the UI items' rows start at index 0 instead
      // of after a former frame's items.
      world_.clear();
    }
    ui::build_draw_list(*s, ui_items_);
    counters_.world_items = world_.size();
    counters_.ui_items = ui_items_.size();
    // Occlusion needs both lists complete, and both prefetch and the passes ask visible_rows for
    // its result, so it runs between them.
    if (cam != nullptr) {
      const world_map m = map_of(*cam);
      occlusion(&m);
    } else {
      occlusion(nullptr);
    }
    prefetch(cam);
    if (cam != nullptr) world_pass(*cam);
    ui_pass();
  }
  // Runs without a scene too, so each frame that gets past the size check is closed. Lifting the
  // clip afterwards lets later drawing reach beyond the canvas area.
  pictures_.end_frame();
  set_clip(nullptr);
}

scene_painter::world_map scene_painter::map_of(const camera& cam) const {
  const letterbox& box = view_.fitted();
  world_map m;
  m.cam = &cam;
  // With a view half the reference width wide and a box scale of 0.5, one view pixel covers 0.5 *
  // 2 = 1 output pixel. The max keeps a zero-width view from dividing by zero.
  m.offset = {box.offset_x, box.offset_y};
  // View pixels -> canvas pixels: the view is laid over the whole canvas area.
  m.view_to_px = box.scale * ui_canvas::reference_width / float(std::max(1, cam.view_width()));
  m.ppu = cam.pixels_per_unit() * m.view_to_px;
  return m;
}

vec2 scene_painter::world_map::to_px(vec3 world) const {
  const vec2 v = cam->world_to_view(world);
  return {offset.x + v.x * view_to_px, offset.y + v.y * view_to_px};
}

// The test is a circle around the item's point, so rotation needs no handling; it may let through
// an item that is just outside, which costs a draw but loses nothing.
bool scene_painter::in_sight(const draw_item& it, const world_map& m, vec2 centre) const {
  // Whether something of this reach (pixels) around its point can show on the canvas.
  const float k = std::max(std::fabs(it.scale.x), std::fabs(it.scale.y)) * std::fabs(m.ppu);
  float reach = 0.0f;
  switch (it.kind) {
    // A 3 by 4 unit art picture has a diagonal of 5: at 100 pixels per unit it reaches 500 pixels,
    // a plain shape 250.
    case drawable_kind::sprite:
      // A picture lies within its diagonal of its pivot (an atlas picture's pivot may be at an edge).
      reach = std::hypot(it.sprite->size.x, it.sprite->size.y) * (it.sprite->is_art() ? 1.0f : 0.5f) * k;
      break;
    case drawable_kind::skeleton:
      // Figures stand within a few figure heights of their feet, held weapons included.
      reach = 4.0f * figure_height * k;
      break;
    // Particles have positions of their own, so the system's point says nothing about where they
    // show.
    case drawable_kind::particles:
      return true;
  }
  // Written as a negation so that a NaN scale is rejected as well.
  if (!(reach >= 0.0f)) return false;
  return centre.x + reach >= float(canvas_area_.x) && centre.x - reach <= float(canvas_area_.x + canvas_area_.w) &&
         centre.y + reach >= float(canvas_area_.y) && centre.y - reach <= float(canvas_area_.y + canvas_area_.h);
}

// A flip is a negative scale. Occlusion uses this placement and world_pass builds the same one
// inline; the two must stay equal, or rows would be hidden by a picture drawn elsewhere.
placement scene_painter::sprite_placement(const draw_item& it, const world_map& m) const {
  const sprite_renderer& sr = it.as_sprite();
  placement at;
  at.centre = m.to_px(it.position);
  at.sx = it.scale.x * m.ppu * (sr.flip_x() ? -1.0f : 1.0f);
  at.sy = it.scale.y * m.ppu * (sr.flip_y() ? -1.0f : 1.0f);
  at.set_rotation(it.rotation);
  return at;
}

// Keeping the aspect takes the smaller of the two ratios and leaves the centre in place: a 50 by
// 50 picture in a 200 by 100 area gets k = min(4, 2) = 2 and becomes 100 by 100. Occlusion and
// draw_image both use it, so they agree on the covered area.
rect scene_painter::image_area(const ui::draw_item& it, const ui_image& img, const sprite_def& def) const {
  rect area = it.area;
  if (img.preserve_aspect() && def.size.x > 0.0f && def.size.y > 0.0f) {
    const float k = std::min(std::fabs(area.w) / def.size.x, std::fabs(area.h) / def.size.y);
    area.w = def.size.x * k;
    area.h = def.size.y * k;
  }
  return area;
}

// Fills rows_ with the span of pixel rows each item still needs to draw. It walks front to back,
// collecting full-width opaque pictures as bands and cutting later items by them. Doubtful cases
// keep their rows: that costs some drawing, while a wrong cut would leave a hole.
void scene_painter::occlusion(const world_map* m) {
  const std::size_t n_world = world_.size();
  rows_.resize(n_world + ui_items_.size());
  bands_.clear();
  const row_span canvas{float(canvas_area_.y), float(canvas_area_.y + canvas_area_.h)};
  // Half a pixel of slack lets a picture count as full width despite float rounding.
  const float left = float(canvas_area_.x) + 0.5f;
  const float right = float(canvas_area_.x + canvas_area_.w) - 0.5f;
  // A rect across the canvas hides the pixel rows it wholly covers.
  auto band_of = [&](const SDL_FRect& r) {
    if (r.x > left || r.x + r.w < right) return;
    // Rounding inwards keeps partly covered rows out of the band: 10.3 to 20.8 hides rows from 11
    // up to 20. Beyond 16 bands, further ones are dropped, which merely hides less.
    const row_span b{std::ceil(r.y), std::floor(r.y + r.h)};
    if (b.bottom > b.top && bands_.size() < 16) bands_.push_back(b);
  };
  // What is left of an item's rows once the bands in front of it have taken their ends.
  auto trim = [&](row_span span) {
    // One cut can bring the span's end within reach of a band already passed over, so the scan
    // repeats until nothing changes. With bands 50-120 and 0-60, the span 0-300 becomes 60-300 in
    // the first pass and 120-300 in the second. A band in the middle is left alone, since a span
    // cannot be split.
    for (std::size_t pass = 0; pass <= bands_.size() && span.top < span.bottom; ++pass) {
      bool cut = false;
      for (const row_span& b : bands_) {
        if (b.top <= span.top && b.bottom > span.top) {
          span.top = b.bottom;
          cut = true;
        }
        if (b.bottom >= span.bottom && b.top < span.bottom) {
          span.bottom = b.top;
          cut = true;
        }
      }
      if (!cut) break;
    }
    return span;
  };
  const float s = view_.fitted().scale;
  // Front to back: each item learns what is in front of it, then may hide what is behind it.
  for (std::size_t k = ui_items_.size(); k-- > 0;) {
    const ui::draw_item& it = ui_items_[k];
    const vec2 tl = canvas_px({it.area.cx - std::fabs(it.area.w) * 0.5f, it.area.cy + std::fabs(it.area.h) * 0.5f});
    row_span own{tl.y, tl.y + std::fabs(it.area.h) * s};
    if (it.clipped) {
      const SDL_Rect c = canvas_px_rect(it.clip);
      own.top = std::max(own.top, float(c.y));
      own.bottom = std::min(own.bottom, float(c.y + c.h));
    }
    // Stored before the item adds its own band, otherwise a picture would hide itself.
    rows_[n_world + k] = trim(row_span{std::max(own.top, canvas.top), std::min(own.bottom, canvas.bottom)});
    if (it.clipped || it.graphic->kind() != ui_graphic_kind::image) continue;
    const auto& img = static_cast<const ui_image&>(*it.graphic);
    const sprite_def* def = img.picture(catalog_);
    // A partly filled picture leaves some of its area open. One that crops itself qualifies once
    // its fill reaches 1.
    if (img.fill() != image_fill::none && !(crops_itself(img, def) && img.fill_amount() >= 1.0f)) continue;
    // Hiding what lies behind takes an opaque picture drawn at full alpha; a fading one lets the
    // background through.
    if (def == nullptr || !def->is_art() || !def->art.opaque || to_channel(img.color().a) != 255) continue;
    const rect area = image_area(it, img, *def);
    const vec2 a = canvas_px({area.cx - area.w * 0.5f, area.cy + area.h * 0.5f});
    SDL_FRect r;
    if (pictures_.fitted_rect(*def, a.x, a.y, area.w * s, area.h * s, r)) band_of(r);
  }
  // The UI lies over the world, so its bands are kept and go on cutting here.
  for (std::size_t k = n_world; k-- > 0;) {
    const draw_item& it = world_.items()[k];
    // The whole canvas height is the cautious default for figures, particles, plain shapes and
    // rotated pictures, whose rows are not worked out here.
    row_span own = canvas;
    SDL_FRect r;
    // The order of these tests matters: the sprite is read after the kind is known, and r holds a
    // rect only when the whole condition is true.
    const bool picture = m != nullptr && it.kind == drawable_kind::sprite && it.sprite->is_art() &&
                         pictures_.placed_rect(*it.sprite, sprite_placement(it, *m), r);
    if (picture && it.rotation == 0.0f) {
      own.top = std::max(own.top, r.y);
      own.bottom = std::min(own.bottom, r.y + r.h);
    }
    rows_[k] = trim(own);
    if (!picture || it.rotation != 0.0f || !it.sprite->art.opaque) continue;
    const sprite_renderer& sr = it.as_sprite();
    const color black = sr.get_material_color("_Black");
    if (to_channel(sr.get_color().a) != 255 || black.r > 0.0f || black.g > 0.0f || black.b > 0.0f) continue;
    band_of(r);
  }
}

// Narrows the caller's clip to the item's remaining rows, rounding outwards: 99.4 to 150.2 keeps
// rows 99 up to 151. False means there is nothing to draw. An index without an entry counts as
// visible and leaves the clip alone.
bool scene_painter::visible_rows(std::size_t item, SDL_Rect& clip) const {
  if (item >= rows_.size()) return true;
  const row_span& r = rows_[item];
  if (!(r.bottom > r.top)) return false;
  const int top = std::max(clip.y, int(std::floor(r.top)));
  const int bottom = std::min(clip.y + clip.h, int(std::ceil(r.bottom)));
  if (bottom <= top) return false;
  clip.h = bottom - top;
  clip.y = top;
  return clip.w > 0;
}

// An empty or unknown name gives null, and the particles are then drawn as plain discs. Asking
// contains first avoids get's missing picture.
const sprite_def* scene_painter::particles_picture(const particle_system& ps) const {
  const std::string& sprite = ps.settings().sprite;
  return sprite.empty() || !catalog_.contains(sprite) ? nullptr : &catalog_.get(sprite);
}

// Applies the passes' own sight and row tests before drawing starts, so hidden items request no
// pages. A picture drawn under some new condition in a pass needs the same condition here.
void scene_painter::prefetch(const camera* cam) {
  if (cam != nullptr) {
    const world_map m = map_of(*cam);
    // Every picture the world pass draws: sprites, figures' parts and what they hold (on pages of their own, the
    // characters' and the weapons'), particles' pictures.
    for (std::size_t k = 0; k < world_.size(); ++k) {
      const draw_item& it = world_.items()[k];
      if (it.kind == drawable_kind::sprite && !(it.sprite->is_art() && it.as_sprite().get_color().a > 0.0f)) continue;
      if (!in_sight(it, m, m.to_px(it.position))) continue;
      // visible_rows shrinks the rect it is given, so it gets a throwaway copy.
      if (SDL_Rect c = canvas_area_; !visible_rows(k, c)) continue;
      switch (it.kind) {
        case drawable_kind::sprite:
          pictures_.want(*it.sprite);
          break;
        case drawable_kind::skeleton:
          want_figure(pictures_, it.as_skeleton(), catalog_);
          break;
        case drawable_kind::particles: {
          const particle_system& ps = it.as_particles();
          const sprite_def* def = ps.alive_count() > 0 ? particles_picture(ps) : nullptr;
          if (def != nullptr && def->is_art()) pictures_.want(*def);
          break;
        }
      }
    }
  }
  for (std::size_t k = 0; k < ui_items_.size(); ++k) {
    const ui::draw_item& it = ui_items_[k];
    if (SDL_Rect c = canvas_area_; !visible_rows(world_.size() + k, c)) continue;
    if (it.graphic->kind() != ui_graphic_kind::image) continue;
    const auto& img = static_cast<const ui_image&>(*it.graphic);
    if (!(img.color().a > 0.0f)) continue;
    if (const sprite_def* d = img.picture(catalog_)) pictures_.want(*d);
  }
  // Fetched once, after both lists have named their pictures.
  pictures_.fetch_wanted();
}

// Without a label size the text takes a third of the picture's height: 1.5 units at 100 pixels per
// unit gives 50 pixels. The range test comes before rounding and also turns away NaN. The box has
// no size, so middle_center puts the text's middle on the point.
void scene_painter::draw_label(const sprite_def& def, vec2 centre_px, float px_per_unit_y, color tint, color black) {
  if (def.label.empty()) return;
  const float size_units = def.label_size > 0.0f ? def.label_size : def.size.y / 3.0f;
  const float px_f = size_units * std::fabs(px_per_unit_y);
  if (!(px_f >= 3.0f && px_f <= 1024.0f)) return;
  const int px = int(std::lround(px_f));
  layout_request req;
  req.text = def.label;
  req.base_size = px;
  req.primary = text_.primary();
  const text_layout& l = text_.fonts().layout(req);
  text_box tb{centre_px.x, centre_px.y, 0.0f, 0.0f, 1.0f};
  text_look look;
  look.alignment = text_anchor::middle_center;
  look.fallback = shade(def.label_color, tint, black);
  text_painter_.draw(l, tb, look);
}

void scene_painter::draw_plate(const figure_label& plate) {
  if (!(plate.px >= 3.0f && plate.px <= 1024.0f)) return;
  layout_request req;
  req.text = plate.text;
  req.base_size = int(std::lround(plate.px));
  req.primary = text_.primary();
  const text_layout& l = text_.fonts().layout(req);
  text_box tb{plate.centre.x, plate.centre.y, 0.0f, 0.0f, 1.0f};
  text_look look;
  look.alignment = text_anchor::middle_center;
  look.fallback = plate.tint;
  look.effect = text_effect::outline;
  look.effect_color = color{0.05f, 0.05f, 0.08f, 0.85f * clamped(plate.tint).a};  // fades with its figure
  // The outline grows with the text, 2.4 pixels at size 40, and does not drop below one pixel.
  const float d = std::max(1.0f, plate.px * 0.06f);
  look.effect_distance = {d, -d};
  text_painter_.draw(l, tb, look);
}

// Draws in list order, back to front, each item clipped to the rows that occlusion left it.
void scene_painter::world_pass(const camera& cam) {
  const world_map m = map_of(cam);
  const float ppu = m.ppu;
  auto to_px = [&](vec3 world) { return m.to_px(world); };

  for (std::size_t k = 0; k < world_.size(); ++k) {
    const draw_item& it = world_.items()[k];
    const vec2 centre = to_px(it.position);
    if (!in_sight(it, m, centre)) continue;
    SDL_Rect clip = canvas_area_;
    if (!visible_rows(k, clip)) continue;
    set_clip(&clip);
    switch (it.kind) {
      case drawable_kind::sprite: {
        const sprite_renderer& sr = it.as_sprite();
        const sprite_def& def = *it.sprite;
        placement at;
        at.centre = centre;
        at.sx = it.scale.x * ppu * (sr.flip_x() ? -1.0f : 1.0f);
        at.sy = it.scale.y * ppu * (sr.flip_y() ? -1.0f : 1.0f);
        at.set_rotation(it.rotation);
        const color tint = sr.get_color();
        const color black = sr.get_material_color("_Black");
        if (def.is_art()) {
          pictures_.draw(def, at, tint, black);
        } else {
          shapes_.draw_sprite(def, at, tint, black);
          draw_label(def, centre, it.scale.y * ppu, tint, black);
        }
        break;
      }
      case drawable_kind::particles: {
        const particle_system& ps = it.as_particles();
        const sprite_def* picture = particles_picture(ps);
        const bool use_sprite = picture != nullptr;
        const color black = ps.get_material_color("_Black");
        // The batch is opened and closed under the same condition; skipping a tiny particle
        // continues the inner loop, so batch_end is still reached.
        if (!use_sprite) shapes_.batch_begin();
        for (const particle& p : ps.particles()) {
          // A particle's x and y are used as world coordinates, not offsets from the system, which
          // supplies the depth alone.
          const vec2 c = to_px({p.position.x, p.position.y, it.position.z});
          const float size_px = ps.particle_size(p) * ppu;
          if (!(size_px > 0.25f)) continue;
          const color col = ps.particle_color(p);
          if (use_sprite) {
            const sprite_def& def = *picture;
            // The picture's longer side becomes the particle's size: a 4 by 1 picture at size 2
            // gets 0.5 and covers 2 by 0.5 units. The floor of 1 keeps a very small or zero
            // picture size from blowing up the scale.
            const float per_unit = ps.particle_size(p) / std::max(1.0f, std::max(def.size.x, def.size.y));
            placement at;
            at.centre = c;
            at.sx = per_unit * ppu;
            at.sy = per_unit * ppu;
            if (def.is_art()) {
              pictures_.draw(def, at, col, black);
            } else {
              shapes_.draw_sprite(def, at, col, black);
            }
          } else {
            // Discs get more corners as they grow: 20 pixels across gives 10, with limits of 6 and
            // 16.
            const int n = int(std::clamp(size_px * 0.5f, 6.0f, 16.0f));
            scratch_.clear();
            for (int i = 0; i < n; ++i) {
              const float t = 6.2831853f * float(i) / float(n);
              scratch_.push_back({c.x + 0.5f * size_px * std::cos(t), c.y + 0.5f * size_px * std::sin(t)});
            }
            shapes_.batch_convex(scratch_, shade(color::white(), col, black));
          }
        }
        if (!use_sprite) shapes_.batch_end();
        break;
      }
      case drawable_kind::skeleton: {
        // The plate is drawn straight after its figure, so items later in the list can still cover
        // it.
        const figure_label plate =
            draw_figure(shapes_, &pictures_, it.as_skeleton(), catalog_, centre, ppu, it.scale, it.rotation);
        if (!plate.text.empty()) draw_plate(plate);
        break;
      }
    }
  }
}

void scene_painter::ui_pass() {
  const letterbox& box = view_.fitted();
  const ui_canvas* fitted = nullptr;
  for (std::size_t k = 0; k < ui_items_.size(); ++k) {
    const ui::draw_item& it = ui_items_[k];
    // Game code reads its canvas's letterbox (pointer mapping), so keep it fitted to the real output.
    if (it.canvas != nullptr && it.canvas != fitted) {
      // Remembering the last canvas means a run of items on the same one is checked once.
      fitted = it.canvas;
      if (it.canvas->fitted().window_w != box.window_w || it.canvas->fitted().window_h != box.window_h) {
        const_cast<ui_canvas*>(it.canvas)->fit(box.window_w, box.window_h);
      }
    }
    SDL_Rect clip = canvas_area_;
    if (it.clipped) {
      // An empty mask hides the item altogether; the negated test treats NaN as empty too.
      if (!(it.clip.w > 0.0f && it.clip.h > 0.0f)) continue;
      clip = intersect(clip, canvas_px_rect(it.clip));
      if (clip.w <= 0 || clip.h <= 0) continue;
    }
    // Cuts the clip further, after the mask, so the item ends up within both.
    if (!visible_rows(world_.size() + k, clip)) continue;
    set_clip(&clip);
    if (it.graphic->kind() == ui_graphic_kind::image) {
      const auto& img = static_cast<const ui_image&>(*it.graphic);
      // A bar picture crops itself by the fill; anything else filled is clipped to its filled area.
      const sprite_def* def = img.picture(catalog_);
      if (img.fill() != image_fill::none && !crops_itself(img, def)) {
        const SDL_Rect filled = intersect(clip, canvas_px_rect(img.filled_area(it.area)));
        if (filled.w <= 0 || filled.h <= 0) continue;
        set_clip(&filled);
      }
      draw_image(it, img, def);
    } else {
      draw_text(it, static_cast<const ui_text&>(*it.graphic));
    }
  }
  set_clip(&canvas_area_);
}

// True for an unsliced bar picture filled horizontally from its start. Occlusion, ui_pass and
// draw_image must share this answer: if they differed, a bar could be cropped twice or not at all.
bool scene_painter::crops_itself(const ui_image& img, const sprite_def* def) const {
  if (img.fill() != image_fill::horizontal || img.fill_from_end()) return false;
  return def != nullptr && def->is_art() && def->art.bar && !def->art.sliced();
}

void scene_painter::draw_image(const ui::draw_item& it, const ui_image& img, const sprite_def* found) {
  const color c = img.color();
  rect area = it.area;
  // An image with no sprite name is a flat rectangle of its colour, already clipped to its filled
  // part by ui_pass.
  if (img.sprite_name().empty()) {
    fill_canvas_rect(area, c);
    return;
  }
  // An unknown name gives the missing picture (and its one log line).
  const sprite_def& def = found != nullptr ? *found : catalog_.get(img.sprite_name());
  // The plain-shape branch divides by both sizes.
  if (def.size.x <= 0.0f || def.size.y <= 0.0f) return;
  area = image_area(it, img, def);
  const float s = view_.fitted().scale;
  if (def.is_art()) {
    const vec2 top_left = canvas_px({area.cx - area.w * 0.5f, area.cy + area.h * 0.5f});
    pictures_.draw_in_rect(def, top_left.x, top_left.y, area.w * s, area.h * s, s, c,
                           crops_itself(img, &def) ? img.fill_amount() : 1.0f);
    return;
  }
  placement at;
  at.centre = canvas_px({area.cx, area.cy});
  // Pixels per picture unit: a 200 wide area showing a 50 unit picture at view scale 0.5 gives 2.
  at.sx = area.w / def.size.x * s;
  at.sy = area.h / def.size.y * s;
  const color none = color::clear();
  shapes_.draw_sprite(def, at, c, none);
  draw_label(def, at.centre, at.sy, c, none);
}

void scene_painter::draw_text(const ui::draw_item& it, const ui_text& t) {
  // Every colour of a text (its runs', its outline's) is scaled by its own alpha: a text faded out draws
  // nothing, so it is not laid out either (a best fit tries several sizes).
  if (t.plain_text().empty() || !(t.color().a > 0.0f)) return;
  const int size = t.resolved_font_size();
  const text_layout& l = text_.layout_of(t, size);
  if (l.lines.empty()) return;
  // The element may be scaled against its own rect (a popping damage number): draw at that scale.
  const ui_rect* r = t.object().get_component<ui_rect>();
  float k = 1.0f;
  // The layout was made at the unscaled size, so the glyphs must grow by the same factor: an area
  // 150 high over a rect 100 high gives k = 1.5. Width stands in when the rect has no height.
  if (r != nullptr && r->height() > 0.0f) {
    k = std::fabs(it.area.h) / r->height();
  } else if (r != nullptr && r->width() > 0.0f) {
    k = std::fabs(it.area.w) / r->width();
  }
  if (!(k > 0.0f)) return;
  run_colors_.clear();
  // One colour per run, in the order of t.runs().
  for (const text_run& run : t.runs()) run_colors_.push_back(t.run_color(run));

  const float s = view_.fitted().scale;
  const vec2 top_left = canvas_px({it.area.cx - std::fabs(it.area.w) * 0.5f, it.area.cy + std::fabs(it.area.h) * 0.5f});
  // The area already includes the element's scale, so the box takes s alone, while the layout
  // takes s * k.
  text_box tb{top_left.x, top_left.y, std::fabs(it.area.w) * s, std::fabs(it.area.h) * s, s * k};
  text_look look;
  look.alignment = text_.anchor_of(t);
  look.effect = t.effect();
  look.effect_color = t.effect_color();
  look.effect_distance = t.effect_distance();
  look.fallback = t.color();
  look.run_colors = run_colors_;
  text_painter_.draw(l, tb, look);
}

void scene_painter::fill_canvas_rect(rect r, color c) {
  const vec2 a = canvas_px({r.cx - r.w * 0.5f, r.cy + r.h * 0.5f});
  const vec2 b = canvas_px({r.cx + r.w * 0.5f, r.cy - r.h * 0.5f});
  shapes_.fill_rect(a.x, a.y, b.x - a.x, b.y - a.y, c);
}

// The border lies inside the rect. The side strips are shortened by both widths so that corners
// are not painted twice, which would show with a translucent colour: 1100 high with a width of 8
// leaves sides of 1084.
void scene_painter::outline_canvas_rect(rect r, float width, color c) {
  const float w = width;
  fill_canvas_rect({r.cx, r.cy + r.h * 0.5f - w * 0.5f, r.w, w}, c);
  fill_canvas_rect({r.cx, r.cy - r.h * 0.5f + w * 0.5f, r.w, w}, c);
  fill_canvas_rect({r.cx - r.w * 0.5f + w * 0.5f, r.cy, w, r.h - 2.0f * w}, c);
  fill_canvas_rect({r.cx + r.w * 0.5f - w * 0.5f, r.cy, w, r.h - 2.0f * w}, c);
}

// A single run over the whole text carries the bold flag. Layout and wrapping happen in canvas
// units, and the view scale is applied on drawing, so line breaks do not depend on the window's
// size.
void scene_painter::canvas_text(std::string_view text, rect r, int size, color c, text_anchor align, bool bold) {
  if (text.empty()) return;
  one_run_[0] = text_run{0, text.size(), false, {}, 0, bold};
  layout_request req;
  req.text = text;
  req.runs = one_run_;
  req.base_size = size;
  req.wrap_width = r.w;
  req.primary = text_.primary();
  const text_layout& l = text_.fonts().layout(req);
  const float s = view_.fitted().scale;
  const vec2 top_left = canvas_px({r.cx - r.w * 0.5f, r.cy + r.h * 0.5f});
  text_box tb{top_left.x, top_left.y, r.w * s, r.h * s, s};
  text_look look;
  look.alignment = align;
  look.fallback = c;
  text_painter_.draw(l, tb, look);
}

}  // namespace eng::platform
