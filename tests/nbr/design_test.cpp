#include "nbr/code/design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "nbr/code/rules.h"
#include "tests/common/nbrcolumns.h"

namespace {

using nbr::Candidate;
using nbr::CandidatesOf;
using nbr::CheckPrepared;
using nbr::CheckResult;
using nbr::ColumnInput;
using nbr::Design;
using nbr::DesignPrepared;
using nbr::DesignResult;
using nbr::Layout;
using nbr::PreparedColumn;
using nbr::ShortfallReason;

ColumnInput Column(double b, double d, double Nd, double Md) {
  return testdata::WindowColumn(b, d, Nd, Md);
}

ColumnInput Materials(ColumnInput in, double fck, const char* steel, const char* diagram) {
  in.materials = {};
  in.materials.fckMPa = fck;
  in.materials.steel = steel;
  in.materials.diagram = diagram;
  return in;
}

ColumnInput C25(ColumnInput in) { return Materials(std::move(in), 25, "CA-50", ""); }

// hx × hy with the cover of an environmental class instead of a given d'.
ColumnInput WithClass(ColumnInput in, int environmentalClass) {
  in.dl.reset();
  in.environmentalClass = environmentalClass;
  return in;
}

ColumnInput WithMy(ColumnInput in, double My) {
  in.My = My;
  return in;
}

PreparedColumn Prepared(const ColumnInput& in) {
  const auto prepared = nbr::PrepareColumn(in);
  EXPECT_TRUE(std::holds_alternative<PreparedColumn>(prepared));
  return std::holds_alternative<PreparedColumn>(prepared) ? std::get<PreparedColumn>(prepared)
                                                          : PreparedColumn{};
}

DesignResult Designed(const ColumnInput& in, double barCost = nbr::kDefaultBarCost) {
  const auto result = Design(in, barCost);
  EXPECT_TRUE(std::holds_alternative<DesignResult>(result));
  return std::holds_alternative<DesignResult>(result) ? std::get<DesignResult>(result)
                                                      : DesignResult{};
}

// π·φ²/4 in cm² for φ in mm.
double AreaOfBar(double mm) { return std::numbers::pi * (mm / 10) * (mm / 10) / 4; }

int Count(Layout layout) { return 2 * layout.nx + 2 * layout.ny - 4; }

CheckResult CheckOf(const PreparedColumn& column, const Candidate& candidate) {
  PreparedColumn trial = column;
  trial.section.layout = candidate.layout;
  return CheckPrepared(trial, candidate.diameterMm, AreaOfBar(candidate.diameterMm));
}

bool Same(const Candidate& c, Layout layout, double mm) {
  return c.layout.nx == layout.nx && c.layout.ny == layout.ny && c.diameterMm == mm;
}

// ---- round trips -------------------------------------------------------------------------

struct RoundTripRow {
  std::string name;
  ColumnInput input;
};

void PrintTo(const RoundTripRow& row, std::ostream* os) { *os << row.name; }

class RoundTrip : public testing::TestWithParam<RoundTripRow> {};

TEST_P(RoundTrip, TheChosenBarsPassAndEveryCheaperCandidateFails) {
  const DesignResult r = Designed(GetParam().input);
  ASSERT_TRUE(r.ok);
  ASSERT_TRUE(r.bars.has_value());
  EXPECT_FALSE(r.shortfall.has_value());
  EXPECT_TRUE(r.bars->check.ok);
  ASSERT_TRUE(r.bars->check.utilisation.has_value());
  EXPECT_LE(*r.bars->check.utilisation, 1);

  const std::vector<Candidate> candidates = CandidatesOf(r.column, r.barCost);
  const auto chosen = std::find_if(candidates.begin(), candidates.end(), [&](const Candidate& c) {
    return Same(c, r.bars->layout, r.bars->diameterMm);
  });
  ASSERT_NE(chosen, candidates.end());
  for (auto c = candidates.begin(); c != chosen; ++c) {
    EXPECT_FALSE(CheckOf(r.column, *c).ok)
        << c->layout.nx << "x" << c->layout.ny << " φ" << c->diameterMm;
  }
  EXPECT_LE(r.candidatesChecked, chosen - candidates.begin() + 1);
}

TEST_P(RoundTrip, TheBarsAreDescribedByTheirOwnArithmetic) {
  const DesignResult r = Designed(GetParam().input);
  ASSERT_TRUE(r.bars.has_value());
  const nbr::DesignedBars& bars = *r.bars;
  const auto at = std::find(nbr::kCommercialDiameters.begin(), nbr::kCommercialDiameters.end(),
                            bars.diameterMm);
  ASSERT_NE(at, nbr::kCommercialDiameters.end());
  const int n = Count(bars.layout);
  EXPECT_EQ(bars.count, n);
  EXPECT_NEAR(bars.As1, AreaOfBar(bars.diameterMm), 1e-12);
  EXPECT_NEAR(bars.As, n * bars.As1, 1e-12);
  const nbr::Section& s = r.column.section;
  EXPECT_NEAR(bars.rho, 100 * bars.As / (s.hx * s.hy), 1e-12);
  EXPECT_NEAR(bars.cost, bars.As + 0.5 * n, 1e-12);
  EXPECT_LE(bars.diameterMm, std::min(s.hx, s.hy) * 10 / 8);
  EXPECT_GE(bars.As, r.column.AsMin);
  EXPECT_LE(bars.As, r.column.AsMax);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, RoundTrip,
    testing::Values(RoundTripRow{"WindowMaterials20x50", Column(20, 45, 700, 12000)},
                    RoundTripRow{"WindowMaterialsSmallForce", Column(20, 45, 100, 9000)},
                    RoundTripRow{"WindowMaterialsWithGammaN", Column(15, 45, 500, 6000)},
                    RoundTripRow{"C25Parabola25x60", Materials(Column(25, 55, 1500, 30000), 25,
                                                               "CA-50", "parábola-retângulo")},
                    RoundTripRow{"C40CA25Rectangular",
                                 Materials(Column(20, 45, 800, 20000), 40, "CA-25", "retangular")},
                    RoundTripRow{"C70CA60Rectangular",
                                 Materials(Column(30, 55, 3500, 80000), 70, "CA-60", "retangular")},
                    RoundTripRow{"C90Parabola40x40", Materials(Column(40, 35, 4000, 50000), 90,
                                                               "CA-50", "parábola-retângulo")},
                    RoundTripRow{"TwoMoments20x50",
                                 WithClass(WithMy(C25(Column(20, 45, 1000, 5000)), 2000), 1)},
                    RoundTripRow{"CornerColumn20x40",
                                 WithClass(WithMy(C25(Column(20, 35, 600, 4000)), 3000), 1)},
                    RoundTripRow{"Long20x60", WithClass(C25(Column(20, 55, 1000, 15000)), 1)}),
    [](const auto& info) { return info.param.name; });

// ---- the order of the candidates ----------------------------------------------------------

TEST(Candidates, CheapestFirstThenFewerBarsThenSmallerNx) {
  const PreparedColumn column = Prepared(C25(Column(20, 45, 700, 1000)));
  for (const double k : {0.0, 0.5, 2.0}) {
    const std::vector<Candidate> candidates = CandidatesOf(column, k);
    ASSERT_FALSE(candidates.empty());
    const auto key = [&](const Candidate& c) {
      const int n = Count(c.layout);
      return std::tuple{std::llround((n * AreaOfBar(c.diameterMm) + k * n) * 1e9), n, c.layout.nx};
    };
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      const Candidate& c = candidates[i];
      const int n = Count(c.layout);
      EXPECT_NEAR(c.cost, n * AreaOfBar(c.diameterMm) + k * n, 1e-12);
      if (i > 0) {
        EXPECT_LE(key(candidates[i - 1]), key(c)) << i;
      }
      const double As = n * AreaOfBar(c.diameterMm);
      EXPECT_GE(As, column.AsMin);
      EXPECT_LE(As, column.AsMax);
    }
  }
}

TEST(Candidates, TheFirstOnesOfA20x50ByHand) {
  // 20 × 50, d' = 5, C25, Nd 700: As,min = 4 cm². Along h 40 cm between the corner bars
  // (the most allowed); along b 10 cm, where the clear spacing must reach
  // max(2; φ; 1,2·1,9 = 2,28) cm. Costs As + 0,5·n:
  //   4 φ 12,5: 4,909 + 2 = 6,909       (4 φ 10 = 3,14 is below As,min)
  //   6 φ 10:   4,712 + 3 = 7,712       2×3, then 3×2
  //   4 φ 16:   8,042 + 2 = 10,042
  //   8 φ 10:   6,283 + 4 = 10,283      2×4 (clear (10 − 3·1)/3 = 2,33), 3×3, 4×2
  //   6 φ 12,5: 7,363 + 3 = 10,363      2×3, 3×2
  //   10 φ 10:  7,854 + 5 = 12,854      3×4, 4×3, 5×2 (2×5: clear 1,5 is too tight)
  const std::vector<Candidate> candidates =
      CandidatesOf(Prepared(C25(Column(20, 45, 700, 1000))), 0.5);
  const std::vector<std::pair<Layout, double>> expected{
      {{2, 2}, 12.5}, {{2, 3}, 10},   {{3, 2}, 10},   {{2, 2}, 16}, {{2, 4}, 10}, {{3, 3}, 10},
      {{4, 2}, 10},   {{2, 3}, 12.5}, {{3, 2}, 12.5}, {{3, 4}, 10}, {{4, 3}, 10}, {{5, 2}, 10}};
  ASSERT_GE(candidates.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(Same(candidates[i], expected[i].first, expected[i].second))
        << i << ": " << candidates[i].layout.nx << "x" << candidates[i].layout.ny << " φ"
        << candidates[i].diameterMm;
  }
}

TEST(Candidates, EqualCostsGoToFewerBars) {
  // With k = (4·A16 − 6·A12,5)/2 per bar, four φ 16 and six φ 12,5 cost the same:
  // 4·A16 + 4·k = 6·A12,5 + 6·k. The four bars come first, then 2×3 before 3×2.
  const double k = (4 * AreaOfBar(16) - 6 * AreaOfBar(12.5)) / 2;
  const std::vector<Candidate> candidates =
      CandidatesOf(Prepared(C25(Column(20, 45, 700, 1000))), k);
  const auto find = [&](Layout layout, double mm) {
    return std::find_if(candidates.begin(), candidates.end(),
                        [&](const Candidate& c) { return Same(c, layout, mm); }) -
           candidates.begin();
  };
  const auto four = find({2, 2}, 16);
  EXPECT_EQ(find({2, 3}, 12.5), four + 1);
  EXPECT_EQ(find({3, 2}, 12.5), four + 2);
}

TEST(Candidates, NoBarThickerThanAnEighthOfTheSmallerSide) {
  // 14 cm: φ ≤ 17,5 mm, so φ 16 at most.
  for (const Candidate& c : CandidatesOf(Prepared(Column(14, 40, 300, 8000)), 0.5)) {
    EXPECT_LE(c.diameterMm, 16);
  }
}

TEST(Candidates, WithinTheSteelLimits) {
  // 20 × 24: As,max = 0,04·480 = 19,2; four φ 25 (19,63 cm²) would pass it.
  const PreparedColumn column = Prepared(Column(20, 19, 300, 6000));
  for (const Candidate& c : CandidatesOf(column, 0.5)) {
    EXPECT_LE(Count(c.layout) * AreaOfBar(c.diameterMm), 19.2 + 1e-12);
    EXPECT_FALSE(Same(c, {2, 2}, 25));
  }
}

// ---- chosen answers worked by hand --------------------------------------------------------

TEST(Design, TheMinimumWhenItIsEnough) {
  // As,min = 4 cm². The cheapest candidate, 4 φ 12,5 (see TheFirstOnesOfA20x50ByHand),
  // holds M1d,min = 2100 easily: with the window's fcd 1,07 kN/cm² the concrete alone
  // carries Nd 700 on a block 700/(0,85·1,07·20) = 38,5 cm deep, a moment of
  // 700·(50 − 38,5)/2 = 4030 kN·cm before any bar.
  const DesignResult r = Designed(Column(20, 45, 700, 1000));
  ASSERT_TRUE(r.bars.has_value());
  EXPECT_EQ(r.bars->diameterMm, 12.5);
  EXPECT_EQ(r.bars->layout.nx, 2);
  EXPECT_EQ(r.bars->layout.ny, 2);
  EXPECT_TRUE(r.ok);
}

TEST(Design, NoCostPerBarGivesTheLeastSteel) {
  // k = 0: 6 φ 10 (4,712 cm²) comes before 4 φ 12,5 (4,909 cm²), and holds as well.
  const ColumnInput in = C25(Column(20, 45, 700, 1000));
  const DesignResult least = Designed(in, 0);
  ASSERT_TRUE(least.bars.has_value());
  EXPECT_EQ(least.bars->diameterMm, 10);
  EXPECT_EQ(least.bars->count, 6);
  EXPECT_EQ(least.bars->layout.nx, 2);
  EXPECT_NEAR(least.bars->As, 6 * AreaOfBar(10), 1e-12);
  const DesignResult usual = Designed(in);
  ASSERT_TRUE(usual.bars.has_value());
  EXPECT_LT(least.bars->As, usual.bars->As);
  EXPECT_EQ(usual.bars->count, 4);
}

TEST(Design, NoCostPerBarNeverUsesMoreSteelThanWithIt) {
  for (const ColumnInput& in : {Column(20, 45, 700, 12000), C25(Column(20, 55, 1000, 15000)),
                                WithMy(C25(Column(20, 45, 1000, 5000)), 2000)}) {
    const DesignResult least = Designed(in, 0);
    const DesignResult usual = Designed(in);
    ASSERT_TRUE(least.bars && usual.bars);
    EXPECT_LE(least.bars->As, usual.bars->As + 1e-12);
  }
}

TEST(Design, A20x60NeedsBarsBetweenTheCorners) {
  // 20 × 60, CAA I (c = 2,5), Nd 1000, Mx 3000 (M1d,min = 1000·(1,5 + 1,8) = 3300 governs).
  // Corner bars alone lie 60 − 2·d' ≥ 60 − 2·4,38 = 51,2 cm apart along h, past 40 cm, for
  // every φ up to 25: nx ≥ 3. As,min = max(0,15·1000/43,48; 0,004·1200) = 4,8 cm², so
  // 6 φ 10 (4,71) is short. Then 8 φ 10 (6,28 + 4 = 10,28) is cheaper than 6 φ 12,5
  // (7,36 + 3 = 10,36); of 3×3 and 4×2 the smaller nx. With 20 cm of width, the concrete
  // alone carries Nd on a block 1000/(0,85·1,786·20) = 32,9 cm deep at a lever of
  // (60 − 32,9)/2 = 13,5 cm: 13500 kN·cm, four times the 3300 asked.
  const DesignResult r = Designed(WithClass(C25(Column(20, 55, 1000, 3000)), 1));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.bars->count, 8);
  EXPECT_EQ(r.bars->layout.nx, 3);
  EXPECT_EQ(r.bars->layout.ny, 3);
  EXPECT_EQ(r.bars->diameterMm, 10);
}

TEST(Design, A20x60UnderALargeMomentStillSpreadsItsBars) {
  // Whatever the diameter, four corner bars are too far apart along the 60 cm faces:
  // d' = 2,5 + φt + φ/2, 60 − 2·d' against 40 cm.
  const ColumnInput in = WithClass(C25(Column(20, 55, 1000, 15000)), 1);
  const DesignResult r = Designed(in);
  ASSERT_TRUE(r.ok);
  EXPECT_GE(r.bars->layout.nx, 3);
  ColumnInput corners = in;
  corners.layout = {2, 2};
  const auto check = nbr::Check(corners, nbr::BarSize{std::nullopt, r.bars->diameterMm});
  ASSERT_TRUE(std::holds_alternative<CheckResult>(check));
  const CheckResult& c = std::get<CheckResult>(check);
  const double phi = r.bars->diameterMm;
  const double dl = 2.5 + (phi <= 20 ? 0.5 : 0.63) + phi / 20;
  bool found = false;
  for (const nbr::RuleOutcome& o : c.failed) {
    if (o.rule != nbr::Rule::AxisSpacingX) continue;
    found = true;
    EXPECT_NEAR(o.value, 60 - 2 * dl, 1e-12);
    EXPECT_EQ(o.limit, 40);
  }
  EXPECT_TRUE(found);
}

TEST(Design, MinimumSteelAboveTheMaximum) {
  // 20 × 24: As,max = 0.04·480 = 19.2, and Nd = 6000 asks As,min = 0.15·6000/43.48 = 20.70.
  const DesignResult r = Designed(Column(20, 19, 6000, 1000));
  ASSERT_TRUE(r.shortfall.has_value());
  EXPECT_EQ(r.shortfall->reason, ShortfallReason::MinimumAboveMaximum);
  EXPECT_NEAR(r.shortfall->value, 0.15 * 6000 / 43.48, 1e-12);
  EXPECT_DOUBLE_EQ(r.shortfall->limit, 19.2);
  EXPECT_FALSE(r.bars.has_value());
}

TEST(Design, ForceBeyondEvenTheMaximumSteel) {
  // NRd,max with As,max = 40: 0.85·1.07·20·50 + 40·(21000·0.002) = 909.5 + 1680 = 2589.5,
  // below Nd: no candidate resists the force, so none has a utilisation to report.
  const DesignResult r = Designed(Column(20, 45, 2700, 1000));
  ASSERT_TRUE(r.shortfall.has_value());
  EXPECT_EQ(r.shortfall->reason, ShortfallReason::NoCandidatePasses);
  EXPECT_FALSE(std::isfinite(r.shortfall->value));
  EXPECT_DOUBLE_EQ(r.shortfall->area, 40);
  EXPECT_EQ(r.candidatesChecked, 0);
  EXPECT_FALSE(r.bars.has_value());
  EXPECT_FALSE(r.ok);
}

TEST(Design, MomentBeyondEvenTheMaximumSteel) {
  const DesignResult r = Designed(Column(20, 45, 700, 1e6));
  ASSERT_TRUE(r.shortfall.has_value());
  EXPECT_EQ(r.shortfall->reason, ShortfallReason::NoCandidatePasses);
  EXPECT_GT(r.shortfall->value, 1);
  EXPECT_EQ(r.shortfall->limit, 1);
  EXPECT_DOUBLE_EQ(r.shortfall->area, 40);
  EXPECT_FALSE(r.ok);
}

TEST(Design, NoLayoutFitsUnderADeepCover) {
  // 14 × 26 with c = 5 cm: d' = 5 + 0,5 + φ/2 ≥ 6 cm for φ 10 to 16 (the most 14 cm takes),
  // so the two bars of the 14 cm face are at most 14 − 12 = 2 cm apart, 1 cm clear, below
  // 2,28 cm.
  ColumnInput in = C25(Column(14, 21, 300, 1000));
  in.dl.reset();
  in.cover = 5;
  const DesignResult r = Designed(in);
  ASSERT_TRUE(r.shortfall.has_value());
  EXPECT_EQ(r.shortfall->reason, ShortfallReason::NoLayoutFits);
  EXPECT_NEAR(r.shortfall->area, 0.04 * 14 * 26, 1e-12);
  EXPECT_FALSE(r.ok);
}

TEST(Design, RefusalsComeThrough) {
  EXPECT_TRUE(std::holds_alternative<nbr::Refusal>(Design(Column(20, 45, -10, 1000))));
  EXPECT_TRUE(std::holds_alternative<nbr::Refusal>(Design(Column(12, 45, 100, 1000))));
  const auto negative = Design(Column(20, 45, 700, 1000), -1);
  ASSERT_TRUE(std::holds_alternative<nbr::Refusal>(negative));
  EXPECT_EQ(std::get<nbr::Refusal>(negative).reason, nbr::RefusalReason::Negative);
  EXPECT_EQ(std::get<nbr::Refusal>(negative).field, nbr::Field::Bars);
  const auto nan = Design(Column(20, 45, 700, 1000), std::nan(""));
  ASSERT_TRUE(std::holds_alternative<nbr::Refusal>(nan));
  EXPECT_EQ(std::get<nbr::Refusal>(nan).reason, nbr::RefusalReason::NotFinite);
}

}  // namespace
