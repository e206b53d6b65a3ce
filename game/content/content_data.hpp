// Tables shared by the sprite and rig content: every rig with its look, and the look of every skin.
// Internal to game/content.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm::content::data {

enum class facing { right, left };

// How a figure's body is drawn.
enum class body { person, small, beast, giant, flyer, tree, banner };

struct rig_row {
  std::string_view name;
  std::string_view plate;  // the name plate
  body shape;
  std::uint32_t colour;
  // Animations besides the common ones, blank-separated; "name:seconds" overrides the default length.
  std::string_view animations;
  std::string_view skins;  // blank-separated, the first is the default; "" gives the single skin "default"
  std::string_view slots;  // "slot=attachment", blank-separated
  bool skins_named;        // a skin shows its own name plate (monsters) instead of the rig's
  // A rig drawn with another rig's pictures: its skins are that rig's skins of the same names ("" for none).
  std::string_view looks_like = {};
  // Which way the figure looks at a positive x scale (the pictures are drawn looking right; a rig that faces
  // left is shown mirrored). The villains and the great beasts of the story face left at a positive scale.
  facing drawn_facing = facing::right;
};

std::span<const rig_row> rig_rows();

// A family of a rig's animations (the names that begin with `family`) that shows `attachment` in `slot` while it
// plays ("" empties the slot).
struct key_row {
  std::string_view rig;
  std::string_view family;
  std::string_view slot;
  std::string_view attachment;
};
std::span<const key_row> key_rows();

// Every rig plays these (the base set the game's figures share).
inline constexpr std::string_view common_animations = "idle run walk die damage attack";

// The length of one play-through when the table gives none.
float default_duration(std::string_view animation);

struct skin_look {
  std::uint32_t colour;
  std::string_view label;  // "" = the rig's plate
};
// The look of a skin; a skin without an entry takes the rig's colour.
skin_look skin_of(std::string_view skin, std::uint32_t rig_colour);

// The armor catalogue's looks, index = armor number.
struct armor_row {
  std::string_view skin;
  int face;
  std::uint32_t colour;
  std::string_view label;
};
std::span<const armor_row> armor_rows();

// Splits a blank-separated list.
std::vector<std::string_view> words(std::string_view list);

}  // namespace qm::content::data
