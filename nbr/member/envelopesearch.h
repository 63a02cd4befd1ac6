#pragma once

#include <optional>

#include "nbr/member/sectionutilisation.h"

namespace nbr {

// The minimum envelope (Mx/a)² + (My/b)² = 1 is searched over a quarter, its parametric
// angle θ from 0 (Mx = a, My = 0) to π/2 (Mx = 0, My = b): the sections checked here are
// doubly symmetric, so the other three quarters repeat it. The quarter is sampled at
// kEnvelopeIntervals + 1 angles and the best sample refined between its neighbours.
inline constexpr int kEnvelopeIntervals = 48;
inline constexpr double kEnvelopeAngleTolerance = 1e-9;

struct EnvelopeMaximum {
  std::optional<double> utilisation;  // nullopt when the section gave no answer
  double angle = 0;                   // θ of the governing point
  double Mx = 0;                      // the governing point
  double My = 0;
  int evaluations = 0;
};

// The point of the ellipse at θ; the ends of the quarter lie exactly on the axes.
struct EnvelopePoint {
  double Mx = 0;
  double My = 0;
};
EnvelopePoint PointOnEnvelope(double a, double b, double angle);

// The largest utilisation over the ellipse with semi-axes a (Mx) and b (My), every point
// asked with onEllipse = true.
EnvelopeMaximum LargestOnEnvelope(double a, double b, const SectionUtilisation& utilisation);

}  // namespace nbr
