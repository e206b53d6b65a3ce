/*
 * Resolves an image's sprite name to its catalogue entry through a cache that remembers misses
 * too, and works out how much of a bar's rect shows.
 */
#include "engine/ui/image.hpp"

#include <cmath>

#include "engine/render/sprite_catalog.hpp"

namespace eng {

const sprite_def* ui_image::picture(const sprite_catalog& catalog) const {
  if (found_in_ != &catalog || found_at_ != catalog.generation()) {
    found_ = sprite_.empty() ? nullptr : catalog.find(sprite_);
    found_in_ = &catalog;
    found_at_ = catalog.generation();
  }
  return found_;
}

void ui_image::set_fill_amount(float a) {
  if (std::isnan(a) || a < 0.0f) {
    fill_amount_ = 0.0f;
  } else if (a > 1.0f) {
    fill_amount_ = 1.0f;
  } else {
    fill_amount_ = a;
  }
}

rect ui_image::filled_area(rect full) const {
  if (fill_ == image_fill::none) return full;
  // Rects are centred, so shrinking one moves its centre by half the lost width: 200 wide at 0
  // with amount 0.25 gives width 50 at -75, spanning -100 to -50.
  const float sign = fill_from_end_ ? 1.0f : -1.0f;  // which edge stays put
  if (fill_ == image_fill::horizontal) {
    const float w = full.w * fill_amount_;
    return {full.cx + sign * (full.w - w) * 0.5f, full.cy, w, full.h};
  }
  const float h = full.h * fill_amount_;
  return {full.cx, full.cy + sign * (full.h - h) * 0.5f, full.w, h};
}

}  // namespace eng
