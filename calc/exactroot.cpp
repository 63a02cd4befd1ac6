#include "exactroot.h"

#include <cmath>

#include "checkedarithmetic.h"
#include "scanstep.h"

namespace modRun {
namespace {

// Where each scan starts, rounded as the scan rounds it.
float StartOf(Domain scan, const SectionState& s) {
  Checked<float> c;
  switch (scan) {
    case Domain::Two:
      return 0;
    case Domain::ThreeFour:
      return c.store(s.d / 3.85);
    case Domain::FourAFive:
      return s.d;
  }
  return 0;
}

// The depth of a scan's n-th step (n >= 1), replaying the float accumulation of x.
float StepX(float x0, int n) {
  Checked<float> c;
  float x = x0;
  for (int i = 1; i < n; ++i) x = c.store(double{x} + 0.1);
  return x;
}

BasicSectionState<double> DoubleCopy(const SectionState& s) {
  BasicSectionState<double> d;
  d.fcdMPa = s.fcdMPa;
  d.fydMPa = s.fydMPa;
  d.b = s.b;
  d.d = s.d;
  d.dl = s.dl;
  d.Nd = s.Nd;
  d.As1 = s.As1;
  d.h = s.h;
  d.Ac = s.Ac;
  d.As = s.As;
  d.Ro = s.Ro;
  d.fcd = s.fcd;
  d.fyd = s.fyd;
  d.eyd = s.eyd;
  return d;
}

}  // namespace

std::optional<RootBracket> BracketOf(const Solution& solved) {
  if (solved.outcome != Outcome::Solved) return std::nullopt;
  const int scan = static_cast<int>(solved.domain);
  const int n = solved.steps[scan];
  if (n >= 2) {
    return RootBracket{StepX(solved.state.x0, n - 1), solved.domain, solved.stepX, solved.domain};
  }
  // The solving step opened its scan: the step below is the last of an earlier scan.
  for (int earlier = scan - 1; earlier >= 0; --earlier) {
    const int steps = solved.steps[earlier];
    if (steps == 0) continue;
    const Domain domain = kAllDomains[earlier];
    return RootBracket{StepX(StartOf(domain, solved.state), steps), domain, solved.stepX,
                       solved.domain};
  }
  return std::nullopt;
}

std::optional<ExactRoot> FindExactRoot(const Solution& solved) {
  const std::optional<RootBracket> bracket = BracketOf(solved);
  if (!bracket) return std::nullopt;
  const BasicSectionState<double> prepared = DoubleCopy(solved.state);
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
