#include "engine/ui/layout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_area.hpp"

namespace eng::ui {

namespace {

rect intersect(rect a, rect b) {
  const float l = std::max(a.cx - a.w * 0.5f, b.cx - b.w * 0.5f);
  const float r = std::min(a.cx + a.w * 0.5f, b.cx + b.w * 0.5f);
  const float bot = std::max(a.cy - a.h * 0.5f, b.cy - b.h * 0.5f);
  const float top = std::min(a.cy + a.h * 0.5f, b.cy + b.h * 0.5f);
  if (r < l || top < bot) return {a.cx, a.cy, 0.0f, 0.0f};
  return {(l + r) * 0.5f, (bot + top) * 0.5f, r - l, top - bot};
}

struct clip_state {
  bool on = false;
  rect area{};
};

// Canvases in pass order. Scratch storage kept between calls: this runs every frame.
const std::vector<const ui_canvas*>& sorted_canvases(const scene& s) {
  // Every canvas of the scene, looked for again only when the scene or its component count changes
  // (components are never removed): the search casts each of a village's thousands of components.
  static std::vector<const ui_canvas*> all;
  static std::uint64_t all_scene = 0;
  static std::size_t all_components = 0;
  if (s.serial() != all_scene || s.component_count() != all_components) {
    all.clear();
    for (const auto& o : s.objects()) {
      if (const ui_canvas* c = o->get_component<ui_canvas>()) all.push_back(c);
    }
    all_scene = s.serial();
    all_components = s.component_count();
  }
  static std::vector<const ui_canvas*> list;
  list.clear();
  for (const ui_canvas* c : all) {
    if (c->enabled() && c->object().active_in_hierarchy()) list.push_back(c);
  }
  // A stable insertion sort: std::stable_sort takes a temporary buffer from the heap on every call, and a
  // scene has a handful of canvases.
  for (std::size_t i = 1; i < list.size(); ++i) {
    const ui_canvas* c = list[i];
    std::size_t j = i;
    for (; j > 0 && c->sort_order() < list[j - 1]->sort_order(); --j) list[j] = list[j - 1];
    list[j] = c;
  }
  return list;
}

template <class F>
void visit(scene_object& o, bool is_root, clip_state clip, F& f) {
  if (!o.active_self()) return;
  const std::uint32_t kinds = o.component_kinds();
  if (!is_root && (kinds & ui_kinds::canvas) != 0) return;  // drawn in its own pass
  f(o, clip);
  if ((kinds & ui_kinds::scroll_area) != 0) {
    rect vp;
    if (element_rect(o, vp)) {
      clip.area = clip.on ? intersect(clip.area, vp) : vp;
    } else {
      clip.area = {0.0f, 0.0f, 0.0f, 0.0f};
    }
    clip.on = true;
  }
  for (scene_object* ch : o.children()) visit(*ch, false, clip, f);
}

template <class F>
void walk(const scene& s, F&& f) {
  for (const ui_canvas* c : sorted_canvases(s)) visit(c->object(), true, clip_state{}, f);
}
// The same, naming the canvas being walked: the nearest of every object visited, as the walk leaves out
// the canvases nested inside for their own passes.
template <class F>
void walk_canvases(const scene& s, F&& f) {
  for (const ui_canvas* c : sorted_canvases(s)) {
    auto with_canvas = [&f, c](const scene_object& o, const clip_state& clip) { f(o, clip, c); };
    visit(c->object(), true, clip_state{}, with_canvas);
  }
}

bool is_raycast_target(const scene_object& o) {
  constexpr std::uint32_t catching = ui_kinds::graphic | ui_kinds::button | ui_kinds::scroll_area;
  if ((o.component_kinds() & catching) == 0) return false;
  for (const auto& comp : o.components()) {
    if (!comp->enabled() || (comp->kind_bits() & catching) == 0) continue;
    if (auto* g = dynamic_cast<const ui_graphic*>(comp.get())) {
      if (g->raycast_target()) return true;
    } else if (dynamic_cast<const ui_button*>(comp.get()) != nullptr ||
               dynamic_cast<const ui_scroll_area*>(comp.get()) != nullptr) {
      return true;
    }
  }
  return false;
}

}  // namespace

ui_canvas* canvas_of(const scene_object& o) {
  for (const scene_object* a = &o; a != nullptr; a = a->parent()) {
    if (auto* c = a->get_component<ui_canvas>()) return c;
  }
  return nullptr;
}

namespace {
// The rectangle of o in the space of top, the object of its canvas (null: none).
rect rect_under(const scene_object& o, vec2 size, const scene_object* top) {
  float sx = 1.0f;
  float sy = 1.0f;
  for (const scene_object* a = &o; a != nullptr && a != top; a = a->parent()) {
    sx *= std::fabs(a->local_scale().x);
    sy *= std::fabs(a->local_scale().y);
  }
  vec2 centre = o.world_position().xy();
  if (top != nullptr && top != &o) centre = top->inverse_transform_point(o.world_position()).xy();
  if (top == &o) centre = {0.0f, 0.0f};
  return {centre.x, centre.y, size.x * sx, size.y * sy};
}
}  // namespace

rect canvas_rect(const scene_object& o, vec2 size) {
  const ui_canvas* c = canvas_of(o);
  return rect_under(o, size, c ? &c->object() : nullptr);
}

bool element_rect(const scene_object& o, rect& out) {
  vec2 size{};
  if (const auto* r = o.get_component<ui_rect>()) {
    size = r->size();
  } else if (const auto* sa = o.get_component<ui_scroll_area>()) {
    size = sa->viewport_size();
  } else {
    return false;
  }
  out = canvas_rect(o, size);
  return out.w > 0.0f && out.h > 0.0f;
}

void build_draw_list(const scene& s, std::vector<draw_item>& out) {
  out.clear();
  walk_canvases(s, [&](const scene_object& o, const clip_state& clip, const ui_canvas* canvas) {
    if ((o.component_kinds() & ui_kinds::graphic) == 0) return;
    for (const auto& comp : o.components()) {
      if ((comp->kind_bits() & ui_kinds::graphic) == 0) continue;
      const auto* g = dynamic_cast<const ui_graphic*>(comp.get());
      if (g == nullptr || !g->enabled()) continue;
      draw_item it;
      it.graphic = g;
      it.object = &o;
      it.canvas = canvas;
      const ui_rect* r = o.get_component<ui_rect>();
      it.area = rect_under(o, r ? r->size() : vec2{}, &canvas->object());
      it.clipped = clip.on;
      it.clip = clip.area;
      out.push_back(it);
    }
  });
}

scene_object* hit_test(const scene& s, vec2 p) {
  scene_object* top = nullptr;
  walk(s, [&](scene_object& o, const clip_state& clip) {
    if (clip.on && !(clip.area.w > 0.0f && clip.area.h > 0.0f && clip.area.contains(p))) return;
    rect r;
    if (!element_rect(o, r) || !r.contains(p)) return;
    if (is_raycast_target(o)) top = &o;  // later in the walk = drawn on top
  });
  return top;
}

}  // namespace eng::ui
