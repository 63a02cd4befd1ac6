/*
 * Tests cad::BoundsOf and cad::Place. A parameterised suite draws one primitive at a time and
 * compares the box's corners within 1e-9. Its rows cover a line, a circle, and text under several
 * alignments, a quarter turn and a character of two bytes. Two plain tests check that an empty
 * drawing has no box, and that Place moves every kind of primitive by its offset and so moves the
 * box with it.
 */
#include "cad/bounds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// name is used only to name each test, through the suite's name generator.
struct Row {
  const char* name;
  cad::Primitive primitive;
  cad::Box box;
};

class BoundsTest : public testing::TestWithParam<Row> {};

TEST_P(BoundsTest, CoversThePrimitive) {
  // The drawing holds just this primitive, so the box must be the primitive's own.
  const auto box = cad::BoundsOf(cad::Drawing{{GetParam().primitive}});
  ASSERT_TRUE(box);
  EXPECT_NEAR(box->min.x, GetParam().box.min.x, 1e-9);
  EXPECT_NEAR(box->min.y, GetParam().box.min.y, 1e-9);
  EXPECT_NEAR(box->max.x, GetParam().box.max.x, 1e-9);
  EXPECT_NEAR(box->max.y, GetParam().box.max.y, 1e-9);
}

// A text "ab" 10 cm high is 2 · 0,9 · 10 = 18 cm wide; from its baseline it reaches 0,3·10
// below and 10 above.
INSTANTIATE_TEST_SUITE_P(
    Primitives, BoundsTest,
    testing::Values(Row{"Line", cad::Line{{5, -1}, {-2, 4}}, {{-2, -1}, {5, 4}}},
                    Row{"Circle", cad::Circle{{10, 20}, 0.8}, {{9.2, 19.2}, {10.8, 20.8}}},
                    Row{"TextLeftBaseline", cad::Text{{0, 0}, "ab", 10}, {{0, -3}, {18, 10}}},
                    Row{"TextCentredMiddle",
                        cad::Text{{0, 0}, "ab", 10, cad::HAlign::Centre, cad::VAlign::Middle},
                        {{-9, -5}, {9, 8}}},
                    Row{"TextRightTop",
                        cad::Text{{0, 0}, "ab", 10, cad::HAlign::Right, cad::VAlign::Top},
                        {{-18, -10}, {0, 3}}},
                    // Turned a quarter: reading upwards, the baseline on the right of the letters.
                    Row{"TextUp",
                        cad::Text{{0, 0}, "ab", 10, cad::HAlign::Left, cad::VAlign::Baseline, 90},
                        {{-10, 0}, {3, 18}}},
                    // Two bytes, one character.
                    Row{"TextCountsCharacters", cad::Text{{0, 0}, "φ", 10}, {{0, -3}, {9, 10}}}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// An empty drawing gives an empty optional rather than a box.
TEST(Bounds, EmptyDrawingHasNone) { EXPECT_FALSE(cad::BoundsOf(cad::Drawing{})); }

TEST(Bounds, PlaceMovesEveryPrimitive) {
  const cad::Drawing part{{cad::Line{{0, 0}, {1, 1}}, cad::Polyline{{{0, 0}, {2, 0}}},
                           cad::Circle{{1, 1}, 1}, cad::Text{{0, 0}, "a", 10}}};
  cad::Drawing into;
  // The offset (100, −50) takes the line's end (1, 1) to (101, −49), the polyline's second point
  // from x 2 to 102, the circle's centre from y 1 to −49 and the text's anchor from x 0 to 100.
  cad::Place(into, part, {100, -50});
  ASSERT_EQ(into.primitives.size(), 4u);
  EXPECT_EQ(std::get<cad::Line>(into.primitives[0]).to.x, 101);
  EXPECT_EQ(std::get<cad::Polyline>(into.primitives[1]).points[1].x, 102);
  EXPECT_EQ(std::get<cad::Circle>(into.primitives[2]).centre.y, -49);
  EXPECT_EQ(std::get<cad::Text>(into.primitives[3]).at.x, 100);
  // Since every primitive moved, the box moves by the same offset; its min x and max y are
  // compared with the unmoved part's.
  const auto moved = cad::BoundsOf(into);
  const auto original = cad::BoundsOf(part);
  EXPECT_NEAR(moved->min.x - original->min.x, 100, 1e-9);
  EXPECT_NEAR(moved->max.y - original->max.y, -50, 1e-9);
}

}  // namespace
