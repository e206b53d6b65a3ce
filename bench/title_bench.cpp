// The title and the village: frames of game logic, one title frame drawn into the software renderer at the window's
// default size (540 x 960), its texts cached, and one idle village frame, logic and drawing in part, at that size.
#if __has_include(<SDL_ttf.h>)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/context.hpp"
#include "engine/platform/offscreen.hpp"
#include "engine/platform/painter.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/time/time.hpp"
#include "game/core/game_manager.hpp"
#include "game/scenes/scenes.hpp"
#include "game/state/game_state.hpp"

namespace {

struct title_world {
  qm::game_state gs;

  eng::kv_store store;
  eng::scene_manager scenes;
  eng::runtime loop{scenes};
  title_world() {
    eng::time::reset();
    store.open_in_memory();
    eng::context().store = &store;
    eng::context().scenes = &scenes;
    qm::register_content();
    qm::register_scenes(gs, scenes);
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

// One whole village frame at the window's default size (540 x 960) as the window makes it where OpenGL draws on
// the CPU: the game's logic, then the drawing recorded and redrawn only where it changed. Nothing happens in the
// village but its clouds, figures and bars; the counters say how much was redrawn.
void BM_village_frame(benchmark::State& state) {
  title_world w;
  w.store.set_int("INTRO_CHK", qm::kIntroDone);  // past the prologue: the village as it idles
  w.scenes.load(qm::kPlayScene);
  for (int i = 0; i < 120; ++i) w.loop.frame(1.0 / 60.0);
  eng::platform::text_system text;
  eng::platform::offscreen_target target(540, 960);
  eng::platform::scene_painter painter(target.renderer(), text);
  painter.target().set_recording(true);
  for (int i = 0; i < 60; ++i) {  // warm: pages, textures, layouts and scaled copies made
    w.loop.frame(1.0 / 60.0);
    painter.draw_scene(w.scenes.current());
    (void)painter.target().finish();
  }
  const auto before = painter.target().stats();
  for (auto _ : state) {
    w.loop.frame(1.0 / 60.0);
    painter.draw_scene(w.scenes.current());
    benchmark::DoNotOptimize(painter.target().finish().size());
  }
  const auto& after = painter.target().stats();
  const double frames = double(std::max<std::uint64_t>(1, after.frames - before.frames));
  state.counters["pixels_redrawn"] = double(after.pixels - before.pixels) / frames;
  state.counters["calls_redrawn"] = double(after.calls_drawn - before.calls_drawn) / frames;
  state.counters["calls"] = double(after.calls - before.calls) / frames;
}
BENCHMARK(BM_village_frame)->Unit(benchmark::kMicrosecond);

void BM_title_frame_logic(benchmark::State& state) {
  title_world w;
  for (auto _ : state) {
    w.loop.frame(0.0);  // a zero real delta keeps the title from handing over to the game
  }
}
BENCHMARK(BM_title_frame_logic)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif
