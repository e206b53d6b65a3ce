#pragma once

namespace eng {
class scene;
}

namespace qm {
// Builds the title scene "kelvo_load".
void build_title_scene(eng::scene& s);
}  // namespace qm
