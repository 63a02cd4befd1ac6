#include "nbr/analysis/inclinedconcrete.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace nbr {
namespace {

constexpr double kPlateau = 0.85;

// Gauss–Legendre nodes and weights on [−1, 1]: 3 points integrate degree 5 exactly, 8
// points reach the double's precision on the parabola's smooth stretches.
constexpr std::array<double, 3> kNodes3{-0.7745966692414834, 0, 0.7745966692414834};
constexpr std::array<double, 3> kWeights3{0.5555555555555556, 0.8888888888888888,
                                          0.5555555555555556};
constexpr std::array<double, 8> kNodes8{
    -0.9602898564975363, -0.7966664774136267, -0.5255324099163290, -0.1834346424956498,
    0.1834346424956498,  0.5255324099163290,  0.7966664774136267,  0.9602898564975363};
constexpr std::array<double, 8> kWeights8{
    0.1012285362903763, 0.2223810344533745, 0.3137066458778873, 0.3626837833783620,
    0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};

// Integrals of w(z)·f, w(z)·(H/2 − z)·f and w(z)·m(z)·f: force, moment along u, along v.
struct Sums {
  double force = 0;
  double alongU = 0;
  double alongV = 0;
  Sums& operator+=(const Sums& o) {
    force += o.force;
    alongU += o.alongU;
    alongV += o.alongV;
    return *this;
  }
};

// kLines: the moments' sums too; a root search on the force alone leaves them out, the
// force's own sum the same to the bit.
template <bool kLines, typename Fraction, std::size_t N>
Sums Quadrature(const SectionView& view, double a, double b, const Fraction& fraction,
                const std::array<double, N>& nodes, const std::array<double, N>& weights) {
  Sums sums;
  const double half = (b - a) / 2;
  const double middle = (a + b) / 2;
  for (std::size_t i = 0; i < N; ++i) {
    const double z = middle + half * nodes[i];
    const Chord chord = ChordAt(view, z);
    const double f = weights[i] * half * fraction(z) * chord.length;
    sums.force += f;
    if constexpr (kLines) {
      sums.alongU += f * (view.H / 2 - z);
      sums.alongV += f * chord.middle;
    }
  }
  return sums;
}

// ∫ Q(z)·s(z)^n dz from z0 (where s = 0) to z, with Q = w·g, w and g linear: in T = z − z0,
// Q = q0 + q1·T + q2·T², and s^n·T^j integrates to s^n·T^(j+1)/(n + j + 1).
double PowerIntegral(double q0, double q1, double q2, double n, double T, double sPowerN) {
  return sPowerN * T * (q0 / (n + 1) + q1 * T / (n + 2) + q2 * T * T / (n + 3));
}

// The parabola's s^n part on [a, b] when s is steep there (one end near s = 0), in closed
// form about the depth z0 of εc2, for the three weights at once.
template <bool kLines>
Sums SteepPowerPart(const SectionView& view, double a, double b, double z0, double k, double n) {
  const Chord ca = ChordAt(view, a);
  const Chord cb = ChordAt(view, b);
  const double length = b - a;
  const double w1 = (cb.length - ca.length) / length;
  const double m1 = (cb.middle - ca.middle) / length;
  const double w0 = ca.length + w1 * (z0 - a);  // at z0, extrapolated along the piece
  const double m0 = ca.middle + m1 * (z0 - a);
  const double u0 = view.H / 2 - z0;  // H/2 − z = u0 − T
  const auto at = [&](double z, double q0, double q1, double q2) {
    const double T = z - z0;
    const double s = std::max(k * T, 0.0);
    return PowerIntegral(q0, q1, q2, n, T, std::pow(s, n));
  };
  const auto part = [&](double q0, double q1, double q2) {
    return at(b, q0, q1, q2) - at(a, q0, q1, q2);
  };
  if constexpr (kLines) {
    return {part(w0, w1, 0), part(w0 * u0, w1 * u0 - w0, -w1),
            part(w0 * m0, w0 * m1 + w1 * m0, w1 * m1)};
  } else {
    return {part(w0, w1, 0), 0, 0};
  }
}

Sums Scaled(Sums s, double factor) {
  s.force *= factor;
  s.alongU *= factor;
  s.alongV *= factor;
  return s;
}

template <bool kLines>
InclinedResultant ResultantOf(const Sums& sums, double stress) {
  if (!(sums.force > 0)) return {};
  if constexpr (kLines) {
    return {stress * sums.force, sums.alongU / sums.force, sums.alongV / sums.force};
  } else {
    return {stress * sums.force, 0, 0};
  }
}

// The pieces of [0, end] between the chord's kinks and one extra depth (ignored when
// outside): at most five cuts, sorted, without repeats. On the stack, and the kinks come
// sorted from the view, so only the extra depth is placed among them: the root searches ask
// for the pieces at every step.
struct Cuts {
  std::array<double, 5> at{};
  std::size_t size = 0;
};

Cuts Pieces(const SectionView& view, double end, double extra) {
  Cuts cuts;
  if (!(end >= 0)) return cuts;
  cuts.at[cuts.size++] = 0;
  const auto add = [&](double z) {
    if (z > 0 && z < end && z != cuts.at[cuts.size - 1]) cuts.at[cuts.size++] = z;
  };
  const bool inside = extra > 0 && extra < end;
  const double k1 = view.chordDepths[1];
  const double k2 = view.chordDepths[2];
  if (inside && extra < k1) add(extra);
  add(k1);
  if (inside && extra >= k1 && extra < k2) add(extra);
  add(k2);
  if (inside && extra >= k2) add(extra);
  if (end > 0) cuts.at[cuts.size++] = end;
  return cuts;
}

const auto kOne = [](double) { return 1.0; };

template <bool kLines>
InclinedResultant Rectangular(const StrainPlane& plane, const SectionView& view,
                              const Concrete& concrete, double blockFactor) {
  if (StrainAt(plane, 0) <= 0) return {};
  const std::optional<double> x = NeutralAxisDepth(plane);
  const double depth = x ? std::min(concrete.params.lambda * *x, view.H) : view.H;
  if (!(depth > 0)) return {};
  const Cuts cuts = Pieces(view, depth, -1);
  Sums sums;
  for (std::size_t i = 0; i + 1 < cuts.size; ++i) {
    sums += Quadrature<kLines>(view, cuts.at[i], cuts.at[i + 1], kOne, kNodes3, kWeights3);
  }
  return ResultantOf<kLines>(sums, blockFactor * concrete.params.alphaC * concrete.fcd);
}

template <bool kLines>
InclinedResultant ParabolaRectangle(const StrainPlane& plane, const SectionView& view,
                                    const Concrete& concrete) {
  const ClassParameters& p = concrete.params;
  const double top = StrainAt(plane, 0);
  if (top <= 0) return {};
  const double stress = kPlateau * concrete.fcd;
  const std::optional<double> x = NeutralAxisDepth(plane);
  const double end = x ? std::min(*x, view.H) : view.H;
  const std::optional<double> y2 = DepthOfStrain(plane, p.ec2);
  const double n = p.n;
  const auto s = [&](double z) { return std::max(1 - StrainAt(plane, z) / p.ec2, 0.0); };
  const auto fraction = [&](double z) {
    const double e = StrainAt(plane, z);
    if (e >= p.ec2) return 1.0;
    if (e <= 0) return 0.0;
    return 1 - std::pow(s(z), n);
  };
  const Cuts cuts = Pieces(view, end, y2 ? *y2 : -1);
  Sums sums;
  for (std::size_t i = 0; i + 1 < cuts.size; ++i) {
    const double a = cuts.at[i];
    const double b = cuts.at[i + 1];
    if (StrainAt(plane, (a + b) / 2) >= p.ec2) {
      sums += Quadrature<kLines>(view, a, b, kOne, kNodes3, kWeights3);
      continue;
    }
    if (n == 2) {  // a polynomial of degree 4: exact with three points
      sums += Quadrature<kLines>(view, a, b, fraction, kNodes3, kWeights3);
      continue;
    }
    const double sa = s(a);
    const double sb = s(b);
    if (y2 && plane.curvature > 0 && std::min(sa, sb) < 0.5 * std::max(sa, sb)) {
      sums += Quadrature<kLines>(view, a, b, kOne, kNodes3, kWeights3);
      sums += Scaled(SteepPowerPart<kLines>(view, a, b, *y2, plane.curvature / p.ec2, n), -1);
      continue;
    }
    sums += Quadrature<kLines>(view, a, b, fraction, kNodes8, kWeights8);
  }
  return ResultantOf<kLines>(sums, stress);
}

}  // namespace

InclinedResultant InclinedConcreteOf(const StrainPlane& plane, const SectionView& view,
                                     const Concrete& concrete, StressBlock block,
                                     double blockFactor) {
  return block == StressBlock::Rectangular ? Rectangular<true>(plane, view, concrete, blockFactor)
                                           : ParabolaRectangle<true>(plane, view, concrete);
}

double InclinedConcreteForce(const StrainPlane& plane, const SectionView& view,
                             const Concrete& concrete, StressBlock block, double blockFactor) {
  return (block == StressBlock::Rectangular ? Rectangular<false>(plane, view, concrete, blockFactor)
                                            : ParabolaRectangle<false>(plane, view, concrete))
      .force;
}

}  // namespace nbr
