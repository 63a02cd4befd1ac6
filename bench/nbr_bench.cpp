#include <benchmark/benchmark.h>

#include <variant>

#include "nbr/code/check.h"
#include "nbr/code/design.h"

namespace {

// A C25 column 25 × 60 and a C70 column 30 × 60, both CA-50, loaded so that the design
// has to search (Md,design well above what As,min gives), checked with four corner bars
// of φ 25 for C25 and φ 32 for C70 (direction x alone).
nbr::ColumnInput Column(int fck, bool parabola) {
  nbr::ColumnInput in;
  in.hx = 60;
  in.hy = fck == 25 ? 25 : 30;
  in.dl = 5;
  in.Nd = fck == 25 ? 1500 : 3500;
  in.Mx = fck == 25 ? 30000 : 70000;
  in.materials.fckMPa = fck;
  in.materials.steel = "CA-50";
  in.materials.diagram = parabola ? "parábola-retângulo" : "retangular";
  return in;
}

// π·φ²/4 of the checked bars.
double CheckedAs1(int fck) { return fck == 25 ? 4.908738521234052 : 8.042477193189871; }

void BM_Check(benchmark::State& state) {
  const int fck = static_cast<int>(state.range(0));
  const bool parabola = state.range(1) != 0;
  const nbr::ColumnInput in = Column(fck, parabola);
  const double As1 = CheckedAs1(fck);
  for (auto _ : state) {
    benchmark::DoNotOptimize(nbr::Check(in, As1));
  }
}
BENCHMARK(BM_Check)->ArgsProduct({{25, 70}, {0, 1}})->ArgNames({"fck", "parabola"});

void BM_Design(benchmark::State& state) {
  const nbr::ColumnInput in = Column(static_cast<int>(state.range(0)), state.range(1) != 0);
  const auto designed = nbr::Design(in);
  const auto* result = std::get_if<nbr::DesignResult>(&designed);
  if (!result || !result->ok) {
    state.SkipWithError("the column no longer designs");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(nbr::Design(in));
  }
}
BENCHMARK(BM_Design)->ArgsProduct({{25, 70}, {0, 1}})->ArgNames({"fck", "parabola"});

}  // namespace
