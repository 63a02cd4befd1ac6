#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace nbr {

// Where a search on an increasing function ended: f(below) ≤ 0 ≤ f(above).
struct RootBracket {
  double below = 0;
  double fBelow = 0;
  double above = 0;
  double fAbove = 0;
  int evaluations = 0;
};

inline double ClosestOf(const RootBracket& r) {
  return std::fabs(r.fBelow) <= std::fabs(r.fAbove) ? r.below : r.above;
}

struct RootTolerance {
  double width = 0;       // stop when the bracket is this narrow (plus a few ulps)
  double residual = 0;    // or when |f| is this small
  int evaluations = 200;  // and in any case after this many evaluations
};

// Brent's method (inverse quadratic interpolation and secant steps, falling back to
// bisection) on a bracket a … b with fa ≤ 0 ≤ fb: superlinear on the smooth stretches,
// never worse than bisection by much at the kinks where bars yield, and bounded by
// tolerance.evaluations. The bracket always holds the root.
template <typename Function>
RootBracket FindRoot(const Function& f, double a, double fa, double b, double fb,
                     const RootTolerance& tolerance) {
  constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
  double c = a;
  double fc = fa;
  double step = b - a;
  double previousStep = step;
  int evaluations = 0;
  while (true) {
    if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
      c = a;
      fc = fa;
      step = previousStep = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const double tol = 2 * kEpsilon * std::fabs(b) + tolerance.width / 2;
    const double half = (c - b) / 2;
    if (std::fabs(half) <= tol || fb == 0 || std::fabs(fb) <= tolerance.residual ||
        evaluations >= tolerance.evaluations) {
      break;
    }
    if (std::fabs(previousStep) >= tol && std::fabs(fa) > std::fabs(fb)) {
      const double s = fb / fa;
      double p;
      double q;
      if (a == c) {
        p = 2 * half * s;
        q = 1 - s;
      } else {
        const double qa = fa / fc;
        const double r = fb / fc;
        p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
        q = (qa - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) {
        q = -q;
      } else {
        p = -p;
      }
      if (2 * p < std::min(3 * half * q - std::fabs(tol * q), std::fabs(previousStep * q))) {
        previousStep = step;
        step = p / q;
      } else {
        step = previousStep = half;
      }
    } else {
      step = previousStep = half;
    }
    a = b;
    fa = fb;
    b += std::fabs(step) > tol ? step : (half > 0 ? tol : -tol);
    fb = f(b);
    ++evaluations;
  }
  if (fb == 0) return {b, fb, b, fb, evaluations};
  if (fb < 0) return {b, fb, c, fc, evaluations};
  return {c, fc, b, fb, evaluations};
}

}  // namespace nbr
