// The cost of one engine frame: 300 scene objects with components, 1,000 sleeping sequences and 100
// that wake every frame.
#include <benchmark/benchmark.h>

#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "engine/time/time.hpp"

namespace {

// Each update shifts the object by 0.1, so the timed frames always have 300 changed positions to
// deal with.
class ticker : public eng::component {
 public:
  void update() override { object().set_local_position(object().local_position() + eng::vec3{0.1f, 0, 0}); }
  void fixed_update() override { ++steps; }
  int steps = 0;
};

// Waits a million seconds, 60 million frames at 1/60 s each, so a shorter run never sees it wake.
eng::sequence sleeper() {
  for (;;) co_await eng::wait(1.0e6f);
}

// The count behind n must outlive the coroutine, which writes to it on each pass.
eng::sequence waker(int* n) {
  for (;;) {
    ++*n;
    co_await eng::wait(0.0f);
  }
}

void BM_EngineFrame(benchmark::State& state) {
  eng::time::reset();
  eng::scene_manager scenes;
  eng::runtime loop(scenes);
  int woken = 0;
  scenes.register_scene("bench", [&woken](eng::scene& s) {
    eng::scene_object* parent = nullptr;
    for (int i = 0; i < 300; ++i) {
      // Objects 0, 10, 20 and so on are roots, each parent to the nine after it: 30 trees of ten.
      auto& o = s.create_object("obj_" + std::to_string(i), (i % 10 == 0) ? nullptr : parent);
      if (i % 10 == 0) parent = &o;
      auto& t = o.add_component<ticker>();
      if (i == 0) {
        for (int k = 0; k < 1000; ++k) t.start_coroutine(sleeper());
        for (int k = 0; k < 100; ++k) t.start_coroutine(waker(&woken));
      }
    }
  });
  scenes.load("bench");
  // Runs one frame untimed, which keeps first-frame work out of the figure.
  loop.frame(1.0 / 60.0);
  for (auto _ : state) {
    loop.frame(1.0 / 60.0);
  }
  benchmark::DoNotOptimize(woken);
  scenes.unload();
  eng::time::reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
