#include <benchmark/benchmark.h>

#include "calc/solvesection.h"

namespace {

// The worked examples: b = 20, d = 45, As1 = 2 with the window's fixed materials,
// indexed by Nd. They stop in each of the three scans, or run all of them.
void BM_SolveSection(benchmark::State& state) {
  const modRun::SectionInputs inputs{10.7f, 434.8f, 20, 45, 5, static_cast<float>(state.range(0)),
                                     2};
  for (auto _ : state) {
    benchmark::DoNotOptimize(modRun::SolveSection(inputs));
  }
}
BENCHMARK(BM_SolveSection)->Arg(150)->Arg(700)->Arg(1000)->Arg(1200);

}  // namespace
