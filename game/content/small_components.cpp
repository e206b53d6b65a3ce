/*
 * Scales a button from the size saved in start(), so repeated presses do not add up, and looks up
 * sprite names by index with an empty name past the end.
 */
#include "game/content/small_components.hpp"

namespace qm {

void btn_script::start() {
  const eng::vec2 s = object().local_scale();
  this_scale_x = s.x;
  this_scale_y = s.y;
}

void btn_script::mouse_down() {
  const float f = chk_box_scale ? 0.95f : 0.9f;
  object().set_local_scale(this_scale_x * f, this_scale_y * f);
}

void btn_script::mouse_up() { object().set_local_scale(this_scale_x, this_scale_y); }

const std::string& sprite_script::at(std::size_t i) const {
  // Static because the caller gets a reference that must outlive the call.
  static const std::string empty;
  return i < sprite_img.size() ? sprite_img[i] : empty;
}

}  // namespace qm
