// Common base of everything the draw list collects from a scene: sprites, particle systems and
// skeleton figures. UI widgets are not drawables; the canvas draws them on top.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/scene.hpp"

namespace eng {

enum class drawable_kind : std::uint8_t { sprite, particles, skeleton };

// Named colour properties of a renderer's material, such as "_Black" (the tint-black colour that
// lifts a picture's dark parts: (0.7, 0.7, 0.7, 1) washes it out for a hit flash, (0, 0, 0, 0) is
// neutral). Values are stored exactly as written.
class material_colors {
 public:
  // Sets (or adds) a property. Setting an existing name never allocates.
  void set(std::string_view name, color c);
  // The property's colour; an unset property reads as (0, 0, 0, 0), which is neutral for "_Black".
  color get(std::string_view name) const;
  bool has(std::string_view name) const;
  std::size_t size() const { return props_.size(); }

 private:
  std::vector<std::pair<std::string, color>> props_;
};

class drawable : public component {
 public:
  drawable_kind kind() const { return kind_; }

  // Hidden drawables stay in the scene and keep updating; they are just left out of the draw list.
  bool visible() const { return visible_; }
  void set_visible(bool v) { visible_ = v; }

  // Breaks ties between drawables at the same z: a higher offset is drawn later (in front).
  int sorting_offset() const { return sorting_offset_; }
  void set_sorting_offset(int o) { sorting_offset_ = o; }

  virtual void set_material_color(std::string_view property, color c) { material_.set(property, c); }
  virtual color get_material_color(std::string_view property) const { return material_.get(property); }
  virtual bool has_material_color(std::string_view property) const { return material_.has(property); }
  const material_colors& material() const { return material_; }

 protected:
  explicit drawable(drawable_kind k) : kind_(k) {}

 private:
  drawable_kind kind_;
  bool visible_ = true;
  int sorting_offset_ = 0;
  material_colors material_;
};

// The colour the platform paints for a picture pixel `base`, tinted by a renderer colour `tint`
// and lifted toward the tint-black colour `black` where the picture is dark:
//   rgb = base * tint + (1 - base) * black,   a = base.a * tint.a,
// every channel clamped to [0, 1] (stored colours stay as written; only drawing clamps).
color shade(color base, color tint, color black);

// Clamps every channel to [0, 1].
color clamped(color c);

}  // namespace eng
