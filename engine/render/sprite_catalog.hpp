// The sprite catalogue: every picture the game draws, by name. An entry is either a picture in the texture
// atlases (rasterized from the game's SVG files at build time; see atlas_index.hpp) or a procedural
// description (a shape in a colour, an outline and a label) standing in for a picture not drawn yet.
// Content code fills it once at start-up; an atlas picture always wins over a procedural entry of its name.
//
// The catalogue holds only what the pictures are (sizes, pivots, slices, where their pixels are); decoding
// pages into textures is the platform painter's business, so headless runs never decode anything.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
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

// Where an atlas picture's pixels lie on one page, and where that rect sits in the picture.
struct atlas_region {
  int page = -1;                   // into sprite_catalog::pages(); -1: none
  int x = 0, y = 0, w = 0, h = 0;  // pixels on the page
  // The rect in picture units from the picture's top-left, y down (pictures are cropped to their ink).
  float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f;
  // A sliced picture's borders in the region's pixels (left, top, right, bottom): its middle bands are stored
  // shortened, so they are not the borders in picture units times pixels per unit.
  int slice_px[4] = {0, 0, 0, 0};
};

struct sprite_art {
  atlas_region full;  // pages rasterized at the reference size
  atlas_region half;  // pages at half that, for small windows
  vec2 pivot{};       // picture units from the top-left, y down: the point on the object's position
  // Nine-slice borders in picture units (left, top, right, bottom); all 0: the picture stretches whole.
  float slice[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  bool bar = false;     // drawn cropped from the left by its fill
  bool opaque = false;  // no pixel of it is see-through: drawn without blending when not faded
  bool sliced() const { return slice[0] > 0.0f || slice[1] > 0.0f || slice[2] > 0.0f || slice[3] > 0.0f; }
};

struct sprite_def {
  std::string name;
  // Size in world units at object scale 1. A procedural picture is centred on its object; an atlas picture
  // puts its pivot there (the centre unless its file says otherwise).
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
  sprite_art art;           // atlas pictures only
  bool is_art() const { return art.full.page >= 0; }
};

// One page of an atlas: a PNG in memory owned elsewhere (the game's pages are embedded in the binary).
struct atlas_page {
  std::string name;  // for log lines ("ui full/0.png")
  std::span<const std::uint8_t> png;
  int width = 0;
  int height = 0;
  bool half = false;  // of the half-size set
};

// How a figure part moves with the figure's pose.
enum class part_role : std::uint8_t {
  shadow,
  body,
  head,
  back_arm,
  front_arm,
  back_leg,
  front_leg,
  wing_back,
  wing_front,
  tail,
  other,
};
part_role part_role_of(std::string_view part_name);

// What a part rides: the body (and its lean), the head, or the figure as a whole.
enum class part_parent : std::uint8_t { body, head, root };

struct figure_part {
  std::string name;
  part_role role = part_role::other;
  part_parent parent = part_parent::body;
  const sprite_def* picture = nullptr;  // the part's atlas picture, "<figure>/<part>"
  vec2 joint{};  // its pivot in the setup pose: figure units from the feet, y up
  vec2 hand{};   // front_arm: where a held weapon's grip goes (figure units from the feet, y up)
  bool has_hand = false;
};

// A rig skin drawn part by part: "rig/<rig>/<skin>".
struct figure_def {
  std::string name;
  vec2 size{};  // the file's picture size in figure (rig) units
  std::vector<figure_part> parts;  // in drawing order, back to front
  const figure_part* find(std::string_view part) const;
};

// Where a skin's figure stands in its setup pose, in figure units (feet at the origin, y up, facing right):
// the box of all its parts but the shadow, and that of its head with what the head carries (hair, hats).
struct figure_extent {
  rect body{};  // centre and size
  rect head{};
};
// `own` replaces the parts of `base` that share its parts' names and adds its others (a skin over the rig's
// default skin; null: the base alone). False when no part has an atlas picture; a figure without a head part
// takes the top two fifths of its box as its head.
bool setup_extent(const figure_def& base, const figure_def* own, figure_extent& out);

class sprite_catalog {
 public:
  sprite_catalog();

  // The process-wide catalogue the game's content fills and the platform draws from.
  static sprite_catalog& global();

  // Adds or replaces the entry of that name. An empty name is refused with a log line. A procedural entry
  // never replaces an atlas picture (content registers its stand-ins and its atlases in either order).
  void add(sprite_def def);
  bool contains(std::string_view name) const;
  // The entry, or null (no log line).
  const sprite_def* find(std::string_view name) const;
  // Never null: an unknown name gives the "missing" sprite, and the first lookup of each unknown
  // name logs one line.
  const sprite_def& get(std::string_view name) const;
  const sprite_def& missing() const { return missing_; }
  // Changes whenever a lookup could give another entry than before (a name added, the catalogue cleared), to a
  // value no catalogue had before; an entry replaced in place keeps its address.
  std::uint64_t generation() const { return generation_; }
  std::size_t size() const { return sprites_.size(); }
  std::vector<std::string> names() const;  // sorted
  void clear();

  // Atlas pages. Adding a page already there (same name and bytes) gives its index again.
  int add_page(atlas_page page);
  const std::vector<atlas_page>& pages() const { return pages_; }

  // Part-by-part figures by name ("rig/<rig>/<skin>"); null when there is none.
  void add_figure(figure_def fig);
  const figure_def* figure(std::string_view name) const;
  std::size_t figure_count() const { return figures_.size(); }
  std::vector<std::string> figure_names() const;

 private:
  // Hashed: every frame looks up each sprite drawn by name, among thousands with long common prefixes.
  struct name_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, sprite_def, name_hash, std::equal_to<>> sprites_;
  std::vector<atlas_page> pages_;
  std::map<std::string, figure_def, std::less<>> figures_;
  sprite_def missing_;
  std::uint64_t generation_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace eng
