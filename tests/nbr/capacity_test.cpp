/*
 * Tests the section resistance model along its pivot path and the solver that finds the capacity
 * at a given axial force. Make builds materials from fck and fyk with fixed partial factors, and
 * At evaluates ResistanceAt at a path parameter p, which runs from 0 (pure tension, domain 1) to 4
 * (uniform compression at the end of domain 5). Closed forms pin exact points on the path.
 * Parameterized sweeps over concrete classes, steels and both stress blocks check that NRd rises
 * monotonically, stays continuous across each domain boundary and settles near p = 4. The
 * CapacityAt tests check that the root reaches Nd, that the range ends map to the path ends, and
 * that forces outside the range or NaN come back as ForceOutsideRange.
 */
#include "nbr/analysis/capacity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "nbr/analysis/pivotpath.h"
#include "nbr/analysis/planeresistance.h"
#include "tests/common/nbrcolumns.h"

namespace nbr {
// Readable parameter names in test output.
void PrintTo(StressBlock block, std::ostream* os) {
  *os << (block == StressBlock::Rectangular ? "rectangular" : "parabola-rectangle");
}
}  // namespace nbr

namespace {

using nbr::CapacityAt;
using nbr::Domain;
using nbr::ForceOutsideRange;
using nbr::Materials;
using nbr::PlaneResistance;
using nbr::RangeOf;
using nbr::ResistanceAt;
using nbr::Section;
using nbr::StressBlock;

// The partial factors are fixed at 1.4 for concrete and 1.15 for steel, so fyk 500 gives fyd =
// 434.8 MPa, or 43.48 kN/cm² in the units the tests compare.
Materials Make(double fck, double fyk, StressBlock block) {
  return {nbr::ConcreteOfFck(fck, 1.4), nbr::SteelOfFyk(fyk, 1.15), block};
}

// Rebuilds the pivot path on every call, so each sample is independent of earlier ones.
PlaneResistance At(const Section& s, const Materials& m, double p) {
  return ResistanceAt(s, m, nbr::PivotPathOf(s, m.concrete.params, m.steel), p);
}

// The expected values below take h = d + d' = 50, b = 20 and four bars of area 2 cm², one at each
// corner.
const Section kSection = testdata::CornerBars(20, 45, 5, 2);  // h = 50

// ---- closed forms --------------------------------------------------------------------

TEST(ClosedForms, PureTensionIsEveryBarAtFyd) {
  for (const double fyk : {250.0, 500.0, 600.0}) {
    for (const StressBlock block : {StressBlock::Rectangular, StressBlock::ParabolaRectangle}) {
      const Materials m = Make(30, fyk, block);
      // The /10 turns MPa into kN/cm²; for CA-50 this gives −4·2·43.48 = −347.8 kN, negative
      // because tension.
      const double expected = -4 * 2 * fyk / 1.15 / 10;  // −4·As1·fyd
      const PlaneResistance r = At(kSection, m, 0);
      EXPECT_NEAR(r.NRd, expected, 1e-12 * std::fabs(expected)) << fyk;
      EXPECT_NEAR(r.MRd, 0, 1e-12) << fyk;
      // The lower end of the force range must be exactly the p = 0 point, not merely close to it.
      EXPECT_DOUBLE_EQ(RangeOf(kSection, m).NRdMin, r.NRd);
    }
  }
}

struct UniformRow {
  std::string name;
  double fck;
  double fyk;
  double alphaC;
  double barStress;  // σs(εc2) in kN/cm²
};

void PrintTo(const UniformRow& row, std::ostream* os) { *os << row.name; }

class UniformEc2 : public testing::TestWithParam<UniformRow> {};

// At NRd,max the whole depth sits at εc2, so every bar carries the same stress σs(εc2). barStress
// holds that stress directly, whether the bar is still elastic or already capped at fyd.
TEST_P(UniformEc2, RectangularBlockOverTheWholeDepth) {
  const UniformRow& row = GetParam();
  const Materials m = Make(row.fck, row.fyk, StressBlock::Rectangular);
  // NRd,max = αc·fcd·b·h + 4·As1·σs(εc2)
  const double expected = row.alphaC * m.concrete.fcd * 20 * 50 + 4 * 2 * row.barStress;
  // For C30CA50: fcd = 2.143 kN/cm², 0.85·2.143·1000 = 1821.4, plus 8·42 = 336, gives 2157.4 kN.
  EXPECT_NEAR(RangeOf(kSection, m).NRdMax, expected, 1e-12 * expected);
  EXPECT_NEAR(At(kSection, m, 4).MRd, 0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Materials, UniformEc2,
                         testing::Values(
                             // Es·2 ‰ = 42 kN/cm², below fyd = 43.48 of CA-50
                             UniformRow{"C30CA50BarsElastic", 30, 500, 0.85, 42},
                             // CA-25 yields at 1.035 ‰
                             UniformRow{"C30CA25BarsYield", 30, 250, 0.85, 250 / 1.15 / 10},
                             // εc2 = 2.6 ‰: Es·εc2 = 54.6 passes fyd = 52.17 of CA-60
                             UniformRow{"C90CA60BarsYield", 90, 600, 0.68, 600 / 1.15 / 10},
                             // εc2 = 2.4158769 ‰: Es·εc2 = 50.733, below fyd of CA-60
                             UniformRow{"C70CA60BarsElastic", 70, 600, 0.765,
                                        21000 * 0.0024158769243143414}),
                         [](const auto& info) { return info.param.name; });

struct X34Row {
  std::string name;
  double fck;
  double fyk;
  Section section;
};

void PrintTo(const X34Row& row, std::ostream* os) { *os << row.name; }

class AtX34 : public testing::TestWithParam<X34Row> {};

// At x34 the bottom pair is at εyd; when the top pair yields too (d' ≤ d·(εcu − εyd)/
// (εcu + εyd)) the bars cancel in NRd:
//   NRd = αc·fcd·b·λ·x34,  MRd = NRd·(h − λ·x34)/2 + 4·As1·fyd·(h/2 − d').
TEST_P(AtX34, BothPairsYield) {
  const X34Row& row = GetParam();
  const Materials m = Make(row.fck, row.fyk, StressBlock::Rectangular);
  const Section& s = row.section;
  // The bars sit d' from each face, so the full depth is d plus d'.
  const double h = nbr::EffectiveDepthOf(s) + s.dl;
  const nbr::ClassParameters& c = m.concrete.params;
  // Es = 21000 kN/cm²; for CA-50, εyd = 43.48/21000 = 2.07 ‰.
  const double eyd = m.steel.fyd / 21000;
  // This is the precondition for the closed form. For C30 CA-50 the limit is 45·(3.5 − 2.07)/(3.5
  // + 2.07) = 11.6 cm, well above d' = 5.
  ASSERT_LE(s.dl, nbr::EffectiveDepthOf(s) * (c.ecu - eyd) / (c.ecu + eyd));
  // For C30 CA-50: 3.5/5.57·45 = 28.3 cm.
  const double x34 = c.ecu / (c.ecu + eyd) * nbr::EffectiveDepthOf(s);
  const double NRd = c.alphaC * m.concrete.fcd * s.hy * c.lambda * x34;
  const double MRd = NRd * (h - c.lambda * x34) / 2 + 4 * s.barArea * m.steel.fyd * (h / 2 - s.dl);

  const nbr::PivotPath path = nbr::PivotPathOf(s, c, m.steel);
  const PlaneResistance r = ResistanceAt(s, m, path, nbr::ParameterOfDepth(path, x34));
  EXPECT_NEAR(r.NRd, NRd, 1e-11 * NRd);
  EXPECT_NEAR(r.MRd, MRd, 1e-11 * MRd);
  // One end of the bar rows must sit at −fyd and the other at +fyd, which confirms that both pairs
  // yield.
  EXPECT_NEAR(r.rows.back().stress, -m.steel.fyd, 1e-12 * m.steel.fyd);
  EXPECT_DOUBLE_EQ(r.rows.front().stress, m.steel.fyd);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, AtX34,
    testing::Values(X34Row{"C30CA50", 30, 500, testdata::CornerBars(20, 45, 5, 2)},
                    // d'/d = 0.25, just inside 0.257 of C50 with CA-50
                    X34Row{"C50CA50DeepCover", 50, 500, testdata::CornerBars(25, 40, 10, 3.15)},
                    // d'/d = 0.02, inside 0.023 of C90 with CA-60
                    X34Row{"C90CA60ThinCover", 90, 600, testdata::CornerBars(30, 100, 2, 5)}),
    [](const auto& info) { return info.param.name; });

TEST(ClosedForms, ParabolaAt3Point5PerMilleOnThePath) {
  // In domains 3 to 4a the top is at εcu = 3.5 ‰: the concrete takes (17/21)·0.85·fcd·b·x.
  const Materials m = Make(40, 500, StressBlock::ParabolaRectangle);
  const nbr::PivotPath path = nbr::PivotPathOf(kSection, m.concrete.params, m.steel);
  for (const double x : {15.0, 35.0, 49.0}) {
    const PlaneResistance r = ResistanceAt(kSection, m, path, nbr::ParameterOfDepth(path, x));
    const double concrete = 17.0 / 21 * 0.85 * m.concrete.fcd * 20 * x;
    EXPECT_NEAR(r.concrete.force, concrete, 1e-11 * concrete) << x;
    // The lever is measured from mid-depth: at x = 35 it is 25 − 99/238·35 = 10.44 cm.
    EXPECT_NEAR(r.concrete.lever, 25 - 99.0 / 238 * x, 1e-10) << x;
    // Only two bar rows exist, so NRd must be the concrete force plus those two forces.
    EXPECT_NEAR(r.NRd, concrete + r.rows.front().force + r.rows.back().force, 1e-11 * concrete)
        << x;
  }
}

// ---- along the path ------------------------------------------------------------------

using PathParams = std::tuple<double, double, StressBlock>;  // fck, fyk, diagram

// For example, fck 30, fyk 500 and the rectangular block give "C30CA50Rectangular".
std::string PathName(const testing::TestParamInfo<PathParams>& info) {
  const auto [fck, fyk, block] = info.param;
  return "C" + std::to_string(static_cast<int>(fck)) + "CA" +
         std::to_string(static_cast<int>(fyk / 10)) +
         (block == StressBlock::Rectangular ? "Rectangular" : "Parabola");
}

class AlongThePath : public testing::TestWithParam<PathParams> {
 protected:
  Materials materials() const {
    const auto [fck, fyk, block] = GetParam();
    return Make(fck, fyk, block);
  }
};

// A slender cover and a deep one (top bars in tension early in domain 3).
const Section kSections[] = {testdata::CornerBars(20, 45, 5, 2),
                             testdata::CornerBars(30, 30, 10, 4)};

// Samples p = 0.0001 to 4 in steps of 1e-4. The tolerance of 1e-14 of the range width absorbs
// rounding, but any real drop fails. The last sample must land on NRd,max.
TEST_P(AlongThePath, NRdNeverDecreases) {
  const Materials m = materials();
  for (const Section& s : kSections) {
    const nbr::ForceRange range = RangeOf(s, m);
    const double tolerance = 1e-14 * (range.NRdMax - range.NRdMin);
    double previous = range.NRdMin;
    for (int i = 1; i <= 40000; ++i) {
      const double NRd = At(s, m, i / 10000.0).NRd;
      ASSERT_GE(NRd, previous - tolerance) << "p = " << i / 10000.0;
      previous = NRd;
    }
    EXPECT_DOUBLE_EQ(previous, range.NRdMax);
  }
}

TEST_P(AlongThePath, ContinuousAtEveryDomainBoundary) {
  const Materials m = materials();
  for (const Section& s : kSections) {
    const nbr::PivotPath path = nbr::PivotPathOf(s, m.concrete.params, m.steel);
    const nbr::ForceRange range = RangeOf(s, m);
    const double forceScale = range.NRdMax - range.NRdMin;
    const double momentScale = forceScale * path.h;
    // Domain 4 ends where the neutral axis reaches d, and domain 3 ends at x34. Those two
    // boundaries are found by converting a depth to p; the other three sit at p = 1, 2 and 3.
    const struct {
      double p;
      Domain below;
      Domain above;
    } boundaries[] = {
        {1, Domain::One, Domain::Two},
        {2, Domain::Two, Domain::Three},
        {nbr::ParameterOfDepth(path, path.x34), Domain::Three, Domain::Four},
        {nbr::ParameterOfDepth(path, nbr::EffectiveDepthOf(s)), Domain::Four, Domain::FourA},
        {3, Domain::FourA, Domain::Five}};
    for (const auto& boundary : boundaries) {
      // Stepping 1e-10 to either side must land in the neighbouring domains. The forces must agree
      // to 1e-8 of the force range, and the moments to that amount times h.
      const PlaneResistance before = At(s, m, boundary.p - 1e-10);
      const PlaneResistance after = At(s, m, boundary.p + 1e-10);
      EXPECT_EQ(before.domain, boundary.below) << boundary.p;
      EXPECT_EQ(after.domain, boundary.above) << boundary.p;
      EXPECT_NEAR(before.NRd, after.NRd, 1e-8 * forceScale) << boundary.p;
      EXPECT_NEAR(before.MRd, after.MRd, 1e-8 * momentScale) << boundary.p;
    }
  }
}

TEST_P(AlongThePath, NearUniformCompressionNRdRisesAndMRdFallsToZero) {
  // Within 1e-15 of the end of the path the plane differs from uniform εc2 by a part in
  // 1e15: NRd must keep rising to NRd,max and MRd keep falling to nothing, not wander
  // with rounding.
  const Materials m = materials();
  for (const Section& s : kSections) {
    const nbr::ForceRange range = RangeOf(s, m);
    // The moment at the start of domain 5 is the reference scale for "falls to nothing".
    const double startOf5 = At(s, m, 3).MRd;
    double previousN = At(s, m, 3.9).NRd;
    double previousM = At(s, m, 3.9).MRd;
    for (int k = 2; k <= 15; ++k) {
      // k from 2 to 15 gives p = 3.99, 3.999, …, 4 − 1e-15, each step ten times closer to the end.
      const PlaneResistance r = At(s, m, 4 - std::pow(10.0, -k));
      EXPECT_GE(r.NRd, previousN) << k;
      EXPECT_LE(r.NRd, range.NRdMax) << k;
      EXPECT_LE(r.MRd, previousM) << k;
      EXPECT_GE(r.MRd, 0) << k;
      previousN = r.NRd;
      previousM = r.MRd;
    }
    // The last moment, at 1e-15 from the end, must be below a trillionth of the domain-5 starting
    // moment.
    EXPECT_LT(previousM, 1e-12 * startOf5);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Materials, AlongThePath,
    testing::Combine(testing::Values(20.0, 50.0, 70.0, 90.0), testing::Values(250.0, 500.0, 600.0),
                     testing::Values(StressBlock::Rectangular, StressBlock::ParabolaRectangle)),
    PathName);

// ---- capacity at a force -------------------------------------------------------------

class CapacityRoot : public testing::TestWithParam<PathParams> {};

TEST_P(CapacityRoot, ReachesNdToOnePartInATrillion) {
  const auto [fck, fyk, block] = GetParam();
  const Materials m = Make(fck, fyk, block);
  for (const Section& s : kSections) {
    const nbr::ForceRange range = RangeOf(s, m);
    // Each fraction places Nd inside the range; for example 0.5 is the midpoint and 0.999999 lies
    // just under NRd,max.
    for (const double fraction : {0.001, 0.01, 0.1, 0.3, 0.5, 0.7, 0.9, 0.999, 0.999999}) {
      const double Nd = range.NRdMin + fraction * (range.NRdMax - range.NRdMin);
      const auto capacity = CapacityAt(s, m, Nd);
      ASSERT_TRUE(std::holds_alternative<PlaneResistance>(capacity)) << Nd;
      const PlaneResistance& r = std::get<PlaneResistance>(capacity);
      // The root must hit Nd to a relative 1e-12, and the moment found must not be negative.
      EXPECT_NEAR(r.NRd, Nd, 1e-12 * std::fabs(Nd)) << fraction;
      EXPECT_GE(r.MRd, 0) << fraction;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Materials, CapacityRoot,
    testing::Combine(testing::Values(20.0, 70.0, 90.0), testing::Values(250.0, 500.0),
                     testing::Values(StressBlock::Rectangular, StressBlock::ParabolaRectangle)),
    PathName);

TEST(CapacityAt, TheEndsOfTheRangeAreTheEndsOfThePath) {
  const Materials m = Make(30, 500, StressBlock::ParabolaRectangle);
  const nbr::ForceRange range = RangeOf(kSection, m);
  // At NRd,max the root is exactly p = 4, in domain 5, with no neutral-axis depth x and a
  // vanishing moment.
  const PlaneResistance top = std::get<PlaneResistance>(CapacityAt(kSection, m, range.NRdMax));
  EXPECT_EQ(top.p, 4);
  EXPECT_EQ(top.domain, Domain::Five);
  EXPECT_FALSE(top.x.has_value());
  EXPECT_NEAR(top.MRd, 0, 1e-9);
  const PlaneResistance bottom = std::get<PlaneResistance>(CapacityAt(kSection, m, range.NRdMin));
  EXPECT_EQ(bottom.p, 0);
  EXPECT_EQ(bottom.domain, Domain::One);
}

TEST(CapacityAt, ForcesOutsideTheRangeSaySo) {
  const Materials m = Make(30, 500, StressBlock::Rectangular);
  const nbr::ForceRange range = RangeOf(kSection, m);
  // Includes a force just 1e-9 above the top, large values of both signs and NaN. Each one must
  // report the section's own range unchanged.
  for (const double Nd : {range.NRdMax * (1 + 1e-9), range.NRdMin - 1, 1e9, -1e9,
                          std::numeric_limits<double>::quiet_NaN()}) {
    const auto capacity = CapacityAt(kSection, m, Nd);
    ASSERT_TRUE(std::holds_alternative<ForceOutsideRange>(capacity)) << Nd;
    const ForceOutsideRange& outside = std::get<ForceOutsideRange>(capacity);
    EXPECT_EQ(outside.range.NRdMax, range.NRdMax);
    EXPECT_EQ(outside.range.NRdMin, range.NRdMin);
  }
}

TEST(CapacityAt, PlainConcreteStartsAtZero) {
  const Section plain = testdata::CornerBars(20, 45, 5, 0);
  const Materials m = Make(30, 500, StressBlock::Rectangular);
  // Without bars nothing resists tension, so the range starts at zero force.
  EXPECT_EQ(RangeOf(plain, m).NRdMin, 0);
  // A small compression: a shallow block of depth 0.8·x carries it, the moment is
  // Nd·(h − 0.8·x)/2 with 0.85·fcd·b·0.8·x = Nd.
  const double Nd = 50;
  // This is the block depth 0.8·x. For C30: 50/(0.85·2.143·20) = 1.372 cm, so MRd = 50·(50 −
  // 1.372)/2 = 1215.7 kN·cm.
  const double block = Nd / (0.85 * m.concrete.fcd * 20);
  const PlaneResistance r = std::get<PlaneResistance>(CapacityAt(plain, m, Nd));
  EXPECT_NEAR(r.MRd, Nd * (50 - block) / 2, 1e-9 * r.MRd);
  // A shallow block with no bars to reach is still domain 2, not domain 1.
  EXPECT_EQ(r.domain, Domain::Two);
}

}  // namespace
