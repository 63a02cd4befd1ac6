#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "nbr/code/strengthscreen.h"

namespace {

using nbr::Bound;
using nbr::LeftCandidate;

constexpr double kNone = std::numeric_limits<double>::infinity();

// A left candidate as the walk leaves it: its bound, whether that is the check's own part
// or a plastic bound below it; the radial part and the whole check's utilisation it has.
struct Left {
  double bound;
  bool checksOwn;
  double part;
  std::optional<double> utilisation;
};

struct LeastRow {
  std::string name;
  double least;  // from the candidates checked whole
  std::vector<Left> left;
  double expected;  // the least of `least` and every utilisation, by hand
  int wholeChecks;  // how many the walk pays for
  int parts;        // how many plastic bounds it raises
};

void PrintTo(const LeastRow& row, std::ostream* os) { *os << row.name; }

class Least : public testing::TestWithParam<LeastRow> {};

TEST_P(Least, IsTheLeastOfEveryCandidateCheckedWhole) {
  const LeastRow& row = GetParam();
  std::vector<LeftCandidate> left;
  for (std::size_t i = 0; i < row.left.size(); ++i) {
    LeftCandidate c;
    c.candidate.cost = static_cast<double>(i);  // which one it is
    c.bound = Bound{row.left[i].bound, row.left[i].checksOwn};
    left.push_back(c);
  }
  int wholeChecks = 0;
  int parts = 0;
  const double least = nbr::LeastUtilisation(
      row.least, left,
      [&](const LeftCandidate& c) {
        ++wholeChecks;
        return row.left[static_cast<std::size_t>(c.candidate.cost)].utilisation;
      },
      [&](const LeftCandidate& c) {
        ++parts;
        return row.left[static_cast<std::size_t>(c.candidate.cost)].part;
      });
  EXPECT_EQ(least, row.expected);
  EXPECT_EQ(wholeChecks, row.wholeChecks);
  EXPECT_EQ(parts, row.parts);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, Least,
    testing::Values(
        // Own parts below 1.5, lowest first: 1.1 checked whole (1.35), then 1.3 still below
        // it (1.4, no lower); 1.6 never.
        LeastRow{"OwnPartsLowestFirst",
                 1.5,
                 {{1.3, true, 1.3, 1.4}, {1.6, true, 1.6, 1.7}, {1.1, true, 1.1, 1.35}},
                 1.35,
                 2,
                 0},
        // A plastic bound 1.05 is raised to its part 1.25, above the 1.2 the other finds:
        // the whole check (1.3) is never paid.
        LeastRow{"RaisedPartEndsTheWalk",
                 2.0,
                 {{1.05, false, 1.25, 1.3}, {1.1, true, 1.1, 1.2}},
                 1.2,
                 1,
                 1},
        // A raised part still below the least: that candidate is checked whole and governs.
        LeastRow{"RaisedPartStillBelow",
                 2.0,
                 {{1.02, false, 1.08, 1.09}, {1.5, true, 1.5, 1.6}},
                 1.09,
                 1,
                 1},
        // A part without an answer is infinite: never checked whole; the least stays.
        LeastRow{"PartWithoutAnswer", 1.4, {{1.01, false, kNone, std::nullopt}}, 1.4, 0, 1},
        // Bounds at or over the least leave everything as it is.
        LeastRow{"NothingBelow", 1.1, {{1.1, false, 1.2, 1.3}, {1.3, true, 1.3, 1.3}}, 1.1, 0, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
