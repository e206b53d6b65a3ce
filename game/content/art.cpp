#include "game/content/art.hpp"

#include <string_view>

#include "engine/core/log.hpp"
#include "engine/render/atlas_index.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "game/content/content.hpp"
#include "game/scenes/scenes.hpp"

namespace qm::content {

void register_art(eng::sprite_catalog& catalog) {
  for (const art_pack& p : art_packs()) {
    const auto bytes = std::span<const std::uint8_t>(p.begin, std::size_t(p.end - p.begin));
    const eng::atlas_load_result r = eng::load_atlas_pack(catalog, bytes);
    if (!r.ok) eng::log::debug(std::string("art: the ") + p.group + " pictures could not be read");
  }
}

const std::vector<std::string>& first_pictures(std::string_view scene) {
  // The title's backdrop (game/scenes/title_scene.cpp builds it; a test holds the two together).
  static const std::vector<std::string> title = {"title_bg",        "title_logo", "title_moon", "title_moor_far",
                                                 "title_moor_near", "title_pine"};
  static const std::vector<std::string> none;
  return scene == kTitleScene ? title : none;
}

}  // namespace qm::content
