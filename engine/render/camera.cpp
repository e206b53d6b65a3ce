/*
 * Turns the view size, orthographic size, depth range and object position into a visible
 * rectangle, a pixel mapping and visibility tests. A setter given a bad value logs it and keeps
 * the previous one.
 */
#include "engine/render/camera.hpp"

#include <cmath>

#include "engine/core/log.hpp"

namespace eng {

void camera::set_view_size(int width, int height) {
  if (width <= 0 || height <= 0) {
    log::debug("camera: ignoring view size " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  view_w_ = width;
  view_h_ = height;
}

void camera::set_orthographic_size(float s) {
  // The negated comparison also refuses NaN, which would slip through a plain s <= 0 test.
  if (!(s > 0.0f) || !std::isfinite(s)) {
    log::debug("camera: ignoring orthographic size " + std::to_string(s));
    return;
  }
  size_ = s;
}

void camera::set_clip(float near_clip, float far_clip) {
  if (!(near_clip < far_clip)) {
    log::debug("camera: ignoring a depth range whose near is not below its far");
    return;
  }
  near_ = near_clip;
  far_ = far_clip;
}

rect camera::world_rect() const {
  const vec3 p = position();
  const vec2 h = half_extents();
  return {p.x, p.y, 2.0f * h.x, 2.0f * h.y};
}

vec2 camera::world_to_view(vec3 world) const {
  const vec3 p = position();
  const float ppu = pixels_per_unit();
  // With the default 1080 x 1920 view and size 900, ppu is 1920 / 1800, so a point 450 units above
  // the camera lands at y = 960 - 480 = 480.
  return {float(view_w_) * 0.5f + (world.x - p.x) * ppu, float(view_h_) * 0.5f - (world.y - p.y) * ppu};
}

vec3 camera::view_to_world(vec2 view) const {
  const vec3 p = position();
  // The reciprocal of pixels_per_unit(), so this undoes world_to_view in x and y.
  const float upp = 2.0f * size_ / float(view_h_);
  return {p.x + (view.x - float(view_w_) * 0.5f) * upp, p.y - (view.y - float(view_h_) * 0.5f) * upp, p.z};
}

bool camera::in_depth_range(float world_z) const {
  const float cz = position().z;
  return world_z >= cz + near_ && world_z <= cz + far_;
}

bool camera::is_visible(vec3 world_pos, vec2 size) const {
  if (!in_depth_range(world_pos.z)) return false;
  const rect r = world_rect();
  // A negative size counts like its positive twin, a zero size tests the bare point, and touching
  // an edge counts as visible.
  const float hw = std::fabs(size.x) * 0.5f;
  const float hh = std::fabs(size.y) * 0.5f;
  return world_pos.x + hw >= r.cx - r.w * 0.5f && world_pos.x - hw <= r.cx + r.w * 0.5f &&
         world_pos.y + hh >= r.cy - r.h * 0.5f && world_pos.y - hh <= r.cy + r.h * 0.5f;
}

camera* camera::main_of(const scene& s) {
  for (const auto& o : s.objects()) {
    for (const auto& c : o->components()) {
      if (auto* cam = dynamic_cast<camera*>(c.get())) {
        if (cam->enabled() && o->active_in_hierarchy()) return cam;
      }
    }
  }
  return nullptr;
}

}  // namespace eng
