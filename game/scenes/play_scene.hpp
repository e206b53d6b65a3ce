#pragma once

namespace eng {
class scene;
}

namespace qm {
// Builds the game scene "play" and wires its components' references.
void build_play_scene(eng::scene& s);
}  // namespace qm
