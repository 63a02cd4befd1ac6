#include <benchmark/benchmark.h>

#include <variant>

#include "nbr/analysis/oblique.h"
#include "nbr/code/check.h"
#include "nbr/code/design.h"

namespace {

// An ordinary column: 20 × 50 (hx = 50 along x), C25, CA-50, Nd 1000 kN, Mx 5000 and
// My 2000 kN·cm; for the section alone six bars φ 16 (3×2) at d' = 4 cm.
nbr::Materials MaterialsOf(bool parabola) {
  return {nbr::ConcreteOfFck(25, 1.4), nbr::SteelOfFyk(500, 1.15),
          parabola ? nbr::StressBlock::ParabolaRectangle : nbr::StressBlock::Rectangular};
}

const nbr::Section kSection{50, 20, 4, {3, 2}, 2.0106192982974678};
constexpr double kNd = 1000;
constexpr nbr::Moments kDemand{5000, 2000};

nbr::ColumnInput Column(bool withMy) {
  nbr::ColumnInput in;
  in.hx = 50;
  in.hy = 20;
  in.environmentalClass = 1;
  in.Nd = kNd;
  in.Mx = kDemand.x;
  if (withMy) in.My = kDemand.y;
  in.materials.fckMPa = 25;
  in.materials.steel = "CA-50";
  return in;
}

// The plane at Nd whose resisting moment points the demand's way: two nested roots.
void BM_CapacityToward(benchmark::State& state) {
  const nbr::Materials m = MaterialsOf(state.range(0) != 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(nbr::CapacityToward(kSection, m, kNd, kDemand));
  }
}
BENCHMARK(BM_CapacityToward)->Arg(0)->Arg(1)->ArgName("parabola")->Unit(benchmark::kMicrosecond);

// (MRx, MRy) in 72 directions at Nd.
void BM_Contour72(benchmark::State& state) {
  const nbr::Materials m = MaterialsOf(state.range(0) != 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(nbr::InteractionContour(kSection, m, kNd, 72));
  }
}
BENCHMARK(BM_Contour72)->Arg(0)->Arg(1)->ArgName("parabola")->Unit(benchmark::kMicrosecond);

// Times the design of a column that designs, with the candidates it checked.
void TimeDesign(benchmark::State& state, const nbr::ColumnInput& in) {
  const auto designed = nbr::Design(in);
  const auto* result = std::get_if<nbr::DesignResult>(&designed);
  if (!result || !result->ok) {
    state.SkipWithError("the column does not design");
    return;
  }
  state.counters["checked"] = result->candidatesChecked;
  for (auto _ : state) {
    benchmark::DoNotOptimize(nbr::Design(in));
  }
}

// The least-cost layout and diameter, with My (the demand and the minimum ellipse) and
// without (direction x alone).
void BM_DesignOverLayouts(benchmark::State& state) {
  const nbr::ColumnInput in = Column(state.range(0) != 0);
  TimeDesign(state, in);
}
BENCHMARK(BM_DesignOverLayouts)->Arg(0)->Arg(1)->ArgName("withMy")->Unit(benchmark::kMillisecond);

// A design that must walk its candidates: 25 × 60, C25, Nd 1500, Mx 30000 and My 5000.
void BM_DesignSearching(benchmark::State& state) {
  nbr::ColumnInput in = Column(true);
  in.hx = 60;
  in.hy = 25;
  in.Nd = 1500;
  in.Mx = 30000;
  in.My = 5000;
  TimeDesign(state, in);
}
BENCHMARK(BM_DesignSearching)->Unit(benchmark::kMillisecond);

// Four corner bars, direction x alone: the check as the window's section has it.
void BM_UniaxialCheck2x2(benchmark::State& state) {
  nbr::ColumnInput in = Column(false);
  in.environmentalClass.reset();
  in.dl = 5;
  const double As1 = 3.141592653589793;  // φ 20
  for (auto _ : state) {
    benchmark::DoNotOptimize(nbr::Check(in, As1));
  }
}
BENCHMARK(BM_UniaxialCheck2x2)->Unit(benchmark::kMicrosecond);

}  // namespace
