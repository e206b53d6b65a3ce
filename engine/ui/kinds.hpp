// The UI's component kinds (see component::kind_bits): what the frame's walks of a canvas look for.
#pragma once

#include <cstdint>

namespace eng::ui_kinds {
inline constexpr std::uint32_t rect = 1u << 0;
inline constexpr std::uint32_t canvas = 1u << 1;
inline constexpr std::uint32_t graphic = 1u << 2;  // texts and images
inline constexpr std::uint32_t scroll_area = 1u << 3;
inline constexpr std::uint32_t button = 1u << 4;
}  // namespace eng::ui_kinds
