#include "nbr/analysis/plasticbound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <variant>

#include "nbr/analysis/capacity.h"
#include "nbr/analysis/sectionview.h"

namespace {

using nbr::Materials;
using nbr::Moments;
using nbr::Section;
using nbr::StressBlock;

constexpr double kPi = std::numbers::pi;

// ---- the rigid-plastic moment of four corner bars, by hand ---------------------------------

// b (along the levers) × w, four bars of As1 at e = b/2 − d' from the axis. With the plastic
// neutral line between the two pairs the bars' forces cancel, so the concrete carries Nd
// over a depth c = Nd / (fc·w), and about the centroid
//   M = Nd·(b/2 − c/2) + 4·As1·fy·e,   for d' < c < b − d'.
struct HandRow {
  std::string name;
  double b, w, dl, As1, fc, fy, Nd;
  bool alongY;  // the levers along hy (the moment My) instead of hx
  double c;     // Nd / (fc·w), worked out
  double M;     // the formula above, worked out
};

void PrintTo(const HandRow& row, std::ostream* os) { *os << row.name; }

class PlasticHand : public testing::TestWithParam<HandRow> {};

TEST_P(PlasticHand, TheBoundIsTheRigidPlasticMoment) {
  const HandRow& r = GetParam();
  const Section s =
      r.alongY ? Section{r.w, r.b, r.dl, {2, 2}, r.As1} : Section{r.b, r.w, r.dl, {2, 2}, r.As1};
  const double c = r.Nd / (r.fc * r.w);
  const double M = r.Nd * (r.b / 2 - c / 2) + 4 * r.As1 * r.fy * (r.b / 2 - r.dl);
  ASSERT_NEAR(c, r.c, 1e-4);
  ASSERT_NEAR(M, r.M, 0.01);
  ASSERT_GT(c, r.dl);
  ASSERT_LT(c, r.b - r.dl);
  const Moments n = r.alongY ? Moments{0, 1} : Moments{1, 0};
  const nbr::PlasticBound bound = nbr::PlasticMomentBound(s, r.fc, r.fy, r.Nd, n);
  EXPECT_NEAR(bound.moment, M, 1e-9 * M);
  // The other way along the same line is the same section turned over.
  const nbr::PlasticBound back = nbr::PlasticMomentBound(s, r.fc, r.fy, r.Nd, {-n.x, -n.y});
  EXPECT_NEAR(back.moment, M, 1e-9 * M);
}

// fc 0,85·fcd of C25 (1,5179 kN/cm²) and C40 (2,4286); fy 43,478 (CA-50), 52,174 (CA-60).
INSTANTIATE_TEST_SUITE_P(
    Sections, PlasticHand,
    testing::Values(
        // c = 500 / (1.5179·20) = 16.4701; M = 500·(25 − 8.2351) + 4·2·43.478·20
        //   = 8 382.47 + 6 956.48 = 15 338.95
        HandRow{"Strong50x20", 50, 20, 5, 2, 1.5179, 43.478, 500, false, 16.4701, 15338.95},
        // c = 300 / (1.5179·50) = 3.9528; M = 300·(10 − 1.9764) + 4·1.25·43.478·7
        //   = 2 407.07 + 1 521.73 = 3 928.81
        HandRow{"Weak20x50", 20, 50, 3, 1.25, 1.5179, 43.478, 300, true, 3.9528, 3928.81},
        // c = 2000 / (2.4286·40) = 20.5880; M = 2000·(30 − 10.2940) + 4·3.15·52.174·26
        //   = 39 412.01 + 17 092.20 = 56 504.21
        HandRow{"C40CA60", 60, 40, 4, 3.15, 2.4286, 52.174, 2000, false, 20.5880, 56504.21},
        // c = 100 / (1.5179·30) = 2.1960 > d' = 2; M = 100·(15 − 1.0980) + 4·0.8·43.478·13
        //   = 1 390.20 + 1 808.68 = 3 198.88
        HandRow{"SmallForce", 30, 30, 2, 0.8, 1.5179, 43.478, 100, false, 2.1960, 3198.88}),
    [](const auto& info) { return info.param.name; });

// ---- the concrete alone along a diagonal, by hand -------------------------------------------

// No bars, n = (1, 1)/√2: the concrete at fc beyond the line x + y = c carries Nd, and the
// moment is fc·∫(x + y)/√2 dA over it.
struct DiagonalRow {
  std::string name;
  double hx, hy, fc, Nd;
  double M;  // worked out below
};

void PrintTo(const DiagonalRow& row, std::ostream* os) { *os << row.name; }

class PlasticDiagonal : public testing::TestWithParam<DiagonalRow> {};

TEST_P(PlasticDiagonal, TheBoundIsTheConcretesPlasticMoment) {
  const DiagonalRow& r = GetParam();
  const Section s{r.hx, r.hy, 0, {0, 0}, 0};
  const double h = std::sqrt(0.5);
  const nbr::PlasticBound bound = nbr::PlasticMomentBound(s, r.fc, 43.478, r.Nd, {h, h});
  EXPECT_NEAR(bound.moment, r.M, 1e-6 * r.M);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, PlasticDiagonal,
    testing::Values(
        // 30 × 30, a corner triangle of legs L = 10: Nd = fc·L²/2 = 1.5179·50 = 75.895,
        // its centroid 2L/3 inside the corner along n: M = Nd·(30 − 20/3)/√2 = 1 252.204.
        DiagonalRow{"CornerOfASquare", 30, 30, 1.5179, 75.895, 1252.2036},
        // 40 × 20, the line x + y = 2 across both long faces: the area ∫(20 − c + y) dy =
        // 20·(20 − c) = 360, Nd = 1.5179·360 = 546.444; ∫∫(x + y) dA = ∫(200 + 20y −
        // (c² − y²)/2) dy = 4000 − 10c² + 1000/3 = 4 293.333, M = 1.5179·4 293.333/√2
        // = 4 608.109.
        DiagonalRow{"AcrossARectangle", 40, 20, 1.5179, 546.444, 4608.1093}),
    [](const auto& info) { return info.param.name; });

// ---- the proof never rejects what the radial search accepts --------------------------------

struct ProofRow {
  std::string name;
  Section section;
  double fck, fyk;
  StressBlock block;
};

void PrintTo(const ProofRow& row, std::ostream* os) { *os << row.name; }

class PlasticProof : public testing::TestWithParam<ProofRow> {};

// Seeded demands around the bound's own reach: the force anywhere in the range, its ends
// too, the direction anywhere (the axes among them), the size from half to 1,2 times the bound.
// Wherever the proof says the radial utilisation is over 1 it is, and at least the proof's
// bound; the plane the search finds points the demand's way far within the proof's 1e-3.
TEST_P(PlasticProof, ProvesOnlyWhatTheRadialSearchFinds) {
  const ProofRow& row = GetParam();
  const Materials m{nbr::ConcreteOfFck(row.fck, 1.4), nbr::SteelOfFyk(row.fyk, 1.15), row.block};
  const Section& s = row.section;
  const nbr::ForceRange range = nbr::RangeOf(nbr::ViewOf(s, nbr::DirectionAt(kPi / 8)), m, true);
  std::mt19937 random(20140);
  std::uniform_real_distribution<double> unit(0, 1);
  int proven = 0;
  constexpr int kDemands = 300;
  for (int i = 0; i < kDemands; ++i) {
    // One in fifteen within 1e-10 to 1e-14 of the range's ends, where the moments are tiny
    // and the plane's direction is rounding alone: the bound's absolute slack answers there.
    const double span = range.NRdMax - range.NRdMin;
    const int place = i % 15;
    const double nearEnd = span * std::pow(10.0, -10 - 4 * unit(random));
    const bool atEnd = place >= 13;
    const double Nd = place == 13   ? range.NRdMin + nearEnd
                      : place == 14 ? range.NRdMax - nearEnd
                                    : range.NRdMin + (0.01 + 0.98 * unit(random)) * span;
    const int axis = i % 10;  // a few on each axis
    const double angle = axis == 0   ? 0
                         : axis == 1 ? kPi / 2
                         : axis == 2 ? kPi
                                     : 2 * kPi * unit(random);
    const Moments d = axis < 3 ? Moments{std::round(std::cos(angle)), std::round(std::sin(angle))}
                               : Moments{std::cos(angle), std::sin(angle)};
    const bool inclined = d.x != 0 && d.y != 0;
    const double reach =
        nbr::PlasticMomentBound(s, nbr::LargestConcreteStress(m, inclined), m.steel.fyd, Nd, d)
            .moment;
    const double size = (0.5 + 0.7 * unit(random)) * reach;
    const Moments demand{size * d.x, size * d.y};
    const std::optional<double> u = nbr::RadialUtilisation(s, m, Nd, demand);
    const auto toward = nbr::CapacityToward(s, m, Nd, demand);
    if (const auto* plane = std::get_if<nbr::PlaneResistance>(&toward); plane && !atEnd) {
      const double sine =
          (plane->Mx * demand.y - plane->My * demand.x) / (std::hypot(plane->Mx, plane->My) * size);
      EXPECT_LE(std::fabs(sine), 1e-6) << i;
    }
    double turn = std::numeric_limits<double>::quiet_NaN();  // a search of its own
    const std::optional<double> proof = nbr::ProvenRadialFailure(s, m, Nd, demand, turn);
    if (!proof) continue;
    ++proven;
    ASSERT_TRUE(!u || *u > 1) << i << " Nd " << Nd << " demand " << demand.x << ", " << demand.y;
    if (u) {
      EXPECT_LE(*proof, *u) << i;
    }
  }
  // Not an empty claim: the proof leaves a good share of the failing demands.
  EXPECT_GT(proven, kDemands / 10);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, PlasticProof,
    testing::Values(
        ProofRow{"Square20C25Rect", {20, 20, 4, {2, 2}, 1.25}, 25, 500, StressBlock::Rectangular},
        ProofRow{
            "Wall25x60C30Rect", {25, 60, 4.5, {2, 5}, 2.01}, 30, 500, StressBlock::Rectangular},
        ProofRow{"Deep60x25C30Parabola",
                 {60, 25, 4.5, {5, 2}, 2.01},
                 30,
                 500,
                 StressBlock::ParabolaRectangle},
        ProofRow{"Square80C50Rect", {80, 80, 5, {6, 6}, 4.91}, 50, 500, StressBlock::Rectangular},
        ProofRow{"Square40C90Parabola",
                 {40, 40, 4, {3, 3}, 3.14},
                 90,
                 600,
                 StressBlock::ParabolaRectangle},
        ProofRow{"Square40C70Rect", {40, 40, 4, {4, 4}, 0.5}, 70, 250, StressBlock::Rectangular},
        ProofRow{
            "Big200C25Rect", {200, 200, 6, {20, 20}, 12.57}, 25, 500, StressBlock::Rectangular}),
    [](const auto& info) { return info.param.name; });

}  // namespace
