/*
 * Works out one direction of a member: its slenderness, its first-order moments and their limit
 * slenderness λ1, and, when λ exceeds λ1, the local second order by the chosen method. A second
 * call of the same method, with αb = 1 and M1d,min as the moment, gives the minimum envelope's
 * semi-axis whenever λ exceeds kLambda1Lowest, even when the actual moments need no second order.
 */
#include "nbr/member/directionresult.h"

#include <algorithm>

#include "nbr/code/rules.h"
#include "nbr/member/secondorder.h"
#include "nbr/member/slenderness.h"

namespace nbr {

DirectionResult AnalyseDirection(const DirectionData& data) {
  const DirectionInput& in = data.input;
  DirectionResult r;
  r.support = in.support;
  r.h = data.h;
  r.le = in.le;
  r.lambda = Slenderness(in.le, data.h);
  r.top = in.top;
  r.base = in.base;
  // A cantilever without a given mid moment takes the mean of its ends, e.g. top 100 and base −40
  // give 30; other supports default to 0.
  r.mid = in.mid.value_or(in.support == Support::Cantilever ? (in.top + in.base) / 2 : 0);
  r.M1dMin = MinimumMoment(data.Nd, data.h);
  r.nu = data.nu;

  const FirstOrderMoments first = FirstOrderOf(in.support, r.top, r.base, r.mid);
  r.M1dA = first.M1dA;
  r.M1dOther = first.other;
  r.e1 = r.M1dA / data.Nd;
  r.alphaB = AlphaB(in.support, first, r.M1dMin);
  r.lambda1 = LimitSlenderness(r.e1, data.h, r.alphaB);
  r.secondOrder = r.lambda > r.lambda1;

  // Starts with αb = 1 and M1d,min; the second-order branch overwrites both with the direction's
  // own values before its call.
  SecondOrderInput second{in.le, data.h, r.lambda, data.Nd, data.nu, 1, r.M1dMin};
  if (r.secondOrder) {
    r.M1dAStar = std::max(r.M1dA, r.M1dMin);
    second.alphaB = r.alphaB;
    second.M1dAStar = r.M1dAStar;
    const SecondOrder local = SecondOrderOf(data.method, second);
    r.curvature = local.curvature;
    r.kappa = local.kappa;
    r.M2d = local.M2d;
    r.MdTot = local.MdTot;
  }

  r.minTotal = r.M1dMin;
  if (r.lambda > kLambda1Lowest) {
    second.alphaB = 1;
    second.M1dAStar = r.M1dMin;
    const SecondOrder envelope = SecondOrderOf(data.method, second);
    r.minSecondOrder = envelope.M2d;
    r.minTotal = envelope.MdTot;
    // Set only where the envelope has a second order that the actual moments do not.
    r.envelopeConservative = !r.secondOrder;
  }
  return r;
}

}  // namespace nbr
