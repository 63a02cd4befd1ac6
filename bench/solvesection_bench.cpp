#include <benchmark/benchmark.h>

#include "calc/fields.h"
#include "calc/scanpath.h"
#include "calc/solvesection.h"
#include "tests/common/plainscan.h"

namespace {

// The worked examples: b = 20, d = 45, As1 = 2 with the window's fixed materials,
// indexed by Nd. They stop in each of the three scans, or run all of them.
modRun::SectionInputs Example(const benchmark::State& state) {
  using modRun::Field;
  const auto fixed = [](Field field) { return *modRun::InfoOf(field).fixed; };
  return {fixed(Field::fcdMPa),
          fixed(Field::fydMPa),
          20,
          45,
          fixed(Field::dl),
          static_cast<float>(state.range(0)),
          2};
}

int StepsOf(const modRun::Solution& s) { return s.steps[0] + s.steps[1] + s.steps[2]; }

// Time per scan step, so that runs of different lengths compare.
void CountSteps(benchmark::State& state, int steps) {
  state.counters["per_step"] = benchmark::Counter(
      steps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SolveSection(benchmark::State& state) {
  const modRun::SectionInputs inputs = Example(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(modRun::SolveSection(inputs));
  }
  CountSteps(state, StepsOf(modRun::SolveSection(inputs)));
}

// The curve with an observer that does nothing: the cost of reporting every step. The
// curve never stops at Nd, so every Nd runs the same 627 steps.
void BM_TraceScans(benchmark::State& state) {
  const modRun::SectionInputs inputs = Example(state);
  const modRun::StepObserver nothing = [](const modRun::SectionState&, modRun::Domain) {};
  for (auto _ : state) {
    benchmark::DoNotOptimize(modRun::TraceScans(inputs, nothing));
  }
  CountSteps(state, StepsOf(modRun::TraceScans(inputs, nothing)));
}

// The curve alone, with no observer at all (an empty StepObserver).
void BM_TraceScansUnobserved(benchmark::State& state) {
  const modRun::SectionInputs inputs = Example(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(modRun::TraceScans(inputs, {}));
  }
  CountSteps(state, StepsOf(modRun::TraceScans(inputs, {})));
}

// The same scans written plainly from the formulas, with no failure checks: the yardstick.
void BM_PlainLoop(benchmark::State& state) {
  const modRun::SectionInputs inputs = Example(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(plainscan::PlainSolve(inputs));
  }
  CountSteps(state, StepsOf(plainscan::PlainSolve(inputs)));
}

// SolveSection on each processor path this machine runs (SolveSection takes the fastest).
void BM_SolveSectionOn(benchmark::State& state, modRun::ScanPath path) {
  if (!modRun::CanRun(path)) {
    state.SkipWithError("this processor lacks the path");
    return;
  }
  const modRun::SectionInputs inputs = Example(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(modRun::RunScans(path, inputs, true, {}));
  }
  CountSteps(state, StepsOf(modRun::RunScans(path, inputs, true, {})));
}

void WorkedExamples(benchmark::internal::Benchmark* b) {
  for (const int Nd : {150, 700, 1000, 1200}) b->Arg(Nd);
}

BENCHMARK(BM_SolveSection)->Apply(WorkedExamples);
BENCHMARK(BM_TraceScans)->Apply(WorkedExamples);
BENCHMARK(BM_TraceScansUnobserved)->Apply(WorkedExamples);
BENCHMARK(BM_PlainLoop)->Apply(WorkedExamples);
BENCHMARK_CAPTURE(BM_SolveSectionOn, scalar, modRun::ScanPath::Scalar)->Apply(WorkedExamples);
BENCHMARK_CAPTURE(BM_SolveSectionOn, sse2, modRun::ScanPath::Sse2)->Apply(WorkedExamples);
BENCHMARK_CAPTURE(BM_SolveSectionOn, avx2, modRun::ScanPath::Avx2)->Apply(WorkedExamples);

}  // namespace
