/*
 * Tests plot::Crosses, which says whether the straight piece from a to b meets a box, and
 * plot::CrossingsOf, which counts the pieces of a path that do. The parameterised cases share one
 * box and check each piece in both directions, so the answer must not depend on which end comes
 * first. Touching an edge counts, and a piece of zero length counts only when its point lies
 * inside.
 */
#include "plot/crossings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CrossingCase {
  std::string name;
  plot::Point a;
  plot::Point b;
  bool crosses;
};

// gtest prints a parameter through PrintTo; printing only the name keeps failure messages short.
void PrintTo(const CrossingCase& c, std::ostream* os) { *os << c.name; }

class Crossing : public testing::TestWithParam<CrossingCase> {};

// The box spans x 10…20 and y 5…15.
TEST_P(Crossing, OfOnePieceAndTheBox) {
  const plot::Box box{10, 5, 20, 15};
  const CrossingCase& c = GetParam();
  EXPECT_EQ(plot::Crosses(c.a, c.b, box), c.crosses);
  EXPECT_EQ(plot::Crosses(c.b, c.a, box), c.crosses) << "reversed";
}

// ClipsACorner runs along y = x − 14 and is at y = 6 when x = 20, inside the box. PassesACorner, y
// = x − 19, reaches y = 5 only at x = 24, past the right edge, so it misses.
INSTANTIATE_TEST_SUITE_P(Pieces, Crossing,
                         testing::Values(CrossingCase{"Through", {0, 10}, {30, 10}, true},
                                         CrossingCase{"Inside", {12, 7}, {18, 13}, true},
                                         CrossingCase{"FromInsideOut", {15, 10}, {40, 40}, true},
                                         CrossingCase{"Diagonal", {0, 0}, {30, 20}, true},
                                         CrossingCase{"ClipsACorner", {14, 0}, {24, 10}, true},
                                         CrossingCase{"TouchesAnEdge", {0, 5}, {30, 5}, true},
                                         CrossingCase{"Above", {0, 2}, {30, 2}, false},
                                         CrossingCase{"StopsShort", {0, 10}, {9, 10}, false},
                                         CrossingCase{"PassesACorner", {19, 0}, {26, 7}, false},
                                         CrossingCase{"VerticalBeside", {21, 0}, {21, 30}, false},
                                         CrossingCase{"APointInside", {15, 10}, {15, 10}, true},
                                         CrossingCase{"APointOutside", {25, 10}, {25, 10}, false}),
                         [](const auto& info) { return info.param.name; });

TEST(Crossings, CountsEachPieceOfAPathThatEntersTheBox) {
  const plot::Box box{10, 5, 20, 15};
  // In and out of the box twice: the pieces 0-1, 1-2, 3-4 and 4-5 touch it.
  const std::vector<plot::Point> zigzag{{0, 10}, {15, 10}, {30, 10}, {30, 30}, {15, 10}, {0, 30}};
  EXPECT_EQ(plot::CrossingsOf(zigzag, box), 4u);
  // A path of one point inside the box counts as one piece; an empty path has none.
  EXPECT_EQ(plot::CrossingsOf({{15, 10}}, box), 1u);
  EXPECT_EQ(plot::CrossingsOf({}, box), 0u);
}

}  // namespace
