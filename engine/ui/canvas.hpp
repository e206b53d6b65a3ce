// The UI canvas and the rect every UI element carries.
//
// A canvas is a component on the root object of a UI tree. Canvas space is the reference resolution,
// 1080 x 1920 units in portrait, origin at the centre, y up. UI objects are descendants of the canvas
// object; an element's centre is its object's position relative to the canvas object and its size is
// its ui_rect scaled by the local scales between the two (pivot at the centre, rotation ignored).
// fit() letterboxes canvas space into the window: uniform scale, bars on the long side.
//
// Draw and hit order: canvases by sort order (higher on top; ties by creation order), then each
// canvas's hierarchy depth first, parent before children, later siblings on top. A canvas nested
// under another is drawn in its own pass at its own sort order.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/kinds.hpp"

namespace eng {

// Size of a UI element in canvas units (before the objects' local scales).
class ui_rect : public component {
 public:
  static constexpr std::uint32_t class_kind_bits = ui_kinds::rect;
  ui_rect() = default;
  ui_rect(float w, float h) : w_(w), h_(h) {}
  float width() const { return w_; }
  float height() const { return h_; }
  vec2 size() const { return {w_, h_}; }
  void set_size(float w, float h) {
    w_ = w;
    h_ = h;
  }

 private:
  float w_ = 0.0f;
  float h_ = 0.0f;
};

struct letterbox {
  float scale = 1.0f;     // window pixels per canvas unit
  float offset_x = 0.0f;  // left bar width, pixels
  float offset_y = 0.0f;  // top bar height, pixels
  int window_w = 1080;
  int window_h = 1920;
};

class ui_canvas : public component {
 public:
  static constexpr std::uint32_t class_kind_bits = ui_kinds::canvas;
  static constexpr float reference_width = 1080.0f;
  static constexpr float reference_height = 1920.0f;

  int sort_order() const { return sort_order_; }
  void set_sort_order(int order) { sort_order_ = order; }

  // Recomputes the letterbox for a window of that many pixels. A non-positive size is refused with a
  // log line and the previous fit is kept.
  void fit(int window_w, int window_h);
  const letterbox& fitted() const { return box_; }

  // Window pixels (origin top left, y down) <-> canvas units (origin centre, y up).
  vec2 window_to_canvas(vec2 px) const;
  vec2 canvas_to_window(vec2 c) const;
  // True when the pixel lies on the canvas, not on a letterbox bar.
  bool window_point_on_canvas(vec2 px) const;

  // The whole canvas in canvas space.
  static constexpr rect bounds() { return {0.0f, 0.0f, reference_width, reference_height}; }

 private:
  int sort_order_ = 0;
  letterbox box_{};
};

}  // namespace eng
