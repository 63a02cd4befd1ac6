#include "nbr/section/section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using nbr::Bar;
using nbr::Section;

struct BarsRow {
  std::string name;
  Section section;
  std::vector<std::pair<double, double>> expected;  // axes (x, y), cm from the centroid
};

void PrintTo(const BarsRow& row, std::ostream* os) { *os << row.name; }

class BarsOf : public testing::TestWithParam<BarsRow> {};

TEST_P(BarsOf, EveryBarOnceWhereTheLayoutPutsIt) {
  const BarsRow& row = GetParam();
  const std::vector<Bar> bars = nbr::BarsOf(row.section);
  ASSERT_EQ(bars.size(), row.expected.size());
  ASSERT_EQ(static_cast<int>(bars.size()), nbr::BarCount(row.section.layout));
  for (const auto& point : row.expected) {
    // Plain names: clang before 16 cannot capture structured bindings.
    const double x = point.first;
    const double y = point.second;
    const bool found = std::any_of(bars.begin(), bars.end(), [&](const Bar& b) {
      return std::fabs(b.x - x) < 1e-12 && std::fabs(b.y - y) < 1e-12;
    });
    EXPECT_TRUE(found) << "(" << x << ", " << y << ")";
  }
  for (const Bar& b : bars) EXPECT_EQ(b.area, row.section.barArea);
}

// Axes at d' = 5 from the faces: a 40 × 20 section puts them at x = ±15, y = ±5.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BarsOf,
    testing::Values(
        BarsRow{"Corners", {40, 20, 5, {2, 2}, 1}, {{15, 5}, {15, -5}, {-15, 5}, {-15, -5}}},
        // nx = 3: a bar in the middle of each face of length hx (x = 0).
        BarsRow{"ThreeAlongHx",
                {40, 20, 5, {3, 2}, 1},
                {{15, 5}, {15, -5}, {0, 5}, {0, -5}, {-15, 5}, {-15, -5}}},
        // ny = 3: a bar in the middle of each face of length hy (y = 0).
        BarsRow{"ThreeAlongHy",
                {40, 20, 5, {2, 3}, 1},
                {{15, 5}, {15, 0}, {15, -5}, {-15, 5}, {-15, 0}, {-15, -5}}},
        // 3×3 in a 40 × 40 square: the eight bars of a ring, 15 cm from both axes.
        BarsRow{"Ring3x3",
                {40, 40, 5, {3, 3}, 1},
                {{15, 15}, {15, 0}, {15, -15}, {0, 15}, {0, -15}, {-15, 15}, {-15, 0}, {-15, -15}}},
        // 4×3: hx rows at 15, 5, −5, −15 (30/3 = 10 apart).
        BarsRow{"FourByThree",
                {40, 20, 5, {4, 3}, 1},
                {{15, 5},
                 {15, 0},
                 {15, -5},
                 {5, 5},
                 {5, -5},
                 {-5, 5},
                 {-5, -5},
                 {-15, 5},
                 {-15, 0},
                 {-15, -5}}}),
    [](const auto& info) { return info.param.name; });

// 2·nx + 2·ny − 4: the corners counted once. Past int (a layout not yet refused) the count
// holds at int's largest instead of overflowing.
TEST(BarCount, CornersOnceAndNeverOverflowing) {
  EXPECT_EQ(nbr::BarCount({2, 2}), 4);
  EXPECT_EQ(nbr::BarCount({3, 2}), 6);
  EXPECT_EQ(nbr::BarCount({nbr::kMostBarsPerFace, nbr::kMostBarsPerFace}), 3992);  // 4·999 − 4
  constexpr int kLargest = std::numeric_limits<int>::max();
  EXPECT_EQ(nbr::BarCount({kLargest, 2}), kLargest);
  EXPECT_EQ(nbr::BarCount({kLargest, kLargest}), kLargest);
}

TEST(RowDepths, EquallySpacedFromDlToTheFarSide) {
  EXPECT_EQ(nbr::RowDepths(40, 5, 2), (std::vector<double>{5, 35}));
  EXPECT_EQ(nbr::RowDepths(40, 5, 4), (std::vector<double>{5, 15, 25, 35}));
  EXPECT_TRUE(nbr::RowDepths(40, 5, 1).empty());
}

}  // namespace
