/*
 * Fills the sprite catalogue from the embedded picture packs, then lends figures to the rigs that
 * are drawn as another rig. The packs go in first because the lending step copies figures it looks
 * up in the catalogue. A pack that cannot be read, or a figure that cannot be found, is logged and
 * the rest carry on.
 */
#include "game/content/art.hpp"

#include <string_view>

#include "engine/core/log.hpp"
#include "engine/render/atlas_index.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "game/content/content.hpp"
#include "game/content/content_data.hpp"
#include "game/state/scene_names.hpp"

namespace qm::content {

void register_art(eng::sprite_catalog& catalog) {
  for (const art_pack& p : art_packs()) {
    const auto bytes = std::span<const std::uint8_t>(p.begin, std::size_t(p.end - p.begin));
    const eng::atlas_load_result r = eng::load_atlas_pack(catalog, bytes);
    if (!r.ok) eng::log::debug(std::string("art: the ") + p.group + " pictures could not be read");
  }
  register_figure_aliases(catalog);
}

// Rows are handled in table order, so a rig that borrows from another borrowing rig finds a figure
// only if that other row comes earlier.
void register_figure_aliases(eng::sprite_catalog& catalog) {
  for (const data::rig_row& row : data::rig_rows()) {
    if (row.looks_like.empty()) continue;
    for (std::string_view skin : data::words(row.skins)) {
      const std::string own = "rig/" + std::string(row.name) + "/" + std::string(skin);
      if (catalog.figure(own) != nullptr) continue;  // a picture of its own wins
      const eng::figure_def* from = catalog.figure("rig/" + std::string(row.looks_like) + "/" + std::string(skin));
      if (from == nullptr) {
        eng::log::debug("art: " + own + " has no picture in " + std::string(row.looks_like));
        continue;
      }
      // The parts point at the other rig's pictures, which the catalogue keeps for the process.
      eng::figure_def copy = *from;
      copy.name = own;
      catalog.add_figure(std::move(copy));
    }
  }
}

// Both lists are static, so the returned reference stays valid after the call.
const std::vector<std::string>& first_pictures(std::string_view scene) {
  // The title's backdrop (game/scenes/title_scene.cpp builds it; a test holds the two together).
  static const std::vector<std::string> title = {"title_bg",        "title_logo", "title_moon", "title_moor_far",
                                                 "title_moor_near", "title_pine"};
  static const std::vector<std::string> none;
  return scene == kTitleScene ? title : none;
}

}  // namespace qm::content
