#include "calc/checkedarithmetic.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace {

using modRun::Checked;

// Every stored quantity goes through store(): it must round like a plain cast where the
// cast is defined, and report what does not fit a float instead of storing it.
struct StoreCase {
  std::string name;
  double value;
  bool fails;
  float stored;  // when it does not fail
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class StoreTable : public testing::TestWithParam<StoreCase> {};

TEST_P(StoreTable, RoundsOnceOrFails) {
  const StoreCase& c = GetParam();
  Checked<float> checked;
  const float stored = checked.store(c.value);
  EXPECT_EQ(checked.failed(), c.fails);
  if (!c.fails) {
    EXPECT_EQ(stored, c.stored);
  }
}

constexpr double kInf = std::numeric_limits<double>::infinity();
// FLT_MAX = 0x1.fffffep127; halfway to 2^128 lies 0x1.ffffffp127, which rounds to
// infinity (ties to even); anything below it rounds to FLT_MAX.
constexpr double kAboveFltMax = 0x1.fffffe8p127;
constexpr double kMidpoint = 0x1.ffffffp127;

INSTANTIATE_TEST_SUITE_P(
    Values, StoreTable,
    testing::Values(StoreCase{"NearestFloat", 0.1, false, 0.1f},
                    StoreCase{"TieToEven", 1.0 + 0x1p-24, false, 1.0f},
                    StoreCase{"NegativeZero", -0.0, false, -0.0f},
                    StoreCase{"FloatMax", FLT_MAX, false, FLT_MAX},
                    StoreCase{"BetweenMaxAndMidpointRoundsDown", kAboveFltMax, false, FLT_MAX},
                    StoreCase{"NegativeBetweenMaxAndMidpoint", -kAboveFltMax, false, -FLT_MAX},
                    StoreCase{"MidpointOverflows", kMidpoint, true, 0},
                    StoreCase{"NegativeMidpointOverflows", -kMidpoint, true, 0},
                    StoreCase{"BeyondFloat", 1e39, true, 0}, StoreCase{"Infinity", kInf, true, 0},
                    StoreCase{"NotANumber", std::nan(""), true, 0},
                    StoreCase{"UnderflowToZero", 1e-50, false, 0.0f},
                    StoreCase{"Subnormal", 0x1p-140, false, 0x1p-140f}),
    [](const testing::TestParamInfo<StoreCase>& info) { return info.param.name; });

struct DivCase {
  std::string name;
  double numerator, denominator;
  bool fails;
  double quotient;
};

void PrintTo(const DivCase& c, std::ostream* os) { *os << c.name; }

class DivTable : public testing::TestWithParam<DivCase> {};

TEST_P(DivTable, DividesOrReportsZero) {
  const DivCase& c = GetParam();
  Checked<float> checked;
  const double quotient = checked.div(c.numerator, c.denominator);
  EXPECT_EQ(checked.failed(), c.fails);
  if (!c.fails) {
    EXPECT_EQ(quotient, c.quotient);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, DivTable,
    testing::Values(DivCase{"Plain", 1, 4, false, 0.25}, DivCase{"ByZero", 1, 0, true, 0},
                    DivCase{"ByNegativeZero", 1, -0.0, true, 0},
                    DivCase{"ZeroByZero", 0, 0, true, 0}, DivCase{"ZeroByValue", 0, 3, false, 0}),
    [](const testing::TestParamInfo<DivCase>& info) { return info.param.name; });

// The step formulas check once per step: a failure must survive later good stores.
TEST(Checked, FailureSticks) {
  Checked<float> checked;
  checked.store(kInf);
  checked.store(1.0);
  checked.div(1, 2);
  EXPECT_TRUE(checked.failed());
}

// The exact root evaluates in double: only what is not finite fails there.
TEST(Checked, DoubleKeepsWhatFloatCannot) {
  Checked<double> checked;
  EXPECT_EQ(checked.store(1e39), 1e39);
  EXPECT_FALSE(checked.failed());
  checked.store(kInf);
  EXPECT_TRUE(checked.failed());
}

}  // namespace
