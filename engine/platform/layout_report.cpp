/*
 * Lists what the UI and the world show as text lines in output pixels. It builds the UI draw list
 * again from the scene, writes a line for each visible image and text, then does the same for the
 * skeleton figures seen by the main camera. All lines gather in one string, which goes to the file
 * at the end. The boxes are computed from layout and catalog data, not read from drawn pixels, so
 * the placement rules here must follow those of the painter.
 */
#include "engine/platform/layout_report.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/figure.hpp"
#include "engine/platform/painter.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"

namespace eng::platform {

namespace {

struct px_rect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;
};

// Canvas rects are a centre and a size with y up, so the top left corner is at cx - w/2, cy + h/2.
// Mirrored items can have negative sizes: centre 100,50 with size -40,20 still gives the corner
// 80,60 and the size 40,20 before scaling.
px_rect to_px(const ui_canvas& view, rect r) {
  const vec2 a = view.canvas_to_window({r.cx - std::fabs(r.w) * 0.5f, r.cy + std::fabs(r.h) * 0.5f});
  const float s = view.fitted().scale;
  return {a.x, a.y, std::fabs(r.w) * s, std::fabs(r.h) * s};
}

std::string fields(const px_rect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.1f %.1f %.1f %.1f", r.x, r.y, r.w, r.h);
  return buf;
}

std::string clip_field(const ui_canvas& view, const ui::draw_item& it) {
  // Commas instead of spaces keep the clip one field, whether it is a box or the dash.
  if (!it.clipped) return "-";
  const px_rect c = to_px(view, it.clip);
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.1f,%.1f,%.1f,%.1f", c.x, c.y, c.w, c.h);
  return buf;
}

std::string colour_fields(color c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f %.3f %.3f %.3f", c.r, c.g, c.b, c.a);
  return buf;
}

// How far the Noto faces' glyphs reach from the baseline, in ems: accented capitals and CJK ideographs above,
// descenders below.
constexpr float ink_above_baseline_em = 0.9f;
constexpr float ink_below_baseline_em = 0.25f;

// Where the painter lays the lines of a text (see scene_painter::draw_text and text_painter): the union of
// the lines' advance widths, from the highest to the lowest reach of their glyphs.
bool text_box_of(const ui::draw_item& it, const ui_text& t, text_system& text, const ui_canvas& view, px_rect& out,
                 int& lines, float& drawn_size) {
  const int size = t.resolved_font_size();
  const text_layout& l = text.layout_of(t, size);
  if (l.lines.empty()) return false;
  // The layout is in the text's own units, while the item's area already includes the scale it is
  // drawn at. Their ratio recovers that scale: a rect 40 high drawn 20 high gives 0.5, so a size
  // of 30 is reported as 15. Width serves when the height is zero, and with neither the scale
  // stays 1.
  const ui_rect* r = t.object().get_component<ui_rect>();
  float k = 1.0f;
  if (r != nullptr && r->height() > 0.0f) {
    k = std::fabs(it.area.h) / r->height();
  } else if (r != nullptr && r->width() > 0.0f) {
    k = std::fabs(it.area.w) / r->width();
  }
  if (!(k > 0.0f)) return false;
  const px_rect area = to_px(view, it.area);
  const float scale = view.fitted().scale * k;
  // Anchors count row by row from the upper left: 5 gives row 1 and column 2, middle right.
  const int a = static_cast<int>(text.anchor_of(t));
  const int row = a / 3;  // 0 upper, 1 middle, 2 lower
  const int col = a % 3;  // 0 left, 1 centre, 2 right
  const float block_h = l.height * scale;
  // A block taller than its area is not clamped, so its overflow shows in the reported box.
  float top = area.y;
  if (row == 2) {
    top = area.y + area.h - block_h;
  } else if (row == 1) {
    top = area.y + (area.h - block_h) * 0.5f;
  }
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const layout_line& line : l.lines) {
    const float w = line.width * scale;
    float left = area.x;
    if (col == 2) {
      left = area.x + area.w - w;
    } else if (col == 1) {
      left = area.x + (area.w - w) * 0.5f;
    }
    const float em = float(line.max_size) * scale;
    // The baseline hangs from the line's centre by a share of its largest font size. With an em of
    // 40 pixels and a baseline at 100, the glyphs are taken to reach from 64 to 110.
    const float baseline = top + (line.top + line.height * 0.5f) * scale + baseline_below_centre_em * em;
    x0 = std::min(x0, left);
    x1 = std::max(x1, left + w);
    y0 = std::min(y0, baseline - ink_above_baseline_em * em);
    y1 = std::max(y1, baseline + ink_below_baseline_em * em);
  }
  out = {x0, y0, x1 - x0, y1 - y0};
  lines = int(l.lines.size());
  drawn_size = float(size) * k;
  // Lines without any width, such as blank ones alone, leave no box to report.
  return x1 > x0 && y1 > y0;
}

// A text on one line: line breaks as \n (and \r), tabs as \t, backslashes doubled.
std::string escaped(std::string_view text) {
  // Doubling backslashes keeps the output reversible: a backslash typed before an n stays distinct
  // from a real line break.
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

// The object's names from its root down, joined by "/".
std::string path_of(const scene_object& o) {
  std::string out = o.name();
  for (const scene_object* p = o.parent(); p != nullptr; p = p->parent()) out = p->name() + "/" + out;
  return out;
}

}  // namespace

bool write_layout_report(const scene& s, text_system& text, const ui_canvas& view, const sprite_catalog& catalog,
                         const std::filesystem::path& path) {
  // The list is built afresh, so the scene must not have changed since it was drawn, or the report
  // will differ from the picture.
  std::vector<ui::draw_item> items;
  ui::build_draw_list(s, items);
  std::string out;
  {
    const letterbox& box = view.fitted();
    const px_rect c{box.offset_x, box.offset_y, ui_canvas::reference_width * box.scale,
                    ui_canvas::reference_height * box.scale};
    char buf[64];
    std::snprintf(buf, sizeof buf, " %.4f", box.scale);
    out += "canvas " + fields(c) + buf + "\n";
  }
  // The drawn images by object, to name each item's nearest image above it.
  std::unordered_map<const scene_object*, int> image_at;
  for (std::size_t k = 0; k < items.size(); ++k) {
    // Numbers are places in the full draw list, so items skipped below leave gaps and the others
    // keep their numbers.
    if (items[k].graphic->kind() == ui_graphic_kind::image) image_at.emplace(items[k].object, int(k));
  }
  auto up_of = [&](const scene_object* o, bool skip_self) {
    // An image starts from its parent, as it would otherwise find itself; a text starts from its
    // own object.
    for (const scene_object* p = skip_self ? o->parent() : o; p != nullptr; p = p->parent()) {
      if (auto f = image_at.find(p); f != image_at.end()) return f->second;
    }
    return -1;
  };
  for (std::size_t k = 0; k < items.size(); ++k) {
    const ui::draw_item& it = items[k];
    if (it.clipped && !(it.clip.w > 0.0f && it.clip.h > 0.0f)) continue;
    const std::string name = path_of(*it.object);
    if (it.graphic->kind() == ui_graphic_kind::image) {
      const auto& img = static_cast<const ui_image&>(*it.graphic);
      rect area = it.area;
      bool sliced = false;
      if (!img.sprite_name().empty()) {
        const sprite_def* def = catalog.find(img.sprite_name());
        // A named sprite that is absent or has no size gets no line; an empty name is a colour
        // fill and keeps the whole area.
        if (def == nullptr || def->size.x <= 0.0f || def->size.y <= 0.0f) continue;
        if (img.preserve_aspect()) {
          // The smaller ratio fits the sprite inside the area: 50x50 in 200x100 gives a factor of
          // 2 and a 100x100 box. The centre stays where it was.
          const float f = std::min(std::fabs(area.w) / def->size.x, std::fabs(area.h) / def->size.y);
          area.w = def->size.x * f;
          area.h = def->size.y * f;
        }
        sliced = def->is_art() && def->art.sliced();
      }
      const auto* b = it.object->get_component<ui_button>();
      const bool button = b != nullptr && b->enabled();
      out += "image " + std::to_string(k) + " " + std::to_string(up_of(it.object, true)) + " " +
             fields(to_px(view, area)) + " " + colour_fields(img.color()) + " " + (sliced ? "1" : "0") + " " +
             (button ? "1" : "0") + " " + clip_field(view, it) + " " +
             (img.sprite_name().empty() ? std::string("-") : img.sprite_name()) + " " + name + "\n";
    } else {
      const auto& t = static_cast<const ui_text&>(*it.graphic);
      if (t.plain_text().empty() || !(t.color().a > 0.0f)) continue;
      px_rect box;
      int lines = 0;
      float size = 0.0f;
      if (!text_box_of(it, t, text, view, box, lines, size)) continue;
      out += "text " + std::to_string(k) + " " + std::to_string(up_of(it.object, false)) + " " + fields(box) + " " +
             std::to_string(int(std::lround(size))) + " " + std::to_string(lines) + " " + colour_fields(t.color()) +
             " " + (t.effect() == text_effect::outline ? "1" : "0") + " " + clip_field(view, it) + " " + name + "\n";
      out += "says " + std::to_string(k) + " " + escaped(t.plain_text()) + "\n";
    }
  }
  // The world's figures, back to front, where they stand in their setup poses.
  if (const camera* cam = camera::main_of(s); cam != nullptr) {
    const letterbox& box = view.fitted();
    // The camera's view spans the canvas width: 1600 output pixels over a view 800 wide make 2
    // pixels per view unit. The lower limit of 1 avoids a division by zero.
    const float view_to_px = box.scale * ui_canvas::reference_width / float(std::max(1, cam->view_width()));
    const float ppu = cam->pixels_per_unit() * view_to_px;
    // Within this block the lambda hides the canvas to_px and takes world positions instead.
    auto to_px = [&](vec3 w) {
      const vec2 v = cam->world_to_view(w);
      return vec2{box.offset_x + v.x * view_to_px, box.offset_y + v.y * view_to_px};
    };
    {
      const vec3 c = cam->position();
      char buf[128];
      std::snprintf(buf, sizeof buf, "camera %.2f %.2f %.2f %.5f\n", c.x, c.y, cam->orthographic_size(), ppu);
      out += buf;
    }
    draw_list world;
    world.build(s, cam, catalog);
    for (std::size_t k = 0; k < world.size(); ++k) {
      const draw_item& it = world.items()[k];
      if (it.kind != drawable_kind::skeleton) continue;
      const skeleton_animation& fig = it.as_skeleton();
      const float alpha = fig.get_color().a;
      if (!(alpha > 0.0f)) continue;
      figure_extent e;
      if (!figure_bounds(fig, catalog, e)) continue;
      const vec2 feet = to_px(it.position);
      // The facing gives sx its sign, which mirrors the boxes about the feet. With feet at 500, sx
      // = -50 and a box centred at 0.4 with width 1, the edges land at 505 and 455, hence the min
      // and the fabs in place. Figure y points up, so it is subtracted from the feet.
      const float sx = fig.facing() * std::fabs(it.scale.x) * ppu;
      const float sy = std::fabs(it.scale.y) * ppu;
      auto place = [&](const rect& r) {
        const float x0 = feet.x + (r.cx - r.w * 0.5f) * sx;
        const float x1 = feet.x + (r.cx + r.w * 0.5f) * sx;
        return px_rect{std::min(x0, x1), feet.y - (r.cy + r.h * 0.5f) * sy, std::fabs(x1 - x0), r.h * sy};
      };
      char a[64];
      std::snprintf(a, sizeof a, "%.1f %.1f %d %.3f", feet.x, feet.y, fig.facing() < 0.0f ? -1 : 1,
                    std::min(alpha, 1.0f));
      out += "figure " + std::to_string(k) + " " + fields(place(e.body)) + " " + fields(place(e.head)) + " " + a +
             " " + fig.rig_name() + " " + path_of(*it.object) + "\n";
    }
  }
  // Binary mode keeps line ends as a bare \n on every platform.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) {
    log::warn("layout report: cannot write " + path.string());
    return false;
  }
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  std::fclose(f);
  if (!ok) log::warn("layout report: cannot write " + path.string());
  return ok;
}

}  // namespace eng::platform
