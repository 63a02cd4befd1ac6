#include "nbr/analysis/oblique.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "nbr/analysis/concreteresultant.h"
#include "nbr/analysis/pivotpath.h"
#include "nbr/analysis/planeresistance.h"
#include "tests/common/nbrcolumns.h"

namespace {

using nbr::CapacityAt;
using nbr::CapacityToward;
using nbr::Direction;
using nbr::DirectionAt;
using nbr::Materials;
using nbr::Moments;
using nbr::PlaneResistance;
using nbr::Section;
using nbr::StressBlock;
using nbr::ViewOf;

constexpr double kPi = std::numbers::pi;

Materials Make(double fck, double fyk, StressBlock block) {
  return {nbr::ConcreteOfFck(fck, 1.4), nbr::SteelOfFyk(fyk, 1.15), block};
}

const StressBlock kBlocks[] = {StressBlock::Rectangular, StressBlock::ParabolaRectangle};

PlaneResistance Plane(const std::variant<PlaneResistance, nbr::ForceOutsideRange>& answer) {
  EXPECT_TRUE(std::holds_alternative<PlaneResistance>(answer));
  return std::holds_alternative<PlaneResistance>(answer) ? std::get<PlaneResistance>(answer)
                                                         : PlaneResistance{};
}

// A force well inside the range of every direction: a fraction of the way from NRd,min to
// NRd,max of inclined planes.
double ForceAt(const Section& s, const Materials& m, double fraction) {
  const nbr::ForceRange range = nbr::RangeOf(ViewOf(s, DirectionAt(kPi / 8)), m, true);
  return range.NRdMin + fraction * (range.NRdMax - range.NRdMin);
}

// ---- β = 0 with four corner bars is today's model to the bit -------------------------------

struct TodayRow {
  std::string name;
  double b, d, dl, As1, fck, fyk;
};

void PrintTo(const TodayRow& row, std::ostream* os) { *os << row.name; }

class Today : public testing::TestWithParam<TodayRow> {};

// Today's sum: the concrete over b × h, then the pair of bars at d' and the pair at d, each
// 2·As1·σs(ε), moments about mid-height, added in that order.
TEST_P(Today, BetaZeroIsTheSameSumToTheBit) {
  const TodayRow& row = GetParam();
  const double h = row.d + row.dl;
  for (const StressBlock block : kBlocks) {
    const Materials m = Make(row.fck, row.fyk, block);
    const Section s = testdata::CornerBars(row.b, row.d, row.dl, row.As1);
    const nbr::SectionView view = ViewOf(s, DirectionAt(0));
    const nbr::PivotPath path = nbr::PivotPathOf(view, m.concrete.params, m.steel);
    const nbr::PivotPath today = nbr::PivotPathOf(row.d, h, m.concrete.params, m.steel);
    for (int i = 0; i <= 400; ++i) {
      const double p = i / 100.0;
      const nbr::StrainPlane plane = nbr::PlaneAt(today, p);
      const nbr::ConcreteResultant c = nbr::ConcreteResultantOf(plane, row.b, h, m.concrete, block);
      const double top = 2 * row.As1 * nbr::SteelStress(m.steel, nbr::StrainAt(plane, row.dl));
      const double bottom = 2 * row.As1 * nbr::SteelStress(m.steel, nbr::StrainAt(plane, row.d));
      const double NRd = c.force + top + bottom;
      const double MRd = c.force * c.lever + top * (h / 2 - row.dl) + bottom * (h / 2 - row.d);

      const PlaneResistance r = nbr::ResistanceAt(view, m, path, p);
      ASSERT_EQ(r.NRd, NRd) << "p = " << p;
      ASSERT_EQ(r.MRd, MRd) << "p = " << p;
      ASSERT_EQ(r.Mx, MRd) << "p = " << p;
      ASSERT_EQ(r.My, 0) << "p = " << p;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sections, Today,
                         testing::Values(TodayRow{"Window20x50C30CA50", 20, 45, 5, 2, 30, 500},
                                         TodayRow{"DeepCover30x40C20CA25", 30, 30, 10, 4, 20, 250},
                                         TodayRow{"ThinCover25x42C70CA60", 25, 39.5, 2.5, 3.15, 70,
                                                  600},
                                         TodayRow{"Square40C90CA50", 40, 35.5, 4.5, 5, 90, 500}),
                         [](const auto& info) { return info.param.name; });

TEST(Today, TheForceAloneIsTheForceOfTheWholePlaneToTheBit) {
  // The root searches ask for NRd alone; they must walk the same steps as before.
  const Section s{50, 30, 4, {4, 3}, 2.01};
  for (const StressBlock block : kBlocks) {
    const Materials m = Make(70, 500, block);
    for (const double degrees : {0.0, 30.0, 90.0}) {
      const nbr::SectionView view = ViewOf(s, DirectionAt(degrees * kPi / 180));
      const nbr::PivotPath path = nbr::PivotPathOf(view, m.concrete.params, m.steel);
      for (const bool inclinedBlock : {false, true}) {
        for (int i = 0; i <= 400; ++i) {
          const double p = i / 100.0;
          ASSERT_EQ(nbr::ForceAt(view, m, path, p, inclinedBlock),
                    nbr::ResistanceAt(view, m, path, p, inclinedBlock).NRd)
              << degrees << " " << p;
        }
      }
    }
  }
}

TEST(Today, TheMomentsAloneAreThoseOfTheWholePlaneToTheBit) {
  // A contour's point and a radial utilisation read the two moments alone, and the
  // directions of one search share uniform tension's force: the same bits as the whole
  // plane found with its own.
  const Section s{50, 30, 4, {4, 3}, 2.01};
  const double tension = nbr::InclinedTension(s, Make(70, 500, StressBlock::Rectangular));
  for (const StressBlock block : kBlocks) {
    const Materials m = Make(70, 500, block);
    ASSERT_EQ(nbr::InclinedTension(s, m), tension);
    for (const double degrees : {0.0, 10.0, 30.0, 45.0, 80.0, 90.0}) {
      const nbr::SectionView view = ViewOf(s, DirectionAt(degrees * kPi / 180));
      const nbr::PivotPath path = nbr::PivotPathOf(view, m.concrete.params, m.steel);
      for (int i = 0; i <= 40; ++i) {
        const nbr::PlaneMoments alone = nbr::MomentsAt(view, m, path, i / 10.0, true);
        const PlaneResistance whole = nbr::ResistanceAt(view, m, path, i / 10.0, true);
        ASSERT_EQ(alone.Mx, whole.Mx) << degrees << " " << i;
        ASSERT_EQ(alone.My, whole.My) << degrees << " " << i;
      }
      for (const double Nd : {-300.0, 0.0, 800.0, 2500.0}) {
        const PlaneResistance whole = Plane(CapacityAt(view, m, Nd, true));
        const auto alone = nbr::MomentsCapacityAt(view, m, Nd, true, tension);
        ASSERT_TRUE(std::holds_alternative<nbr::PlaneMoments>(alone));
        EXPECT_EQ(std::get<nbr::PlaneMoments>(alone).Mx, whole.Mx) << degrees << " " << Nd;
        EXPECT_EQ(std::get<nbr::PlaneMoments>(alone).My, whole.My) << degrees << " " << Nd;
        EXPECT_EQ(std::get<nbr::PlaneMoments>(alone).p, whole.p) << degrees << " " << Nd;
      }
    }
    for (const Moments demand : {Moments{9000, 0}, Moments{-6000, 2500}, Moments{800, -7000}}) {
      const PlaneResistance toward = Plane(CapacityToward(s, m, 800, demand));
      EXPECT_EQ(nbr::RadialUtilisation(s, m, 800, demand),
                nbr::RadialUtilisationOf(toward, demand));
    }
  }
}

// ---- β = 90° is the section turned a quarter ----------------------------------------------

Section Swapped(const Section& s) {
  return {s.hy, s.hx, s.dl, {s.layout.ny, s.layout.nx}, s.barArea};
}

TEST(QuarterTurn, DirectionYIsDirectionXOfTheSwappedSection) {
  const Section s{50, 20, 4, {4, 2}, 2.01};
  for (const StressBlock block : kBlocks) {
    const Materials m = Make(30, 500, block);
    for (const bool inclinedBlock : {false, true}) {
      for (const double fraction : {0.05, 0.3, 0.6, 0.9, 0.999}) {
        const double Nd = ForceAt(s, m, fraction);
        const PlaneResistance y = Plane(CapacityAt(ViewOf(s, {0, 1}), m, Nd, inclinedBlock));
        const PlaneResistance x =
            Plane(CapacityAt(ViewOf(Swapped(s), {1, 0}), m, Nd, inclinedBlock));
        const double scale = std::fabs(x.MRd) + 1e-12;
        EXPECT_NEAR(y.NRd, x.NRd, 1e-12 * std::fabs(Nd)) << fraction;
        EXPECT_NEAR(y.MRd, x.MRd, 1e-12 * scale) << fraction;
        EXPECT_NEAR(y.My, x.Mx, 1e-12 * scale) << fraction;
        EXPECT_NEAR(y.Mx, 0, 1e-12 * scale) << fraction;
      }
    }
  }
}

TEST(QuarterTurn, ADemandOnYIsTheSwappedDemandOnX) {
  const Section s{50, 20, 4, {4, 2}, 2.01};
  const Materials m = Make(30, 500, StressBlock::Rectangular);
  const double Nd = ForceAt(s, m, 0.4);
  const PlaneResistance y = Plane(CapacityToward(s, m, Nd, {0, 3000}));
  const PlaneResistance x = Plane(CapacityToward(Swapped(s), m, Nd, {3000, 0}));
  EXPECT_NEAR(y.My, x.Mx, 1e-12 * x.Mx);
  EXPECT_NEAR(y.Mx, 0, 1e-12 * x.Mx);
}

TEST(QuarterTurn, InclinedDirectionsMirrorAcrossTheDiagonal) {
  // β on the section and 90° − β on the swapped one see the same plane, Mx and My exchanged.
  const Section s{50, 20, 4, {4, 2}, 2.01};
  for (const StressBlock block : kBlocks) {
    const Materials m = Make(30, 500, block);
    const double Nd = ForceAt(s, m, 0.4);
    for (const double degrees : {10.0, 30.0, 55.0, 80.0}) {
      const double beta = degrees * kPi / 180;
      const PlaneResistance a = Plane(CapacityAt(ViewOf(s, DirectionAt(beta)), m, Nd));
      const PlaneResistance b =
          Plane(CapacityAt(ViewOf(Swapped(s), DirectionAt(kPi / 2 - beta)), m, Nd));
      const double scale = std::hypot(a.Mx, a.My);
      EXPECT_NEAR(a.Mx, b.My, 1e-9 * scale) << degrees;
      EXPECT_NEAR(a.My, b.Mx, 1e-9 * scale) << degrees;
    }
  }
}

// ---- a square symmetric section resists along the diagonal at 45° --------------------------

TEST(Diagonal, ASquareSymmetricLayoutAt45DegreesResistsAlongTheDiagonal) {
  for (const nbr::Layout layout : {nbr::Layout{2, 2}, nbr::Layout{3, 3}, nbr::Layout{4, 4}}) {
    const Section s{40, 40, 5, layout, 3.14};
    for (const StressBlock block : kBlocks) {
      const Materials m = Make(30, 500, block);
      for (const double fraction : {0.1, 0.5, 0.9}) {
        const double Nd = ForceAt(s, m, fraction);
        const PlaneResistance at45 = Plane(CapacityAt(ViewOf(s, DirectionAt(kPi / 4)), m, Nd));
        EXPECT_NEAR(at45.Mx, at45.My, 1e-12 * at45.Mx) << layout.nx << " " << fraction;
        const PlaneResistance toward = Plane(CapacityToward(s, m, Nd, {1, 1}));
        EXPECT_NEAR(toward.u.c, std::sqrt(0.5), 1e-9) << layout.nx << " " << fraction;
        EXPECT_NEAR(toward.u.s, std::sqrt(0.5), 1e-9) << layout.nx << " " << fraction;
        EXPECT_NEAR(toward.Mx, toward.My, 1e-9 * toward.Mx) << layout.nx << " " << fraction;
        EXPECT_NEAR(toward.Mx, at45.Mx, 1e-9 * at45.Mx) << layout.nx << " " << fraction;
      }
    }
  }
}

// ---- the approximate interaction by hand ----------------------------------------------------

struct ApproximateRow {
  std::string name;
  Moments demand;
  double xx, yy, alpha;
  double expected;
};

void PrintTo(const ApproximateRow& row, std::ostream* os) { *os << row.name; }

class Approximate : public testing::TestWithParam<ApproximateRow> {};

TEST_P(Approximate, IsTheFormulaOfTheRatios) {
  const ApproximateRow& row = GetParam();
  const std::optional<double> u =
      nbr::ApproximateUtilisation(row.demand, {row.xx, row.yy}, row.alpha);
  ASSERT_TRUE(u.has_value());
  EXPECT_NEAR(*u, row.expected, 1e-14 * row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    ByHand, Approximate,
    testing::Values(
        // Ratios 1/2 and 1/2: (2·(1/2)^1,2)^(1/1,2) = (1/2)·2^(1/1,2)
        ApproximateRow{"HalfAndHalf", {5000, 2000}, 10000, 4000, 1.2, 0.5 * std::pow(2, 1 / 1.2)},
        // α = 2 is the circle: ratios 0,6 and 0,8 give 1.
        ApproximateRow{"CircleThreeFourFive", {6000, 4000}, 10000, 5000, 2, 1},
        // α = 1 is the straight line: 0,3 + 0,4.
        ApproximateRow{"StraightLine", {3000, 2000}, 10000, 5000, 1, 0.7},
        // One moment alone is its own ratio, signs do not matter.
        ApproximateRow{"OnlyMx", {-2500, 0}, 10000, 5000, 1.2, 0.25},
        ApproximateRow{"OnlyMy", {0, -1000}, 10000, 5000, 1.2, 0.2},
        // Ratios 2 and 1: 2·(1 + 2^−1,2)^(1/1,2).
        ApproximateRow{"Overloaded",
                       {20000, 5000},
                       10000,
                       5000,
                       1.2,
                       2 * std::pow(1 + std::pow(2, -1.2), 1 / 1.2)}),
    [](const auto& info) { return info.param.name; });

TEST(Approximate, NoCapacityNoAnswer) {
  EXPECT_FALSE(nbr::ApproximateUtilisation({1, 1}, {std::nullopt, 5000}).has_value());
  EXPECT_FALSE(nbr::ApproximateUtilisation({1, 1}, {0.0, 5000}).has_value());
  EXPECT_EQ(nbr::ApproximateUtilisation({0, 1000}, {0.0, 5000}), 0.2);
}

TEST(Approximate, OverTheEllipseHolderGivesTheMaximum) {
  // max over t of ((a·cos t)^α + (b·sin t)^α)^(1/α) is (a^q + b^q)^(1/q) with
  // 1/q = 1/α − 1/2 (Hölder): q = 3 for α = 1,2.
  struct {
    double ax, ay, xx, yy;
  } cases[] = {{1000, 1000, 5000, 5000}, {3000, 1000, 8000, 2500}, {500, 2000, 4000, 6000}};
  for (const auto& c : cases) {
    const auto envelope = nbr::ApproximateEnvelopeUtilisation({c.xx, c.yy}, c.ax, c.ay);
    ASSERT_TRUE(envelope.has_value());
    const double a = c.ax / c.xx;
    const double b = c.ay / c.yy;
    const double expected = std::cbrt(a * a * a + b * b * b);
    EXPECT_NEAR(envelope->utilisation, expected, 1e-12 * expected) << c.ax << " " << c.ay;
    // The governing point lies on the ellipse.
    const double onEllipse =
        std::pow(envelope->point.x / c.ax, 2) + std::pow(envelope->point.y / c.ay, 2);
    EXPECT_NEAR(onEllipse, 1, 1e-12);
  }
}

// ---- the largest value between samples -----------------------------------------------------

struct PeakRow {
  std::string name;
  double peak;  // where the maximum lies
  double low, high;
  int samples;
};

void PrintTo(const PeakRow& row, std::ostream* os) { *os << row.name; }

class Peak : public testing::TestWithParam<PeakRow> {};

TEST_P(Peak, IsFoundBetweenSamples) {
  const PeakRow& row = GetParam();
  int calls = 0;
  const auto f = [&](double t) {
    ++calls;
    return 2 + std::cos(3 * (t - row.peak));
  };
  const nbr::Peak found = nbr::MaximumOf(f, row.low, row.high, row.samples);
  EXPECT_NEAR(found.value, 3, 1e-15);
  // cos is flat at its top: values within 1e-16 of 3 sit within about 1e-8 of the peak.
  EXPECT_NEAR(found.at, row.peak, 2e-8);
  EXPECT_LT(calls, 200);
}

INSTANTIATE_TEST_SUITE_P(Functions, Peak,
                         testing::Values(
                             // Steps of 0,1: the peak 0,3 of a step past the sample at 0,5.
                             PeakRow{"ThreeTenthsOfAStepPastASample", 0.53, 0, 1, 10},
                             PeakRow{"ThreeTenthsOfAStepBeforeASample", 0.47, 0, 1, 10},
                             PeakRow{"NearTheLowEnd", 0.03, 0, 1, 10},
                             PeakRow{"AtTheHighEnd", 1, 0, 1, 10},
                             // The envelope's own grid: 24 steps over a quarter turn.
                             PeakRow{"QuarterTurnIn24Steps", kPi / 2 * 7.3 / 24, 0, kPi / 2, 24}),
                         [](const auto& info) { return info.param.name; });

// ---- the minimum-moment envelope ------------------------------------------------------------

TEST(Envelope, AtLeastTheUtilisationAtTheEllipsesAxisPoints) {
  const Section s{50, 25, 4, {3, 2}, 2.01};
  for (const StressBlock block : kBlocks) {
    const Materials m = Make(30, 500, block);
    const double Nd = ForceAt(s, m, 0.4);
    const double ax = Nd * (1.5 + 0.03 * 50);
    const double ay = Nd * (1.5 + 0.03 * 25);
    const auto envelope = nbr::EnvelopeUtilisation(s, m, Nd, ax, ay);
    ASSERT_TRUE(envelope.has_value());
    // The ends of the ellipse count as inclined planes (the rectangular block's 0,9).
    const double mx = Plane(CapacityAt(ViewOf(s, {1, 0}), m, Nd, true)).MRd;
    const double my = Plane(CapacityAt(ViewOf(s, {0, 1}), m, Nd, true)).MRd;
    EXPECT_GE(envelope->utilisation, ax / mx * (1 - 1e-12));
    EXPECT_GE(envelope->utilisation, ay / my * (1 - 1e-12));
    // And at least every point of the resisting contour sampled finely: the ellipse's radius
    // over the contour's radius, direction by direction.
    for (int k = 1; k < 90; ++k) {
      const PlaneResistance r =
          Plane(CapacityAt(ViewOf(s, DirectionAt(k * kPi / 180)), m, Nd, true));
      const double radius = std::hypot(r.Mx, r.My);
      const double c = r.Mx / radius;
      const double sn = r.My / radius;
      const double ellipse = 1 / std::sqrt(c * c / (ax * ax) + sn * sn / (ay * ay));
      EXPECT_GE(envelope->utilisation, ellipse / radius * (1 - 1e-12)) << k;
    }
    // The governing point is on the ellipse, in the direction of its contour point.
    EXPECT_NEAR(std::pow(envelope->point.x / ax, 2) + std::pow(envelope->point.y / ay, 2), 1,
                1e-12);
    EXPECT_NEAR(std::hypot(envelope->point.x, envelope->point.y) /
                    std::hypot(envelope->resisting.x, envelope->resisting.y),
                envelope->utilisation, 1e-12 * envelope->utilisation);
  }
}

TEST(Envelope, HomogeneousInTheEllipse) {
  const Section s{50, 25, 4, {3, 2}, 2.01};
  const Materials m = Make(30, 500, StressBlock::ParabolaRectangle);
  const double Nd = ForceAt(s, m, 0.4);
  const auto once = nbr::EnvelopeUtilisation(s, m, Nd, 2000, 1500);
  const auto twice = nbr::EnvelopeUtilisation(s, m, Nd, 4000, 3000);
  ASSERT_TRUE(once && twice);
  EXPECT_NEAR(twice->utilisation, 2 * once->utilisation, 1e-14 * once->utilisation);
}

// ---- the utilisation: homogeneous of degree 1, symmetric in the signs ----------------------

struct DemandRow {
  std::string name;
  Section section;
  double fck;
  StressBlock block;
  Moments demand;
};

void PrintTo(const DemandRow& row, std::ostream* os) { *os << row.name; }

class Demand : public testing::TestWithParam<DemandRow> {};

TEST_P(Demand, DoublingTheMomentsDoublesTheUtilisation) {
  const DemandRow& row = GetParam();
  const Materials m = Make(row.fck, 500, row.block);
  const double Nd = ForceAt(row.section, m, 0.35);
  const auto once = nbr::RadialUtilisation(row.section, m, Nd, row.demand);
  const auto twice =
      nbr::RadialUtilisation(row.section, m, Nd, {2 * row.demand.x, 2 * row.demand.y});
  const auto thrice =
      nbr::RadialUtilisation(row.section, m, Nd, {3 * row.demand.x, 3 * row.demand.y});
  ASSERT_TRUE(once && twice && thrice);
  EXPECT_NEAR(*twice, 2 * *once, 1e-14 * *once);
  EXPECT_NEAR(*thrice, 3 * *once, 1e-9 * *once);
}

TEST_P(Demand, TheSignsOfTheMomentsDoNotChangeTheUtilisation) {
  const DemandRow& row = GetParam();
  const Materials m = Make(row.fck, 500, row.block);
  const double Nd = ForceAt(row.section, m, 0.35);
  const auto reference = nbr::RadialUtilisation(row.section, m, Nd, row.demand);
  ASSERT_TRUE(reference.has_value());
  for (const double sx : {1.0, -1.0}) {
    for (const double sy : {1.0, -1.0}) {
      const Moments demand{sx * row.demand.x, sy * row.demand.y};
      EXPECT_EQ(nbr::RadialUtilisation(row.section, m, Nd, demand), reference) << sx << sy;
      const PlaneResistance r = Plane(CapacityToward(row.section, m, Nd, demand));
      // The resisting moment points the demand's way.
      EXPECT_GE(r.Mx * demand.x, 0) << sx << sy;
      EXPECT_GE(r.My * demand.y, 0) << sx << sy;
      const double cross = r.Mx * demand.y - r.My * demand.x;
      EXPECT_NEAR(cross, 0, 1e-9 * std::hypot(r.Mx, r.My) * std::hypot(demand.x, demand.y));
    }
  }
}

TEST_P(Demand, TheContourPointOfADirectionHasUtilisationOne) {
  const DemandRow& row = GetParam();
  const Materials m = Make(row.fck, 500, row.block);
  const double Nd = ForceAt(row.section, m, 0.35);
  const auto toward = CapacityToward(row.section, m, Nd, row.demand);
  const PlaneResistance r = Plane(toward);
  const auto u = nbr::RadialUtilisation(row.section, m, Nd, {r.Mx, r.My});
  ASSERT_TRUE(u.has_value());
  EXPECT_NEAR(*u, 1, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Sections, Demand,
                         testing::Values(DemandRow{"CornerBars20x40",
                                                   {40, 20, 3.8, {2, 2}, 2.01},
                                                   25,
                                                   StressBlock::Rectangular,
                                                   {4000, 3000}},
                                         DemandRow{"Bars3x2Parabola",
                                                   {60, 20, 4, {3, 2}, 1.23},
                                                   30,
                                                   StressBlock::ParabolaRectangle,
                                                   {8000, 1000}},
                                         DemandRow{"Square4x4C70",
                                                   {40, 40, 5, {4, 4}, 3.14},
                                                   70,
                                                   StressBlock::ParabolaRectangle,
                                                   {2000, 2500}},
                                         DemandRow{"MostlyMy",
                                                   {50, 25, 4.5, {3, 3}, 2.01},
                                                   40,
                                                   StressBlock::Rectangular,
                                                   {100, 5000}}),
                         [](const auto& info) { return info.param.name; });

// ---- the interaction contour -----------------------------------------------------------------

TEST(Contour, SymmetricLayoutsGiveAContourSymmetricAboutBothAxes) {
  const Section s{50, 30, 4, {4, 3}, 2.01};
  for (const StressBlock block : kBlocks) {
    const Materials m = Make(30, 500, block);
    const double Nd = ForceAt(s, m, 0.5);
    const std::vector<Moments> contour = nbr::InteractionContour(s, m, Nd, 72);
    ASSERT_EQ(contour.size(), 72u);
    const double scale = std::hypot(contour[0].x, contour[18].y);
    for (int k = 0; k < 72; ++k) {
      const Moments& a = contour[k];
      const Moments& mirrorX = contour[(72 - k) % 72];       // −β: My changes sign
      const Moments& mirrorY = contour[(36 - k + 72) % 72];  // π − β: Mx changes sign
      EXPECT_NEAR(a.x, mirrorX.x, 1e-9 * scale) << k;
      EXPECT_NEAR(a.y, -mirrorX.y, 1e-9 * scale) << k;
      EXPECT_NEAR(a.x, -mirrorY.x, 1e-9 * scale) << k;
      EXPECT_NEAR(a.y, mirrorY.y, 1e-9 * scale) << k;
    }
    // On the axes, the uniaxial capacities with αc.
    const nbr::UniaxialCapacities uniaxial = nbr::UniaxialCapacitiesAt(s, m, Nd);
    ASSERT_TRUE(uniaxial.xx && uniaxial.yy);
    EXPECT_EQ(contour[0].x, *uniaxial.xx);
    EXPECT_EQ(contour[0].y, 0);
    EXPECT_EQ(contour[18].y, *uniaxial.yy);
    EXPECT_EQ(contour[18].x, 0);
  }
}

TEST(Contour, TheInclinedBlockDropsTheCapacityByItsFactorAtMost) {
  // Off the axes the rectangular block works at 0,9·αc·fcd, so the capacity just beside an
  // axis falls below the one on it, to the axis capacity with the block at 0,9 (the steel
  // keeps its strength).
  const Section s{50, 30, 4, {2, 2}, 2.01};
  const Materials m = Make(30, 500, StressBlock::Rectangular);
  const double Nd = ForceAt(s, m, 0.3);
  const double onAxis = Plane(CapacityAt(ViewOf(s, {1, 0}), m, Nd)).MRd;
  const double reduced = Plane(CapacityAt(ViewOf(s, {1, 0}), m, Nd, true)).MRd;
  const PlaneResistance beside = Plane(CapacityToward(s, m, Nd, {1, 1e-9}));
  EXPECT_LT(beside.Mx, onAxis);
  EXPECT_NEAR(beside.Mx, reduced, 1e-6 * reduced);
}

}  // namespace
