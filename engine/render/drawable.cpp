/*
 * Stores a material's named colours and does the pixel arithmetic for tinting. Lookups scan a
 * small vector in order, and set() overwrites a match before it would append, so each name occurs
 * once.
 */
#include "engine/render/drawable.hpp"

#include <algorithm>

namespace eng {

void material_colors::set(std::string_view name, color c) {
  for (auto& p : props_) {
    if (p.first == name) {
      p.second = c;
      return;
    }
  }
  props_.emplace_back(std::string(name), c);
}

color material_colors::get(std::string_view name) const {
  for (const auto& p : props_) {
    if (p.first == name) return p.second;
  }
  return color::clear();
}

bool material_colors::has(std::string_view name) const {
  for (const auto& p : props_) {
    if (p.first == name) return true;
  }
  return false;
}

namespace {
float clamp01(float v) {
  // NaN is drawn as 0 rather than passed to the platform.
  if (!(v > 0.0f)) return 0.0f;
  return v < 1.0f ? v : 1.0f;
}
}  // namespace

color clamped(color c) { return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)}; }

color shade(color base, color tint, color black) {
  const color b = clamped(base);
  const color t = clamped(tint);
  const color k = clamped(black);
  // A dark channel of 0.2 with tint 1 and black 0.7 gives 0.2 + 0.8 * 0.7 = 0.76. The alpha of
  // black plays no part.
  return clamped({b.r * t.r + (1.0f - b.r) * k.r, b.g * t.g + (1.0f - b.g) * k.g, b.b * t.b + (1.0f - b.b) * k.b,
                  b.a * t.a});
}

}  // namespace eng
