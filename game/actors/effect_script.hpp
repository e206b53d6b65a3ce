// Visual effects. Here: the short white flash over the view.
#pragma once

#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"

namespace eng {
class sprite_renderer;
}

namespace qm {

class effect_script : public eng::component {
 public:
  // A white flash: the white backdrop at the camera's x, alpha 0.07 for two waits of 0.03 s, then 0.
  void bg_white_on_void();

  eng::scene_object* camera_obj = nullptr;
  eng::scene_object* bg_white_obj = nullptr;
  eng::sprite_renderer* bg_white_sprite = nullptr;

 private:
  eng::sequence bg_white_on();
};

}  // namespace qm
