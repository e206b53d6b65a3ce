// Base of the drawable UI elements (texts and images): colour and whether it catches the pointer.
#pragma once
#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/kinds.hpp"

namespace eng {

enum class ui_graphic_kind : std::uint8_t { text, image };

class ui_graphic : public component {
 public:
  static constexpr std::uint32_t class_kind_bits = ui_kinds::graphic;
  virtual ui_graphic_kind kind() const = 0;

  // Kept exactly as written (alpha may leave [0, 1]); the renderer clamps.
  eng::color color() const { return color_; }
  void set_color(eng::color c) { color_ = c; }
  void set_alpha(float a) { color_.a = a; }

  // A raycast target catches pointer presses over its rect, so whatever lies behind it gets none.
  bool raycast_target() const { return raycast_target_; }
  void set_raycast_target(bool on) { raycast_target_ = on; }

 protected:
  explicit ui_graphic(bool raycast_default) : raycast_target_(raycast_default) {}

 private:
  eng::color color_ = eng::color::white();
  bool raycast_target_;
};

}  // namespace eng
