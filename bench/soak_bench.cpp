// The auto play soak: game-hours of auto play headless on a store past the prologue, with a hero strong
// enough that stages fall to automatic strikes alone. Prints the game-seconds run per wall-second, the
// stages cleared, the hero's falls and the resident memory along the way (which must stay flat).
//
//   bench --soak [game-hours = 2] [frame seconds = 1/60]
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/time/time.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/reset_statics.hpp"
#include "game/scenes/scenes.hpp"

namespace {

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 where there is none.
long status_kb(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(key) + ":";
  while (std::getline(in, line)) {
    if (line.compare(0, prefix.size(), prefix) == 0) return std::atol(line.c_str() + prefix.size());
  }
  return 0;
}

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
  using gm = qm::game_manager;
  eng::log::set_quiet(true);
  eng::time::reset();
  qm::reset_all_statics();
  eng::random().seed(19);
  eng::kv_store store;
  store.open_in_memory();
  store.set_int("INTRO_CHK", qm::kIntroDone);
  store.set_int("EVENT_OK_COUNT", 1000);
  store.set_int("STAT_ATK", 1000000);
  store.set_int("STAT_HP", 1000000);
  store.set_int("STAT_CRI", 300);
  store.set_int("PLAYER_LEVEL", 300);
  store.set_int("SWORD_NOW_NUM", 71);
  store.set_int("SWORD_71_LEVEL", 1000000);
  {
    eng::scene_manager scenes;
    eng::runtime loop{scenes};
    eng::context().store = &store;
    eng::context().scenes = &scenes;
    qm::register_content();
    qm::register_scenes(scenes);
    scenes.load(qm::kPlayScene);
    loop.frame(dt);
    auto* player = scenes.current()->find_component<qm::player_act>();
    if (player == nullptr) {
      std::fprintf(stderr, "soak: no hero in the scene\n");
      return 1;
    }
    player->battle_start();
    // The auto button and the offer's start, as soon as the battle takes input.
    double t = 0.0;
    while (!gm::command_start && t < 10.0) {
      loop.frame(dt);
      t += dt;
    }
    player->auto_play_pop_open();
    player->auto_play_btn();
    if (!gm::auto_play) {
      std::fprintf(stderr, "soak: auto play did not start\n");
      return 1;
    }

    const int first_stage = gm::stage_num;
    const double game_seconds = hours * 3600.0;
    int falls = 0;
    bool fallen = false;
    int stage = gm::stage_num;
    double stage_since = 0.0;
    double longest_stage = 0.0;
    std::vector<long> rss;  // every ten game-minutes
    const auto wall_start = std::chrono::steady_clock::now();
    double game = 0.0;
    double next_sample = 0.0;
    while (game < game_seconds) {
      loop.frame(dt);
      game += dt;
      const bool down = qm::battle_ui_script::hp_player_now <= eng::decimal(0);
      if (down && !fallen) ++falls;
      fallen = down;
      if (gm::stage_num != stage) {
        stage = gm::stage_num;
        stage_since = game;
      }
      if (game - stage_since > longest_stage) longest_stage = game - stage_since;
      if (game >= next_sample) {
        rss.push_back(status_kb("VmRSS"));
        next_sample += 600.0;
      }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    std::printf("soak: %.0f game-seconds in %.2f wall-seconds at %.4f s a frame: %.0f game-seconds per wall-second\n",
                game, wall, dt, wall > 0.0 ? game / wall : 0.0);
    std::printf("soak: stages cleared %d (stage %d to %d), longest stage %.1f game-seconds, falls %d, auto play %s\n",
                gm::stage_num - first_stage, first_stage, gm::stage_num, longest_stage, falls,
                gm::auto_play || qm::monster_script::auto_play_true_chk ? "on" : "off");
    std::printf("soak: resident memory every ten game-minutes (kB):");
    for (long kb : rss) std::printf(" %ld", kb);
    std::printf("\nsoak: peak resident memory %ld kB, growth from the first ten minutes to the end %ld kB\n",
                status_kb("VmHWM"), rss.empty() ? 0L : status_kb("VmRSS") - rss.front());
    std::printf("soak: Box2D step timers %s\n", box2d_timers_off() ? "off" : "ON (each step takes time stamps)");
    scenes.unload();
  }
  eng::context() = eng::engine_context{};
  qm::reset_all_statics();
  eng::time::reset();
  return 0;
}

}  // namespace

int soak_bench_main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) != "--soak") return -1;
  const double hours = argc >= 3 ? std::atof(argv[2]) : 2.0;
  const double dt = argc >= 4 ? std::atof(argv[3]) : 1.0 / 60.0;
  if (!(hours > 0.0) || !(dt > 0.0) || dt > 0.5) {
    std::fprintf(stderr, "usage: bench --soak [game-hours > 0] [frame seconds in (0, 0.5]]\n");
    return 2;
  }
  return run_soak(hours, dt);
}
