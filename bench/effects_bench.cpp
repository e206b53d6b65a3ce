// Frames of the village with the effects busy: every burst, slash, flash, banner and skill effect asked for
// every sixth frame, and the bomb brought in and blown up every two seconds, so their timed sequences and
// particles all run at once.
#include <benchmark/benchmark.h>

#include "engine/core/context.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/time/time.hpp"
#include "game/actors/effect_script.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/game_state.hpp"
#include "game/scenes/scenes.hpp"

namespace {

struct effects_world {
  qm::game_state gs;

  eng::kv_store store;
  eng::scene_manager scenes;
  eng::runtime loop{scenes};
  qm::effect_script* fx = nullptr;
  effects_world() {
    eng::time::reset();
    eng::random().seed(11);
    store.open_in_memory();
    store.set_int("INTRO_CHK", qm::kIntroDone);
    store.set_int("EVENT_OK_COUNT", 1000);
    eng::context().store = &store;
    eng::context().scenes = &scenes;
    qm::register_content();
    qm::register_scenes(gs, scenes);
    scenes.load(qm::kPlayScene);
    loop.frame(1.0 / 60.0);
    fx = scenes.current()->find_component<qm::effect_script>();
  }
  ~effects_world() {
    scenes.unload();
    eng::context() = eng::engine_context{};
    eng::time::reset();
  }
  void ask_everything(int frame) {
    gs.game.combo_count = 10;
    for (int k = 1; k <= 4; ++k) fx->sword_effect_show(k);
    fx->FX_hit();
    fx->kill_effect_show();
    fx->player_damage_FX_show();
    fx->FX_item_get_play();
    fx->bg_white_on_void_2();
    fx->summon_effect_show();
    fx->level_up_effect_show();
    fx->level_up_effect_show_no_text();
    fx->lightning_effect_show();
    fx->pet_3_effect_show();
    if (frame % 120 == 0) {
      fx->bomb_effect_start();
      fx->bomb_effect_end();
    }
  }
};

void BM_effects_frame_logic(benchmark::State& state) {
  effects_world w;
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 6 == 0) w.ask_everything(frame);
    w.loop.frame(1.0 / 60.0);
  }
}
BENCHMARK(BM_effects_frame_logic)->Unit(benchmark::kMicrosecond);

}  // namespace
