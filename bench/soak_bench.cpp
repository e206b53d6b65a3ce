// The auto play soak (tools/soak): game-hours of auto play headless by a hero who passes every stage the
// story holds. Prints the game-seconds run per wall-second, the stages cleared and per game-hour, the hero's
// falls, where it stopped and why if a stage stood still for ten game-minutes, and the resident memory along
// the way (which must stay flat). A frame longer than the engine's third of a second is refused.
//
//   bench --soak [game-hours = 10] [frame seconds = 1/60]
#include <box2d/box2d.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/log.hpp"
#include "game/state/game_state.hpp"
#include "tools/soak/soak.hpp"

namespace {

// The physics stands in empty timers for Box2D's step profile (a time stamp per island and part of every
// step was a tenth of this run); a step's profile then reads zero.
bool box2d_timers_off() {
  b2World w(b2Vec2(0.0f, -10.0f));
  b2BodyDef bd;
  bd.type = b2_dynamicBody;
  b2Body* b = w.CreateBody(&bd);
  b2CircleShape c;
  c.m_radius = 0.5f;
  b->CreateFixture(&c, 1.0f);
  for (int i = 0; i < 10; ++i) w.Step(0.02f, 8, 3);
  return w.GetProfile().step == 0.0f && w.GetProfile().solve == 0.0f;
}

int run_soak(double hours, double dt) {
  eng::log::set_quiet(true);
  qm::game_state gs;
  qm::soak::options o;
  o.hours = hours;
  o.frame = dt;
  const qm::soak::report r = qm::soak::run(gs, o, [](const std::string& line) { std::printf("%s\n", line.c_str()); });
  if (!r.error.empty()) {
    std::fprintf(stderr, "soak: %s\n", r.error.c_str());
    return 1;
  }
  std::printf("soak: %.0f game-seconds in %.2f wall-seconds at %.4f s a frame: %.0f game-seconds per wall-second\n",
              r.game_seconds, r.wall_seconds, dt, r.wall_seconds > 0.0 ? r.game_seconds / r.wall_seconds : 0.0);
  std::printf(
      "soak: stages cleared %d (stage %d to %d), %.1f stages per game-hour, longest stage %.1f game-seconds, "
      "falls %d, auto play %s\n",
      r.stages_cleared(), r.first_stage, r.last_stage, r.stages_per_game_hour(), r.longest_stage, r.falls,
      r.auto_play_on ? "on" : "off");
  if (r.stalled) {
    std::printf("soak: stopped at stage %d, wave %d: %s\n", r.stall_stage, r.stall_wave, r.stall_why.c_str());
  } else {
    std::printf("soak: ran its %.2f game-hours; stage %d still advancing\n", hours, r.last_stage);
  }
  std::printf("soak: at the end: %s\n", r.end.line().c_str());
  std::printf("soak: resident memory every ten game-minutes (kB):");
  for (long kb : r.rss_kb) std::printf(" %ld", kb);
  std::printf("\nsoak: peak resident memory %ld kB, growth from the first ten minutes to the end %ld kB\n",
              r.peak_rss_kb, r.rss_kb.empty() ? 0L : r.end_rss_kb - r.rss_kb.front());
  std::printf("soak: Box2D step timers %s\n", box2d_timers_off() ? "off" : "ON (each step takes time stamps)");
  return 0;
}

}  // namespace

int soak_bench_main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) != "--soak") return -1;
  const double hours = argc >= 3 ? std::atof(argv[2]) : 10.0;
  const double dt = argc >= 4 ? std::atof(argv[3]) : 1.0 / 60.0;
  const std::string refused = qm::soak::frame_refused(dt);
  if (!(hours > 0.0) || !refused.empty()) {
    if (!refused.empty()) std::fprintf(stderr, "soak: %s\n", refused.c_str());
    std::fprintf(stderr, "usage: bench --soak [game-hours > 0] [frame seconds in (0, 1/3]]\n");
    return 2;
  }
  return run_soak(hours, dt);
}
