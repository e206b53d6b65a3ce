// A picture from the sprite catalogue on a scene object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/drawable.hpp"

namespace eng {

struct sprite_def;
class sprite_catalog;

class sprite_renderer : public drawable {
 public:
  sprite_renderer() : drawable(drawable_kind::sprite) {}
  explicit sprite_renderer(std::string_view sprite, color c = color::white())
      : drawable(drawable_kind::sprite), sprite_(sprite), color_(c) {}

  // The catalogue name; "" draws nothing.
  const std::string& sprite() const { return sprite_; }
  void set_sprite(std::string_view name) {
    if (name == sprite_) return;
    sprite_.assign(name);
    found_ = nullptr;
  }
  // The catalogue's entry for the name (its missing sprite for an unknown one, logged once), looked up again
  // only when the name or the catalogue's entries changed: draw lists ask for it every frame.
  const sprite_def& resolved(const sprite_catalog& catalog) const;

  // Stored exactly as written, also outside [0, 1] (fades overshoot); clamped only when drawn.
  color get_color() const { return color_; }
  void set_color(color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void set_alpha(float a) { color_.a = a; }

  bool flip_x() const { return flip_x_; }
  bool flip_y() const { return flip_y_; }
  void set_flip_x(bool f) { flip_x_ = f; }
  void set_flip_y(bool f) { flip_y_ = f; }

 private:
  std::string sprite_;
  mutable const sprite_def* found_ = nullptr;
  mutable const sprite_catalog* found_in_ = nullptr;
  mutable std::uint64_t found_at_ = 0;  // the catalogue's generation when found
  color color_ = color::white();
  bool flip_x_ = false;
  bool flip_y_ = false;
};

}  // namespace eng
