// A calculation's work is bounded: the guard ends every scan where adding 0.1 no longer
// moves x, so no input takes more than kMostSteps steps. Counted in steps, not seconds,
// so the test holds under the sanitizers and on a busy machine.

#include "tests/hardening/worstcase.h"

#include <gtest/gtest.h>

#include "calc/solvesection.h"
#include "tests/common/checkedscan.h"
#include "tests/common/samesolution.h"

namespace worstcase {
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
}  // namespace worstcase

namespace {

class WorstCases : public testing::TestWithParam<worstcase::Case> {};

TEST_P(WorstCases, EndWithinTheStepBound) {
  const worstcase::Case& c = GetParam();
  const modRun::Solution s = modRun::SolveSection(c.inputs);
  EXPECT_EQ(s.outcome, c.outcome);
  EXPECT_EQ(s.steps, c.steps);
  EXPECT_LE(static_cast<long long>(s.steps[0]) + s.steps[1] + s.steps[2], worstcase::kMostSteps);
}

// Where the float grid stops moving and far beyond any drawn section, the answer is still
// the one the scan gave when every store was checked, to the last bit.
TEST_P(WorstCases, SolveAsTheCheckedScan) {
  const worstcase::Case& c = GetParam();
  EXPECT_TRUE(samesolution::SameSolution(modRun::SolveSection(c.inputs),
                                         checkedscan::CheckedSolve(c.inputs)));
}

INSTANTIATE_TEST_SUITE_P(Sections, WorstCases, testing::ValuesIn(worstcase::kCases),
                         [](const testing::TestParamInfo<worstcase::Case>& info) {
                           return info.param.name;
                         });

// Just below 2^21 cm the grid still moves (0.1 rounds to 0.125 there): the guard must
// not end a scan early, or answers for real depths would change.
TEST(WorstCase, GuardLeavesDepthsBelowTwoTo21Alone) {
  // Scan 3 from d = 2097150 cm: 2097150, 2097150.125, ..., 2^21, where it stops.
  const modRun::Solution s = modRun::SolveSection(worstcase::Section(2097150.0f, 5, 3e38f));
  EXPECT_EQ(s.steps[2], 17);
  EXPECT_EQ(s.stepX, worstcase::kTwoTo21);
}

}  // namespace
