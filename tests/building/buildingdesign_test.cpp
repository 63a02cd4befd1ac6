// A pilar over its floors: continuity from the top down, the kind of each lap, lances that
// fail or are refused keeping their place, and the same answer on any number of jobs.
#include "building/buildingdesign.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "detailing/layoutcontainment.h"
#include "tests/common/storeylance.h"

namespace {

using building::Lance;
using building::LanceResult;
using building::Pilar;
using nbr::Combination;

Combination Forces(std::string name, double Nd, double mxTop, double mxBase) {
  return {std::move(name), Nd, mxTop, mxBase, std::nullopt, 0, 0, std::nullopt};
}

Lance LanceOf(double hx, double hy, std::vector<Combination> combinations) {
  return testdata::StoreyLance(0, hx, hy, std::move(combinations));
}

// Four storeys of one 40 × 20 section, the load growing downward by 250 kN a floor, with a
// wind combination whose moment grows too.
Pilar Tower() {
  Pilar pilar{"P1", {}};
  for (int floor = 0; floor < 4; ++floor) {
    const double Nd = 250.0 * (4 - floor);
    const double M = 1000.0 * (4 - floor);
    pilar.lances.push_back(
        LanceOf(40, 20, {Forces("ELU1", Nd, 0, 0), Forces("ELU2 vento", 0.8 * Nd, M, -M)}));
    pilar.lances.back().floor = static_cast<std::size_t>(floor);
  }
  return pilar;
}

const nbr::LanceDesignResult& Bars(const LanceResult& lance) { return *building::DesignOf(lance); }

// Each lance continued on the one above holds its bar positions with a bar no thinner,
// and its bars, checked on their own, pass every combination of the lance.
TEST(Continuity, LanceBelowHoldsTheBarsAboveAndStillPasses) {
  const Pilar pilar = Tower();
  const auto result = building::DesignPilar(pilar, {});
  ASSERT_EQ(result.lances.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    ASSERT_TRUE(result.lances[k].ok) << k;
    const nbr::LanceDesignResult& bars = Bars(result.lances[k]);
    EXPECT_LE(bars.bars->diameterMm, nbr::kLargestLappedBar);
    for (const Combination& combination : pilar.lances[k].input.combinations) {
      nbr::MemberColumnInput in = nbr::MemberOf(pilar.lances[k].input, combination);
      in.column.layout = bars.bars->layout;
      const auto checked =
          nbr::CheckMemberColumn(in, nbr::BarSize{std::nullopt, bars.bars->diameterMm});
      EXPECT_TRUE(std::get<nbr::MemberCheckResult>(checked).ok) << k << combination.name;
    }
    if (k + 1 < 4 && result.lances[k].continued) {
      const nbr::LanceDesignResult& above = Bars(result.lances[k + 1]);
      EXPECT_TRUE(detailing::LayoutHolds(bars.bars->layout, above.bars->layout)) << k;
      EXPECT_GE(bars.bars->diameterMm, above.bars->diameterMm) << k;
    }
  }
  EXPECT_FALSE(result.lances[3].continued);  // the top lance has nothing above
  // The first lance laps on the foundation's starters: it has a kind too.
  EXPECT_NE(result.lances[0].splice, building::Splice::None);
}

// A lance designed for continuity costs at least what it costs alone (it chose among fewer
// candidates), and without continuity every lance is its own least-cost design.
TEST(Continuity, NoneDesignsEveryLanceAlone) {
  const Pilar pilar = Tower();
  building::BuildingOptions none;
  none.continuity = building::Continuity::None;
  const auto alone = building::DesignPilar(pilar, none);
  const auto continued = building::DesignPilar(pilar, {});
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_FALSE(alone.lances[k].continued);
    EXPECT_GE(Bars(continued.lances[k]).bars->cost, Bars(alone.lances[k]).bars->cost - 1e-9);
  }
}

// The largest force a plane along x can resist while it stretches a bar of a 2 × 2 layout:
// the far row is then below the neutral axis (x < d), so the block is at most
// 0,85·fcd·hy·0,8·d, and only the near row's two bars, at most yielding, add to it.
double MostWithABarStretched(const nbr::LanceDesignResult& design, double hx, double hy) {
  const double fcd = 2.5 / 1.4;  // C25, kN/cm²
  const double fyd = 50 / 1.15;  // CA-50
  const double d = hx - design.bars->check.column.section.dl;
  return 0.85 * fcd * hy * 0.8 * d + 2 * design.bars->As1 * fyd;
}

// The splice at a lance's base follows its own base failure plane, along x here (a small
// Mx). A 30 × 30 under 1700 kN with a 2 × 2 layout: with φ 25 and d' = 3 + 0,5 + 1,25 =
// 4,75 cm a plane stretching a bar resists at most 0,85·1,786·30·0,8·25,25 + 2·4,91·43,5 =
// 920 + 427 = 1347 kN < 1700: every bar is compressed, a compression lap. A 50 × 20 under
// 150 kN (ν = 0,08) with a base moment of 9000 kN·cm fails with its far bars stretched: a
// tension lap, even with a pure gravity combination beside it.
TEST(Splice, TensionWhereTheBasePlaneStretchesABar) {
  Pilar pilar{"P2", {}};
  pilar.lances.push_back(LanceOf(30, 30, {Forces("G", 1800, 100, 100)}));
  pilar.lances.push_back(LanceOf(30, 30, {Forces("G", 1700, 100, 100)}));
  pilar.lances.push_back(LanceOf(50, 20, {Forces("G", 300, 0, 0), Forces("W", 150, 9000, -9000)}));
  const auto result = building::DesignPilar(pilar, {});
  for (const LanceResult& lance : result.lances) ASSERT_TRUE(lance.ok);
  const nbr::LanceDesignResult& squashed = Bars(result.lances[1]);
  ASSERT_EQ(squashed.bars->layout.nx, 2);
  ASSERT_EQ(squashed.bars->layout.ny, 2);
  ASSERT_LT(MostWithABarStretched(squashed, 30, 30), 1700);
  EXPECT_EQ(result.lances[1].splice, building::Splice::Compression);
  EXPECT_EQ(result.lances[2].splice, building::Splice::Tension);
}

// A lance that fails keeps its place with its shortfall, one refused with its reason; the
// lances around them are designed, and the one below a failure starts anew.
TEST(Failures, KeepTheirRowAndBreakContinuity) {
  Pilar pilar = Tower();
  // 20 × 20 under 1500 kN and 9000 kN·cm: no bars hold it (the member's own shortfall).
  pilar.lances[2] = LanceOf(20, 20, {Forces("G", 1500, 9000, 9000)});
  pilar.lances[1].problem = "Nd: \"abc\" não é um número";
  const auto result = building::DesignPilar(pilar, {});
  ASSERT_EQ(result.lances.size(), 4u);
  EXPECT_TRUE(result.lances[3].ok);
  EXPECT_FALSE(result.lances[2].ok);
  const auto* failed = std::get_if<nbr::LanceDesignResult>(&result.lances[2].design);
  ASSERT_NE(failed, nullptr);
  EXPECT_TRUE(failed->shortfall.has_value());
  EXPECT_FALSE(result.lances[1].ok);
  EXPECT_EQ(std::get<std::string>(result.lances[1].design), "Nd: \"abc\" não é um número");
  EXPECT_TRUE(result.lances[0].ok);
  EXPECT_FALSE(result.lances[0].continued);
}

// Pilares run on their own threads; the answer is the same bar for bar.
TEST(Jobs, TwoJobsGiveTheSameBuilding) {
  building::Building b;
  for (int i = 0; i < 5; ++i) {
    Pilar pilar = Tower();
    pilar.name = "P" + std::to_string(i + 1);
    for (Lance& lance : pilar.lances) {
      for (Combination& c : lance.input.combinations) c.Nd *= 1 + 0.1 * i;
    }
    b.pilares.push_back(pilar);
  }
  building::BuildingOptions one;
  building::BuildingOptions two;
  two.jobs = 2;
  const auto a = building::DesignBuilding(b, one);
  const auto c = building::DesignBuilding(b, two);
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t k = 0; k < a[i].lances.size(); ++k) {
      EXPECT_EQ(Bars(a[i].lances[k]).bars->cost, Bars(c[i].lances[k]).bars->cost);
      EXPECT_EQ(Bars(a[i].lances[k]).bars->diameterMm, Bars(c[i].lances[k]).bars->diameterMm);
    }
  }
}

}  // namespace
