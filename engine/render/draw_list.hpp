// What to draw this frame, in order: every visible sprite, particle system and skeleton figure of
// a scene whose object is active in the hierarchy and within the camera's depth range, sorted
// back to front. The platform walks items() and paints each one; UI is drawn on top separately.
//
// Order: world z descending (smaller z is in front, so it comes later); at equal z a lower
// sorting offset first, then creation order (objects in the order the scene made them, and
// components in the order they were added). The list keeps its storage between frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/sprite_catalog.hpp"

namespace eng {

class sprite_renderer;
class particle_system;
class skeleton_animation;

struct draw_item {
  drawable_kind kind = drawable_kind::sprite;
  const drawable* source = nullptr;
  const scene_object* object = nullptr;
  vec3 position;    // object's world position
  vec2 scale;       // object's world scale (a negative x faces left)
  float rotation = 0.0f;  // degrees, counter-clockwise
  int sorting_offset = 0;
  std::uint64_t order = 0;  // creation order
  const sprite_def* sprite = nullptr;  // sprites only: resolved from the catalogue, never null

  const sprite_renderer& as_sprite() const;
  const particle_system& as_particles() const;
  const skeleton_animation& as_skeleton() const;
};

class draw_list {
 public:
  // Rebuilds the list. Without a camera nothing is culled by depth. Unknown sprite names resolve to
  // the catalogue's missing sprite (logged once per name); an empty name draws nothing.
  void build(const scene& s, const camera* cam, const sprite_catalog& catalog = sprite_catalog::global());
  const std::vector<draw_item>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void reserve(std::size_t n) { items_.reserve(n); }
  void clear() { items_.clear(); }

 private:
  const drawable* as_drawable(const component* c);
  void gather(const scene& s);
  struct source_entry {
    const scene_object* object;
    const drawable* source;
  };
  std::vector<draw_item> items_;
  std::unordered_map<const std::type_info*, bool> drawable_types_;
  // The scene's drawables in creation order, gathered again only when the scene or its component count changes
  // (components are never removed): a village has thousands of components and a few dozen draw.
  std::vector<source_entry> sources_;
  std::uint64_t sources_scene_ = 0;
  std::size_t sources_components_ = 0;
};

}  // namespace eng
