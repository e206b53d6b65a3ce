// The game's pictures as the build made them: one embedded pack per group folder of data/art (see
// engine/render/atlas_index.hpp for what a pack holds).
#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace eng {
class sprite_catalog;
}

namespace qm::content {

struct art_pack {
  const char* group;
  const unsigned char* begin;
  const unsigned char* end;
};

// Every embedded pack (made by the build: tools/atlas/art.cmake). Binaries that draw or check pictures hold the
// packs with their pages; the others only their indexes (pages without bytes, never decoded there).
std::span<const art_pack> art_packs();
bool art_has_pages();

// Registers every pack's pictures, pages and figures; an atlas picture replaces the procedural stand-in of
// its name. Cheap (the indexes are parsed, no page is decoded).
void register_art(eng::sprite_catalog& catalog);
// Gives the rigs drawn with another rig's pictures (a looks-like entry of the rig table) their figures, one per
// skin; register_art ends with it.
void register_figure_aliases(eng::sprite_catalog& catalog);

}  // namespace qm::content
