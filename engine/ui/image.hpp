// UI image: a sprite by name (the sprite lists live in the render layer), colour, fill for bars.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/graphic.hpp"

namespace eng {

struct sprite_def;
class sprite_catalog;

enum class image_fill : std::uint8_t { none, horizontal, vertical };

class ui_image : public ui_graphic {
 public:
  ui_image() : ui_graphic(true) {}
  explicit ui_image(std::string_view sprite) : ui_graphic(true), sprite_(sprite) {}
  ui_graphic_kind kind() const override { return ui_graphic_kind::image; }

  const std::string& sprite_name() const { return sprite_; }
  void set_sprite(std::string_view name) {
    if (name == sprite_) return;
    sprite_.assign(name);
    found_ = nullptr;
    found_in_ = nullptr;
  }
  // The catalogue's entry for the name, or null (no name, or one the catalogue does not have); looked up
  // again only when the name or the catalogue's entries changed, as painters ask for it every frame.
  const sprite_def* picture(const sprite_catalog& catalog) const;

  // Fill for bars: the shown part of the rect, from the left (bottom) unless from_end (right / top).
  image_fill fill() const { return fill_; }
  void set_fill(image_fill f, bool from_end = false) {
    fill_ = f;
    fill_from_end_ = from_end;
  }
  bool fill_from_end() const { return fill_from_end_; }
  float fill_amount() const { return fill_amount_; }
  // Clamped to [0, 1]; NaN -> 0.
  void set_fill_amount(float a);
  // The part of `full` that is drawn at the current fill.
  rect filled_area(rect full) const;

  bool preserve_aspect() const { return preserve_aspect_; }
  void set_preserve_aspect(bool on) { preserve_aspect_ = on; }

 private:
  std::string sprite_;
  mutable const sprite_def* found_ = nullptr;
  mutable const sprite_catalog* found_in_ = nullptr;  // null: not looked up since the name was set
  mutable std::uint64_t found_at_ = 0;                // the catalogue's generation then
  image_fill fill_ = image_fill::none;
  bool fill_from_end_ = false;
  float fill_amount_ = 1.0f;
  bool preserve_aspect_ = false;
};

}  // namespace eng
