/*
 * Adds the screen benchmarks to the statically registered ones, then runs those the arguments
 * select.
 */
#include <benchmark/benchmark.h>

#include "ScreenBenchmark.h"

int main(int argc, char** argv) {
  idle::RegisterScreenBenchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
