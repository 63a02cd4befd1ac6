#include "nbr/analysis/concreteresultant.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace nbr {
namespace {

// Stresses below as fractions of the plateau 0.85·fcd of the parabola-rectangle.
constexpr double kPlateau = 0.85;

double Power(double v, double n) { return n == 2 ? v * v : std::pow(v, n); }

// Integrals of the parabola's stress fraction 1 − (1 − t)^n, t = ε/εc2 from 0 to v:
//   Area(v)   = ∫ (1 − (1 − t)^n) dt,  Moment(v) = ∫ t·(1 − (1 − t)^n) dt.
// Their closed forms subtract nearly equal terms for small v, so there the binomial
// series is summed instead (n = 2 has exact short polynomials).
struct ParabolaIntegrals {
  double area;
  double moment;
};

ParabolaIntegrals IntegralsUpTo(double v, double n) {
  if (n == 2) return {v * v * (1 - v / 3), v * v * v * (2.0 / 3 - v / 4)};
  if (v < 0.125) {
    // (1 − t)^n = Σ c_j t^j with c_0 = 1, c_j = c_(j−1)·(j − 1 − n)/j.
    double c = 1;
    double vPower = v * v;  // v^(j+1)
    ParabolaIntegrals sum{0, 0};
    for (int j = 1; j <= 40; ++j) {
      c *= (j - 1 - n) / j;
      const double areaTerm = -c * vPower / (j + 1);
      const double momentTerm = -c * vPower * v / (j + 2);
      sum.area += areaTerm;
      sum.moment += momentTerm;
      if (std::fabs(areaTerm) <= 1e-18 * sum.area) break;
      vPower *= v;
    }
    return sum;
  }
  const double w = 1 - v;
  const double a1 = (1 - std::pow(w, n + 1)) / (n + 1);
  const double a2 = (1 - std::pow(w, n + 2)) / (n + 2);
  return {v - a1, v * v / 2 - a1 + a2};
}

// Area (cm) and moment about mid-height (cm²) of the stress fraction over the depth.
struct Profile {
  double area = 0;
  double moment = 0;
};

// The top fibre below εc2 (domain 2): only the parabola, from the neutral axis up to
// the top, measured by the distance r above the axis (ε = εc2·r/L).
Profile ParabolaOnly(const StrainPlane& plane, double h, const ClassParameters& params) {
  const double L = params.ec2 / plane.curvature;
  const double x = *NeutralAxisDepth(plane);
  const double vTop = StrainAt(plane, 0) / params.ec2;
  const double vBottom = std::max(StrainAt(plane, h), 0.0) / params.ec2;
  const ParabolaIntegrals top = IntegralsUpTo(vTop, params.n);
  const ParabolaIntegrals bottom = IntegralsUpTo(vBottom, params.n);
  const double area = L * (top.area - bottom.area);
  if (!(area > 0)) return {};
  const double aboveAxis = L * (top.moment - bottom.moment) / (top.area - bottom.area);
  return {area, area * (h / 2 - x + aboveAxis)};
}

// The top fibre at or beyond εc2: the plateau down to the neutral axis (or the bottom
// face) less what the parabola lacks below the depth y2 of εc2. Written as a full block
// minus that deficit, the moment near uniform compression is the deficit's own small
// moment, not a difference of two large ones.
Profile PlateauAndParabola(const StrainPlane& plane, double h, const ClassParameters& params) {
  const double L = params.ec2 / plane.curvature;
  const double x = *NeutralAxisDepth(plane);
  const double y2 = *DepthOfStrain(plane, params.ec2);
  const double compressed = std::min(x, h);
  Profile profile{compressed, compressed * (h - compressed) / 2};
  if (y2 < h) {
    // Over s = 0 … S below y2 the fraction lacks (s/L)^n.
    const double S = x <= h ? L : h - y2;
    const double vn = Power(S / L, params.n);
    const double deficit = S * vn / (params.n + 1);
    const double deficitDepth = y2 + S * (params.n + 1) / (params.n + 2);
    profile.area -= deficit;
    profile.moment -= deficit * (h / 2 - deficitDepth);
  }
  return profile;
}

double UniformFraction(double strain, const ClassParameters& params) {
  if (strain >= params.ec2) return 1;
  return 1 - Power(1 - strain / params.ec2, params.n);
}

ConcreteResultant ParabolaRectangle(const StrainPlane& plane, double b, double h,
                                    const Concrete& concrete) {
  const ClassParameters& params = concrete.params;
  const double top = StrainAt(plane, 0);
  if (top <= 0) return {};
  const double stress = kPlateau * concrete.fcd;
  if (plane.curvature <= 0) return {stress * b * h * UniformFraction(top, params), 0};
  const Profile profile =
      top < params.ec2 ? ParabolaOnly(plane, h, params) : PlateauAndParabola(plane, h, params);
  if (!(profile.area > 0)) return {};
  return {stress * b * profile.area, profile.moment / profile.area};
}

ConcreteResultant Rectangular(const StrainPlane& plane, double b, double h,
                              const Concrete& concrete) {
  if (StrainAt(plane, 0) <= 0) return {};
  const std::optional<double> x = NeutralAxisDepth(plane);
  const double depth = x ? std::min(concrete.params.lambda * *x, h) : h;
  return {concrete.params.alphaC * concrete.fcd * b * depth, (h - depth) / 2};
}

}  // namespace

ConcreteResultant ConcreteResultantOf(const StrainPlane& plane, double b, double h,
                                      const Concrete& concrete, StressBlock block) {
  return block == StressBlock::Rectangular ? Rectangular(plane, b, h, concrete)
                                           : ParabolaRectangle(plane, b, h, concrete);
}

}  // namespace nbr
