/*
 * Fits a fixed reference area into the window at one scale, centred, and maps points both ways
 * through the box fit() stores.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"

namespace eng {

void ui_canvas::fit(int window_w, int window_h) {
  // A zero size could give scale 0, by which window_to_canvas divides; the previous box stays.
  if (window_w <= 0 || window_h <= 0) {
    log::debug("ui_canvas: refusing window size " + std::to_string(window_w) + "x" + std::to_string(window_h));
    return;
  }
  const float sx = float(window_w) / reference_width;
  const float sy = float(window_h) / reference_height;
  // The smaller ratio keeps the whole area visible: sx 2 and sy 1.5 give 1.5, with the spare width
  // halved into side margins.
  box_.scale = std::min(sx, sy);
  box_.offset_x = (float(window_w) - reference_width * box_.scale) * 0.5f;
  box_.offset_y = (float(window_h) - reference_height * box_.scale) * 0.5f;
  box_.window_w = window_w;
  box_.window_h = window_h;
}

vec2 ui_canvas::window_to_canvas(vec2 px) const {
  // The canvas origin is its centre and y is flipped against the window's.
  return {(px.x - box_.offset_x) / box_.scale - reference_width * 0.5f,
          reference_height * 0.5f - (px.y - box_.offset_y) / box_.scale};
}

vec2 ui_canvas::canvas_to_window(vec2 c) const {
  return {(c.x + reference_width * 0.5f) * box_.scale + box_.offset_x,
          (reference_height * 0.5f - c.y) * box_.scale + box_.offset_y};
}

bool ui_canvas::window_point_on_canvas(vec2 px) const { return bounds().contains(window_to_canvas(px)); }

}  // namespace eng
