// Names and fixed facts about the game that the app and the tests share.
#pragma once
#include <string_view>

namespace qm {
inline constexpr std::string_view kGameName = "quillmoor";
inline constexpr std::string_view kGameTitle = "Quillmoor";
std::string_view version();
}  // namespace qm
