#pragma once

#include "nbr/member/member.h"

namespace nbr {

// The limits of slenderness (15.8.1, 15.8.2, 15.8.3.3).
inline constexpr double kLambda1Lowest = 35;
inline constexpr double kLambda1Highest = 90;
inline constexpr double kApproximateMethodsLimit = 90;  // beyond: M–N–1/r curves and creep
inline constexpr double kSlendernessLimit = 200;        // beyond: no column at all

// λ = le·√12 / h: le over the radius of gyration of a rectangle of depth h.
double Slenderness(double le, double h);

// The first-order moments that decide αb, with γn already in them.
struct FirstOrderMoments {
  double M1dA = 0;  // magnitude: the larger end (pinned), the clamp (cantilever), the
                    // largest anywhere (transverse loads)
  // M1d,B (pinned) or M1d,C (cantilever), positive when of the same sign as M1d,A; 0
  // with transverse loads, where αb does not use it.
  double other = 0;
};

// `mid` is the first-order moment at mid-height (cantilever) or the largest along the
// height (transverse loads); the pinned case ignores it.
FirstOrderMoments FirstOrderOf(Support support, double top, double base, double mid);

// αb, within its clamps, and 1 whenever M1d,A < M1d,min.
double AlphaB(Support support, const FirstOrderMoments& moments, double M1dMin);

// λ1 = (25 + 12,5·e1/h) / αb, within [35, 90].
double LimitSlenderness(double e1, double h, double alphaB);

}  // namespace nbr
