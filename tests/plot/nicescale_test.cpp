/*
 * Checks that NiceScaleFor turns a data range and a target tick count into a step, a tick list,
 * outer bounds and a decimal count; each case fixes all of these, and one separate test guards the
 * sign of a zero tick.
 */
#include "plot/nicescale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct ScaleCase {
  std::string name;
  double low, high;
  int target;
  double step, first, last;
  int decimals;
};

// Google Test prints a failing parameter through PrintTo, so only the case name appears in the
// message.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class NiceScales : public testing::TestWithParam<ScaleCase> {};

TEST_P(NiceScales, CoverTheRangeWithOneTwoFiveSteps) {
  const ScaleCase& c = GetParam();
  const plot::NiceScale scale = plot::NiceScaleFor(c.low, c.high, c.target);
  EXPECT_DOUBLE_EQ(scale.step, c.step);
  ASSERT_FALSE(scale.ticks.empty());
  EXPECT_DOUBLE_EQ(scale.ticks.front(), c.first);
  EXPECT_DOUBLE_EQ(scale.ticks.back(), c.last);
  EXPECT_LE(scale.low, c.low);
  EXPECT_GE(scale.high, c.high);
  EXPECT_EQ(scale.decimals, c.decimals);
}

// In ForcesOfSection20x45 the expected end ticks, -400 and 1200, are the multiples of the 200 step
// just outside -267.25 and 1165.74; DegenerateRange expects ticks from 4 to 6 even though low
// equals high.
INSTANTIATE_TEST_SUITE_P(
    Scales, NiceScales,
    testing::Values(ScaleCase{"ForcesOfSection20x45", -267.25, 1165.74, 8, 200, -400, 1200, 0},
                    ScaleCase{"MomentsOfSection20x45", 0, 12585, 8, 2000, 0, 14000, 0},
                    ScaleCase{"ExactMultiples", 0, 1000, 5, 200, 0, 1000, 0},
                    ScaleCase{"SmallValues", 0.013, 0.087, 5, 0.02, 0, 0.1, 2},
                    ScaleCase{"AllNegative", -950, -120, 4, 500, -1000, 0, 0},
                    ScaleCase{"DegenerateRange", 5, 5, 5, 0.5, 4, 6, 1},
                    ScaleCase{"StepOfFive", 0, 23, 5, 5, 0, 25, 0}),
    [](const auto& info) { return info.param.name; });

// A zero reached from the negative side can carry the sign bit, and -0.0 compares equal to 0, so
// only signbit tells the two apart.
TEST(NiceScale, ZeroTickIsNotNegativeZero) {
  const plot::NiceScale scale = plot::NiceScaleFor(-0.3, 0.7, 5);
  bool hasZero = false;
  for (const double tick : scale.ticks) {
    if (tick == 0) {
      hasZero = true;
      EXPECT_FALSE(std::signbit(tick));
    }
  }
  EXPECT_TRUE(hasZero);
}

}  // namespace
