#include "game/equipment/weapon_catalog.hpp"

#include <charconv>

#include "engine/numeric/float_math.hpp"

namespace qm::weapons {

namespace {

// Integer steps that remember whether any of them left the 64-bit range.
struct saturating {
  bool over = false;
  std::int64_t add(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) {
      over = true;
      return (b > 0) ? max_amount : std::numeric_limits<std::int64_t>::min();
    }
    return r;
  }
  std::int64_t sub(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r)) {
      over = true;
      return (b < 0) ? max_amount : std::numeric_limits<std::int64_t>::min();
    }
    return r;
  }
  std::int64_t mul(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) {
      over = true;
      return ((a < 0) != (b < 0)) ? std::numeric_limits<std::int64_t>::min() : max_amount;
    }
    return r;
  }
  // R(x) as a 64-bit integer; a float beyond the range counts as leaving it.
  std::int64_t whole(float x) {
    if (!(x < 9223372036854775808.0f && x >= -9223372036854775808.0f)) over = true;
    return eng::round_r_i64(x);
  }
};

// R(((b x 0.09) x s) x 0.15), every product rounded to single precision; s is the level square.
std::int64_t growth(std::int64_t base, std::int64_t square, saturating& s) {
  const float b = static_cast<float>(base);
  const float t1 = b * 0.09f;
  const float t2 = t1 * static_cast<float>(square);
  const float t3 = t2 * 0.15f;
  return s.whole(t3);
}

std::int64_t attack_with(std::int64_t base, std::int64_t level, saturating& s) {
  const std::int64_t g = growth(base, level * level, s);
  return s.add(s.add(base, g), level);
}

}  // namespace

std::int64_t attack_at(std::int64_t base, int level) {
  saturating s;
  const std::int64_t a = attack_with(base, level, s);
  return s.over ? max_amount : a;
}

level_numbers numbers_at(std::int64_t base, int level, int upgrade_bonus) {
  saturating s;
  level_numbers r;
  const std::int64_t l = level;
  r.attack = attack_with(base, l, s);
  r.next = attack_with(base, l + 1, s);
  r.plus = s.sub(r.next, r.attack);
  // c = p + R(p x 1.2) x 2L
  const std::int64_t raised = s.whole(static_cast<float>(r.plus) * 1.2f);
  const std::int64_t c = s.add(r.plus, s.mul(raised, s.mul(2, l)));
  // cost = c - R((bonus x 0.01) x c)
  const float share = static_cast<float>(upgrade_bonus) * 0.01f;
  const std::int64_t saved = s.whole(share * static_cast<float>(c));
  r.cost = s.sub(c, saved);
  if (s.over) {
    // Past the 64-bit range the figures are held at the top, and so is the price.
    if (r.attack < 0) r.attack = max_amount;
    if (r.next < r.attack) r.next = max_amount;
    r.plus = r.next - r.attack;
    r.cost = max_amount;
  } else if (r.cost < 0) {
    // A discount above 100 % makes the upgrade free, never a payout.
    r.cost = 0;
  }
  return r;
}

int number_of_icon(std::string_view name) {
  constexpr std::string_view prefix = "weapon_";
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return -1;
  const std::string_view digits = name.substr(prefix.size());
  if (digits.front() == '0') return -1;  // no leading zeros in the names
  int v = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (ec != std::errc() || end != digits.data() + digits.size()) return -1;
  if (v >= 7 && v <= 129 && (v - 7) % 2 == 0) return (v - 7) / 2;
  for (int i = 0; i < int(icon_tail.size()); ++i) {
    if (icon_tail[std::size_t(i)] == v) return 62 + i;
  }
  return -1;
}

}  // namespace qm::weapons
