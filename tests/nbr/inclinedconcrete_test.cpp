#include "nbr/analysis/inclinedconcrete.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "nbr/analysis/pivotpath.h"
#include "nbr/analysis/sectionview.h"

namespace {

using nbr::Direction;
using nbr::InclinedConcreteOf;
using nbr::InclinedResultant;
using nbr::Section;
using nbr::StrainPlane;
using nbr::StressBlock;
using nbr::ViewOf;

// ---- the rectangular block: a polygon worked by hand ---------------------------------------
//
// A 40 × 20 section (hx = 40 along x, hy = 20) under a plane whose compressed side points
// to u = (0,8; 0,6), v = (−0,6; 0,8) along the neutral line. The most compressed corner is
// (20, 10); depths grow along −u at 0,8 per cm along x and 0,6 per cm along y. The other
// corners lie at depths 0,6·20 = 12 (20, −10), 0,8·40 = 32 (−20, 10) and 44 (−20, −10).

const Section kSection{40, 20, 4, {2, 2}, 0};
constexpr Direction kU{0.8, 0.6};

TEST(InclinedView, DepthsAndChordsOfTheCorners) {
  const nbr::SectionView view = ViewOf(kSection, kU);
  EXPECT_FALSE(view.alongAxis);
  EXPECT_NEAR(view.H, 44, 1e-12);
  const double depths[4] = {0, 12, 32, 44};
  // Between 12 and 32 the chord runs across the whole height 20 at a slope 0,6/0,8: its
  // length is 20/0,8 = 25.
  const double lengths[4] = {0, 25, 25, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(view.chordDepths[i], depths[i], 1e-12) << i;
    EXPECT_NEAR(view.chordLengths[i], lengths[i], 1e-12) << i;
  }
  // Depth 22 = 44/2 is the line through the centroid: its middle is the centroid itself.
  EXPECT_NEAR(nbr::ChordAt(view, 22).middle, 0, 1e-12);
  EXPECT_NEAR(nbr::ChordAt(view, 22).length, 25, 1e-12);
}

// A search over directions refills one view from the section's bars found once: each
// refill is the view ViewOf builds, to the bit, whatever the view held before (another
// section, more or fewer bars, an axis).
struct Refill {
  Section section;
  double degrees = 0;
};

class ViewRefill : public testing::TestWithParam<std::vector<Refill>> {};

TEST_P(ViewRefill, IsTheViewBuiltAfresh) {
  nbr::SectionView refilled;
  for (const Refill& r : GetParam()) {
    const Direction u = nbr::DirectionAt(r.degrees * std::numbers::pi / 180);
    nbr::ViewInto(r.section, nbr::BarsOf(r.section), u, refilled);
    const nbr::SectionView fresh = ViewOf(r.section, u);
    const std::string at = std::to_string(r.degrees) + "°";
    EXPECT_EQ(refilled.alongAxis, fresh.alongAxis) << at;
    EXPECT_EQ(refilled.u.c, fresh.u.c) << at;
    EXPECT_EQ(refilled.u.s, fresh.u.s) << at;
    EXPECT_EQ(refilled.H, fresh.H) << at;
    EXPECT_EQ(refilled.d, fresh.d) << at;
    EXPECT_EQ(refilled.width, fresh.width) << at;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(refilled.chordDepths[i], fresh.chordDepths[i]) << at << " " << i;
      EXPECT_EQ(refilled.chordLengths[i], fresh.chordLengths[i]) << at << " " << i;
      EXPECT_EQ(refilled.chordMiddles[i], fresh.chordMiddles[i]) << at << " " << i;
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(refilled.chordSpans[i], fresh.chordSpans[i]) << at << " " << i;
      EXPECT_EQ(refilled.chordLengthSteps[i], fresh.chordLengthSteps[i]) << at << " " << i;
      EXPECT_EQ(refilled.chordMiddleSteps[i], fresh.chordMiddleSteps[i]) << at << " " << i;
    }
    ASSERT_EQ(refilled.rows.size(), fresh.rows.size()) << at;
    for (std::size_t i = 0; i < fresh.rows.size(); ++i) {
      EXPECT_EQ(refilled.rows[i].depth, fresh.rows[i].depth) << at << " " << i;
      EXPECT_EQ(refilled.rows[i].across, fresh.rows[i].across) << at << " " << i;
      EXPECT_EQ(refilled.rows[i].count, fresh.rows[i].count) << at << " " << i;
      EXPECT_EQ(refilled.rows[i].area, fresh.rows[i].area) << at << " " << i;
      EXPECT_EQ(refilled.rows[i].steel, fresh.rows[i].steel) << at << " " << i;
    }
  }
}

const Section kTwelveBars{60, 25, 4.5, {4, 4}, 1.23};
const Section kFourBars{30, 30, 3, {2, 2}, 3.14};

INSTANTIATE_TEST_SUITE_P(
    Sequences, ViewRefill,
    testing::Values(std::vector<Refill>{{kTwelveBars, 10}, {kTwelveBars, 37}, {kTwelveBars, 80}},
                    std::vector<Refill>{{kTwelveBars, 30}, {kFourBars, 45}, {kTwelveBars, 60}},
                    std::vector<Refill>{
                        {kTwelveBars, 25}, {kTwelveBars, 0}, {kTwelveBars, 90}, {kFourBars, 89.9}},
                    std::vector<Refill>{{kFourBars, 90}, {kTwelveBars, 1e-7}, {kSection, 36.87}}));

TEST(InclinedView, NearAnAxisTheChordKeepsItsDigits) {
  // Within 1e-12 rad of an axis the chord across the section is the side over the cosine
  // of the small angle: hx/|s| or hy/|c|. The uniform plane's block covers the rectangle:
  // 0,9·αc·fcd·hx·hy whatever the direction.
  const nbr::Concrete c25 = nbr::ConcreteOfFck(25, 1.4);
  const double full = 0.9 * 0.85 * 2.5 / 1.4 * 800;
  for (const double beta : {1e-12, 1e-9, 1e-6, std::numbers::pi / 2 - 1e-12,
                            std::numbers::pi / 2 - 1e-7, std::numbers::pi - 1e-12}) {
    const Direction u = nbr::DirectionAt(beta);
    const nbr::SectionView view = ViewOf(kSection, u);
    ASSERT_FALSE(view.alongAxis) << beta;
    const bool acrossX = kSection.hx * std::fabs(u.c) <= kSection.hy * std::fabs(u.s);
    const double chord = acrossX ? kSection.hx / std::fabs(u.s) : kSection.hy / std::fabs(u.c);
    EXPECT_NEAR(view.chordLengths[1], chord, 1e-13 * chord) << beta;
    EXPECT_NEAR(view.chordLengths[2], chord, 1e-13 * chord) << beta;
    const InclinedResultant r =
        InclinedConcreteOf({0, 0.002, 0}, view, c25, StressBlock::Rectangular, 0.9);
    EXPECT_NEAR(r.force, full, 1e-13 * full) << beta;
    EXPECT_NEAR(r.lever, 0, 1e-12) << beta;
    EXPECT_NEAR(r.across, 0, 1e-12) << beta;
  }
}

struct PolygonRow {
  std::string name;
  double blockDepth;  // λ·x
  double area;        // cm², of the compressed polygon
  double cx, cy;      // its centroid
};

void PrintTo(const PolygonRow& row, std::ostream* os) { *os << row.name; }

class Polygon : public testing::TestWithParam<PolygonRow> {};

TEST_P(Polygon, ForceAndLineOfActionByHand) {
  const PolygonRow& row = GetParam();
  const nbr::Concrete c25 = nbr::ConcreteOfFck(25, 1.4);  // λ = 0,8, αc = 0,85
  const double x = row.blockDepth / 0.8;
  const StrainPlane plane{0, 0.0035, 0.0035 / x};
  const InclinedResultant r =
      InclinedConcreteOf(plane, ViewOf(kSection, kU), c25, StressBlock::Rectangular, 0.9);
  const double stress = 0.9 * 0.85 * 2.5 / 1.4;  // kN/cm²
  EXPECT_NEAR(r.force, stress * row.area, 1e-12 * stress * row.area);
  EXPECT_NEAR(r.lever, 0.8 * row.cx + 0.6 * row.cy, 1e-12 * 44);
  EXPECT_NEAR(r.across, -0.6 * row.cx + 0.8 * row.cy, 1e-12 * 44);
}

INSTANTIATE_TEST_SUITE_P(
    ByHand, Polygon,
    testing::Values(
        // Depth 9 < 12: a triangle at the corner with legs 9/0,6 = 15 (along y) and
        // 9/0,8 = 11,25 (along x): area 84,375, centroid (20 − 11,25/3; 10 − 15/3).
        PolygonRow{"Triangle", 9, 84.375, 16.25, 5},
        // Depth 20: a trapezoid, 25 cm along the face y = 10 and 20 − 12 = 8 → 10 cm along
        // y = −10: area (25 + 10)/2·20 = 350. As the rectangle [10, 20] × [−10, 10] (200 at
        // (15, 0)) and the triangle (10, −10), (10, 10), (−5, 10) (150 at (5, 10/3)):
        // centroid (3750/350; 500/350) = (75/7; 10/7).
        PolygonRow{"Trapezoid", 20, 350, 75.0 / 7, 10.0 / 7},
        // Depth 38: all but a triangle of depth 6 at (−20, −10), legs 6/0,8 = 7,5 and
        // 6/0,6 = 10: area 37,5 at (−17,5; −20/3). The rest, 762,5, at
        // (37,5·17,5; 37,5·20/3)/762,5.
        PolygonRow{"Pentagon", 38, 762.5, 656.25 / 762.5, 250.0 / 762.5},
        // Past the far corner the block covers the section: 800 at the centroid.
        PolygonRow{"Whole", 60, 800, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST(Polygon, NothingWithoutCompression) {
  const nbr::Concrete c25 = nbr::ConcreteOfFck(25, 1.4);
  for (const StressBlock block : {StressBlock::Rectangular, StressBlock::ParabolaRectangle}) {
    const InclinedResultant r =
        InclinedConcreteOf({0, -0.001, 0.0001}, ViewOf(kSection, kU), c25, block, 0.9);
    EXPECT_EQ(r.force, 0);
  }
}

// ---- the parabola-rectangle on inclined planes against fine slicing ------------------------

// The chord of the rectangle at depth z below the most compressed corner, found on its own:
// the line p·u = H/2 − z meets the four sides; its extreme points along v give the length
// and the middle.
struct Slice {
  double length = 0;
  double middle = 0;
};

Slice ChordByEdges(double hx, double hy, Direction u, double H, double z) {
  const double t = H / 2 - z;
  std::vector<double> along;
  for (const double x : {-hx / 2, hx / 2}) {
    const double y = (t - x * u.c) / u.s;
    if (std::fabs(y) <= hy / 2 * (1 + 1e-15)) along.push_back(-x * u.s + y * u.c);
  }
  for (const double y : {-hy / 2, hy / 2}) {
    const double x = (t - y * u.s) / u.c;
    if (std::fabs(x) <= hx / 2 * (1 + 1e-15)) along.push_back(-x * u.s + y * u.c);
  }
  if (along.size() < 2) return {};
  const auto [low, high] = std::minmax_element(along.begin(), along.end());
  return {*high - *low, (*high + *low) / 2};
}

struct Sums {
  double force = 0;
  double alongU = 0;
  double alongV = 0;
};

// ∫ σ(ε(z))·w(z)·{1, H/2 − z, m(z)} dz by the midpoint rule on every piece between the
// corners' depths, the depth of εc2 and the neutral axis (where the integrand has kinks),
// with `strips` strips over the depth, and Richardson's step: (4·M(h/2) − M(h))/3 removes
// the h² term of the midpoint rule.
Sums Sliced(const StrainPlane& plane, double hx, double hy, Direction u, const nbr::Concrete& c,
            int strips) {
  const nbr::ClassParameters& p = c.params;
  const double H = hx * std::fabs(u.c) + hy * std::fabs(u.s);
  const auto strain = [&](double z) {
    return plane.anchorStrain + plane.curvature * (plane.anchorDepth - z);
  };
  const auto stress = [&](double z) {
    const double e = strain(z);
    if (e >= p.ec2) return 0.85 * c.fcd;
    if (e <= 0) return 0.0;
    return 0.85 * c.fcd * (1 - std::pow(1 - e / p.ec2, p.n));
  };
  std::vector<double> cuts{0, H, std::min(hx * std::fabs(u.c), hy * std::fabs(u.s)),
                           std::max(hx * std::fabs(u.c), hy * std::fabs(u.s))};
  if (plane.curvature > 0) {
    for (const double e : {p.ec2, 0.0}) {
      const double z = plane.anchorDepth + (plane.anchorStrain - e) / plane.curvature;
      if (z > 0 && z < H) cuts.push_back(z);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  const auto midpoint = [&](double a, double b, int n) {
    Sums s;
    const double h = (b - a) / n;
    for (int i = 0; i < n; ++i) {
      const double z = a + (i + 0.5) * h;
      const Slice chord = ChordByEdges(hx, hy, u, H, z);
      const double f = stress(z) * chord.length * h;
      s.force += f;
      s.alongU += f * (H / 2 - z);
      s.alongV += f * chord.middle;
    }
    return s;
  };
  Sums total;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double a = cuts[i];
    const double b = cuts[i + 1];
    if (!(b > a)) continue;
    const int n = std::max(200, static_cast<int>(strips * (b - a) / H));
    const Sums coarse = midpoint(a, b, n);
    const Sums fine = midpoint(a, b, 2 * n);
    total.force += (4 * fine.force - coarse.force) / 3;
    total.alongU += (4 * fine.alongU - coarse.alongU) / 3;
    total.alongV += (4 * fine.alongV - coarse.alongV) / 3;
  }
  return total;
}

using ParabolaParams = std::tuple<double, double>;  // fck, β in degrees

class Parabola : public testing::TestWithParam<ParabolaParams> {};

TEST_P(Parabola, AgreesWithFineSlicingToAPartInABillion) {
  const auto [fck, degrees] = GetParam();
  const double beta = degrees * std::numbers::pi / 180;
  const Direction u{std::cos(beta), std::sin(beta)};
  const Section s{50, 30, 4, {2, 2}, 2};
  const nbr::Concrete concrete = nbr::ConcreteOfFck(fck, 1.4);
  const nbr::SectionView view = ViewOf(s, u);
  const nbr::PivotPath path = nbr::PivotPathOf(view, concrete.params, nbr::SteelOfFyk(500, 1.15));
  // Domain 2 without and with the plateau, 3-4, 5, and nearly uniform compression.
  for (const double p : {1.3, 1.8, 2.2, 2.7, 2.99, 3.3, 3.8, 3.9999, 3.99999999}) {
    const StrainPlane plane = nbr::PlaneAt(path, p);
    const InclinedResultant r =
        InclinedConcreteOf(plane, view, concrete, StressBlock::ParabolaRectangle, 0.9);
    const Sums reference = Sliced(plane, s.hx, s.hy, u, concrete, 20000);
    ASSERT_GT(reference.force, 0) << p;
    EXPECT_NEAR(r.force, reference.force, 1e-9 * reference.force) << "p = " << p;
    const double momentScale = reference.force * view.H;
    EXPECT_NEAR(r.force * r.lever, reference.alongU, 1e-9 * momentScale) << "p = " << p;
    EXPECT_NEAR(r.force * r.across, reference.alongV, 1e-9 * momentScale) << "p = " << p;
  }
}

std::string ParabolaName(const testing::TestParamInfo<ParabolaParams>& info) {
  const auto [fck, degrees] = info.param;
  return "C" + std::to_string(static_cast<int>(fck)) + "At" +
         std::to_string(static_cast<int>(degrees)) + "Degrees";
}

// n = 2 up to C50; C70 has n = 1,4 + 23,4·0,2⁴ = 1,437 and C90 n = 1,4 with εc2 held at εcu.
INSTANTIATE_TEST_SUITE_P(Classes, Parabola,
                         testing::Combine(testing::Values(30.0, 70.0, 90.0),
                                          testing::Values(20.0, 37.0, 45.0, 70.0)),
                         ParabolaName);

TEST(Parabola, UniformStrainIsThePlateauOverTheWholeSection) {
  // εc2 everywhere: 0,85·fcd over 40 × 20 at the centroid, with no factor.
  const nbr::Concrete c30 = nbr::ConcreteOfFck(30, 1.4);
  const InclinedResultant r = InclinedConcreteOf({0, c30.params.ec2, 0}, ViewOf(kSection, kU), c30,
                                                 StressBlock::ParabolaRectangle, 0.9);
  EXPECT_NEAR(r.force, 0.85 * 3.0 / 1.4 * 800, 1e-12 * r.force);
  EXPECT_NEAR(r.lever, 0, 1e-12);
  EXPECT_NEAR(r.across, 0, 1e-12);
}

}  // namespace
