// The music themes as the clip registration sees them. Internal to game/content.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace qm::content {

std::size_t theme_count();
std::string_view theme_name(std::size_t i);
// Renders theme i (about 10 ms of work); safe to call from several threads at once for different themes.
std::vector<float> render_theme(std::size_t i);

}  // namespace qm::content
