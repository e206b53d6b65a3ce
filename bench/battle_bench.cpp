// One frame of a battle's game logic: the wave monster closing in, the arrow strips easing and touching
// their triggers, the party following, the HUD's bars and attack timer, and a correct tap every sixth frame
// (strike, kill check, the next monster, waves, the boss and the next stage as they come).
#include <benchmark/benchmark.h>

#include "engine/core/context.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/time/time.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/game_state.hpp"
#include "game/scenes/scenes.hpp"

namespace {

struct battle_world {
  qm::game_state gs;

  eng::kv_store store;
  eng::scene_manager scenes;
  eng::runtime loop{scenes};
  qm::game_manager* gm = nullptr;
  battle_world() {
    eng::time::reset();
    eng::random().seed(11);
    store.open_in_memory();
    store.set_int("INTRO_CHK", qm::kIntroDone);
    store.set_int("EVENT_OK_COUNT", 1000);
    // The whole party fights.
    for (const char* k : {"FRIEND_1_GET_BOOL", "FRIEND_2_GET_BOOL", "FRIEND_3_GET_BOOL", "FRIEND_4_GET_BOOL",
                          "FRIEND_5_GET_BOOL"}) {
      store.set_int(k, 1);
    }
    eng::context().store = &store;
    eng::context().scenes = &scenes;
    qm::register_content();
    qm::register_scenes(gs, scenes);
    scenes.load(qm::kPlayScene);
    loop.frame(1.0 / 60.0);
    gm = scenes.current()->find_component<qm::game_manager>();
    scenes.current()->find_component<qm::player_act>()->battle_start();
    for (int i = 0; i < 180; ++i) loop.frame(1.0 / 60.0);  // input is open at 2.3 s
  }
  ~battle_world() {
    scenes.unload();
    eng::context() = eng::engine_context{};
    eng::time::reset();
  }
  void tap() {
    if (gs.game.command_now_num == 1) {
      gm->right_tab();
    } else {
      gm->left_tab();
    }
  }
};

void BM_battle_frame_logic(benchmark::State& state) {
  battle_world w;
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 6 == 0) w.tap();
    // The hero never falls, so the battle runs for as long as the benchmark does.
    w.gs.battle_ui.hp_player_now = w.gs.game.player_max_hp;
    w.loop.frame(1.0 / 60.0);
  }
  state.counters["stage"] = double(w.gs.game.stage_num);
}
BENCHMARK(BM_battle_frame_logic)->Unit(benchmark::kMicrosecond);

// The same frames without taps: what every frame costs while the player waits.
void BM_battle_frame_logic_idle(benchmark::State& state) {
  battle_world w;
  w.gs.game.command_start = false;  // no attack timer: the wave just stands
  for (auto _ : state) {
    w.loop.frame(1.0 / 60.0);
  }
}
BENCHMARK(BM_battle_frame_logic_idle)->Unit(benchmark::kMicrosecond);

}  // namespace
