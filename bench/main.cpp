#include <benchmark/benchmark.h>

#include "engine/core/log.hpp"

// bench/window_bench.cpp: the game's window beside a bare SDL window.
int window_bench_main(int argc, char** argv);
// bench/soak_bench.cpp: game-hours of auto play headless.
int soak_bench_main(int argc, char** argv);

int main(int argc, char** argv) {
  if (const int rc = window_bench_main(argc, argv); rc >= 0) return rc;
  if (const int rc = soak_bench_main(argc, argv); rc >= 0) return rc;
  eng::log::set_quiet(true);  // overflow and fallback lines would drown the figures
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
