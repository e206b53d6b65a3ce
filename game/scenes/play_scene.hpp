#pragma once
#include "game/state/game_state.hpp"

namespace eng {
class scene;
}

namespace qm {
// Builds the game scene "play" and wires its components' references.
void build_play_scene(game_state& gs, eng::scene& s);
}  // namespace qm
