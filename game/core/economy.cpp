/*
 * Changes the gold, iron, gem and key balances, which are static members of game_manager, through
 * two pairs of helpers: one for decimal amounts and one for int counts. A negative amount or a
 * spend above the balance is logged and leaves the balance as it was. The spend functions report
 * this with false, so a caller must check the result before handing anything out. Nothing here
 * saves or redraws.
 */
#include "game/core/economy.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/log.hpp"
#include "game/core/game_manager.hpp"

namespace qm::economy {

namespace {

using gm = game_manager;

constexpr std::int64_t k_count_top = std::numeric_limits<int>::max();

void refused(const char* what, const std::string& amount, const std::string& held) {
  eng::log::debug(std::string("economy: ") + what + " of " + amount + " refused (held " + held + ")");
}

void earn_count(int& total, std::int64_t amount, const char* what) {
  if (amount < 0) {
    refused(what, std::to_string(amount), std::to_string(total));
    return;
  }
  // Adds in 64 bits and caps the result: 2147483000 plus 1000 becomes 2147483647 instead of
  // wrapping to a negative count.
  total = int(std::min<std::int64_t>(std::int64_t(total) + amount, k_count_top));
}

bool spend_count(int& total, std::int64_t amount, const char* what) {
  // A negative amount would pass the balance test and raise the total, so it is refused by itself.
  // Spending the exact balance is allowed and leaves 0.
  if (amount < 0 || amount > std::int64_t(total)) {
    refused(what, std::to_string(amount), std::to_string(total));
    return false;
  }
  total = int(std::int64_t(total) - amount);
  return true;
}

void earn_amount(eng::decimal& total, const eng::decimal& amount, const char* what) {
  if (amount < eng::decimal(0)) {
    refused(what, amount.to_string(), total.to_string());
    return;
  }
  // Unlike the counts, decimal balances have no cap here.
  total = total + amount;
}

bool spend_amount(eng::decimal& total, const eng::decimal& amount, const char* what) {
  if (amount < eng::decimal(0) || amount > total) {
    refused(what, amount.to_string(), total.to_string());
    return false;
  }
  total = total - amount;
  return true;
}

}  // namespace

void earn_gold(const eng::decimal& amount) { earn_amount(gm::gold_total, amount, "gold earning"); }
bool spend_gold(const eng::decimal& amount) { return spend_amount(gm::gold_total, amount, "gold spend"); }

void earn_iron(const eng::decimal& amount) { earn_amount(gm::iron_total, amount, "iron earning"); }
bool spend_iron(const eng::decimal& amount) { return spend_amount(gm::iron_total, amount, "iron spend"); }

void earn_gems(std::int64_t amount) { earn_count(gm::gem_total, amount, "gem earning"); }
bool spend_gems(std::int64_t amount) { return spend_count(gm::gem_total, amount, "gem spend"); }

void earn_keys(std::int64_t amount) { earn_count(gm::key_total, amount, "key earning"); }
bool spend_keys(std::int64_t amount) { return spend_count(gm::key_total, amount, "key spend"); }

// Gems are left out on purpose of the reset: they carry over a revival.
void revival_reset() {
  gm::gold_total = eng::decimal(0);
  gm::iron_total = eng::decimal(0);
  gm::key_total = 0;
}

void floor_at_zero() {
  const eng::decimal zero{};
  if (gm::gold_total < zero) gm::gold_total = zero;
  if (gm::iron_total < zero) gm::iron_total = zero;
  gm::key_total = std::max(gm::key_total, 0);
  gm::gem_total = std::max(gm::gem_total, 0);
}

}  // namespace qm::economy
