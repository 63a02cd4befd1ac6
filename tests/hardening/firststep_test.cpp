// Over a grid of sections and forces: a solved answer has NRd >= Nd, and it is the
// first step of the full curve, in scan order, whose NRd reaches Nd.

#include <gtest/gtest.h>

#include <optional>

#include "calc/solvesection.h"

namespace {

using modRun::Domain;
using modRun::Outcome;
using modRun::SectionInputs;
using modRun::SectionState;

struct FirstReach {
  SectionState state;
  Domain domain;
};

std::optional<FirstReach> FirstStepReaching(const SectionInputs& in) {
  std::optional<FirstReach> first;
  modRun::TraceScans(in, [&](const SectionState& s, Domain scan) {
    if (!first && s.NRd >= in.Nd) first = FirstReach{s, scan};
  });
  return first;
}

TEST(FirstStep, SolvedAnswerIsTheFirstStepReachingNd) {
  int solved = 0;
  int unsolved = 0;
  for (const float b : {12.0f, 20.0f, 26.6f, 60.0f}) {
    for (const float d : {3.7f, 15.0f, 45.0f, 81.8f}) {
      for (const float As1 : {0.0f, 0.5f, 2.0f, 5.323f}) {
        const SectionInputs section{10.7f, 434.8f, b, d, 5.0f, 0, As1};
        for (const float Nd : {0.5f, 50.0f, 150.0f, 700.0f, 1165.7f, 2551.0f, 9000.0f}) {
          SectionInputs in = section;
          in.Nd = Nd;
          const modRun::Solution s = modRun::SolveSection(in);
          const std::optional<FirstReach> first = FirstStepReaching(in);
          SCOPED_TRACE(testing::Message()
                       << "b=" << b << " d=" << d << " As1=" << As1 << " Nd=" << Nd);
          if (s.outcome != Outcome::Solved) {
            EXPECT_FALSE(first.has_value());
            ++unsolved;
            continue;
          }
          ++solved;
          EXPECT_GE(s.state.NRd, Nd);
          ASSERT_TRUE(first.has_value());
          EXPECT_EQ(first->domain, s.domain);
          EXPECT_EQ(first->state.x, s.stepX);
          EXPECT_EQ(first->state.NRd, s.state.NRd);
          EXPECT_EQ(first->state.MRd, s.state.MRd);
        }
      }
    }
  }
  // The grid covers both outcomes in earnest.
  EXPECT_GT(solved, 100);
  EXPECT_GT(unsolved, 20);
}

}  // namespace
