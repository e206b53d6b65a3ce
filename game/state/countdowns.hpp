// The arithmetic of the real-time rewards: the bonus amounts by stage and the "m:ss" text of a
// countdown's remainder. The countdowns themselves are timed sequences of game_manager.
#pragma once
#include <cstdint>
#include <string>

namespace qm {

// Seconds of the boost and of the three cool-downs.
inline constexpr int kBoostSeconds = 600;
inline constexpr int kBoostCooldownSeconds = 1800;
inline constexpr int kBonusCooldownSeconds = 1800;
inline constexpr int kBonusCooldownSeconds2 = 3600;
// Canvas x of the boost icon on the top bar while the boost runs, and where it is parked otherwise.
inline constexpr float kBoostIconShownX = 220.0f;
inline constexpr float kBoostIconParkedX = 500.0f;

struct bonus_amounts {
  std::int64_t gold = 0;
  std::int64_t iron = 0;
  std::int64_t gem = 0;
};

// The free bonus (num 1) and the ad bonus (num 2) at a stage. The products are taken in 64 bits, so
// past the stages where 32 bits would wrap (1290 and 1023) the amounts keep growing; stages are
// bounded to [0, 100000] first.
bonus_amounts free_bonus_amounts(int stage);
bonus_amounts ad_bonus_amounts(int stage);

// A remainder in whole minutes and seconds, with their texts ("9" and "05" for 545 s).
struct remainder_parts {
  int m = 0;
  int s = 0;
  std::string m_string;
  std::string s_string;
  std::string text() const { return m_string + ":" + s_string; }
};
// Negative remainders show as 0:00.
remainder_parts split_remainder(std::int64_t seconds);

}  // namespace qm
