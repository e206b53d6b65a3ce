// The game's scenes by name: "kelvo_load" (the title) and "play" (the village and the battles).
#pragma once
#include <string_view>

namespace qm {

inline constexpr std::string_view kTitleScene = "kelvo_load";
inline constexpr std::string_view kPlayScene = "play";

}  // namespace qm
