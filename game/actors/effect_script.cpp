#include "game/actors/effect_script.hpp"

#include <algorithm>

#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"

namespace qm {

void effect_script::bg_white_on_void() { start_coroutine(bg_white_on()); }

void effect_script::kill_effect_show() { bg_white_on_void(); }

namespace {
constexpr float k_banner_start_x = 700.0f;
constexpr float k_banner_gone_x = -1400.0f;
}  // namespace

void effect_script::fever_text_show() {
  fever_bool = true;
  if (fever_text_obj == nullptr) return;
  eng::vec3 p = fever_text_obj->local_position();
  p.x = k_banner_start_x;
  fever_text_obj->set_local_position(p);
  fever_text_obj->set_active(true);
}

void effect_script::update() {
  if (fever_text_obj == nullptr || !fever_text_obj->active_self()) return;
  eng::vec3 p = fever_text_obj->local_position();
  if (fever_bool) {
    p.x += (0.0f - p.x) * std::clamp(eng::time::unscaled_delta_time() * 10.0f, 0.0f, 1.0f);
  } else {
    p.x += (k_banner_gone_x - p.x) * std::clamp(eng::time::delta_time() * 6.0f, 0.0f, 1.0f);
    if (p.x < k_banner_gone_x + 100.0f) fever_text_obj->set_active(false);
  }
  fever_text_obj->set_local_position(p);
}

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
