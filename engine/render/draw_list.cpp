/*
 * Turns a scene into a sorted paint list. A cached set of the scene's drawables is refreshed when
 * needed, then filtered by visibility, activity, content and depth, and the survivors are copied
 * into items and sorted. Items hold raw pointers to scene objects and sprite definitions, so they
 * must not be used after those are gone.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/render/particle_system.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace eng {

// The three casts are unchecked, so the caller must test kind first; calling the wrong one is
// undefined behaviour.
const sprite_renderer& draw_item::as_sprite() const { return static_cast<const sprite_renderer&>(*source); }
const particle_system& draw_item::as_particles() const { return static_cast<const particle_system&>(*source); }
const skeleton_animation& draw_item::as_skeleton() const {
  return static_cast<const skeleton_animation&>(*source);
}

const drawable* draw_list::as_drawable(const component* c) {
  // Whether a component draws depends on its class alone: one dynamic_cast per class, not per component and
  // frame (the village has thousands of components).
  const std::type_info* type = &typeid(*c);
  // Keyed by the address of the type_info. Should one class ever have two such addresses, it
  // merely gets a second entry with the same answer.
  auto it = drawable_types_.find(type);
  if (it == drawable_types_.end()) it = drawable_types_.emplace(type, dynamic_cast<const drawable*>(c) != nullptr).first;
  return it->second ? static_cast<const drawable*>(c) : nullptr;
}

void draw_list::gather(const scene& s) {
  // Both values must match: two scenes can have equal component counts, and one scene can gain
  // components.
  if (s.serial() == sources_scene_ && s.component_count() == sources_components_) return;
  sources_.clear();
  for (const auto& obj : s.objects()) {
    for (const auto& comp : obj->components()) {
      if (const auto* d = as_drawable(comp.get())) sources_.push_back({obj.get(), d});
    }
  }
  sources_scene_ = s.serial();
  sources_components_ = s.component_count();
}

void draw_list::build(const scene& s, const camera* cam, const sprite_catalog& catalog) {
  items_.clear();
  gather(s);
  const scene_object* last = nullptr;
  bool active = false;  // of `last`, looked up once per object and only when one of its drawables shows
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    const scene_object* obj = sources_[i].object;
    const drawable* d = sources_[i].source;
    if (!d->enabled() || !d->visible()) continue;
    // gather() adds an object's drawables side by side, so comparing with the previous object is
    // enough to avoid repeated hierarchy lookups.
    if (obj != last) {
      last = obj;
      active = obj->active_in_hierarchy();
    }
    if (!active) continue;

    const sprite_def* def = nullptr;
    switch (d->kind()) {
      case drawable_kind::sprite: {
        const auto& r = static_cast<const sprite_renderer&>(*d);
        // Inside the switch, continue still moves the outer loop on, so the drawable gets no item
        // at all.
        if (r.sprite().empty()) continue;
        def = &r.resolved(catalog);
        break;
      }
      case drawable_kind::particles:
        if (static_cast<const particle_system&>(*d).alive_count() == 0) continue;
        break;
      case drawable_kind::skeleton:
        if (!static_cast<const skeleton_animation&>(*d).has_rig()) continue;
        break;
    }

    const vec3 pos = obj->world_position();
    if (!std::isfinite(pos.z)) continue;  // a NaN depth would break the sort
    if (cam != nullptr && !cam->in_depth_range(pos.z)) continue;
    draw_item& it = items_.emplace_back();
    it.kind = d->kind();
    it.source = d;
    it.object = obj;
    it.position = pos;
    it.scale = obj->world_scale();
    it.rotation = obj->world_rotation();
    it.sorting_offset = d->sorting_offset();
    // The index in sources_ serves as creation order; skipped drawables leave gaps, which do no
    // harm to the comparison.
    it.order = i;
    it.sprite = def;
  }
  // Keys are unique (order), so the unstable sort is still deterministic and allocation-free.
  std::sort(items_.begin(), items_.end(), [](const draw_item& a, const draw_item& b) {
    // For example, (z 10, offset 5), (z 3, offset -1) and (z 3, offset 4) are painted in that
    // order: depth outranks any offset.
    if (a.position.z != b.position.z) return a.position.z > b.position.z;
    if (a.sorting_offset != b.sorting_offset) return a.sorting_offset < b.sorting_offset;
    return a.order < b.order;
  });
}

}  // namespace eng
