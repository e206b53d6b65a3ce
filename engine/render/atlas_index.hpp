// The atlases the build makes from the game's SVG pictures (tools/atlas): one pack per group, holding a text
// index and the PNG pages. Reading a pack registers its pictures, pages and figures in a sprite catalogue; it
// costs a parse of the index and never decodes a page (the platform painter does that on first draw).
//
// Pack: "qmpack 1 <n>\n", n lines "<bytes> <name>\n", then the n entries back to back ("index",
// "full/<i>.png", "half/<i>.png"). Index: one record per line, words separated by blanks, "key=value" fields:
//   qmatlas 1
//   group <name>
//   page <i> <w> <h> <entry>            hpage <i> <w> <h> <entry>   (the full-size and half-size sets)
//   pic <name> src= size=w,h pivot=x,y page= rect=x,y,w,h box=l,t,w,h hpage= hrect= hbox= px=w,h
//       [slice=l,t,r,b pslice=l,t,r,b hpslice=l,t,r,b] [fill=horizontal] [opaque] [over] [empty]
//       (slice in picture units; pslice and hpslice the same borders in the stored pixels of each set, whose
//       middle bands are shortened)
//   figure <name> src= size=w,h origin=x,y
//   part <figure> <part> [parent=body|head|root] [hand=x,y] [nopivot]
//   warn <src> <text> | broken <src> <text> | duplicate <name> <src> <src>
//   stats pictures= pages= area= hpages= harea= ink=
// Picture units are the viewBox's divided by data-units, from the picture's top-left with y down.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/sprite_catalog.hpp"

namespace eng {

struct pack_entry {
  std::string name;
  std::span<const std::uint8_t> bytes;
};
// The entries of a pack; false when it is not one (a truncated pack gives false too).
bool read_pack(std::span<const std::uint8_t> pack, std::vector<pack_entry>& out);

struct atlas_index {
  struct page_line {
    int index = 0;
    int width = 0, height = 0;
    std::string entry;
    bool half = false;
  };
  struct pic_line {
    std::string name, src;
    vec2 size{}, pivot{};
    int page = -1, hpage = -1;
    int rect[4] = {0, 0, 0, 0}, hrect[4] = {0, 0, 0, 0};
    float box[4] = {0, 0, 0, 0}, hbox[4] = {0, 0, 0, 0};
    int px_w = 0, px_h = 0;  // pixels the file's data-raster asks for
    bool has_slice = false;
    float slice[4] = {0, 0, 0, 0};
    bool has_pslice = false;
    int pslice[4] = {0, 0, 0, 0}, hpslice[4] = {0, 0, 0, 0};
    bool fill = false, opaque = false, over = false, empty = false;
  };
  struct figure_line {
    std::string name, src;
    vec2 size{}, origin{};
  };
  struct part_line {
    std::string figure, part, parent;
    bool has_hand = false;
    vec2 hand{};
    bool no_pivot = false;
  };
  struct note {
    std::string kind;  // "warn", "broken", "duplicate"
    std::string src;
    std::string text;
  };

  std::string group;
  std::vector<page_line> pages;
  std::vector<pic_line> pictures;
  std::vector<figure_line> figures;
  std::vector<part_line> parts;
  std::vector<note> notes;
  std::uint64_t area = 0, half_area = 0;  // page pixels of each set
  std::vector<std::string> errors;        // lines that could not be read
};

// Parses an index; unreadable lines land in errors and are skipped.
atlas_index parse_atlas_index(std::string_view text);

struct atlas_load_result {
  bool ok = false;
  int pictures = 0;
  int figures = 0;
};

// Registers a pack's pages, pictures and figures. The pack's bytes must outlive the catalogue's use of them.
// Bad lines are skipped with a log line; a pack that cannot be read registers nothing (logged).
atlas_load_result load_atlas_pack(sprite_catalog& catalog, std::span<const std::uint8_t> pack);

}  // namespace eng
