// The boost, the two bonuses and the forge countdown of game_manager, and their arithmetic.
//
// Every countdown steps once per second of scaled game time and compares its progress plus the
// offline seconds with its total, so time spent with the game closed counts as well. Each runs in
// its own slot: starting one again replaces the running sequence instead of adding a second one
// that would count twice as fast.
#include "game/state/countdowns.hpp"

#include <algorithm>

#include "engine/numeric/float_math.hpp"

namespace qm {

namespace {

std::int64_t bounded_stage(int stage) { return std::clamp<std::int64_t>(stage, 0, 100000); }

}  // namespace

bonus_amounts free_bonus_amounts(int stage) {
  const std::int64_t s = bounded_stage(stage);
  bonus_amounts a;
  a.gold = eng::rhe_i64(static_cast<float>(s * (s * s + 50)) * 4.0f);
  const std::int64_t iron_factor = eng::rhe_i64(static_cast<float>(s) * 0.03f);
  a.iron = eng::rhe_i64(static_cast<float>(s * s * iron_factor) * 5.0f) + 10 + 3 * s;
  a.gem = eng::rhe_i64(static_cast<float>(s) * 0.05f) + 1;
  return a;
}

bonus_amounts ad_bonus_amounts(int stage) {
  const std::int64_t s = bounded_stage(stage);
  bonus_amounts a;
  std::int64_t gold = eng::rhe_i64(static_cast<float>(2 * s * s * s) * 10.0f);
  if (s > 900) {
    gold *= 6;
  } else if (s > 800) {
    gold *= 5;
  } else if (s > 700) {
    gold *= 4;
  } else if (s > 600) {
    gold *= 3;
  } else if (s > 500) {
    gold *= 2;
  }
  a.gold = gold;
  const std::int64_t iron_factor = eng::rhe_i64(static_cast<float>(s) * 0.1f);
  a.iron = eng::rhe_i64(static_cast<float>(s * s * iron_factor) * 15.0f) + 10 + 3 * s;
  a.gem = eng::rhe_i64(static_cast<float>(s) * 0.2f) + 3;
  return a;
}

remainder_parts split_remainder(std::int64_t seconds) {
  seconds = std::clamp<std::int64_t>(seconds, 0, INT32_MAX);
  remainder_parts r;
  r.m = static_cast<int>(seconds / 60);
  r.s = static_cast<int>(seconds % 60);
  r.m_string = std::to_string(r.m);
  // Always two digits: "05".
  r.s_string = {static_cast<char>('0' + r.s / 10), static_cast<char>('0' + r.s % 10)};
  return r;
}

}  // namespace qm
