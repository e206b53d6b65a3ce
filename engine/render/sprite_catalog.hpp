// The sprite catalogue: every picture the game draws, by name, as a procedural description
// (a shape in a colour, an outline and a label). Content code fills it once at start-up; real art
// can later replace an entry without touching the code that names it.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace eng {

enum class shape_kind : std::uint8_t {
  rect,
  rounded_rect,
  circle,
  ellipse,
  triangle,  // apex up
  diamond,
  star,  // five points
  arrow_left,
  arrow_right,
  arrow_up,
  arrow_down,
  bar,      // a horizontal bar filled from the left by `fill_amount`
  polygon,  // `points`
};

struct sprite_def {
  std::string name;
  // Size in world units at object scale 1 (the picture is centred on its object).
  vec2 size{100.0f, 100.0f};
  shape_kind shape = shape_kind::rect;
  color fill = color::white();
  color outline = color::clear();  // alpha 0: no outline
  float outline_width = 0.0f;      // world units
  float corner_radius = 0.0f;      // rounded_rect, world units
  float fill_amount = 1.0f;        // bar: filled fraction from the left
  // Polygon corners in units of the size, centred: (-0.5, -0.5) is the bottom-left corner.
  std::vector<vec2> points;
  std::string label;  // drawn centred; "" for none
  color label_color = color::black();
  float label_size = 0.0f;  // text height in world units; 0 = a third of the sprite height
};

class sprite_catalog {
 public:
  sprite_catalog();

  // The process-wide catalogue the game's content fills and the platform draws from.
  static sprite_catalog& global();

  // Adds or replaces the entry of that name. An empty name is refused with a log line.
  void add(sprite_def def);
  bool contains(std::string_view name) const;
  // Never null: an unknown name gives the "missing" sprite, and the first lookup of each unknown
  // name logs one line.
  const sprite_def& get(std::string_view name) const;
  const sprite_def& missing() const { return missing_; }
  std::size_t size() const { return sprites_.size(); }
  std::vector<std::string> names() const;
  void clear();

 private:
  std::map<std::string, sprite_def, std::less<>> sprites_;
  sprite_def missing_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace eng
