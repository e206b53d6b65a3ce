#include "game/actors/effect_script.hpp"

#include "engine/render/sprite_renderer.hpp"

namespace qm {

void effect_script::bg_white_on_void() { start_coroutine(bg_white_on()); }

void effect_script::kill_effect_show() { bg_white_on_void(); }

eng::sequence effect_script::bg_white_on() {
  if (bg_white_sprite == nullptr) co_return;
  if (bg_white_obj != nullptr && camera_obj != nullptr) {
    eng::vec3 p = bg_white_obj->local_position();
    p.x = camera_obj->local_position().x;
    bg_white_obj->set_local_position(p);
  }
  bg_white_sprite->set_alpha(0.07f);
  co_await eng::wait(0.03f);
  co_await eng::wait(0.03f);
  bg_white_sprite->set_alpha(0.0f);
}

}  // namespace qm
