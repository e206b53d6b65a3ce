// Small helpers shared by the village hub's source files.
#pragma once

#include <algorithm>

#include "engine/scene/scene.hpp"
#include "game/content/sound_script.hpp"
#include "game/content/ui_ops.hpp"
#include "game/state/game_state.hpp"

namespace qm::home_detail {

using ui_ops::show;
using ui_ops::shown;
inline void click_sound(game_state& gs) {
  if (gs.sound != nullptr) gs.sound->score_up_play();
}
inline void pop_sound(game_state& gs) {
  if (gs.sound != nullptr) gs.sound->pop_open_play();
}
inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

inline void set_x(eng::scene_object* o, float x) {
  if (o == nullptr) return;
  eng::vec3 p = o->local_position();
  p.x = x;
  o->set_local_position(p);
}
inline void set_y(eng::scene_object* o, float y) {
  if (o == nullptr) return;
  eng::vec3 p = o->local_position();
  p.y = y;
  o->set_local_position(p);
}

// The hero's scale in the village: facing right, or mirrored to face left.
inline constexpr float hero_scale = 175.0f;

}  // namespace qm::home_detail
