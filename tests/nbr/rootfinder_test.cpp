/*
 * Checks FindRoot, which narrows a sign-changing bracket to a RootBracket. The result holds a
 * below end with fBelow ≤ 0, an above end with fAbove ≥ 0, and a count of the evaluations made,
 * and ClosestOf picks the answer from it. RootTolerance sets the stop by residual, bracket width
 * or evaluation count. The cases cover smooth, kinked and jumping functions and a root at an end.
 */
#include "nbr/analysis/rootfinder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using nbr::FindRoot;
using nbr::RootBracket;
using nbr::RootTolerance;

template <typename F>
RootBracket Search(const F& f, double a, double b, const RootTolerance& tolerance) {
  // The two end values are computed here, outside FindRoot, so they are not counted in
  // r.evaluations; a root at an end therefore costs 0.
  return FindRoot(f, a, f(a), b, f(b), tolerance);
}

void ExpectBracket(const RootBracket& r) {
  EXPECT_LE(r.fBelow, 0);
  EXPECT_GE(r.fAbove, 0);
}

TEST(FindRoot, SmoothFunctionsConvergeFast) {
  // The cube root of 2.
  const auto f = [](double x) { return x * x * x - 2; };
  const RootBracket r = Search(f, 0, 2, {});
  ExpectBracket(r);
  EXPECT_NEAR(nbr::ClosestOf(r), std::cbrt(2.0), 4e-16);
  EXPECT_LE(r.evaluations, 15);
}

TEST(FindRoot, StopsAtTheResidualAsked) {
  const auto f = [](double x) { return std::exp(x) - 10; };  // root ln 10
  RootTolerance tolerance;
  tolerance.residual = 1e-6;
  const RootBracket r = Search(f, 0, 5, tolerance);
  EXPECT_LE(std::fabs(f(nbr::ClosestOf(r))), 1e-6);
}

TEST(FindRoot, AKinkAtTheRootStillEndsOnIt) {
  // Steep on one side and flat on the other, as NRd is where a bar pair yields.
  const auto f = [](double x) { return x < 1 ? 1e-3 * (x - 1) : 1e3 * (x - 1); };
  RootTolerance tolerance;
  tolerance.width = 1e-13;
  const RootBracket r = Search(f, 0, 3, tolerance);
  ExpectBracket(r);
  EXPECT_LE(r.above - r.below, 1e-12);
  EXPECT_NEAR(r.below, 1, 1e-12);
  EXPECT_LE(r.evaluations, 100);
}

TEST(FindRoot, AJumpIsBracketedToTheLastBit) {
  const auto f = [](double x) { return x < 0.3 ? -1.0 : 1.0; };
  const RootBracket r = Search(f, 0, 1, {});
  ExpectBracket(r);
  // A jump has no root to converge on, so the bracket can only shrink around 0.3, here to within 4
  // machine epsilons.
  EXPECT_LE(r.above - r.below, 4 * std::numeric_limits<double>::epsilon());
  EXPECT_LE(r.evaluations, 200);
}

TEST(FindRoot, NeverPassesItsEvaluationBound) {
  const auto f = [](double x) { return x < 0.3 ? -1.0 : 1.0; };
  RootTolerance tolerance;
  tolerance.evaluations = 5;
  const RootBracket r = Search(f, 0, 1, tolerance);
  ExpectBracket(r);
  // With the cap at 5 the search stops on exactly the fifth call and still returns a valid
  // bracket.
  EXPECT_EQ(r.evaluations, 5);
}

TEST(FindRoot, ARootAtAnEndIsFoundThere) {
  const auto f = [](double x) { return x - 2; };
  const RootBracket r = Search(f, 2, 5, {});
  EXPECT_EQ(nbr::ClosestOf(r), 2);
  EXPECT_EQ(r.evaluations, 0);
}

}  // namespace
