/*
 * Checks SolveSection, which turns a SectionInputs into a Solution carrying an outcome, a domain,
 * per-scan step counts, the stopping depth stepX and a state with NRd, MRd, Ro, fyd and eyd. The
 * shared worked examples fix the step where the scan stops. Further tests pin bit-exact float
 * results, list inputs that end with NoSolution or CalculationFailure, and check that the scan
 * ends on a huge depth. TraceScans is checked through its callback, which receives each computed
 * state together with its domain.
 */
#include "calc/solvesection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/common/workedexamples.h"

namespace {

using modRun::Domain;
using modRun::Outcome;
using modRun::SectionInputs;
using modRun::SolveSection;

// The window's fixed materials: 10.7 MPa concrete, 434.8 MPa steel, d' = 5 cm.
SectionInputs Section(float b, float d, float As1, float Nd) {
  // Field order of the aggregate is concrete strength, steel strength, b, d, d', Nd, As1; the raw
  // SectionInputs literals further down follow the same order.
  return {10.7f, 434.8f, b, d, 5.0f, Nd, As1};
}

// One case per shared worked example, so the solver and the batch tool are held to the same table
// of answers.
class ScanWorkedExamples : public testing::TestWithParam<testdata::WorkedExample> {};

TEST_P(ScanWorkedExamples, StopAtTheDocumentedStep) {
  const testdata::WorkedExample& e = GetParam();
  const modRun::Solution s = SolveSection(testdata::InputsOf(e));
  EXPECT_EQ(s.outcome, e.solved ? Outcome::Solved : Outcome::NoSolution);
  EXPECT_EQ(s.domain, e.domain);
  EXPECT_EQ(s.steps, e.steps);
  // MRd gets a looser tolerance than x and NRd because its values run to thousands, 9667.99 for Nd
  // = 700.
  EXPECT_NEAR(s.stepX, e.x, 0.005);
  EXPECT_NEAR(s.state.NRd, e.NRd, 0.005);
  EXPECT_NEAR(s.state.MRd, e.MRd, 0.5);
}

// The name generator uses each example's own name, so a failing case is listed by it.
INSTANTIATE_TEST_SUITE_P(Window, ScanWorkedExamples, testing::ValuesIn(testdata::kWorkedExamples),
                         [](const auto& info) { return std::string(info.param.name); });

const Outcome kNone = Outcome::NoSolution;

TEST(SolveSection, EqualityIsExactInFloat) {
  const modRun::Solution s = SolveSection(Section(26.6f, 81.8f, 5.323f, 2551));
  // Nd = 2551 lands on a step whose NRd is exactly 2551.0f, so the check is an exact compare and
  // not EXPECT_NEAR.
  EXPECT_EQ(s.state.NRd, 2551.0f);
}

TEST(SolveSection, ReinforcementRatioOfTheSection) {
  // Ro is 0.8 for 2 cm² in a 20 × 45 section, and exactly zero when there are no bars.
  EXPECT_EQ(SolveSection(Section(20, 45, 2, 700)).state.Ro, 0.8f);
  EXPECT_EQ(SolveSection(Section(20, 45, 0, 50)).state.Ro, 0.0f);
}

TEST(SolveSection, FixedSteelYieldStrain) {
  const modRun::Solution s = SolveSection(Section(20, 45, 2, 700));
  // 434.8 MPa comes back as 43.48, the same stress in kN/cm².
  EXPECT_EQ(s.state.fyd, 43.48f);
  EXPECT_NEAR(s.state.eyd, 0.20705, 1e-5);
}

// Bit-exact values of the Nd = 700 answer: any change in evaluation order or
// rounding moves at least one of them.
TEST(SolveSection, Nd700IsBitExact) {
  const modRun::Solution s = SolveSection(Section(20, 45, 2, 700));
  EXPECT_EQ(s.state.NRd, 700.586792f);
  EXPECT_EQ(s.state.MRd, 9667.98828f);
  EXPECT_EQ(s.stepX, 39.1882782f);  // not 39.18834: x accumulates float rounding
}

struct NoAnswer {
  std::string name;
  SectionInputs inputs;
  Outcome outcome;
};

// Lets gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const NoAnswer& e, std::ostream* os) { *os << e.name; }

class NoAnswers : public testing::TestWithParam<NoAnswer> {};

TEST_P(NoAnswers, EndWithTheirOutcome) {
  EXPECT_EQ(SolveSection(GetParam().inputs).outcome, GetParam().outcome);
}

// Inputs that describe no buildable section end with CalculationFailure; buildable sections that
// simply have no answer end with kNone.
const Outcome kFailure = Outcome::CalculationFailure;

INSTANTIATE_TEST_SUITE_P(
    Cases, NoAnswers,
    testing::Values(
        NoAnswer{"NdZero", Section(20, 45, 2, 0), kNone},
        // Only compression is designed: a tensile Nd gets no answer, not MRd = 0.
        NoAnswer{"NdNegative", Section(20, 45, 2, -10), kNone},
        NoAnswer{"NdAboveCapacity", Section(20, 45, 2, 5000), kNone},
        NoAnswer{"WidthZero", Section(0, 45, 2, 700), kFailure},
        NoAnswer{"DepthZero", Section(20, 0, 2, 700), kFailure},
        NoAnswer{"HeightZero", SectionInputs{10.7f, 434.8f, 20, -5, 5, 700, 2}, kFailure},
        NoAnswer{"SteelZeroDividesByEyd", SectionInputs{10.7f, 0, 20, 45, 5, 700, 2}, kFailure},
        // Sections that cannot be built used to give a negative ratio or moment.
        NoAnswer{"NegativeDepth", Section(20, -10, 2, 10), kFailure},
        NoAnswer{"DepthAboveTopBars", Section(20, 3, 2, 10), kFailure},
        NoAnswer{"DepthAtTopBars", Section(20, 5, 2, 10), kFailure},
        NoAnswer{"NegativeWidth", Section(-20, 45, 2, 700), kFailure},
        NoAnswer{"NegativeBarArea", Section(20, 45, -2, 700), kFailure},
        NoAnswer{"NegativeCover", SectionInputs{10.7f, 434.8f, 20, 45, -1, 700, 2}, kFailure},
        NoAnswer{"NegativeConcrete", SectionInputs{-10.7f, 434.8f, 20, 45, 5, 700, 2}, kFailure},
        NoAnswer{"OverflowingArea", Section(3e20f, 3e20f, 2, 700), kFailure},
        NoAnswer{"OverflowingForce", Section(20, 45, 3e37f, 700), kFailure}),
    [](const testing::TestParamInfo<NoAnswer>& info) { return info.param.name; });

// Beyond about 2^21 cm adding 0.1 no longer moves a float: the scan must end.
TEST(SolveSection, HugeDepthEnds) {
  // Nd = 1e30 is out of reach of every step, so the scans run until x stops moving; steps[1] > 0
  // shows that the second scan was reached.
  const modRun::Solution s = SolveSection(Section(20, 3e6f, 2, 1e30f));
  EXPECT_EQ(s.outcome, Outcome::NoSolution);
  EXPECT_GT(s.steps[1], 0);
}

// The smallest buildable depth still computes: bottom bars just below the top ones.
TEST(SolveSection, DepthJustBelowTopBarsComputes) {
  // d = 5.1 is 0.1 cm past d' = 5, which the DepthAtTopBars case refuses.
  EXPECT_NE(SolveSection(Section(20, 5.1f, 2, 10)).outcome, Outcome::CalculationFailure);
}

TEST(TraceScans, RefusesASectionThatCannotBeBuilt) {
  int rows = 0;
  const modRun::Solution s = modRun::TraceScans(
      Section(20, -10, 2, 10), [&](const modRun::SectionState&, Domain) { ++rows; });
  EXPECT_EQ(s.outcome, Outcome::CalculationFailure);
  // rows stays 0 because the section is refused before any state reaches the callback.
  EXPECT_EQ(rows, 0);
}

TEST(TraceScans, RunsEveryScanToItsEnd) {
  int rows = 0;
  bool sawWorkedExample = false;
  const modRun::Solution s =
      modRun::TraceScans(Section(20, 45, 2, 700), [&](const modRun::SectionState& st, Domain d) {
        ++rows;
        // An exact compare against the Nd = 700 answer picks out, among the ThreeFour rows, the
        // very state SolveSection stops at.
        if (d == Domain::ThreeFour && st.NRd == 700.586792f) sawWorkedExample = true;
      });
  // Unlike SolveSection, TraceScans does not stop at the answer: the three scans run 117, 334 and
  // 176 steps, and the callback fires once per step, 627 times in all.
  EXPECT_EQ(s.steps, (std::array<int, 3>{117, 334, 176}));
  EXPECT_EQ(rows, 117 + 334 + 176);
  EXPECT_TRUE(sawWorkedExample);
}

}  // namespace
