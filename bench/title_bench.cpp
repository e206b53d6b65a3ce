// The title and the village: frames of game logic, and one title frame drawn into the software renderer at the window's
// default size (540 x 960), its texts cached.
#if __has_include(<SDL_ttf.h>)

#include <benchmark/benchmark.h>

#include "engine/core/context.hpp"
#include "engine/platform/offscreen.hpp"
#include "engine/platform/painter.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/time/time.hpp"
#include "game/scenes/scenes.hpp"

namespace {

struct title_world {
  eng::kv_store store;
  eng::scene_manager scenes;
  eng::runtime loop{scenes};
  title_world() {
    eng::time::reset();
    store.open_in_memory();
    eng::context().store = &store;
    eng::context().scenes = &scenes;
    qm::register_content();
    qm::register_scenes(scenes);
    scenes.load(qm::kTitleScene);
    for (int i = 0; i < 90; ++i) loop.frame(1.0 / 60.0);  // faded in, well before the hand-over
  }
  ~title_world() {
    scenes.unload();
    eng::context() = eng::engine_context{};
    eng::time::reset();
  }
};

void BM_title_frame_draw(benchmark::State& state) {
  title_world w;
  eng::platform::text_system text;
  eng::platform::offscreen_target target(540, 960);
  eng::platform::scene_painter painter(target.renderer(), text);
  painter.draw_scene(w.scenes.current());
  for (auto _ : state) {
    painter.draw_scene(w.scenes.current());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_title_frame_draw)->Unit(benchmark::kMicrosecond);

// One frame of the village's game logic (clouds, bars, camera, the countdowns' sequences).
void BM_play_frame_logic(benchmark::State& state) {
  title_world w;
  w.scenes.load(qm::kPlayScene);
  for (int i = 0; i < 120; ++i) w.loop.frame(1.0 / 60.0);
  for (auto _ : state) {
    w.loop.frame(1.0 / 60.0);
  }
}
BENCHMARK(BM_play_frame_logic)->Unit(benchmark::kMicrosecond);

void BM_title_frame_logic(benchmark::State& state) {
  title_world w;
  for (auto _ : state) {
    w.loop.frame(0.0);  // a zero real delta keeps the title from handing over to the game
  }
}
BENCHMARK(BM_title_frame_logic)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif
