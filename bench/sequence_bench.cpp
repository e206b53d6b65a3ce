// Cost of the frame's sequence tick with a scene-sized load: many sequences asleep in long waits, some waking
// every frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/sequence/sequence.hpp"
#include "engine/time/time.hpp"

namespace {

eng::sequence sleeper() { co_await eng::wait(1e9f); }

eng::sequence waker(std::uint64_t* wakes) {
  for (;;) {
    co_await eng::wait(0.0f);
    ++*wakes;
  }
}

void BM_SequenceTick(benchmark::State& state) {
  const int sleeping = int(state.range(0));
  const int waking = int(state.range(1));
  eng::time::reset();
  eng::sequence_scheduler sched;
  std::uint64_t wakes = 0;
  int owner = 0;
  for (int i = 0; i < sleeping; ++i) sched.start(&owner, sleeper());
  for (int i = 0; i < waking; ++i) sched.start(&owner, waker(&wakes));
  std::uint64_t frame = eng::time::frame_count();
  for (auto _ : state) {
    sched.tick(++frame, 1.0 / 60.0, 1.0 / 60.0);
    sched.run_end_of_frame();
  }
  benchmark::DoNotOptimize(wakes);
  state.counters["wakes/tick"] = double(wakes) / double(state.iterations());
  sched.destroy_all();
}
BENCHMARK(BM_SequenceTick)->Args({1000, 100})->Args({0, 100})->Args({1000, 0});

eng::sequence one_step() { co_await eng::next_frame(); }

// Starting a sequence (its frame allocation included) and ending it a frame later.
void BM_SequenceStartAndEnd(benchmark::State& state) {
  eng::time::reset();
  eng::sequence_scheduler sched;
  int owner = 0;
  std::uint64_t frame = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) sched.start(&owner, one_step());
    sched.tick(++frame, 1.0 / 60.0, 1.0 / 60.0);
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_SequenceStartAndEnd);

}  // namespace
