// Sections at the edges of the arithmetic, on every processor path this machine runs:
// each must answer exactly as the scan did when every store was checked
// (tests/common/checkedscan.h), failures included, both stopping at Nd and as the whole
// curve with every step reported in order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "calc/scanpath.h"
#include "tests/common/checkedscan.h"
#include "tests/common/plainscan.h"
#include "tests/common/samesolution.h"

namespace {

using modRun::Domain;
using modRun::Outcome;
using modRun::ScanPath;
using modRun::SectionInputs;
using modRun::SectionState;
using samesolution::TracedStep;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kTiniest = std::numeric_limits<float>::denorm_min();

struct Edge {
  const char* name;
  SectionInputs inputs;
  Outcome outcome;  // what SolveSection answers
};

// The window's fixed materials and cover.
SectionInputs Section(float b, float d, float As1, float Nd) {
  return {10.7f, 434.8f, b, d, 5.0f, Nd, As1};
}

const Edge kEdges[] = {
    // d/3.85 rounds to 0: scan 1 is empty and scan 2 starts at x = 0, where es = 0.35·d/0
    // is infinite and esl = 0/0; StressOf turns both into a finite fyd, so only the
    // strains themselves show the failure. (The width keeps Ro = 100·As/Ac in range.)
    {"SubnormalDepthStartsScan2AtZero",
     {10.7f, 434.8f, 1e30f, kTiniest, 0, 700, 2},
     Outcome::CalculationFailure},
    // Here d/3.85 rounds up to the smallest float: nothing divides by zero.
    {"SubnormalDepthOverSubnormalCover",
     {10.7f, 434.8f, 1e30f, 2 * kTiniest, kTiniest, 700, 2},
     Outcome::NoSolution},
    // With a width of 20 cm the ratio itself overflows before any step.
    {"RatioOverflows",
     {10.7f, 434.8f, 20, 2 * kTiniest, kTiniest, 700, 2},
     Outcome::CalculationFailure},
    // fyd rounds to 0, so eyd is 0: a shortening below eyd divides 0 by 0.
    {"SteelYieldRoundsToZero", {10.7f, kTiniest, 20, 45, 5, 700, 2}, Outcome::CalculationFailure},
    // fyd stays above 0 but eyd rounds to 0: a shortening divides by zero to minus infinity.
    {"YieldStrainRoundsToZero", {10.7f, 1e-43f, 20, 45, 5, 700, 2}, Outcome::CalculationFailure},
    // Rcc passes the float range some steps into scan 1, inside a batch of steps.
    {"ConcreteForceOverflows", {1e38f, 434.8f, 20, 45, 5, 3e38f, 2}, Outcome::CalculationFailure},
    // Rst = 2·As1·fyd overflows at the very first step.
    {"SteelForceOverflows", Section(20, 45, 3e37f, 700), Outcome::CalculationFailure},
    // At the first step NRd is finite and only MRd overflows.
    {"MomentAloneOverflows", Section(20, 195, 1e35f, 1e30f), Outcome::CalculationFailure},
    // Scan 3 ends exactly at NRd = Nd, and at a value just past it.
    {"EqualityNd2551", Section(26.6f, 81.8f, 5.323f, 2551), Outcome::Solved},
    {"Nd2551_1", Section(26.6f, 81.8f, 5.323f, 2551.1f), Outcome::Solved},
    // A cover of -0 is allowed; x − dl must keep its sign rules.
    {"NegativeZeroCover", {10.7f, 434.8f, 20, 45, -0.0f, 700, 2}, Outcome::Solved},
    {"NdInfinite", Section(20, 45, 2, kInf), Outcome::NoSolution},
    {"NdNotANumber", Section(20, 45, 2, std::numeric_limits<float>::quiet_NaN()),
     Outcome::NoSolution},
    {"NdTiny", Section(20, 45, 2, kTiniest), Outcome::Solved},
    // The smallest buildable depth: the bottom bars just below the top ones.
    {"DepthJustBelowTopBars", Section(20, std::nextafter(5.0f, 6.0f), 2, 10), Outcome::Solved},
    {"PlainConcrete", Section(20, 45, 0, 50), Outcome::Solved},
    {"CannotBeBuilt", Section(20, 3, 2, 10), Outcome::CalculationFailure},
};

struct PathRow {
  const char* name;
  ScanPath path;
};

void PrintTo(const Edge& e, std::ostream* os) { *os << e.name; }
void PrintTo(const PathRow& p, std::ostream* os) { *os << p.name; }

const PathRow kPaths[] = {
    {"Scalar", ScanPath::Scalar}, {"Sse2", ScanPath::Sse2}, {"Avx2", ScanPath::Avx2}};

class ScanEdges : public testing::TestWithParam<std::tuple<Edge, PathRow>> {
 protected:
  void SetUp() override {
    if (!modRun::CanRun(Path())) GTEST_SKIP() << "this processor lacks the path";
  }
  const Edge& Row() const { return std::get<0>(GetParam()); }
  ScanPath Path() const { return std::get<1>(GetParam()).path; }
};

TEST_P(ScanEdges, SolveAsTheCheckedScan) {
  const modRun::Solution fast = modRun::RunScans(Path(), Row().inputs, true, {});
  EXPECT_EQ(fast.outcome, Row().outcome);
  EXPECT_TRUE(samesolution::SameSolution(fast, checkedscan::CheckedSolve(Row().inputs)));
}

TEST_P(ScanEdges, ReportEveryStepAsTheCheckedScan) {
  std::vector<TracedStep> fast, checked;
  const modRun::Solution fastEnd =
      modRun::RunScans(Path(), Row().inputs, false, [&](const SectionState& s, Domain scan) {
        fast.push_back({s, scan});
      });
  const modRun::Solution checkedEnd =
      checkedscan::CheckedScan(Row().inputs, false, [&](const SectionState& s, Domain scan) {
        checked.push_back({s, scan});
      });
  EXPECT_TRUE(samesolution::SameSolution(fastEnd, checkedEnd));
  EXPECT_TRUE(samesolution::SameTrace(fast, checked));
}

INSTANTIATE_TEST_SUITE_P(Sections, ScanEdges,
                         testing::Combine(testing::ValuesIn(kEdges), testing::ValuesIn(kPaths)),
                         [](const testing::TestParamInfo<std::tuple<Edge, PathRow>>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

// The edge rows mean what their names say: checked here with the plain loop, which shows
// where the infinities and NaNs are.
std::vector<TracedStep> PlainSteps(std::string_view edge) {
  const Edge* row = std::find_if(std::begin(kEdges), std::end(kEdges),
                                 [&](const Edge& e) { return e.name == edge; });
  std::vector<TracedStep> steps;
  plainscan::PlainScan(row->inputs, false, [&](const SectionState& s, Domain scan) {
    steps.push_back({s, scan});
  });
  return steps;
}

// The failing rows fail in a step, not before.
TEST(ScanEdgeRows, PrepareWithoutFailure) {
  for (const Edge& e : kEdges) {
    if (e.outcome != Outcome::CalculationFailure || std::string_view(e.name) == "RatioOverflows" ||
        std::string_view(e.name) == "CannotBeBuilt") {
      continue;
    }
    SectionState s;
    s.fcdMPa = e.inputs.fcdMPa;
    s.fydMPa = e.inputs.fydMPa;
    s.b = e.inputs.b;
    s.d = e.inputs.d;
    s.dl = e.inputs.dl;
    s.As1 = e.inputs.As1;
    modRun::Checked<float> c;
    EXPECT_TRUE(checkedscan::Prepare(s, c)) << e.name;
  }
}

TEST(ScanEdgeRows, StrainsAloneShowTheFailureAtDepthZero) {
  const std::vector<TracedStep> steps = PlainSteps("SubnormalDepthStartsScan2AtZero");
  ASSERT_FALSE(steps.empty());
  const SectionState& first = steps.front().state;
  EXPECT_EQ(steps.front().scan, Domain::ThreeFour);
  EXPECT_EQ(first.x, 0.0f);
  EXPECT_TRUE(std::isinf(first.es));
  EXPECT_TRUE(std::isnan(first.esl));
  EXPECT_TRUE(std::isfinite(first.ss) && std::isfinite(first.ssl));
  EXPECT_TRUE(std::isfinite(first.MRd) && std::isfinite(first.NRd));
}

TEST(ScanEdgeRows, ConcreteForceOverflowsInsideABatch) {
  const std::vector<TracedStep> steps = PlainSteps("ConcreteForceOverflows");
  std::size_t first = 0;
  while (first < steps.size() && std::isfinite(steps[first].state.Rcc)) ++first;
  // Well past the first step, and inside a batch of 4, 8 or 16 steps, not at its start.
  EXPECT_GT(first, 16u);
  EXPECT_NE(first % 4, 0u);
}

TEST(ScanEdgeRows, MomentAloneOverflowsAtTheFirstStep) {
  const std::vector<TracedStep> steps = PlainSteps("MomentAloneOverflows");
  ASSERT_FALSE(steps.empty());
  EXPECT_TRUE(std::isinf(steps.front().state.MRd));
  EXPECT_TRUE(std::isfinite(steps.front().state.NRd));
}

}  // namespace
