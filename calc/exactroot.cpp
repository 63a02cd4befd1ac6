#include "calc/exactroot.h"

#include <cmath>

#include "calc/checkedarithmetic.h"
#include "calc/scanstep.h"

namespace modRun {

std::optional<RootBracket> BracketOf(const Solution& solved) {
  const int stepsInAll = solved.steps[0] + solved.steps[1] + solved.steps[2];
  if (solved.outcome != Outcome::Solved || stepsInAll < 2) return std::nullopt;
  return RootBracket{solved.previousX, solved.previousDomain, solved.stepX, solved.domain};
}

std::optional<ExactRoot> FindExactRoot(const Solution& solved) {
  const std::optional<RootBracket> bracket = BracketOf(solved);
  if (!bracket) return std::nullopt;
  const BasicSectionState<double> prepared = ConvertState<double>(solved.state);
  const double Nd = prepared.Nd;
  // Points from the solving scan's start on take its formulas, points before it the
  // formulas of the scan below.
  const double solvingStart = solved.state.x0;

  bool failed = false;
  const auto evaluate = [&](double x) {
    BasicSectionState<double> s = prepared;
    s.x = x;
    const Domain domain = x >= solvingStart ? bracket->domainSolved : bracket->domainBelow;
    Checked<double> c;
    EvaluateStep(s, domain, c);
    if (c.failed()) failed = true;
    return ExactRoot{x, s.MRd, s.NRd, domain};
  };

  ExactRoot below = evaluate(bracket->xBelow);
  ExactRoot above = evaluate(bracket->xSolved);
  if (failed) return std::nullopt;
  // Double rounding can put an end of the bracket on the other side of Nd; then that
  // end is the closest the bracket has.
  if (below.NRd >= Nd) return below;
  if (above.NRd < Nd) return above;
  while (true) {
    const double mid = below.x + (above.x - below.x) / 2;
    if (mid <= below.x || mid >= above.x) break;
    const ExactRoot point = evaluate(mid);
    if (failed) return std::nullopt;
    (point.NRd < Nd ? below : above) = point;
  }
  return std::fabs(below.NRd - Nd) < std::fabs(above.NRd - Nd) ? below : above;
}

}  // namespace modRun
