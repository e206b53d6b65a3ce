/*
 * Connects a skeleton built from a named rig to the drawable interface. The tint-black property is
 * held by the skeleton itself while other material colours go to the base class, and each update
 * advances the figure by the frame's time delta.
 */
#include "engine/render/skeleton_animation.hpp"

#include "engine/time/time.hpp"

namespace eng {

namespace {
constexpr std::string_view kBlack = "_Black";
}

skeleton_animation::skeleton_animation(std::string_view rig_name, const rig_library& library)
    : drawable(drawable_kind::skeleton),
      rig_name_(rig_name),
      has_rig_(library.contains(rig_name)),
      skeleton_(library, rig_name) {}

void skeleton_animation::set_material_color(std::string_view property, color c) {
  // This value never reaches the base class, so material() does not list it; the getter has to
  // make the same detour.
  if (property == kBlack) {
    skeleton_.set_black_tint(c);
    return;
  }
  drawable::set_material_color(property, c);
}

color skeleton_animation::get_material_color(std::string_view property) const {
  if (property == kBlack) return skeleton_.black_tint();
  return drawable::get_material_color(property);
}

bool skeleton_animation::has_material_color(std::string_view property) const {
  // True for the tint-black name even before it is set, since the skeleton always has such a
  // colour.
  return property == kBlack || drawable::has_material_color(property);
}

void skeleton_animation::update() { advance(time::delta_time()); }

}  // namespace eng
