// Null-safe operations on a screen's parts. A panel's references are filled by its builder; a part a layout
// left out (or a headless test that builds only half a screen) must not take the game down.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/scene/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/content/small_components.hpp"

namespace qm::ui_ops {

inline bool shown(const eng::scene_object* o) { return o != nullptr && o->active_self(); }
inline void show(eng::scene_object* o, bool on) {
  if (o != nullptr) o->set_active(on);
}
inline void set_text(eng::ui_text* t, std::string_view s) {
  if (t != nullptr) t->set_text(s);
}
// Picture i of a sprite list, or no picture.
inline const std::string& picture(const sprite_script* list, int i) {
  static const std::string none;
  return list != nullptr && i >= 0 ? list->at(std::size_t(i)) : none;
}
inline void set_picture(eng::ui_image* img, const sprite_script* list, int i) {
  if (img != nullptr) img->set_sprite(picture(list, i));
}

}  // namespace qm::ui_ops
