// The four currencies' only writers: gold and iron (exact decimal amounts), gems and keys (32-bit counts).
// Every earning and spending of the game goes through these functions; the totals themselves are the
// fields of the game record (saved under "GOLD_TOTAL", "IRON_TOTAL", "KEY_TOTAL", "GEM_TOTAL" by
// game_manager.get_total_set and the full save), and each caller keeps refreshing its own display.
//
// Rules:
// - A spend refuses, changing nothing, when the amount is more than the player holds or is negative;
//   spending exactly what is held leaves 0.
// - An earning adds to the total: gold and iron saturate at the largest decimal, gems and keys stop at
//   2147483647, the top the save keeps. A negative earning changes nothing (it is a spend, or a fault).
// - Both log a line when they refuse.
#pragma once

#include <cstdint>

#include "engine/numeric/decimal.hpp"
#include "game/state/game_state.hpp"

namespace qm::economy {

void earn_gold(game_state& gs, const eng::decimal& amount);
[[nodiscard]] bool spend_gold(game_state& gs, const eng::decimal& amount);

void earn_iron(game_state& gs, const eng::decimal& amount);
[[nodiscard]] bool spend_iron(game_state& gs, const eng::decimal& amount);

void earn_gems(game_state& gs, std::int64_t amount);
[[nodiscard]] bool spend_gems(game_state& gs, std::int64_t amount);

void earn_keys(game_state& gs, std::int64_t amount);
[[nodiscard]] bool spend_keys(game_state& gs, std::int64_t amount);

// A revival starts the economy over: gold, iron and keys go back to 0; gems stay.
void revival_reset(game_state& gs);

// Totals below 0 (a hand-edited or damaged save) come back to 0 before they are shown and stored.
void floor_at_zero(game_state& gs);

}  // namespace qm::economy
