/*
 * Checks the member slenderness helpers against hand-worked rows: Slenderness as effective length
 * over a rectangle's radius of gyration h/√12, FirstOrderOf reducing top, base and mid-height
 * moments to M1d,A and a signed other moment for each Support, AlphaB turning those into αb within
 * its clamps, and LimitSlenderness giving λ1. Each table goes through one TEST_P, and PrintTo
 * makes gtest name a failing row by its name field instead of printing the struct's bytes.
 */
#include "nbr/member/slenderness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using nbr::AlphaB;
using nbr::FirstOrderOf;
using nbr::LimitSlenderness;
using nbr::Slenderness;
using nbr::Support;

TEST(Slenderness, IsTheLengthOverTheRadiusOfGyration) {
  // i = h/√12 for a rectangle: le 280 over h 20 gives 280/5,7735 = 48,497.
  EXPECT_NEAR(Slenderness(280, 20), 280 / (20 / std::sqrt(12.0)), 1e-12);
  // A tolerance of 5e-4 admits the hand rounding to three decimals: 280/5,7735 = 48,4974.
  EXPECT_NEAR(Slenderness(280, 20), 48.497, 5e-4);
  // h = 50 gives i = 50/√12 = 14,434, so 280/14,434 = 19,399.
  EXPECT_NEAR(Slenderness(280, 50), 19.399, 5e-4);
}

// ---- M1d,A, the other moment and αb --------------------------------------------------
// Every row has Nd = 100 kN and h = 20 cm, so M1d,min = 100·(1,5 + 0,03·20) = 210 kN·cm.

struct AlphaRow {
  // Serves as the row's label in the test name through PrintTo.
  std::string name;
  Support support;
  // Input moments in kN·cm at the top, the base and mid-height; pinned rows pass kNoMid for
  // mid-height.
  double top, base, mid;
  // Expected outputs: M1d,A is positive in every row, and other carries its sign relative to
  // M1d,A, positive for single curvature and negative for double, as in
  // BothNegativeIsSingleCurvature where −1000 and −500 give 1000 and +500.
  double M1dA, other, alphaB;
};

void PrintTo(const AlphaRow& row, std::ostream* os) { *os << row.name; }

class AlphaBCases : public testing::TestWithParam<AlphaRow> {};

TEST_P(AlphaBCases, FollowTheSupportAndTheClamps) {
  const AlphaRow& row = GetParam();
  // The reduction is checked on its own first, so a wrong M1d,A or sign shows in the first two
  // expectations before it can spoil αb.
  const auto moments = FirstOrderOf(row.support, row.top, row.base, row.mid);
  EXPECT_DOUBLE_EQ(moments.M1dA, row.M1dA);
  EXPECT_DOUBLE_EQ(moments.other, row.other);
  // 210 is M1d,min for Nd = 100 and h = 20; a tolerance is used because αb is a quotient such as
  // 0,60 + 0,40·500/1000.
  EXPECT_NEAR(AlphaB(row.support, moments, 210), row.alphaB, 1e-12);
}

// Zero stands for a mid-height moment the pinned rows do not give; none of their expected values
// depend on it.
constexpr double kNoMid = 0;

// Pinned: αb = 0,60 + 0,40·other/M1d,A held within [0,40; 1,0], and 1 when M1d,A is below 210, so
// the rows sit on, inside and past both clamps and on either side of the minimum moment.
INSTANTIATE_TEST_SUITE_P(
    Pinned, AlphaBCases,
    testing::Values(
        // 0,60 + 0,40·1000/1000 = 1,0: the upper clamp is reached, not passed
        AlphaRow{"SingleCurvatureEqualEnds", Support::Pinned, 1000, 1000, kNoMid, 1000, 1000, 1},
        // 0,60 + 0,40·500/1000 = 0,80
        AlphaRow{"SingleCurvatureHalf", Support::Pinned, 1000, 500, kNoMid, 1000, 500, 0.8},
        // the larger end at the base: A = −1000, B = 250 of the other sign: 0,60 − 0,10
        AlphaRow{"LargerEndAtTheBase", Support::Pinned, 250, -1000, kNoMid, 1000, -250, 0.5},
        AlphaRow{"OneEndFree", Support::Pinned, 0, 1000, kNoMid, 1000, 0, 0.6},
        // 0,60 − 0,40·500/1000 = 0,40, exactly the lower clamp
        AlphaRow{"DoubleCurvatureHalf", Support::Pinned, -500, 1000, kNoMid, 1000, -500, 0.4},
        // 0,60 − 0,40 = 0,20, clamped to 0,40
        AlphaRow{"DoubleCurvatureEqualEnds", Support::Pinned, -1000, 1000, kNoMid, 1000, -1000,
                 0.4},
        AlphaRow{"BothNegativeIsSingleCurvature", Support::Pinned, -1000, -500, kNoMid, 1000, 500,
                 0.8},
        // M1d,A = 209 < M1d,min = 210: αb = 1 whatever the ratio
        AlphaRow{"BelowTheMinimumMoment", Support::Pinned, 209, -209, kNoMid, 209, -209, 1},
        // just above the minimum the formula applies: 0,60 − 0,40 → 0,40
        AlphaRow{"JustAboveTheMinimumMoment", Support::Pinned, 211, -211, kNoMid, 211, -211, 0.4},
        AlphaRow{"NoMoments", Support::Pinned, 0, 0, kNoMid, 0, 0, 1}));

// Cantilever: M1d,A is the base moment even when the top is larger, the other is the mid-height
// moment signed against it, and αb = 0,80 + 0,20·other/M1d,A held within [0,85; 1,0].
INSTANTIATE_TEST_SUITE_P(
    Cantilever, AlphaBCases,
    testing::Values(
        // M1d,A is the clamp (the base); 0,80 + 0,20·500/1000 = 0,90
        AlphaRow{"HalfAtMidHeight", Support::Cantilever, 0, 1000, 500, 1000, 500, 0.9},
        AlphaRow{"SameAtMidHeight", Support::Cantilever, 0, 1000, 1000, 1000, 1000, 1},
        // 0,80 + 0,20·2 = 1,20, clamped to 1,0
        AlphaRow{"LargerAtMidHeight", Support::Cantilever, 0, 1000, 2000, 1000, 2000, 1},
        // 0,80 + 0,20·0,25 = 0,85, exactly the lower clamp
        AlphaRow{"QuarterAtMidHeight", Support::Cantilever, 0, 1000, 250, 1000, 250, 0.85},
        // 0,80, clamped to 0,85
        AlphaRow{"NothingAtMidHeight", Support::Cantilever, 0, 1000, 0, 1000, 0, 0.85},
        // 0,80 − 0,20 = 0,60, clamped to 0,85
        AlphaRow{"OppositeAtMidHeight", Support::Cantilever, 0, 1000, -1000, 1000, -1000, 0.85},
        AlphaRow{"NegativeClampSameSign", Support::Cantilever, 300, -1000, -500, 1000, 500, 0.9},
        // the top's 5000 does not make M1d,A: the clamp's 100 < 210 does, so αb = 1
        AlphaRow{"ClampBelowTheMinimum", Support::Cantilever, 5000, 100, 50, 100, 50, 1}));

// Transverse loads: M1d,A is the largest of the three magnitudes (1500 at mid-height in one row,
// 2500 at the base in the other), the other is 0 and αb is 1 in both.
INSTANTIATE_TEST_SUITE_P(TransverseLoads, AlphaBCases,
                         testing::Values(AlphaRow{"LargestAtMidHeight", Support::TransverseLoads,
                                                  1000, -500, 1500, 1500, 0, 1},
                                         AlphaRow{"LargestAtAnEnd", Support::TransverseLoads, 1000,
                                                  -2500, 1500, 2500, 0, 1}));

// ---- λ1 --------------------------------------------------------------------------------

struct LimitRow {
  std::string name;
  // e1 and h in cm; λ1 = (25 + 12,5·e1/h)/αb held within [35; 90], as each row's comment traces.
  double e1, h, alphaB;
  double lambda1;
};

void PrintTo(const LimitRow& row, std::ostream* os) { *os << row.name; }

class LimitSlendernessCases : public testing::TestWithParam<LimitRow> {};

TEST_P(LimitSlendernessCases, StayWithin35And90) {
  const LimitRow& row = GetParam();
  // A tolerance rather than equality because quotients such as 50/0,6 are not exact in binary.
  EXPECT_NEAR(LimitSlenderness(row.e1, row.h, row.alphaB), row.lambda1, 1e-12);
}

// The rows fall below, on and above each clamp, with αb of 1 and below it.
INSTANTIATE_TEST_SUITE_P(Rows, LimitSlendernessCases,
                         testing::Values(
                             // 25 / 1 = 25 → 35
                             LimitRow{"NoEccentricity", 0, 20, 1, 35},
                             // 25 + 12,5·0,5 = 31,25 → 35
                             LimitRow{"SmallEccentricity", 10, 20, 1, 35},
                             // 25 + 12,5·0,8 = 35 exactly
                             LimitRow{"ExactlyTheLowerClamp", 16, 20, 1, 35},
                             // 25 + 12,5·2 = 50
                             LimitRow{"Between", 40, 20, 1, 50},
                             // 50 / 0,6 = 83,33…
                             LimitRow{"DividedByAlphaB", 40, 20, 0.6, 50 / 0.6},
                             // 31,25 / 0,4 = 78,125
                             LimitRow{"DoubleCurvature", 10, 20, 0.4, 78.125},
                             // 25 + 12,5·2,6 = 57,5; / 0,8 = 71,875
                             LimitRow{"Cantilever", 52, 20, 0.8, 71.875},
                             // 50 / 0,4 = 125 → 90
                             LimitRow{"AboveTheUpperClamp", 40, 20, 0.4, 90},
                             // 25 + 12,5·5,2 = 90 exactly
                             LimitRow{"ExactlyTheUpperClamp", 104, 20, 1, 90}));

}  // namespace
