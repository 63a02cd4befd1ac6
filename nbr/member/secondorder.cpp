/*
 * Computes one direction's local second-order moment by approximate curvature or approximate
 * stiffness. SecondOrderOf fills either curvature or kappa, sets M2d, and floors the total at
 * M1d,A*.
 */
#include "nbr/member/secondorder.h"

#include <algorithm>
#include <cmath>

#include "nbr/code/coefficients.h"

namespace nbr {

double ApproximateCurvature(double h, double nu) {
  // The cap kCurvatureStrain/h governs whenever ν + kCurvatureNuOffset < 1.
  return std::min(kCurvatureStrain / (h * (nu + kCurvatureNuOffset)), kCurvatureStrain / h);
}

double StiffnessMoment(double lambda, double h, double Nd, double alphaB, double M1dAStar) {
  const double hN = h * Nd;
  const double a = 19200;
  const double b = 3840 * hN - lambda * lambda * hN - 19200 * alphaB * M1dAStar;
  const double c = -3840 * alphaB * hN * M1dAStar;
  // c ≤ 0 < a: one root is positive, the other negative. Take the positive one in the
  // form that does not subtract nearly equal numbers.
  const double q = -0.5 * (b + std::copysign(std::sqrt(b * b - 4 * a * c), b));
  // q is zero only when b and c are both zero; both roots are then zero, and this return avoids
  // dividing by zero.
  if (q == 0) return 0;
  // With b ≥ 0, q ≤ 0 and c ≤ 0, so c/q is the non-negative root. With b < 0, q > 0, so q/a is the
  // positive root.
  return b >= 0 ? c / q : q / a;
}

double Kappa(double MdTot, double h, double Nd, double nu) {
  return 32 * (1 + 5 * MdTot / (h * Nd)) * nu;
}

SecondOrder SecondOrderOf(SecondOrderMethod method, const SecondOrderInput& in) {
  SecondOrder result;
  const double firstOrder = in.alphaB * in.M1dAStar;
  if (method == SecondOrderMethod::Curvature) {
    const double curvature = ApproximateCurvature(in.h, in.nu);
    result.curvature = curvature;
    result.M2d = in.Nd * in.le * in.le / 10 * curvature;
    result.MdTot = std::max(firstOrder + result.M2d, in.M1dAStar);
  } else {
    const double root = StiffnessMoment(in.lambda, in.h, in.Nd, in.alphaB, in.M1dAStar);
    result.kappa = Kappa(root, in.h, in.Nd, in.nu);
    // The increment is measured from αb·M1d,A*, before the floor below is applied.
    result.M2d = root - firstOrder;
    result.MdTot = std::max(root, in.M1dAStar);
  }
  return result;
}

}  // namespace nbr
