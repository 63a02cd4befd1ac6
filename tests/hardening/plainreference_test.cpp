// The scan on every processor path this machine runs, bit for bit against the scan
// written plainly from its formulas (tests/common/plainscan.h): on the grid of sections
// of firststep_test.cpp and on many random sections, stopping at Nd and as the whole
// curve. Where the arithmetic fails, the plain loop does not look: there the answer is
// the scan as it was, every store checked (tests/common/checkedscan.h).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calc/scanpath.h"
#include "calc/solvesection.h"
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

struct PathRow {
  const char* name;
  ScanPath path;
};

void PrintTo(const PathRow& row, std::ostream* os) { *os << row.name; }

const PathRow kPaths[] = {
    {"Scalar", ScanPath::Scalar}, {"Sse2", ScanPath::Sse2}, {"Avx2", ScanPath::Avx2}};

// The grid of firststep_test.cpp: the window's materials, every b, d, As1 and Nd.
std::vector<SectionInputs> HardeningGrid() {
  std::vector<SectionInputs> grid;
  for (const float b : {12.0f, 20.0f, 26.6f, 60.0f}) {
    for (const float d : {3.7f, 15.0f, 45.0f, 81.8f}) {
      for (const float As1 : {0.0f, 0.5f, 2.0f, 5.323f}) {
        for (const float Nd : {0.5f, 50.0f, 150.0f, 700.0f, 1165.7f, 2551.0f, 9000.0f}) {
          grid.push_back({10.7f, 434.8f, b, d, 5.0f, Nd, As1});
        }
      }
    }
  }
  return grid;
}

// Random sections from a fixed seed, in three kinds taken in turn: sections an engineer
// would draw; sections across many orders of magnitude; and values anywhere in the float
// range, subnormals included. Depths stay below about 2000 cm so that the tests stay
// quick; the worst-case tests cover the deepest scans.
class SectionMaker {
 public:
  explicit SectionMaker(std::uint32_t seed) : random_(seed) {}

  SectionInputs Next() {
    switch (count_++ % 4) {
      case 0:
      case 1:
        return Drawn();
      case 2:
        return Wide();
      default:
        return Extreme();
    }
  }

 private:
  double Uniform(double low, double high) {
    return low + (high - low) * (static_cast<double>(random_()) / 4294967296.0);
  }
  float LogUniform(double low, double high) {
    return static_cast<float>(std::exp(Uniform(std::log(low), std::log(high))));
  }
  bool OneIn(std::uint32_t n) { return random_() % n == 0; }
  // Any positive float, its exponent uniform from the subnormals to the largest.
  float AnyPositive() {
    return std::ldexp(static_cast<float>(Uniform(1, 2)), static_cast<int>(Uniform(-149, 128)));
  }

  // Near what the section can carry, so that every scan gets to solve some.
  float NdFor(const SectionInputs& s, double fraction) {
    const double capacity =
        0.85 * s.fcdMPa / 10 * s.b * (double{s.d} + s.dl) + 4 * double{s.As1} * s.fydMPa / 10;
    return static_cast<float>(fraction * capacity);
  }

  SectionInputs Drawn() {
    SectionInputs s;
    s.fcdMPa = static_cast<float>(Uniform(10, 40));
    s.fydMPa = static_cast<float>(Uniform(200, 600));
    s.b = static_cast<float>(Uniform(10, 120));
    s.dl = static_cast<float>(Uniform(1, 8));
    s.d = s.dl + static_cast<float>(Uniform(0.5, 150));
    s.As1 = OneIn(10) ? 0.0f : static_cast<float>(Uniform(0, 12));
    s.Nd = NdFor(s, Uniform(-0.05, 1.2));
    return s;
  }

  SectionInputs Wide() {
    SectionInputs s;
    s.fcdMPa = LogUniform(1e-3, 1e4);
    s.fydMPa = LogUniform(1e-3, 1e5);
    s.b = LogUniform(1e-3, 1e5);
    s.dl = OneIn(5) ? 0.0f : LogUniform(1e-4, 1e2);
    s.d = s.dl + LogUniform(1e-4, 1e3);
    s.As1 = OneIn(5) ? 0.0f : LogUniform(1e-4, 1e3);
    s.Nd = OneIn(3) ? LogUniform(1e-3, 1e9) : NdFor(s, Uniform(-0.05, 1.2));
    return s;
  }

  SectionInputs Extreme() {
    SectionInputs s;
    s.fcdMPa = AnyPositive();
    s.fydMPa = AnyPositive();
    s.b = AnyPositive();
    s.As1 = OneIn(5) ? 0.0f : AnyPositive();
    s.dl = OneIn(3) ? 0.0f : std::fmin(AnyPositive(), 100.0f);
    // The depth just beyond the cover, or up to 1000 cm beyond it.
    s.d = OneIn(4) ? std::nextafter(s.dl, 1.0f) : s.dl + std::fmin(AnyPositive(), 1000.0f);
    const float kInf = std::numeric_limits<float>::infinity();
    switch (random_() % 5) {
      case 0:
        s.Nd = AnyPositive();
        break;
      case 1:
        s.Nd = -AnyPositive();
        break;
      case 2:
        s.Nd = OneIn(2) ? kInf : std::numeric_limits<float>::quiet_NaN();
        break;
      default:
        s.Nd = NdFor(s, Uniform(0, 1.2));
        break;
    }
    if (!(s.d > s.dl)) s.d = std::nextafter(s.dl, kInf);
    return s;
  }

  std::mt19937 random_;
  int count_ = 0;
};

constexpr int kRandomSections = 20'000;
// The curve is compared on every this-many-th random section.
constexpr int kTraceEvery = 40;

// A section with what the two references answer for it, worked out once for all paths.
struct Reference {
  SectionInputs inputs;
  modRun::Solution checked;
  modRun::Solution plain;  // only where the checked scan did not fail
};

const std::vector<Reference>& RandomReferences() {
  static const std::vector<Reference> references = [] {
    std::vector<Reference> all;
    SectionMaker maker(20240611);
    for (int i = 0; i < kRandomSections; ++i) {
      Reference r{maker.Next(), {}, {}};
      r.checked = checkedscan::CheckedSolve(r.inputs);
      if (r.checked.outcome != Outcome::CalculationFailure)
        r.plain = plainscan::PlainSolve(r.inputs);
      all.push_back(r);
    }
    return all;
  }();
  return references;
}

std::string Describe(const SectionInputs& s) {
  return testing::PrintToString(
      std::vector<float>{s.fcdMPa, s.fydMPa, s.b, s.d, s.dl, s.Nd, s.As1});
}

// The curve on one path, every step's record in order.
modRun::Solution TraceOn(ScanPath path, const SectionInputs& in, std::vector<TracedStep>& steps) {
  return modRun::RunScans(path, in, false, [&](const SectionState& s, Domain scan) {
    steps.push_back({s, scan});
  });
}

template <typename Scan>
modRun::Solution TraceWith(Scan scan, const SectionInputs& in, std::vector<TracedStep>& steps) {
  return scan(in, false, [&](const SectionState& s, Domain domain) {
    steps.push_back({s, domain});
  });
}

const auto kPlainScan = [](const SectionInputs& in, bool stopAtNd, auto&& observer) {
  return plainscan::PlainScan(in, stopAtNd, observer);
};
const auto kCheckedScan = [](const SectionInputs& in, bool stopAtNd, auto&& observer) {
  return checkedscan::CheckedScan(in, stopAtNd, observer);
};

// What the scan must answer: the plain loop's answer, or where the arithmetic fails (or
// the section cannot be built) the checked scan's.
modRun::Solution ReferenceSolve(const SectionInputs& in) {
  const modRun::Solution checked = checkedscan::CheckedSolve(in);
  if (checked.outcome == Outcome::CalculationFailure) return checked;
  const modRun::Solution plain = plainscan::PlainSolve(in);
  // Wherever nothing fails, the plain loop is the scan as it was.
  EXPECT_TRUE(samesolution::SameSolution(checked, plain)) << Describe(in);
  return plain;
}

// The same for the whole curve, which may fail beyond where the stopping scan ends.
modRun::Solution ReferenceTrace(const SectionInputs& in, std::vector<TracedStep>& steps) {
  const modRun::Solution checked = TraceWith(kCheckedScan, in, steps);
  if (checked.outcome == Outcome::CalculationFailure) return checked;
  std::vector<TracedStep> plainSteps;
  const modRun::Solution plain = TraceWith(kPlainScan, in, plainSteps);
  EXPECT_TRUE(samesolution::SameSolution(checked, plain)) << Describe(in);
  EXPECT_TRUE(samesolution::SameTrace(steps, plainSteps)) << Describe(in);
  steps = plainSteps;
  return plain;
}

class PlainReference : public testing::TestWithParam<PathRow> {
 protected:
  void SetUp() override {
    if (!modRun::CanRun(GetParam().path)) GTEST_SKIP() << "this processor lacks the path";
  }
  ScanPath Path() const { return GetParam().path; }
};

TEST_P(PlainReference, GridSolvesAsTheReference) {
  for (const SectionInputs& in : HardeningGrid()) {
    ASSERT_TRUE(
        samesolution::SameSolution(modRun::RunScans(Path(), in, true, {}), ReferenceSolve(in)))
        << Describe(in);
  }
}

TEST_P(PlainReference, GridCurveIsTheReferenceCurve) {
  for (const SectionInputs& in : HardeningGrid()) {
    std::vector<TracedStep> fast, reference;
    const modRun::Solution fastEnd = TraceOn(Path(), in, fast);
    const modRun::Solution referenceEnd = ReferenceTrace(in, reference);
    ASSERT_TRUE(samesolution::SameSolution(fastEnd, referenceEnd)) << Describe(in);
    ASSERT_TRUE(samesolution::SameTrace(fast, reference)) << Describe(in);
  }
}

TEST_P(PlainReference, RandomSectionsSolveAsTheReferences) {
  int failures = 0;
  int solved = 0;
  for (const Reference& r : RandomReferences()) {
    const modRun::Solution fast = modRun::RunScans(Path(), r.inputs, true, {});
    if (r.checked.outcome == Outcome::CalculationFailure) {
      ++failures;
      ASSERT_TRUE(samesolution::SameSolution(fast, r.checked)) << Describe(r.inputs);
      continue;
    }
    if (r.plain.outcome == Outcome::Solved) ++solved;
    ASSERT_TRUE(samesolution::SameSolution(fast, r.plain)) << Describe(r.inputs);
    ASSERT_TRUE(samesolution::SameSolution(r.checked, r.plain)) << Describe(r.inputs);
  }
  // Both kinds of answer, and failures, in earnest.
  EXPECT_GT(solved, kRandomSections / 3);
  EXPECT_GT(failures, kRandomSections / 50);
}

TEST_P(PlainReference, RandomCurvesAreTheReferenceCurves) {
  const std::vector<Reference>& references = RandomReferences();
  for (std::size_t i = 0; i < references.size(); i += kTraceEvery) {
    const SectionInputs& in = references[i].inputs;
    std::vector<TracedStep> fast, reference;
    const modRun::Solution fastEnd = TraceOn(Path(), in, fast);
    const modRun::Solution referenceEnd = ReferenceTrace(in, reference);
    ASSERT_TRUE(samesolution::SameSolution(fastEnd, referenceEnd)) << Describe(in);
    ASSERT_TRUE(samesolution::SameTrace(fast, reference)) << Describe(in);
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, PlainReference, testing::ValuesIn(kPaths),
                         [](const testing::TestParamInfo<PathRow>& info) {
                           return std::string(info.param.name);
                         });

// The public entry points take the fastest path.
TEST(PlainReferenceFastest, SolveSectionAndTraceScansTakeIt) {
  for (const SectionInputs& in : HardeningGrid()) {
    const ScanPath fastest = modRun::FastestScanPath();
    ASSERT_TRUE(samesolution::SameSolution(modRun::SolveSection(in),
                                           modRun::RunScans(fastest, in, true, {})));
    std::vector<TracedStep> traced, onPath;
    const modRun::Solution tracedEnd =
        modRun::TraceScans(in, [&](const SectionState& s, Domain scan) {
          traced.push_back({s, scan});
        });
    ASSERT_TRUE(samesolution::SameSolution(tracedEnd, TraceOn(fastest, in, onPath)));
    ASSERT_TRUE(samesolution::SameTrace(traced, onPath));
  }
}

}  // namespace
