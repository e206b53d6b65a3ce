// Small components shared by many buttons and portraits: press feedback and sprite lists.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/scene.hpp"

namespace qm {

// Shrinks its button while held: to 90 % (95 % for check-box style buttons) of the scale it had
// when the component started, and back on release.
class btn_script : public eng::component {
 public:
  bool chk_box_scale = false;

  void start() override;
  void mouse_down();
  void mouse_up();

  float this_scale_x = 1.0f;
  float this_scale_y = 1.0f;
};

// An ordered list of sprite names carried by a button, portrait, arrow slot or frame animation.
// Index 0 is the normal or locked look, 1 the active or unlocked look, 2 (arrow slots) the either-side arrow.
class sprite_script : public eng::component {
 public:
  sprite_script() = default;
  explicit sprite_script(std::vector<std::string> sprites) : sprite_img(std::move(sprites)) {}
  // The sprite at index i, or "" when the list has no such entry.
  const std::string& at(std::size_t i) const;

  std::vector<std::string> sprite_img;
};

// Marker components without behaviour, kept so scenes can tag objects with them.
class language_script : public eng::component {};

}  // namespace qm
