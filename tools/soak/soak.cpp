/*
 * Plays the game frame by frame without a player and reports how far it came. run() fills an
 * in-memory save, loads the play scene, switches auto play on and then steps the loop until the
 * asked game time is over or one stage has lasted too long. The clock, the random generator, the
 * engine context and the game state are shared with the rest of the process, so run() resets the
 * clock and state at both ends and clears the context before it returns. Tallies and the stall
 * reason are read from the same game state that the frames change.
 */
#include "tools/soak/soak.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/context.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/time/time.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/game_state.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "game/scenes/scenes.hpp"

namespace qm::soak {

namespace {


// A line of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 where there is none.
long status_kb(const char* key) {
  // The colon in the prefix keeps a key from matching a longer one. atol skips the blanks after it
  // and stops at the unit, so "VmRSS:   5120 kB" gives 5120. A file that cannot be opened yields
  // no lines and ends at 0.
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(key) + ":";
  while (std::getline(in, line)) {
    if (line.compare(0, prefix.size(), prefix) == 0) return std::atol(line.c_str() + prefix.size());
  }
  return 0;
}

// Why the battle stands still, as the state shows it.
std::string stall_reason(qm::game_state& gs) {
  if (gs.game.auto_play_boss_die) {
    return "auto play lost to the stage's boss and replays its fourth wave, as it does after a lost boss";
  }
  if (!(gs.battle_ui.hp_player_now > eng::decimal(0))) return "the hero has fallen and lies there";
  if (!gs.game.auto_play && !gs.monster.auto_play_true_chk) return "auto play is off";
  return "no wave is cleared";
}

static_assert(kCurrencyCount == 4, "a tally counts four currencies");

tally tally_of(qm::game_state& gs, const gold_get_script* loot) {
  tally t;
  t.stage = gs.game.stage_num;
  t.kills = static_cast<long long>(gs.archive.monster_kill_count);
  t.bosses = static_cast<long long>(gs.archive.monster_kill_count_2);
  if (loot != nullptr) {
    t.drops = loot->dropped_pickups;
    t.lost = loot->lost_pickups;
  }
  t.gold = gs.game.gold_total.to_string();
  t.iron = gs.game.iron_total.to_string();
  t.keys = gs.game.key_total;
  t.gems = gs.game.gem_total;
  return t;
}

}  // namespace

std::string tally::line() const {
  char buf[240];
  std::snprintf(buf, sizeof buf,
                "stage %d kills %lld bosses %lld drops %d %d %d %d gold %s iron %s keys %d gems %d lost %d %d %d %d",
                stage, kills, bosses, drops[0], drops[1], drops[2], drops[3], gold.c_str(), iron.c_str(), keys, gems,
                lost[0], lost[1], lost[2], lost[3]);
  return buf;
}

std::string frame_refused(double frame) {
  // Written as a negation so that a NaN is refused along with zero and negative frames.
  if (!(frame > 0.0)) return "a frame must last longer than 0 s";
  if (frame > eng::time::max_real_delta) {
    return "a frame of " + std::to_string(frame) + " s is longer than the third of a second the engine runs at most";
  }
  return {};
}

void seed_hero(eng::kv_store& store, int stage) {
  store.set_int("INTRO_CHK", kIntroDone);
  store.set_int("EVENT_OK_COUNT", kMaxStage);
  store.set_int("STAGE_NUM", stage);
  store.set_int("PET_4_LEVEL", 1);
  store.set_int("PLAYER_LEVEL", kMaxPlayerLevel);
  store.set_int("STAT_ATK", kMaxStatPoints);
  store.set_int("STAT_HP", kMaxStatPoints);
  store.set_int("STAT_CRI", kMaxStatPoints);
  store.set_int("SWORD_NOW_NUM", kSwordCount - 1);
  // The weapon's attack grows with the cube of its level, in 64 bits: a million levels stay far inside.
  store.set_int("SWORD_71_LEVEL", 1'000'000);
}

report run(qm::game_state& gs, const options& o, const std::function<void(const std::string&)>& line) {
  report r;
  if (const std::string refused = frame_refused(o.frame); !refused.empty()) {
    r.error = refused;
    return r;
  }
  eng::time::reset();
  gs.reset();
  // A fixed seed starts the shared generator at the same point for each run, so tallies of
  // different runs can be compared.
  eng::random().seed(19);
  eng::kv_store store;
  store.open_in_memory();
  if (o.seed) {
    o.seed(store);
  } else {
    seed_hero(store);
  }
  {
    // The store is declared outside this block and so outlives the scenes. The loop refers to
    // `scenes` and must be declared after it, to be destroyed first.
    eng::scene_manager scenes;
    eng::runtime loop{scenes};
    eng::context().store = &store;
    eng::context().scenes = &scenes;
    register_content();
    register_scenes(gs, scenes);
    scenes.load(kPlayScene);
    loop.frame(o.frame);
    auto* player = scenes.current() != nullptr ? scenes.current()->find_component<player_act>() : nullptr;
    const auto* loot = scenes.current() != nullptr ? scenes.current()->find_component<gold_get_script>() : nullptr;
    if (player == nullptr) {
      r.error = "no hero in the scene";
    } else {
      player->battle_start();
      // The auto button and the offer's start, as soon as the battle takes input.
      for (double t = 0.0; !gs.game.command_start && t < 10.0; t += o.frame) loop.frame(o.frame);
      player->auto_play_pop_open();
      player->auto_play_btn();
      // The wait for input gives up after 10 s, about 600 frames at 1/60 s, without an error of
      // its own; this check reports a battle that did not get going. Errors here fall through to
      // the cleanup instead of returning.
      if (!gs.game.auto_play) r.error = "auto play did not start";
    }
    if (r.error.empty()) {
      r.first_stage = gs.game.stage_num;
      const double start = eng::time::realtime_since_startup();
      const double end = start + o.hours * 3600.0;
      bool fallen = false;
      int stage = gs.game.stage_num;
      double stage_since = start;
      double next_sample = start;
      const auto wall_start = std::chrono::steady_clock::now();
      for (double now = start; now < end; now = eng::time::realtime_since_startup()) {
        // The first sample is taken before the first measured frame. The next time is counted from
        // the planned one, not from `now`, so a late frame does not shift later samples. Ten hours
        // at 600 s give samples from 0 to 35400 s; the state at the end goes to r.end.
        if (now >= next_sample) {
          r.rss_kb.push_back(status_kb("VmRSS"));
          r.tallies.push_back(tally_of(gs, loot));
          next_sample += o.sample_seconds;
        }
        loop.frame(o.frame);
        const bool down = !(gs.battle_ui.hp_player_now > eng::decimal(0));
        // Counts the change from standing to down, so a hero lying there for 300 frames is one
        // fall.
        if (down && !fallen) ++r.falls;
        fallen = down;
        const double t = eng::time::realtime_since_startup();
        // Any change of stage restarts the timer, a step back included.
        if (gs.game.stage_num != stage) {
          stage = gs.game.stage_num;
          stage_since = t;
        }
        r.longest_stage = std::max(r.longest_stage, t - stage_since);
        if (t - stage_since >= o.stall_seconds) {
          r.stalled = true;
          r.stall_stage = gs.game.stage_num;
          r.stall_wave = gs.game.stage_sub_num;
          r.stall_why = stall_reason(gs);
          if (line) {
            char buf[160];
            std::snprintf(buf, sizeof buf,
                          "soak: stage %d has not advanced for %.0f game-minutes (wave %d, game-second %.0f): ",
                          r.stall_stage, o.stall_seconds / 60.0, r.stall_wave, t - start);
            line(buf + r.stall_why + "; stopping here");
          }
          break;
        }
      }
      r.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
      r.game_seconds = eng::time::realtime_since_startup() - start;
      r.last_stage = gs.game.stage_num;
      r.auto_play_on = gs.game.auto_play || gs.monster.auto_play_true_chk;
      r.end_rss_kb = status_kb("VmRSS");
      r.end = tally_of(gs, loot);
      // VmHWM is the peak of the whole process, so it includes memory used before the soak began.
      r.peak_rss_kb = status_kb("VmHWM");
    }
    scenes.unload();
  }
  // The context still points at the local store and the destroyed scenes; it must be cleared
  // before run() returns.
  eng::context() = eng::engine_context{};
  gs.reset();
  eng::time::reset();
  return r;
}

}  // namespace qm::soak
