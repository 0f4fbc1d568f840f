// The one main of the benchmark program; each bench/*.cpp adds its benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
