#include "detailing/layoutcontainment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using detailing::BarsWithBarBelow;
using detailing::FaceHolds;
using detailing::LayoutHolds;
using nbr::Layout;

// ---- one face: (n − 1) a multiple of (m − 1) ------------------------------------------------

struct FaceRow {
  std::string name;
  int below;
  int above;
  bool holds;
};

void PrintTo(const FaceRow& row, std::ostream* os) { *os << row.name; }

class Face : public testing::TestWithParam<FaceRow> {};

TEST_P(Face, HoldsWhenEveryUpperPositionMeetsALowerOne) {
  EXPECT_EQ(FaceHolds(GetParam().below, GetParam().above), GetParam().holds);
}

INSTANTIATE_TEST_SUITE_P(
    Detailing, Face,
    testing::Values(FaceRow{"TwoInTwo", 2, 2, true}, FaceRow{"TwoInFive", 5, 2, true},
                    FaceRow{"TwoInFour", 4, 2, true}, FaceRow{"ThreeInThree", 3, 3, true},
                    FaceRow{"ThreeInFive", 5, 3, true}, FaceRow{"FourInSeven", 7, 4, true},
                    FaceRow{"ThreeInSeven", 7, 3, true}, FaceRow{"ThreeInFour", 4, 3, false},
                    FaceRow{"FourInFive", 5, 4, false}, FaceRow{"FourInSix", 6, 4, false},
                    // More bars above than below never fit.
                    FaceRow{"FiveInThree", 3, 5, false}, FaceRow{"ThreeInTwo", 2, 3, false},
                    // Fewer than two bars on a face is no layout.
                    FaceRow{"OneBelow", 1, 2, false}, FaceRow{"OneAbove", 3, 1, false},
                    FaceRow{"NoneBelow", 0, 2, false}),
    [](const testing::TestParamInfo<FaceRow>& info) { return info.param.name; });

TEST(DetailingLayout, BothPairsOfFacesMustHold) {
  EXPECT_TRUE(LayoutHolds(5, 3, 3, 2));
  EXPECT_TRUE(LayoutHolds(Layout{7, 5}, Layout{4, 3}));
  EXPECT_FALSE(LayoutHolds(4, 3, 3, 3));  // x fails
  EXPECT_FALSE(LayoutHolds(3, 4, 3, 3));  // y fails
}

// ---- which bars above have a bar below, in nbr::ForEachBar's order ---------------------------

struct PositionRow {
  std::string name;
  Layout below;
  Layout above;
  std::vector<bool> held;
};

void PrintTo(const PositionRow& row, std::ostream* os) { *os << row.name; }

class Positions : public testing::TestWithParam<PositionRow> {};

TEST_P(Positions, MarkTheBarsThatNeedAStarter) {
  const PositionRow& row = GetParam();
  ASSERT_EQ(row.held.size(), static_cast<std::size_t>(nbr::BarCount(row.above)));
  EXPECT_EQ(BarsWithBarBelow(row.below, row.above), row.held);
}

// The walk: rows i = 0 … nx − 1 along x; the end rows give ny bars (j = 0 … ny − 1), the
// inner rows two. Upper position i meets a lower one when i·(nBelow − 1)/(nAbove − 1) is whole.
INSTANTIATE_TEST_SUITE_P(
    Detailing, Positions,
    testing::Values(
        // Four corners always meet four corners.
        PositionRow{"CornersOnCorners", {2, 2}, {2, 2}, {true, true, true, true}},
        PositionRow{"CornersOnMany", {5, 4}, {2, 2}, {true, true, true, true}},
        // 3 in 5: the middle row i = 1 meets lower row 2.
        PositionRow{"ThreeOnFive", {5, 2}, {3, 2}, {true, true, true, true, true, true}},
        // 3 in 4: the middle row i = 1 falls at 1,5 of the lower rows: two starters.
        PositionRow{"ThreeOnFour", {4, 2}, {3, 2}, {true, true, false, false, true, true}},
        // The same along y: the middle bar of each end row.
        PositionRow{"ThreeOnFourAlongY", {2, 4}, {2, 3}, {true, false, true, true, false, true}},
        // 4 in 5: rows 1 and 2 fall at 4/3 and 8/3; only the corners meet.
        PositionRow{
            "FourOnFive",
            {5, 5},
            {4, 4},
            {true, false, false, true, false, false, false, false, true, false, false, true}},
        // 4 in 7 on both faces: all twelve meet.
        PositionRow{"FourOnSeven", {7, 7}, {4, 4}, std::vector<bool>(12, true)}),
    [](const testing::TestParamInfo<PositionRow>& info) { return info.param.name; });

// The lower bars that go on into the lance above: lower position i meets an upper one when
// i·(nAbove − 1)/(nBelow − 1) is whole.
TEST(DetailingLayout, LowerBarsThatGoOn) {
  // 4 below 3: rows 0 … 3 fall at 0, 2/3, 4/3, 2: only the end rows go on.
  EXPECT_EQ(detailing::BarsWithBarAbove(Layout{4, 2}, Layout{3, 2}),
            (std::vector<bool>{true, true, false, false, false, false, true, true}));
  // 5 below 3: rows 0, 2, 4 go on, 1 and 3 stop.
  EXPECT_EQ(detailing::BarsWithBarAbove(Layout{2, 5}, Layout{2, 3}),
            (std::vector<bool>{true, false, true, false, true, true, false, true, false, true}));
  // Equal layouts: every bar goes on.
  EXPECT_EQ(detailing::BarsWithBarAbove(Layout{3, 3}, Layout{3, 3}), std::vector<bool>(8, true));
}

TEST(DetailingLayout, NoUpperLayoutHasNoBars) {
  EXPECT_TRUE(BarsWithBarBelow(Layout{3, 3}, Layout{1, 2}).empty());
}

TEST(DetailingLayout, NoLowerLayoutHoldsNoBar) {
  EXPECT_EQ(BarsWithBarBelow(Layout{1, 2}, Layout{2, 2}), std::vector<bool>(4, false));
}

}  // namespace
