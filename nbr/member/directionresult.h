#pragma once

#include <optional>

#include "nbr/member/member.h"

namespace nbr {

// Everything the member works out for one direction. Moments in kN·cm with γn in them.
struct DirectionResult {
  Support support = Support::Pinned;
  double h = 0;   // the depth in this direction (hx for x)
  double le = 0;  // the effective length
  double lambda = 0;
  double top = 0;  // the first-order moments as given (signed)
  double base = 0;
  double mid = 0;  // given, or the straight line between the ends of a cantilever
  double M1dA = 0;
  double M1dOther = 0;  // M1d,B or M1d,C, positive when of the same sign as M1d,A
  double e1 = 0;
  double alphaB = 1;
  double lambda1 = 0;
  double M1dMin = 0;
  double nu = 0;
  bool secondOrder = false;  // λ > λ1
  // Only with second order:
  double M1dAStar = 0;              // max(M1d,A, M1d,min)
  std::optional<double> curvature;  // 1/r, approximate curvature
  std::optional<double> kappa;      // κ, approximate stiffness
  std::optional<double> M2d;
  std::optional<double> MdTot;
  // The minimum envelope's semi-axis: M1d,min, plus the second order of a direction with
  // λ > 35 (the same method with M1d,A = M1d,min and αb = 1).
  double minTotal = 0;
  std::optional<double> minSecondOrder;
  // λ > 35 but not above the λ1 of the actual moments: the envelope's second order is
  // on the safe side here, and the user should know.
  bool envelopeConservative = false;
};

struct DirectionData {
  DirectionInput input;  // moments already multiplied by γn
  double h = 0;
  double Nd = 0;  // with γn
  double nu = 0;
  SecondOrderMethod method = SecondOrderMethod::Curvature;
};

// The direction of an accepted member (PrepareMember refuses the rest first).
DirectionResult AnalyseDirection(const DirectionData& data);

}  // namespace nbr
