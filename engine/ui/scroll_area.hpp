// Scroll area: a viewport (this object, centred on it) over a content object that moves inside it.
//
// The content position is the content object's local position (x, y; z kept), so its children move
// with it and code may also write that position directly. Code-set positions are kept exactly as
// written; the wheel and drags move within the clamped range:
//   vertical:   y from (vh - ch) / 2 (content top at the viewport top) up to that + max(0, ch - vh)
//   horizontal: x from (cw - vw) / 2 (content left at the viewport left) down to that - max(0, cw - vw)
// Content smaller than the viewport stays at the top / left. Descendants are clipped to the viewport
// for drawing and hit testing.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/kinds.hpp"

namespace eng {

class ui_scroll_area : public component {
 public:
  static constexpr std::uint32_t class_kind_bits = ui_kinds::scroll_area;
  ui_scroll_area() = default;
  ui_scroll_area(float viewport_w, float viewport_h) : viewport_{viewport_w, viewport_h} {}

  void set_content(scene_object* content) { content_ = content; }
  scene_object* content() const { return content_; }

  vec2 viewport_size() const { return viewport_; }
  void set_viewport_size(float w, float h) { viewport_ = {w, h}; }
  vec2 content_size() const { return content_size_; }
  void set_content_size(float w, float h) { content_size_ = {w, h}; }

  // {0, 0} without a content object.
  vec2 content_position() const;
  void set_content_position(vec2 p);

  bool vertical() const { return vertical_; }
  void set_vertical(bool on) { vertical_ = on; }
  bool horizontal() const { return horizontal_; }
  void set_horizontal(bool on) { horizontal_ = on; }

  // Clamped range of the content position on each axis (min <= max).
  vec2 min_position() const;
  vec2 max_position() const;
  // Moves the content into the range on the enabled axes.
  void clamp_content();

  // Wheel notches, positive = up / away from the user: shows content above (or left of) the view.
  // Scrolls vertically when vertical, else horizontally.
  void scroll_by_wheel(float notches);
  float wheel_step() const { return wheel_step_; }
  void set_wheel_step(float units) { wheel_step_ = units; }

  // Drag in canvas points: the content follows the pointer on the enabled axes, clamped.
  void begin_drag(vec2 point);
  void drag_to(vec2 point);
  void end_drag() { dragging_ = false; }
  bool dragging() const { return dragging_; }

  // The viewport in canvas space (for clipping); world space when not under a canvas.
  rect viewport_rect() const;

 private:
  float clamp_axis(float v, float lo, float hi) const { return v < lo ? lo : (v > hi ? hi : v); }

  scene_object* content_ = nullptr;
  vec2 viewport_{0.0f, 0.0f};
  vec2 content_size_{0.0f, 0.0f};
  bool vertical_ = true;
  bool horizontal_ = false;
  float wheel_step_ = 100.0f;
  bool dragging_ = false;
  vec2 drag_origin_{};
  vec2 drag_content_origin_{};
};

}  // namespace eng
