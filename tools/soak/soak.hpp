// The auto play soak: game-hours of auto play, headless on a virtual clock, by a hero strong enough to pass
// every stage the story holds, the story bosses included. It counts the stages cleared and the hero's falls,
// samples the resident memory every ten game-minutes, and stops where a stage has not advanced for ten
// game-minutes, saying where and why. `bench --soak` prints it; the tests run short soaks of it.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>
#include "game/state/game_state.hpp"

namespace eng {
class kv_store;
}

namespace qm::soak {

struct options {
  double hours = 10.0;
  double frame = 1.0 / 60.0;  // the real delta of a frame
  // A stage that has not advanced for this many game-seconds ends the soak.
  double stall_seconds = 600.0;
  double sample_seconds = 600.0;
  // Writes the save the soak plays (seed_hero when empty).
  std::function<void(eng::kv_store&)> seed;
};

// Why a frame of `frame` seconds cannot be soaked, or "": the engine clamps a longer frame to a third of a
// second, so the soak would count game time that never ran.
std::string frame_refused(double frame);

// The hero the soak plays: past the prologue and every story scene, the fourth pet owned (without it the
// stage-1000 boss is one no hero beats), the level, the stat points and the strongest weapon at the most the
// save keeps, at stage `stage`.
void seed_hero(eng::kv_store& store, int stage = 1);

// What the play came to at one moment.
struct tally {
  int stage = 0;
  long long kills = 0;
  long long bosses = 0;
  // Pickups the kills asked for (gold, iron, keys, gems) and those of them lost to a full pool.
  std::array<int, 4> drops{};
  std::array<int, 4> lost{};
  std::string gold;
  std::string iron;
  int keys = 0;
  int gems = 0;
  std::string line() const;
};

struct report {
  std::string error;          // the soak could not start ("" when it ran)
  double game_seconds = 0.0;  // by the engine's clock
  double wall_seconds = 0.0;
  int first_stage = 0;
  int last_stage = 0;
  int falls = 0;
  double longest_stage = 0.0;
  bool auto_play_on = false;  // at the end: on, or held for its resume
  bool stalled = false;       // stopped early at a stage that did not advance
  int stall_stage = 0;
  int stall_wave = 0;
  std::string stall_why;
  // What the play came to, for comparing one build's play with another's: every sample_seconds from the
  // start, and at the end.
  std::vector<tally> tallies;
  tally end;
  std::vector<long> rss_kb;  // every sample_seconds, from the start
  long peak_rss_kb = 0;
  long end_rss_kb = 0;

  int stages_cleared() const { return last_stage - first_stage; }
  double stages_per_game_hour() const { return game_seconds > 0.0 ? stages_cleared() * 3600.0 / game_seconds : 0.0; }
};

// Runs the soak; `line` hears of a stall as it is found.
report run(qm::game_state& gs, const options& o, const std::function<void(const std::string&)>& line = {});

}  // namespace qm::soak
