#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {
class scene;
}

namespace qm {
// Builds the title scene "kelvo_load".
void build_title_scene(eng::scene& s);

// The tap mark under the title, and its font size.
inline constexpr std::string_view kTitleTapMark = "▶";
inline constexpr int kTitleTapMarkSize = 64;

// The texts a scene draws on its first frame, with their font sizes, so the app can open their fonts while
// its window opens: on the title only the tap mark (the name and the notice fade in from nothing); empty for
// other scenes.
std::vector<std::pair<std::string, int>> first_texts(std::string_view scene);
}  // namespace qm
