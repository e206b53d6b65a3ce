#include "game/content/art.hpp"

#include "engine/core/log.hpp"
#include "engine/render/atlas_index.hpp"
#include "engine/render/sprite_catalog.hpp"

namespace qm::content {

void register_art(eng::sprite_catalog& catalog) {
  for (const art_pack& p : art_packs()) {
    const auto bytes = std::span<const std::uint8_t>(p.begin, std::size_t(p.end - p.begin));
    const eng::atlas_load_result r = eng::load_atlas_pack(catalog, bytes);
    if (!r.ok) eng::log::debug(std::string("art: the ") + p.group + " pictures could not be read");
  }
}

}  // namespace qm::content
