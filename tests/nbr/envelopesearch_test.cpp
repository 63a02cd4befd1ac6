#include "nbr/member/envelopesearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace {

using nbr::EnvelopeMaximum;
using nbr::kEnvelopeIntervals;
using nbr::LargestOnEnvelope;
using nbr::PointOnEnvelope;
using nbr::SectionUtilisation;

constexpr double kQuarter = std::numbers::pi / 2;
constexpr double kStep = kQuarter / kEnvelopeIntervals;
constexpr double kA = 3000;  // semi-axis along Mx
constexpr double kB = 3949;  // along My

// The parametric angle of a point of the ellipse, recovered from its moments.
double AngleOf(double Mx, double My) { return std::atan2(My / kB, Mx / kA); }

enum class Shape { Tent, NarrowBell };

// A peak of height 1 at θ0: a tent (a kink at the top, as where bars yield) or a bell
// half a sample step wide.
SectionUtilisation Peak(Shape shape, double peak, bool* allOnEllipse) {
  return [=](double Mx, double My, bool onEllipse) -> std::optional<double> {
    if (!onEllipse) *allOnEllipse = false;
    const double off = AngleOf(Mx, My) - peak;
    if (shape == Shape::Tent) return 1 - std::fabs(off);
    const double u = off / (kStep / 2);
    return 1 / (1 + u * u);
  };
}

struct PeakRow {
  std::string name;
  Shape shape;
  double peak;  // θ0
};

void PrintTo(const PeakRow& row, std::ostream* os) { *os << row.name; }

class EnvelopePeak : public testing::TestWithParam<PeakRow> {};

TEST_P(EnvelopePeak, IsFoundBetweenSamplesTo1e9) {
  const PeakRow& row = GetParam();
  bool allOnEllipse = true;
  const EnvelopeMaximum m = LargestOnEnvelope(kA, kB, Peak(row.shape, row.peak, &allOnEllipse));
  ASSERT_TRUE(m.utilisation);
  EXPECT_NEAR(m.angle, row.peak, 1e-9);
  // the tent falls by |Δθ|; the bell by (Δθ/(step/2))², far less near its top
  EXPECT_NEAR(*m.utilisation, 1, 1e-9);
  EXPECT_NEAR(m.Mx, kA * std::cos(row.peak), kA * 1e-9);
  EXPECT_NEAR(m.My, kB * std::sin(row.peak), kB * 1e-9);
  EXPECT_TRUE(allOnEllipse);
  // 49 samples and a golden-section refinement: bounded work
  EXPECT_LT(m.evaluations, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EnvelopePeak,
    testing::Values(PeakRow{"TentThreeTenthsPastASample", Shape::Tent, (17 + 0.3) * kStep},
                    PeakRow{"TentHalfway", Shape::Tent, (30 + 0.5) * kStep},
                    PeakRow{"TentNearTheMxAxis", Shape::Tent, 0.3 * kStep},
                    PeakRow{"TentNearTheMyAxis", Shape::Tent, (kEnvelopeIntervals - 0.3) * kStep},
                    PeakRow{"TentOnASample", Shape::Tent, 12 * kStep},
                    PeakRow{"BellThreeTenthsPastASample", Shape::NarrowBell, (17 + 0.3) * kStep},
                    PeakRow{"BellSevenTenthsPastASample", Shape::NarrowBell, (40 + 0.7) * kStep}));

struct EndRow {
  std::string name;
  double a, b, radius;
  double angle, utilisation;
};

void PrintTo(const EndRow& row, std::ostream* os) { *os << row.name; }

class EnvelopeEnd : public testing::TestWithParam<EndRow> {};

TEST_P(EnvelopeEnd, CircularContourPeaksOnTheLongerAxis) {
  // |M| / R: on the ellipse, largest where it is farthest from the centre.
  const EndRow& row = GetParam();
  const EnvelopeMaximum m =
      LargestOnEnvelope(row.a, row.b, [&](double Mx, double My, bool) -> std::optional<double> {
        return std::hypot(Mx, My) / row.radius;
      });
  ASSERT_TRUE(m.utilisation);
  EXPECT_NEAR(m.angle, row.angle, 1e-9);
  EXPECT_NEAR(*m.utilisation, row.utilisation, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Rows, EnvelopeEnd,
                         testing::Values(EndRow{"LongerAlongMx", 5000, 2000, 4000, 0, 1.25},
                                         EndRow{"LongerAlongMy", 2000, 5000, 4000, kQuarter,
                                                1.25}));

TEST(EnvelopeEnds, LieExactlyOnTheAxes) {
  const auto start = PointOnEnvelope(kA, kB, 0);
  EXPECT_EQ(start.Mx, kA);
  EXPECT_EQ(start.My, 0);
  const auto end = PointOnEnvelope(kA, kB, kQuarter);
  EXPECT_EQ(end.Mx, 0);
  EXPECT_EQ(end.My, kB);
}

TEST(EnvelopeSearch, NoAnswerFromTheSectionIsNoAnswer) {
  int calls = 0;
  const EnvelopeMaximum none =
      LargestOnEnvelope(kA, kB, [&](double, double, bool) -> std::optional<double> {
        ++calls;
        return std::nullopt;
      });
  EXPECT_FALSE(none.utilisation);
  EXPECT_EQ(calls, 1);  // it stops at the first

  const EnvelopeMaximum nan = LargestOnEnvelope(
      kA, kB, [](double, double, bool) -> std::optional<double> { return std::nan(""); });
  EXPECT_FALSE(nan.utilisation);
}

}  // namespace
