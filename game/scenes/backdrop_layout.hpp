// The battle's backdrop in the scene "play": the tiles of the four layers with their pictures, the earth
// under the ground, and the two triggers that keep the tiles ahead of the camera. Every position is a named
// constant in backdrop_layout.cpp.
#pragma once
#include "game/state/game_state.hpp"

namespace eng {
class scene;
class scene_object;
}  // namespace eng

namespace qm {

class bg_repeat_script;

// Builds the backdrop under a root object named "battle_bg_set" and returns the instance the battle calls.
// The triggers ride on the camera carrier (when given).
bg_repeat_script& build_backdrop(game_state& gs, eng::scene& s, eng::scene_object* camera);

}  // namespace qm
