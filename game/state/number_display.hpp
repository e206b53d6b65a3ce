// The short display of a decimal amount: at most four leading digits and a unit letter per factor 1000
// ("1234", "12.3K", "1.23M", ..., "79.2C"). Digits are cut, never rounded; below 1 and negative give "0".
#pragma once
#include <cstddef>

#include "engine/numeric/decimal.hpp"

namespace qm {

// Longest result: "12.3C".
inline constexpr std::size_t kNumberDisplayMax = 8;

// Writes the display text into out (at least kNumberDisplayMax chars, no terminator); returns its length.
std::size_t format_number(const eng::decimal& amount, char* out) noexcept;

struct game_state;

// The display of amount into the game record's number_string (and, for a second figure on the same
// screen, number_string_2).
void number_string_convert(game_state& gs, const eng::decimal& amount);
void number_string_convert_2(game_state& gs, const eng::decimal& amount);

}  // namespace qm
