#pragma once

#include <optional>

#include "nbr/member/member.h"

namespace nbr {

// The local second order of one direction by an approximate method (15.8.3.3), from
// M1d,A* = max(M1d,A, M1d,min).
struct SecondOrder {
  double MdTot = 0;  // the total moment, at least M1d,A*
  // The method's second-order increment before that floor: Nd·le²/10·(1/r) by curvature,
  // the root less αb·M1d,A* by stiffness.
  double M2d = 0;
  std::optional<double> curvature;  // 1/r in 1/cm (approximate curvature)
  std::optional<double> kappa;      // κ (approximate stiffness)
};

// 1/r = 0,005 / (h·(ν + 0,5)), at most 0,005/h.
double ApproximateCurvature(double h, double nu);

// Md,tot of the approximate stiffness before the floor: the positive root of
// 19200·M² + (3840·h·Nd − λ²·h·Nd − 19200·αb·M1d,A*)·M − 3840·αb·h·Nd·M1d,A* = 0,
// which is Md,tot = αb·M1d,A* / (1 − λ²/(120·κ/ν)) with κ = 32·(1 + 5·Md,tot/(h·Nd))·ν
// cleared of its fractions.
double StiffnessMoment(double lambda, double h, double Nd, double alphaB, double M1dAStar);

// κ = 32·(1 + 5·Md,tot/(h·Nd))·ν.
double Kappa(double MdTot, double h, double Nd, double nu);

struct SecondOrderInput {
  double le = 0;
  double h = 0;
  double lambda = 0;
  double Nd = 0;  // with γn
  double nu = 0;  // Nd / (Ac·fcd)
  double alphaB = 1;
  double M1dAStar = 0;
};

SecondOrder SecondOrderOf(SecondOrderMethod method, const SecondOrderInput& in);

}  // namespace nbr
