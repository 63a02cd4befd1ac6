#include <benchmark/benchmark.h>

#include <array>
#include <variant>

#include "nbr/member/membercolumn.h"

namespace {

// Ordinary building columns, C25, CA-50, cover of class I, le 280 cm both ways:
//   0 intermediate: 20 × 50 (hx = 50), Nd 1000 kN, no first-order moments (the worked
//     anchor: the minimum envelope with the second order of y governs);
//   1 edge: 20 × 40, Nd 800 kN, Mx 3000 at the top and −1500 kN·cm at the base;
//   2 corner: 25 × 25, Nd 600 kN, Mx 2500/−1200 and My 2000/−1000 kN·cm;
//   3 heavy edge column whose design walks its candidates: 20 × 60, Nd 1800 kN, le 300 cm,
//     Mx 15000/−7500 and My 1500/1500 kN·cm.
// The check takes φ 16: six bars (3×2) on the first two, eight (3×3) on the corner and eight
// (4×2) on the heavy one.
struct Column {
  double hx, hy, Nd;
  nbr::DirectionInput x, y;
  nbr::Layout layout;
};

const std::array<Column, 4> kColumns = {{
    {50,
     20,
     1000,
     {280, 0, 0, {}, nbr::Support::Pinned},
     {280, 0, 0, {}, nbr::Support::Pinned},
     {3, 2}},
    {40,
     20,
     800,
     {280, 3000, -1500, {}, nbr::Support::Pinned},
     {280, 0, 0, {}, nbr::Support::Pinned},
     {3, 2}},
    {25,
     25,
     600,
     {280, 2500, -1200, {}, nbr::Support::Pinned},
     {280, 2000, -1000, {}, nbr::Support::Pinned},
     {3, 3}},
    {60,
     20,
     1800,
     {300, 15000, -7500, {}, nbr::Support::Pinned},
     {300, 1500, 1500, {}, nbr::Support::Pinned},
     {4, 2}},
}};

nbr::MemberColumnInput InputOf(const benchmark::State& state) {
  const Column& c = kColumns[static_cast<std::size_t>(state.range(0))];
  nbr::MemberColumnInput in;
  in.column.hx = c.hx;
  in.column.hy = c.hy;
  in.column.environmentalClass = 1;
  in.column.Nd = c.Nd;
  in.column.materials.fckMPa = 25;
  in.column.materials.steel = "CA-50";
  in.column.materials.diagram = state.range(1) != 0 ? "parábola-retângulo" : "retangular";
  in.column.layout = c.layout;
  in.x = c.x;
  in.y = c.y;
  return in;
}

void Columns(benchmark::internal::Benchmark* b) {
  b->ArgNames({"column", "parabola"});
  for (int parabola : {0, 1}) {
    for (int column = 0; column < static_cast<int>(kColumns.size()); ++column) {
      b->Args({column, parabola});
    }
  }
}

// The four situations on given bars, the envelope's search included.
void BM_MemberCheck(benchmark::State& state) {
  const nbr::MemberColumnInput in = InputOf(state);
  const nbr::BarSize bars{std::nullopt, 16.0};
  const auto checked = nbr::CheckMemberColumn(in, bars);
  if (!std::holds_alternative<nbr::MemberCheckResult>(checked)) {
    state.SkipWithError("the column is refused");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(nbr::CheckMemberColumn(in, bars));
  }
}
BENCHMARK(BM_MemberCheck)->Apply(Columns)->Unit(benchmark::kMicrosecond);

// The least-cost layout and diameter whose every situation passes.
void BM_MemberDesign(benchmark::State& state) {
  const nbr::MemberColumnInput in = InputOf(state);
  const auto designed = nbr::DesignMemberColumn(in);
  const auto* result = std::get_if<nbr::MemberDesignResult>(&designed);
  if (!result || !result->ok) {
    state.SkipWithError("the column does not design");
    return;
  }
  state.counters["checked"] = result->candidatesChecked;
  for (auto _ : state) {
    benchmark::DoNotOptimize(nbr::DesignMemberColumn(in));
  }
}
BENCHMARK(BM_MemberDesign)->Apply(Columns)->Unit(benchmark::kMillisecond);

}  // namespace
