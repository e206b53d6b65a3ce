/*
 * Adds to and subtracts from the currency totals held in the game record. Each public earn or
 * spend call passes its own total by reference, with a label for the log, to one of two helper
 * pairs: decimal for gold and iron, integer for gems and keys. The helpers check the amount before
 * writing, so a refused call leaves the total as it was.
 */
#include "game/state/economy.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/log.hpp"
#include "game/state/game_state.hpp"

namespace qm::economy {

namespace {


constexpr std::int64_t k_count_top = std::numeric_limits<int>::max();

void refused(const char* what, const std::string& amount, const std::string& held) {
  eng::log::debug(std::string("economy: ") + what + " of " + amount + " refused (held " + held + ")");
}

void earn_count(int& total, std::int64_t amount, const char* what) {
  if (amount < 0) {
    refused(what, std::to_string(amount), std::to_string(total));
    return;
  }
  // The sum is taken in 64 bits and capped before narrowing: 2147483000 + 1000 gives 2147484000,
  // stored as 2147483647.
  total = int(std::min<std::int64_t>(std::int64_t(total) + amount, k_count_top));
}

bool spend_count(int& total, std::int64_t amount, const char* what) {
  if (amount < 0 || amount > std::int64_t(total)) {
    refused(what, std::to_string(amount), std::to_string(total));
    return false;
  }
  // The check above keeps the result between 0 and the old total, so the narrowing loses nothing.
  total = int(std::int64_t(total) - amount);
  return true;
}

void earn_amount(eng::decimal& total, const eng::decimal& amount, const char* what) {
  if (amount < eng::decimal(0)) {
    refused(what, amount.to_string(), total.to_string());
    return;
  }
  total = total + amount;
}

bool spend_amount(eng::decimal& total, const eng::decimal& amount, const char* what) {
  // A total already below zero refuses even a spend of 0.
  if (amount < eng::decimal(0) || amount > total) {
    refused(what, amount.to_string(), total.to_string());
    return false;
  }
  total = total - amount;
  return true;
}

}  // namespace

void earn_gold(game_state& gs, const eng::decimal& amount) { earn_amount(gs.game.gold_total, amount, "gold earning"); }
bool spend_gold(game_state& gs, const eng::decimal& amount) { return spend_amount(gs.game.gold_total, amount, "gold spend"); }

void earn_iron(game_state& gs, const eng::decimal& amount) { earn_amount(gs.game.iron_total, amount, "iron earning"); }
bool spend_iron(game_state& gs, const eng::decimal& amount) { return spend_amount(gs.game.iron_total, amount, "iron spend"); }

void earn_gems(game_state& gs, std::int64_t amount) { earn_count(gs.game.gem_total, amount, "gem earning"); }
bool spend_gems(game_state& gs, std::int64_t amount) { return spend_count(gs.game.gem_total, amount, "gem spend"); }

void earn_keys(game_state& gs, std::int64_t amount) { earn_count(gs.game.key_total, amount, "key earning"); }
bool spend_keys(game_state& gs, std::int64_t amount) { return spend_count(gs.game.key_total, amount, "key spend"); }

// Assigns the totals directly instead of spending them, so it works from negative holdings too and
// logs nothing.
void revival_reset(game_state& gs) {
  gs.game.gold_total = eng::decimal(0);
  gs.game.iron_total = eng::decimal(0);
  gs.game.key_total = 0;
}

// Without this, a negative total would swallow later earnings: -50 plus 30 is still -20.
void floor_at_zero(game_state& gs) {
  const eng::decimal zero{};
  if (gs.game.gold_total < zero) gs.game.gold_total = zero;
  if (gs.game.iron_total < zero) gs.game.iron_total = zero;
  gs.game.key_total = std::max(gs.game.key_total, 0);
  gs.game.gem_total = std::max(gs.game.gem_total, 0);
}

}  // namespace qm::economy
