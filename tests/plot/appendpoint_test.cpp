#include "plot/appendpoint.h"

#include <gtest/gtest.h>

#include "plot/domainstyle.h"

namespace {

TEST(AppendPoint, StartsASegmentWhereTheDomainChanges) {
  plot::Curve curve;
  plot::AppendPoint(curve, "2", {0, 1});
  plot::AppendPoint(curve, "2", {1, 2});
  plot::AppendPoint(curve, "3-4", {2, 3});
  plot::AppendPoint(curve, "2", {3, 4});
  ASSERT_EQ(curve.segments.size(), 3u);
  EXPECT_EQ(curve.segments[0].domain, "2");
  EXPECT_EQ(curve.segments[0].points.size(), 2u);
  EXPECT_EQ(curve.segments[1].domain, "3-4");
  EXPECT_EQ(curve.segments[1].colour, plot::DomainColour("3-4"));
  // A domain met again later is a new run of the curve, not more of the first.
  EXPECT_EQ(curve.segments[2].domain, "2");
  EXPECT_DOUBLE_EQ(curve.segments[2].points.front().N, 3);
}

}  // namespace
