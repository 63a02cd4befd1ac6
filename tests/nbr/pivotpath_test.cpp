/*
 * Checks the pivot path for a 20 × 50 C30 section with CA-50 bars, a parameter p that sweeps the
 * strain planes of the deformation domains. From 0 to 1 the bars stay at −10 ‰ while the top goes
 * from −10 ‰ to 0, through domain 1. From 1 to 2 the top rises to εcu, through domain 2. From p =
 * 2, with the neutral axis at x23, to p = 3, with it at h, the top is held at εcu. From 3 to 4 the
 * plane turns about pivot C until it is uniform at εc2. PlaneAt turns p into a plane, StrainAt and
 * NeutralAxisDepth read that plane, DomainAt classifies p, and ParameterOfDepth maps a neutral
 * axis depth back to p.
 */
#include "nbr/analysis/pivotpath.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "nbr/material/steel.h"
#include "tests/common/nbrcolumns.h"

namespace {

using nbr::ClassParametersOf;
using nbr::Domain;
using nbr::DomainAt;
using nbr::DomainCode;
using nbr::NeutralAxisDepth;
using nbr::ParameterOfDepth;
using nbr::PivotPath;
using nbr::PivotPathOf;
using nbr::PlaneAt;
using nbr::StrainAt;
using nbr::StrainPlane;

// b × h = 20 × 50, d = 45, d' = 5; C30 (εc2 2 ‰, εcu 3.5 ‰) and CA-50 (εyd = 434.78/210000
// = 2.0704 ‰).
const nbr::Section kSection = testdata::CornerBars(20, 45, 5, 2);
const nbr::Steel kCA50 = nbr::SteelOfFyk(500, 1.15);

// The path is built afresh in each test from fck 30. Depths are in cm and strains are plain
// fractions, so −0.010 is −10 ‰.
PivotPath C30Path() { return PivotPathOf(kSection, ClassParametersOf(30), kCA50); }

TEST(PivotPath, DomainBoundariesInDepth) {
  const PivotPath path = C30Path();
  EXPECT_DOUBLE_EQ(path.x23, 3.5 / 13.5 * 45);             // εcu/(εcu + 10 ‰)·d = 11.667
  EXPECT_NEAR(path.x34, 3.5 / (3.5 + 2.0704) * 45, 1e-3);  // εcu/(εcu + εyd)·d = 28.274
  // The plane with εcu at the top and 0 at the bottom has strain 3.5·(1 − y/50) ‰, which equals
  // εc2 = 2 ‰ at y = (1 − 2/3.5)·50; that depth is yC.
  EXPECT_DOUBLE_EQ(path.yC, (1 - 2 / 3.5) * 50);           // pivot C at 21.43 cm
}

struct PivotRow {
  std::string name;
  double p;
  double depth;   // a fibre whose strain the path fixes
  double strain;  // its strain
  // This is the depth of the neutral axis below the top. It is empty for a uniform plane (p = 0
  // and p = 4) and negative when the zero-strain line lies above the section, as in domain 1.
  std::optional<double> x;
  Domain domain;
};

// gtest prints a parameter through PrintTo, so a failure shows the row's name instead of its raw
// bytes.
void PrintTo(const PivotRow& row, std::ostream* os) { *os << row.name; }

class Pivots : public testing::TestWithParam<PivotRow> {};

TEST_P(Pivots, HoldTheirStrains) {
  const PivotRow& row = GetParam();
  const PivotPath path = C30Path();
  const StrainPlane plane = PlaneAt(path, row.p);
  EXPECT_NEAR(StrainAt(plane, row.depth), row.strain, 1e-15);
  const std::optional<double> x = NeutralAxisDepth(plane);
  // ASSERT, not EXPECT: if the two optionals disagree, the test must stop before row.x is
  // dereferenced below.
  ASSERT_EQ(x.has_value(), row.x.has_value());
  if (x) {
    EXPECT_NEAR(*x, *row.x, 1e-12);
  }
  // A boundary value of p belongs to the next domain: p = 1 gives Two, p = 2 gives Three and p = 3
  // gives Five.
  EXPECT_EQ(DomainAt(path, row.p), row.domain);
}

INSTANTIATE_TEST_SUITE_P(
    C30CA50, Pivots,
    testing::Values(
        PivotRow{"UniformTensionTop", 0, 0, -0.010, std::nullopt, Domain::One},
        PivotRow{"UniformTensionBottomBars", 0, 45, -0.010, std::nullopt, Domain::One},
        // top −5 ‰, bars −10 ‰ at 45 cm: zero strain 45 cm above the top
        PivotRow{"Domain1HalfWayTop", 0.5, 0, -0.005, -45, Domain::One},
        PivotRow{"Domain1HalfWayPivotA", 0.5, 45, -0.010, -45, Domain::One},
        PivotRow{"Domain2StartTop", 1, 0, 0, 0, Domain::Two},
        PivotRow{"Domain2StartPivotA", 1, 45, -0.010, 0, Domain::Two},
        // top 1.75 ‰, bars −10 ‰: x = 1.75/11.75·45
        PivotRow{"Domain2HalfWayTop", 1.5, 0, 0.00175, 1.75 / 11.75 * 45, Domain::Two},
        PivotRow{"Domain2HalfWayPivotA", 1.5, 45, -0.010, 1.75 / 11.75 * 45, Domain::Two},
        PivotRow{"Domain3StartTop", 2, 0, 0.0035, 3.5 / 13.5 * 45, Domain::Three},
        PivotRow{"Domain3StartPivotA", 2, 45, -0.010, 3.5 / 13.5 * 45, Domain::Three},
        PivotRow{"Domain5StartTop", 3, 0, 0.0035, 50, Domain::Five},
        PivotRow{"Domain5StartBottomFace", 3, 50, 0, 50, Domain::Five},
        // bottom face at 1 ‰ and pivot C at 2 ‰ (28.57 cm apart): x = 50 + 28.57
        PivotRow{"Domain5HalfWayPivotC", 3.5, (1 - 2 / 3.5) * 50, 0.002, 50 + 2 / 3.5 * 50,
                 Domain::Five},
        PivotRow{"Domain5HalfWayBottomFace", 3.5, 50, 0.001, 50 + 2 / 3.5 * 50, Domain::Five},
        PivotRow{"UniformEc2Top", 4, 0, 0.002, std::nullopt, Domain::Five},
        PivotRow{"UniformEc2BottomFace", 4, 50, 0.002, std::nullopt, Domain::Five}),
    [](const auto& info) { return info.param.name; });

struct DepthRow {
  std::string name;
  double x;
  Domain domain;
};

void PrintTo(const DepthRow& row, std::ostream* os) { *os << row.name; }

class DomainsByDepth : public testing::TestWithParam<DepthRow> {};

// The domain follows x alone: x23 = 11.667 < x < x34 = 28.274 gives 3, x up to d = 45 gives 4, and
// x up to h = 50 gives 4a.
TEST_P(DomainsByDepth, FollowX34AndD) {
  const PivotPath path = C30Path();
  const double p = ParameterOfDepth(path, GetParam().x);
  EXPECT_EQ(DomainAt(path, p), GetParam().domain);
  // This is a round trip, so the plane at the found p must put its neutral axis back at x. Each
  // row's x is finite, so the optional is dereferenced without a check.
  EXPECT_NEAR(*NeutralAxisDepth(PlaneAt(path, p)), GetParam().x, 1e-12);
}

// Each row lies within 0.03 cm of x23, x34, d or h, so a boundary that is off by that much flips a
// row's domain.
INSTANTIATE_TEST_SUITE_P(C30CA50, DomainsByDepth,
                         testing::Values(DepthRow{"JustPastX23", 11.7, Domain::Three},
                                         DepthRow{"JustShortOfX34", 28.26, Domain::Three},
                                         DepthRow{"JustPastX34", 28.29, Domain::Four},
                                         DepthRow{"JustShortOfD", 44.99, Domain::Four},
                                         DepthRow{"JustPastD", 45.01, Domain::FourA},
                                         DepthRow{"JustShortOfH", 49.99, Domain::FourA}),
                         [](const auto& info) { return info.param.name; });

TEST(PivotPath, AtC90PivotCIsTheTopFibre) {
  // εc2 = εcu = 2.6 ‰: in domain 5 the top stays at εc2 while the bottom comes up to it.
  const PivotPath path = PivotPathOf(kSection, ClassParametersOf(90), kCA50);
  // yC = (1 − εc2/εcu)·h is exactly 0 when the two strains are equal.
  EXPECT_EQ(path.yC, 0);
  for (const double p : {3.0, 3.3, 3.9, 4.0}) {
    EXPECT_DOUBLE_EQ(StrainAt(PlaneAt(path, p), 0), 0.0026) << p;
  }
  // Halfway through domain 5 the bottom face reaches half of 2.6 ‰.
  EXPECT_DOUBLE_EQ(StrainAt(PlaneAt(path, 3.5), 50), 0.0013);
}

// A p below 0 gives the p = 0 plane (−10 ‰ throughout), and a p above 4 gives the p = 4 plane (2 ‰
// throughout).
TEST(PivotPath, ParametersOutsideThePathAreHeldToItsEnds) {
  const PivotPath path = C30Path();
  EXPECT_DOUBLE_EQ(StrainAt(PlaneAt(path, -1), 0), -0.010);
  EXPECT_DOUBLE_EQ(StrainAt(PlaneAt(path, 9), 50), 0.002);
}

// The codes are compared as exact strings, and "4a" is the only one with two characters.
TEST(DomainCode, ShortStableCodes) {
  EXPECT_EQ(DomainCode(Domain::One), "1");
  EXPECT_EQ(DomainCode(Domain::Two), "2");
  EXPECT_EQ(DomainCode(Domain::Three), "3");
  EXPECT_EQ(DomainCode(Domain::Four), "4");
  EXPECT_EQ(DomainCode(Domain::FourA), "4a");
  EXPECT_EQ(DomainCode(Domain::Five), "5");
}

}  // namespace
