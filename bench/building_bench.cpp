#include <benchmark/benchmark.h>

#include <string>

#include "building/buildingdesign.h"

namespace {

// A 30-storey building of 40 columns (a 5 × 8 grid), 6 combinations a lance: 7 200 rows.
// C40, CA-50, class II cover, L 300 cm. Sections step down every ten floors (40 × 100,
// 30 × 80, 25 × 60); Nd grows by 150 kN a floor downward (corner columns 60 %, edge 80 %);
// gravity with small moments, wind ±x and ±y with end moments growing downward, and a
// second gravity combination.
building::Building Tower() {
  building::Building b;
  b.name = "torre";
  constexpr int kFloors = 30;
  for (int f = 0; f < kFloors; ++f) b.floors.push_back({"P" + std::to_string(f), f, 300});
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 8; ++j) {
      const bool cornerX = i == 0 || i == 4;
      const bool cornerY = j == 0 || j == 7;
      const double share = cornerX && cornerY ? 0.6 : (cornerX || cornerY ? 0.8 : 1.0);
      building::Pilar pilar{"P" + std::to_string(i * 8 + j + 1), {}};
      for (int f = 0; f < kFloors; ++f) {
        building::Lance lance;
        lance.floor = static_cast<std::size_t>(f);
        lance.L = 300;
        nbr::ColumnInput& c = lance.input.column;
        c.hx = f < 10 ? 100 : (f < 20 ? 80 : 60);
        c.hy = f < 10 ? 40 : (f < 20 ? 30 : 25);
        c.environmentalClass = 2;
        c.materials.fckMPa = 40;
        c.materials.steel = "CA-50";
        lance.input.lex = 300;
        lance.input.ley = 300;
        const double above = kFloors - f;
        const double Nd = 150 * above * share;
        const double M = 800 + 120 * above;
        lance.input.combinations = {
            {"ELU1", Nd, 300, -150, std::nullopt, 200, -100, std::nullopt},
            {"ELU2", 0.9 * Nd, 200, -100, std::nullopt, 100, -50, std::nullopt},
            {"vento +x", 0.8 * Nd, M, -M, std::nullopt, 100, -50, std::nullopt},
            {"vento -x", 0.8 * Nd, -M, M, std::nullopt, 100, -50, std::nullopt},
            {"vento +y", 0.8 * Nd, 200, -100, std::nullopt, 0.5 * M, -0.5 * M, std::nullopt},
            {"vento -y", 0.8 * Nd, 200, -100, std::nullopt, -0.5 * M, 0.5 * M, std::nullopt}};
        pilar.lances.push_back(std::move(lance));
      }
      b.pilares.push_back(std::move(pilar));
    }
  }
  return b;
}

void BM_Building(benchmark::State& state) {
  const building::Building b = Tower();
  building::BuildingOptions options;
  options.jobs = static_cast<unsigned>(state.range(0));
  int passing = 0;
  for (auto _ : state) {
    const auto results = building::DesignBuilding(b, options);
    passing = 0;
    for (const auto& pilar : results) {
      for (const auto& lance : pilar.lances) passing += lance.ok ? 1 : 0;
    }
    benchmark::DoNotOptimize(passing);
  }
  state.counters["lances"] = 1200;
  state.counters["passing"] = passing;
}
BENCHMARK(BM_Building)->Arg(1)->Arg(2)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
