// The orthographic camera. It looks along +z from its object's position; its size is half the
// visible height in world units (900 shows 1800 units top to bottom) and the width follows the
// view's aspect (portrait 1080 x 1920 unless told otherwise).
//
// Depth: the camera draws world z in [camera z + near_clip, camera z + far_clip], by default
// [camera z - 50, camera z + 1000]. With the camera at z 0 the game's figures (about -10 to 100)
// are in sight and an object parked at z = -100 is out of sight while it stays active.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/scene.hpp"

namespace eng {

class camera : public component {
 public:
  camera() = default;
  explicit camera(float orthographic_size) : size_(orthographic_size) {}

  float orthographic_size() const { return size_; }
  // A size that is not positive is refused with a log line.
  void set_orthographic_size(float s);

  // The view the camera fills, in pixels (the canvas letterboxes it into the window).
  void set_view_size(int width, int height);
  int view_width() const { return view_w_; }
  int view_height() const { return view_h_; }
  float aspect() const { return float(view_w_) / float(view_h_); }

  // Depth range relative to the camera's own z.
  float near_clip() const { return near_; }
  float far_clip() const { return far_; }
  void set_clip(float near_clip, float far_clip);

  vec3 position() const { return object().world_position(); }
  // Half the visible width and height in world units.
  vec2 half_extents() const { return {size_ * aspect(), size_}; }
  // The visible world rectangle.
  rect world_rect() const;

  // World point -> view pixels (origin at the view's top-left, y down) and back (z = camera z).
  vec2 world_to_view(vec3 world) const;
  vec3 view_to_world(vec2 view) const;
  // View pixels per world unit.
  float pixels_per_unit() const { return float(view_h_) / (2.0f * size_); }

  bool in_depth_range(float world_z) const;
  // In the depth range and overlapping the visible rectangle, for a thing of the given world size
  // centred on world_pos.
  bool is_visible(vec3 world_pos, vec2 size = {0.0f, 0.0f}) const;

  // The first enabled camera on an object active in the hierarchy, or null.
  static camera* main_of(const scene& s);

 private:
  float size_ = 900.0f;
  int view_w_ = 1080;
  int view_h_ = 1920;
  float near_ = -50.0f;
  float far_ = 1000.0f;
};

}  // namespace eng
