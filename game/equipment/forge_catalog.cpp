#include "game/equipment/forge_catalog.hpp"

#include <charconv>

#include "engine/numeric/float_math.hpp"

namespace qm::forge {

std::string icon_name(int n) {
  if (!forgeable(n)) return {};
  const int v = n < 62 ? 6 + 2 * n : icon_tail[std::size_t(n - 63)];
  return "weapon_" + std::to_string(v);
}

int number_of_icon(std::string_view name) {
  constexpr std::string_view prefix = "weapon_";
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return -1;
  const std::string_view digits = name.substr(prefix.size());
  if (digits.front() == '0') return -1;  // no leading zeros in the names
  int v = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (ec != std::errc() || end != digits.data() + digits.size()) return -1;
  if (v >= 8 && v <= 128 && v % 2 == 0) return (v - 6) / 2;
  for (int i = 0; i < int(icon_tail.size()); ++i) {
    if (icon_tail[std::size_t(i)] == v) return 63 + i;
  }
  return -1;
}

int time_seconds(int n, bool instant) {
  if (instant || !forgeable(n)) return 0;
  return n * 30;
}

std::int64_t iron_price(int n, int discount) {
  if (!forgeable(n)) return 0;
  const std::int64_t product = iron_base[std::size_t(n)] * n;
  const float raised = static_cast<float>(product) * 1.2f;
  const std::int64_t p = eng::round_r_i64(raised);
  // No source gives a negative discount; one read from a bad value counts as none.
  const float share = static_cast<float>(discount < 0 ? 0 : discount) * 0.01f;
  const std::int64_t d = eng::round_r_i64(share * static_cast<float>(p));
  // A discount of 100 % or more makes the forging free, never a payout.
  const std::int64_t cost = p - d;
  return cost < 0 ? 0 : cost;
}

int gem_price(int n) { return forgeable(n) ? n * 50 : 0; }

}  // namespace qm::forge
