// A small scene that shows what the platform draws: shapes of every kind, a posed figure, particles, UI
// images and texts in several scripts, a button and a scroll list. The app shows it with --demo; tests and the
// render benchmark draw it.
#pragma once

#include <string_view>

namespace eng {
class scene;
class scene_manager;
}  // namespace eng

namespace eng::platform {

inline constexpr std::string_view demo_scene_name = "demo";

// Fills the shared sprite catalogue and rig library with the demo's pictures and its figure rig.
void register_demo_content();
// Builds the demo scene; `sprites` and `texts` add that many extra sprites and texts (benchmarks).
void build_demo_scene(scene& s, int sprites = 0, int texts = 0);
void register_demo_scene(scene_manager& scenes);

}  // namespace eng::platform
