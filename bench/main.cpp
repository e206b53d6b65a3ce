#include <benchmark/benchmark.h>

#include "engine/core/log.hpp"

int main(int argc, char** argv) {
  eng::log::set_quiet(true);  // overflow and fallback lines would drown the figures
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
