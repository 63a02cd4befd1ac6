#include <benchmark/benchmark.h>

#include <string>

#include "detailing/pilardetail.h"
#include "memorial/drawingsheets.h"
#include "tests/common/anchorlance.h"

namespace {

// A pilar of `floors` storeys of 2,80 m, 20 × 50, c 2,5, C30, CA-50, 6 φ16, φt 5 c/19: at
// 1:50 about ten floors fit an A1 sheet, so it goes over floors/10 sheets.
detailing::PilarDetailInput TallPilar(int floors) {
  detailing::PilarDetailInput input{"P1", {}};
  for (int i = 0; i < floors; ++i) {
    input.lances.push_back(testdata::AnchorLance("Piso " + std::to_string(i + 1), 280));
  }
  return input;
}

// The splitting of a tall pilar into sheets, drawings included, as the floors grow.
void BM_SheetsOfTallPilar(benchmark::State& state) {
  const int floors = static_cast<int>(state.range(0));
  const detailing::PilarDetailInput input = TallPilar(floors);
  const detailing::PilarDetail detail = detailing::DetailPilar(input);
  std::size_t sheets = 0;
  for (auto _ : state) {
    sheets = memorial::SheetsOf(detail).size();
    benchmark::DoNotOptimize(sheets);
  }
  state.counters["sheets"] = static_cast<double>(sheets);
  state.SetComplexityN(floors);
}
BENCHMARK(BM_SheetsOfTallPilar)->Arg(15)->Arg(30)->Arg(60)->Complexity();

}  // namespace
