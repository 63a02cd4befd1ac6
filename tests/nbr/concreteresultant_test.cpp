#include "nbr/analysis/concreteresultant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using nbr::ConcreteResultant;
using nbr::ConcreteResultantOf;
using nbr::StrainPlane;
using nbr::StressBlock;

constexpr double kB = 20;
constexpr double kH = 50;

nbr::Concrete Class(double fck) { return nbr::ConcreteOfFck(fck, 1.4); }

// The plane with the top fibre at `top` and the neutral axis at depth x.
StrainPlane TopAndAxis(double top, double x) { return {0, top, top / x}; }

ConcreteResultant Parabola(const StrainPlane& plane, const nbr::Concrete& concrete) {
  return ConcreteResultantOf(plane, kB, kH, concrete, StressBlock::ParabolaRectangle);
}

ConcreteResultant Rectangle(const StrainPlane& plane, const nbr::Concrete& concrete) {
  return ConcreteResultantOf(plane, kB, kH, concrete, StressBlock::Rectangular);
}

TEST(ParabolaRectangle, TopAt3Point5PerMilleUpToC50) {
  // Plateau over 3x/7, parabola over 4x/7 (area 2/3 of it): resultant 17/21 of
  // 0.85·fcd·b·x, at 99/238·x from the top.
  for (const double fck : {20.0, 30.0, 50.0}) {
    for (const double x : {15.0, 30.0, 48.0}) {
      const nbr::Concrete c = Class(fck);
      const ConcreteResultant r = Parabola(TopAndAxis(0.0035, x), c);
      EXPECT_NEAR(r.force, 17.0 / 21 * 0.85 * c.fcd * kB * x, 1e-12 * r.force) << fck << " " << x;
      EXPECT_NEAR(r.lever, kH / 2 - 99.0 / 238 * x, 1e-12) << fck << " " << x;
    }
  }
}

TEST(ParabolaRectangle, TopAtEc2IsTheWholeParabola) {
  // n = 2: area 2x/3, centroid 3x/8 from the top.
  const nbr::Concrete c30 = Class(30);
  const ConcreteResultant r = Parabola(TopAndAxis(0.002, 20), c30);
  EXPECT_NEAR(r.force, 0.85 * c30.fcd * kB * 20 * 2 / 3, 1e-12 * r.force);
  EXPECT_NEAR(r.lever, kH / 2 - 3.0 / 8 * 20, 1e-12);
  // Any n: ∫₀¹ (1 − (1 − t)^n) dt = n/(n + 1) and ∫₀¹ t·(1 − (1 − t)^n) dt =
  // 1/2 − 1/(n + 1) + 1/(n + 2), the latter measured up from the neutral axis.
  for (const double fck : {55.0, 70.0, 90.0}) {
    const nbr::Concrete c = Class(fck);
    const double n = c.params.n;
    const double area = n / (n + 1);
    const double moment = 0.5 - 1 / (n + 1) + 1 / (n + 2);
    const ConcreteResultant high = Parabola(TopAndAxis(c.params.ec2, 20), c);
    EXPECT_NEAR(high.force, 0.85 * c.fcd * kB * 20 * area, 1e-12 * high.force) << fck;
    EXPECT_NEAR(high.lever, kH / 2 - 20 + 20 * moment / area, 1e-12) << fck;
  }
}

TEST(ParabolaRectangle, UniformStrain) {
  const nbr::Concrete c30 = Class(30);
  const ConcreteResultant plateau = Parabola({0, 0.002, 0}, c30);
  EXPECT_DOUBLE_EQ(plateau.force, 0.85 * c30.fcd * kB * kH);
  EXPECT_EQ(plateau.lever, 0);
  // 1 ‰ is half of εc2: 1 − (1 − 1/2)² = 3/4 of the plateau.
  EXPECT_DOUBLE_EQ(Parabola({0, 0.001, 0}, c30).force, 0.75 * 0.85 * c30.fcd * kB * kH);
  // 0.85, not αc, above C50 too.
  const nbr::Concrete c90 = Class(90);
  EXPECT_DOUBLE_EQ(Parabola({0, 0.0026, 0}, c90).force, 0.85 * c90.fcd * kB * kH);
}

TEST(ConcreteResultant, NoForceWithoutCompression) {
  for (const StressBlock block : {StressBlock::Rectangular, StressBlock::ParabolaRectangle}) {
    const nbr::Concrete c30 = Class(30);
    EXPECT_EQ(ConcreteResultantOf({0, -0.01, 0}, kB, kH, c30, block).force, 0);
    EXPECT_EQ(ConcreteResultantOf({0, -0.004, 0.0002}, kB, kH, c30, block).force, 0);
    EXPECT_EQ(ConcreteResultantOf({0, 0, 0.0002}, kB, kH, c30, block).force, 0);
  }
}

struct RectangleRow {
  std::string name;
  double fck;
  double x;
  double blockDepth;  // λ·x, at most h
  double alphaC;
};

void PrintTo(const RectangleRow& row, std::ostream* os) { *os << row.name; }

class RectangularBlock : public testing::TestWithParam<RectangleRow> {};

TEST_P(RectangularBlock, AlphaCFcdOverLambdaX) {
  const RectangleRow& row = GetParam();
  const nbr::Concrete c = Class(row.fck);
  const ConcreteResultant r = Rectangle(TopAndAxis(c.params.ecu, row.x), c);
  EXPECT_NEAR(r.force, row.alphaC * c.fcd * kB * row.blockDepth, 1e-12 * r.force);
  EXPECT_NEAR(r.lever, (kH - row.blockDepth) / 2, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Blocks, RectangularBlock,
                         testing::Values(RectangleRow{"C30Domain3", 30, 20, 0.8 * 20, 0.85},
                                         RectangleRow{"C30Domain5", 30, 55, 0.8 * 55, 0.85},
                                         RectangleRow{"C30CappedAtH", 30, 70, 50, 0.85},
                                         RectangleRow{"C70Domain4", 70, 40, 0.75 * 40, 0.765},
                                         RectangleRow{"C90Domain3", 90, 20, 0.7 * 20, 0.68}),
                         [](const auto& info) { return info.param.name; });

TEST(RectangularBlock, UniformCompressionCoversTheDepth) {
  const nbr::Concrete c70 = Class(70);
  const ConcreteResultant r = Rectangle({0, 0.002, 0}, c70);
  EXPECT_DOUBLE_EQ(r.force, 0.765 * c70.fcd * kB * kH);
  EXPECT_EQ(r.lever, 0);
}

// ---- the closed form against the stress law summed slice by slice -------------------

// σ/(0.85·fcd) of the parabola-rectangle at a strain.
double StressFraction(double strain, const nbr::ClassParameters& p) {
  if (strain <= 0) return 0;
  if (strain >= p.ec2) return 1;
  return 1 - std::pow(1 - strain / p.ec2, p.n);
}

// Simpson's rule on each stretch between the top, the depth of εc2, the neutral axis and
// the bottom, where the stress is smooth: force and moment about mid-height.
ConcreteResultant Sliced(const StrainPlane& plane, const nbr::Concrete& c) {
  std::vector<double> cuts{0, kH};
  for (const double strain : {c.params.ec2, 0.0}) {
    const double y = plane.anchorDepth + (plane.anchorStrain - strain) / plane.curvature;
    if (y > 0 && y < kH) cuts.push_back(y);
  }
  std::sort(cuts.begin(), cuts.end());
  double force = 0;
  double moment = 0;
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    const int slices = 20000;
    const double step = (cuts[k + 1] - cuts[k]) / slices;
    for (int i = 0; i <= slices; ++i) {
      const double y = cuts[k] + i * step;
      const double weight = (i == 0 || i == slices) ? 1 : (i % 2 == 1 ? 4 : 2);
      const double stress =
          0.85 * c.fcd *
          StressFraction(plane.anchorStrain + plane.curvature * (plane.anchorDepth - y), c.params);
      force += weight * step / 3 * stress * kB;
      moment += weight * step / 3 * stress * kB * (kH / 2 - y);
    }
  }
  return {force, moment / force};
}

struct SlicedRow {
  std::string name;
  double fck;
  StrainPlane plane;
};

void PrintTo(const SlicedRow& row, std::ostream* os) { *os << row.name; }

class ParabolaAgainstSlices : public testing::TestWithParam<SlicedRow> {};

TEST_P(ParabolaAgainstSlices, AgreeToTheSlicesAccuracy) {
  const nbr::Concrete c = Class(GetParam().fck);
  const ConcreteResultant closed = Parabola(GetParam().plane, c);
  const ConcreteResultant sliced = Sliced(GetParam().plane, c);
  EXPECT_NEAR(closed.force, sliced.force, 1e-8 * sliced.force);
  EXPECT_NEAR(closed.lever, sliced.lever, 1e-8 * kH);
}

// Tops below εc2 (domain 2), small and large parts of the parabola, across the switch
// from series to closed form at 1/8 of εc2; the plateau (domains 3 to 5).
INSTANTIATE_TEST_SUITE_P(
    Planes, ParabolaAgainstSlices,
    testing::Values(
        SlicedRow{"C30TopAtOnePercentOfEc2", 30, TopAndAxis(0.00002, 5)},
        SlicedRow{"C70TopAtOnePercentOfEc2", 70, TopAndAxis(0.000024, 5)},
        SlicedRow{"C70TopJustBelowOneEighth", 70, TopAndAxis(0.124 * 0.0024158769, 8)},
        SlicedRow{"C70TopJustAboveOneEighth", 70, TopAndAxis(0.126 * 0.0024158769, 8)},
        SlicedRow{"C90TopAtHalfEc2", 90, TopAndAxis(0.0013, 10)},
        SlicedRow{"C55Domain3", 55, TopAndAxis(0.00312521875, 18)},
        SlicedRow{"C70Domain4a", 70, TopAndAxis(0.002656, 47)},
        SlicedRow{"C70Domain5", 70, {(1 - 0.0024158769 / 0.002656) * kH, 0.0024158769, 0.00002}},
        SlicedRow{"C90Domain5", 90, {0, 0.0026, 0.00003}},
        SlicedRow{"C30Domain5", 30, {(1 - 2 / 3.5) * kH, 0.002, 0.00004}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
