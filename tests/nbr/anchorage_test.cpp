#include "nbr/code/anchorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using nbr::BarSurface;
using nbr::BondInput;
using nbr::LapKind;

BondInput Ca50(double fck, double phi) { return {fck, 1.4, 500, 1.15, BarSurface::Ribbed, phi}; }

// ---- the anchor: C30, CA-50, φ 16 ------------------------------------------------------------

// fct,m = 0,3·30^(2/3) = 2,8965; fctd = 0,7·2,8965/1,4 = 1,44823; fbd = 2,25·1,44823 =
// 3,25853; ℓb = (1,6/4)·(434,783/3,25853) = 53,373 cm (33,4φ) > 25φ = 40;
// ℓ0c = max(53,373; 0,6·53,373; 24; 20) = 53,373 → 55; ℓ0t = 2·53,373 = 106,746 → 110.
TEST(Anchorage, AnchorC30Ca50Phi16) {
  const BondInput bar = Ca50(30, 16);
  const nbr::BondStrength bond = nbr::BondStrengthOf(bar);
  EXPECT_NEAR(bond.fctm, 2.8965, 5e-4);
  EXPECT_NEAR(bond.fctd, 1.4482, 5e-5);
  EXPECT_NEAR(bond.eta1, 2.25, 0);
  EXPECT_NEAR(bond.eta3, 1.0, 0);
  EXPECT_NEAR(bond.fbd, 3.2585, 5e-5);

  const nbr::BasicAnchorage basic = nbr::BasicAnchorageOf(bar);
  EXPECT_NEAR(basic.fyd, 434.783, 5e-4);
  EXPECT_NEAR(basic.byBond, 53.37, 5e-3);
  EXPECT_NEAR(basic.minimum, 40, 1e-12);
  EXPECT_NEAR(basic.lb, 53.37, 5e-3);

  const nbr::NecessaryAnchorage nec = nbr::NecessaryAnchorageOf(bar);
  EXPECT_NEAR(nec.fromLb, 16.01, 5e-3);
  EXPECT_NEAR(nec.fromBar, 16, 1e-12);
  EXPECT_NEAR(nec.lbNec, 53.37, 5e-3);

  const std::optional<nbr::Lap> compression = nbr::LapOf(bar, LapKind::Compression);
  ASSERT_TRUE(compression.has_value());
  EXPECT_NEAR(compression->fromLb, 32.02, 5e-3);
  EXPECT_NEAR(compression->fromBar, 24, 1e-12);
  EXPECT_NEAR(compression->exact, 53.37, 5e-3);
  EXPECT_EQ(compression->length, 55);

  const std::optional<nbr::Lap> tension = nbr::LapOf(bar, LapKind::Tension);
  ASSERT_TRUE(tension.has_value());
  EXPECT_EQ(tension->alpha0t, 2.0);
  EXPECT_NEAR(tension->fromLb, 32.02, 5e-3);  // 0,3·2·ℓb
  EXPECT_NEAR(tension->exact, 106.746, 5e-3);
  EXPECT_EQ(tension->length, 110);
}

// ---- ℓb/φ for φ 16, CA-50, by class (to 0,1) ------------------------------------------------

struct RatioRow {
  std::string name;
  double fck;
  double lbOverPhi;
};

void PrintTo(const RatioRow& row, std::ostream* os) { *os << row.name; }

class BasicRatio : public testing::TestWithParam<RatioRow> {};

TEST_P(BasicRatio, Phi16Ca50) {
  const nbr::BasicAnchorage a = nbr::BasicAnchorageOf(Ca50(GetParam().fck, 16));
  EXPECT_NEAR(a.lb / 1.6, GetParam().lbOverPhi, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Anchorage, BasicRatio,
    testing::Values(RatioRow{"C20", 20, 43.7}, RatioRow{"C25", 25, 37.7}, RatioRow{"C30", 30, 33.4},
                    RatioRow{"C35", 35, 30.1}, RatioRow{"C40", 40, 27.5}, RatioRow{"C45", 45, 25.5},
                    // From C50 the minimum 25φ governs.
                    RatioRow{"C50", 50, 25}, RatioRow{"C70", 70, 25}, RatioRow{"C90", 90, 25}),
    [](const testing::TestParamInfo<RatioRow>& info) { return info.param.name; });

// ---- hand rows: the other steels, the limits that govern, φ 32 and above ---------------------

struct LapRow {
  std::string name;
  BondInput bar;
  double lb;
  double compression;  // ℓ0c, rounded
  double tension;      // ℓ0t, rounded
};

void PrintTo(const LapRow& row, std::ostream* os) { *os << row.name; }

class HandLaps : public testing::TestWithParam<LapRow> {};

TEST_P(HandLaps, LbAndBothLaps) {
  const LapRow& row = GetParam();
  EXPECT_NEAR(nbr::BasicAnchorageOf(row.bar).lb, row.lb, 5e-3);
  EXPECT_EQ(nbr::LapOf(row.bar, LapKind::Compression)->length, row.compression);
  EXPECT_EQ(nbr::LapOf(row.bar, LapKind::Tension)->length, row.tension);
}

INSTANTIATE_TEST_SUITE_P(
    Anchorage, HandLaps,
    testing::Values(
        // CA-25 φ 10, C25: fct,m = 2,5650, fctd = fbd = 1,28248 (η1 1);
        // ℓb = 0,25·217,391/1,28248 = 42,38 → 45; 84,75 → 85.
        LapRow{"Ca25Phi10C25", {25, 1.4, 250, 1.15, BarSurface::Smooth, 10}, 42.38, 45, 85},
        // CA-60 φ 5, C90: fct,m = 2,12·ln(10,9) = 5,0642, fctd = 2,53209, fbd = 1,4·2,53209 =
        // 3,54492; ℓb = 0,125·521,739/3,54492 = 18,40 > 12,5; ℓ0c = max(18,40; 11,04; 7,5;
        // 20) = 20, the absolute minimum; ℓ0t = 36,79 → 40.
        LapRow{"Ca60Phi5C90", {90, 1.4, 600, 1.15, BarSurface::Indented, 5}, 18.40, 20, 40},
        // CA-50 φ 32, C90: η3 = (132 − 32)/100 = 1; fbd = 2,25·2,53209 = 5,69720;
        // (3,2/4)·434,783/5,69720 = 61,05 < 25φ = 80: ℓb = 80; ℓ0c 80; ℓ0t 160.
        LapRow{"Ca50Phi32C90", {90, 1.4, 500, 1.15, BarSurface::Ribbed, 32}, 80, 80, 160}),
    [](const testing::TestParamInfo<LapRow>& info) { return info.param.name; });

// φ 40: η3 = 0,92, fbd = 2,25·0,92·1,44823 = 2,99784; ℓb = 1·434,783/2,99784 = 145,03 cm;
// and no lap: above φ 32 the bars are not lapped.
TEST(Anchorage, Phi40HasAnchorageButNoLap) {
  const BondInput bar = Ca50(30, 40);
  EXPECT_NEAR(nbr::BondStrengthOf(bar).eta3, 0.92, 1e-12);
  EXPECT_NEAR(nbr::BasicAnchorageOf(bar).lb, 145.03, 5e-3);
  EXPECT_FALSE(nbr::LapOf(bar, LapKind::Compression).has_value());
  EXPECT_FALSE(nbr::LapOf(bar, LapKind::Tension).has_value());
}

TEST(Anchorage, SurfacesOfTheGrades) {
  EXPECT_EQ(nbr::SurfaceOfFyk(250), BarSurface::Smooth);
  EXPECT_EQ(nbr::SurfaceOfFyk(500), BarSurface::Ribbed);
  EXPECT_EQ(nbr::SurfaceOfFyk(600), BarSurface::Indented);
  EXPECT_FALSE(nbr::SurfaceOfFyk(420).has_value());
  EXPECT_EQ(nbr::Eta1(BarSurface::Smooth), 1.0);
  EXPECT_EQ(nbr::Eta1(BarSurface::Indented), 1.4);
  EXPECT_EQ(nbr::Eta1(BarSurface::Ribbed), 2.25);
}

// ---- laps over C20–C90 and φ 10–32, CA-50, from the closed form ------------------------------

// With As,calc/As,ef = 1, ℓb,nec = ℓb, and ℓb ≥ 25φ ≥ 25 cm passes every other floor
// (0,3ℓb, 10φ, 10 cm; 0,6ℓb, 15φ, 20 cm), so the laps reduce to
//   ℓ0c = ⌈ℓb⌉5,  ℓ0t = ⌈2ℓb⌉5,  ℓb = max(25φ, φ·fyd·γc/(4·2,25·0,7·fct,m)).
double ClosedLb(double fck, double phiCm) {
  const double fctm = fck <= 50 ? 0.3 * std::pow(fck, 2.0 / 3.0) : 2.12 * std::log1p(0.11 * fck);
  const double fyd = 500 / 1.15;
  return std::max(25 * phiCm, phiCm * fyd * 1.4 / (4 * 2.25 * 0.7 * fctm));
}

double Up5(double x) { return 5 * std::ceil(x / 5 - 1e-9); }

TEST(Anchorage, LapsOverClassesAndDiameters) {
  for (double fck = 20; fck <= 90; fck += 5) {
    for (const double phi : {10.0, 12.5, 16.0, 20.0, 22.0, 25.0, 32.0}) {
      SCOPED_TRACE("C" + std::to_string(static_cast<int>(fck)) + " φ" + std::to_string(phi));
      const double lb = ClosedLb(fck, phi / 10);
      EXPECT_NEAR(nbr::BasicAnchorageOf(Ca50(fck, phi)).lb, lb, 1e-9 * lb);
      EXPECT_EQ(nbr::LapOf(Ca50(fck, phi), LapKind::Compression)->length, Up5(lb));
      EXPECT_EQ(nbr::LapOf(Ca50(fck, phi), LapKind::Tension)->length, Up5(2 * lb));
    }
  }
}

TEST(Anchorage, RoundsUpToFiveButKeepsAWholeStep) {
  EXPECT_EQ(nbr::RoundUpTo(53.37, 5), 55);
  EXPECT_EQ(nbr::RoundUpTo(55, 5), 55);
  EXPECT_EQ(nbr::RoundUpTo(55 * (1 + 1e-14), 5), 55);
  EXPECT_EQ(nbr::RoundUpTo(55.01, 5), 60);
  EXPECT_EQ(nbr::RoundUpTo(134.2, 1), 135);
}

}  // namespace
