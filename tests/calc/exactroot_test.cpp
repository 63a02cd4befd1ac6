/*
 * Checks that the exact root found between two grid steps of the section scan lies inside that
 * step bracket and meets Nd. Each worked example is solved with SolveSection, and the step just
 * before the solving one is rebuilt by tracing the whole curve with TraceScans. BracketOf must
 * report that same step and domain, and FindExactRoot must give an x between the two steps, an NRd
 * within a millionth of Nd and an MRd between the two step moments. Further tests put Nd one float
 * above the end of a scan, so the bracket crosses scans, and expect no root for Nd 1200.
 */
#include "calc/exactroot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "calc/solvesection.h"

namespace {

using modRun::Domain;
using modRun::SectionInputs;

struct ExactCase {
  std::string name;
  SectionInputs inputs;
  // The domain expected for the bracket's lower step, which can differ from the solving step's
  // domain.
  Domain below;  // the scan of the step under Nd
};

void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.name; }

// Arguments come as (b, d, As1, Nd) but go into the braces in SectionInputs order, with Nd before
// As1; fcd 10.7, fyd 434.8 and cover 5 are fixed.
SectionInputs Section(float b, float d, float As1, float Nd) {
  return {10.7f, 434.8f, b, d, 5.0f, Nd, As1};
}

// The grid step just before the solving one, read off the full curve.
struct Step {
  float x, NRd, MRd;
  Domain domain;
};

// Keeps the previous traced step and copies it into found at the first step matching the
// solution's stepX and domain; if the solving step is the first one traced, previous is still
// empty and the result is nullopt.
std::optional<Step> StepBefore(const modRun::Solution& solved, const SectionInputs& in) {
  std::optional<Step> previous, found;
  modRun::TraceScans(in, [&](const modRun::SectionState& s, Domain domain) {
    if (!found && s.x == solved.stepX && domain == solved.domain) found = previous;
    previous = Step{s.x, s.NRd, s.MRd, domain};
  });
  return found;
}

class ExactRoots : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactRoots, LieInsideTheBracketAndMeetNd) {
  const ExactCase& c = GetParam();
  const modRun::Solution solved = modRun::SolveSection(c.inputs);
  ASSERT_EQ(solved.outcome, modRun::Outcome::Solved);
  const std::optional<Step> below = StepBefore(solved, c.inputs);
  ASSERT_TRUE(below);
  // The lower step must still be under Nd, or the scan would have stopped there and no bracket
  // would exist.
  ASSERT_LT(below->NRd, c.inputs.Nd);

  const std::optional<modRun::RootBracket> bracket = modRun::BracketOf(solved);
  ASSERT_TRUE(bracket);
  EXPECT_EQ(bracket->xBelow, below->x);
  EXPECT_EQ(bracket->domainBelow, c.below);
  EXPECT_EQ(bracket->xSolved, solved.stepX);

  const std::optional<modRun::ExactRoot> root = modRun::FindExactRoot(solved);
  ASSERT_TRUE(root);
  EXPECT_GE(root->x, below->x);
  EXPECT_LE(root->x, solved.stepX);
  // The tolerance scales with Nd: for Nd 700 it allows 0.0007.
  EXPECT_NEAR(root->NRd, c.inputs.Nd, 1e-6 * c.inputs.Nd);
  // The moment may rise or fall across the step, so the bounds are ordered before MRd is checked
  // between them.
  const double lowMRd = std::min(below->MRd, solved.state.MRd);
  const double highMRd = std::max(below->MRd, solved.state.MRd);
  EXPECT_GE(root->MRd, lowMRd);
  EXPECT_LE(root->MRd, highMRd);
}

// The three 2551-range rows sit at the point where scan 3 ends at NRd = Nd, just below it and just
// past it, and all expect the lower step in FourAFive.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ExactRoots,
    testing::Values(
        ExactCase{"Nd700", Section(20, 45, 2, 700), Domain::ThreeFour},
        ExactCase{"Nd150", Section(20, 45, 2, 150), Domain::Two},
        ExactCase{"Nd1000", Section(20, 45, 2, 1000), Domain::FourAFive},
        ExactCase{"Nd1165_7", Section(20, 45, 2, 1165.7f), Domain::FourAFive},
        ExactCase{"PlainConcreteNd50", Section(20, 45, 0, 50), Domain::Two},
        ExactCase{"Nd2550_9", Section(26.6f, 81.8f, 5.323f, 2550.9f), Domain::FourAFive},
        ExactCase{"EqualityNd2551", Section(26.6f, 81.8f, 5.323f, 2551), Domain::FourAFive},
        ExactCase{"Nd2551_1", Section(26.6f, 81.8f, 5.323f, 2551.1f), Domain::FourAFive}),
    [](const auto& info) { return info.param.name; });

// Forces just above the end of one scan are reached by the first step of the next:
// the bracket spans the two scans.
TEST(ExactRoot, BracketAcrossTwoScans) {
  // An Nd of 1e9 is never reached, so the trace covers every scan; each step overwrites the saved
  // NRd, leaving the last NRd of scans 1 and 2.
  const SectionInputs probe = Section(20, 45, 2, 1e9);
  float lastOfScan1 = 0, lastOfScan2 = 0;
  modRun::TraceScans(probe, [&](const modRun::SectionState& s, Domain domain) {
    if (domain == Domain::Two) lastOfScan1 = s.NRd;
    if (domain == Domain::ThreeFour) lastOfScan2 = s.NRd;
  });
  for (const float end : {lastOfScan1, lastOfScan2}) {
    // nextafter toward 1e9 gives the next float above the scan's last NRd, so only the first step
    // of the next scan reaches it, which the step count below asserts.
    const float Nd = std::nextafter(end, 1e9f);
    const modRun::Solution solved = modRun::SolveSection(Section(20, 45, 2, Nd));
    ASSERT_EQ(solved.outcome, modRun::Outcome::Solved);
    ASSERT_EQ(solved.steps[static_cast<int>(solved.domain)], 1);
    const auto bracket = modRun::BracketOf(solved);
    ASSERT_TRUE(bracket);
    EXPECT_NE(bracket->domainBelow, bracket->domainSolved);
    const auto root = modRun::FindExactRoot(solved);
    ASSERT_TRUE(root);
    EXPECT_GE(root->x, bracket->xBelow);
    EXPECT_LE(root->x, bracket->xSolved);
  }
}

TEST(ExactRoot, NoneWithoutASolution) {
  EXPECT_FALSE(modRun::FindExactRoot(modRun::SolveSection(Section(20, 45, 2, 1200))));
}

}  // namespace
