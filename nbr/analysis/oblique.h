#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "nbr/analysis/capacity.h"
#include "nbr/material/materials.h"
#include "nbr/section/section.h"

namespace nbr {

// A pair of bending moments (kN·cm): Mx = Nd·ex about direction x, My likewise.
struct Moments {
  double x = 0;
  double y = 0;
};

// The plane at Nd whose resisting moment (Mx, My) points the way of the demand: two nested
// roots, the depth at each direction β, then β. Every layout here is doubly symmetric, so
// the search runs in the first quadrant on the magnitudes and the answer takes the
// demand's signs. A demand on an axis is solved on that axis, exactly as the uniaxial model
// (with αc); `inclinedBlock` applies the rectangular block's 0,9 even there.
std::variant<PlaneResistance, ForceOutsideRange> CapacityToward(const Section& section,
                                                                const Materials& materials,
                                                                double Nd, Moments demand,
                                                                bool inclinedBlock = false);

// |M| / |MR| toward the demand; none when no plane resists Nd or the capacity is nil.
std::optional<double> RadialUtilisation(const Section& section, const Materials& materials,
                                        double Nd, Moments demand, bool inclinedBlock = false);
// The same from the plane CapacityToward found for that demand.
std::optional<double> RadialUtilisationOf(const PlaneResistance& toward, Moments demand);

// The uniaxial capacities at Nd, MRd,xx and MRd,yy (with αc); none outside the range.
struct UniaxialCapacities {
  std::optional<double> xx;
  std::optional<double> yy;
};
UniaxialCapacities UniaxialCapacitiesAt(const Section& section, const Materials& materials,
                                        double Nd);

// The approximate interaction of 17.2.5.2: ((Mx/MRd,xx)^α + (My/MRd,yy)^α)^(1/α).
inline constexpr double kInteractionExponent = 1.2;
std::optional<double> ApproximateUtilisation(Moments demand, const UniaxialCapacities& capacities,
                                             double alpha = kInteractionExponent);

// (MRx, MRy) over `directions` directions β = 2πk/directions at Nd; directions where no
// plane resists Nd are left out.
std::vector<Moments> InteractionContour(const Section& section, const Materials& materials,
                                        double Nd, int directions = 72, bool inclinedBlock = false);

// The largest of f over [low, high]: `samples` equal steps, then golden section on the two
// steps beside the best sample down to `width`. f is smooth, with a single peak near the
// best sample (a sampled maximum alone can miss the peak between samples).
struct Peak {
  double value = 0;
  double at = 0;
};
inline constexpr double kPeakWidth = 1e-9;
Peak MaximumOf(const std::function<double(double)>& f, double low, double high, int samples,
               double width = kPeakWidth);
// Where MaximumOf samples: the i-th of `samples` equal steps, the last exactly at `high`.
inline double SampleOf(double low, double high, int samples, int i) {
  return i == samples ? high : low + (high - low) * i / samples;
}

// The minimum-moment envelope: the largest utilisation over the ellipse
// (Mx/ax)² + (My/ay)² = 1 at Nd, every point of it an inclined plane (the rectangular
// block's 0,9 even at its ends on the axes). Walked by the planes' direction β over a
// quarter (the layouts are doubly symmetric): each β gives a point of the resisting
// contour, and its utilisation is the ellipse's radius over the contour's in that
// direction. None when no inclined plane resists Nd.
struct EnvelopeResult {
  double utilisation = 0;
  Moments point;      // the ellipse's point that governs
  Moments resisting;  // the contour's point in its direction
};
std::optional<EnvelopeResult> EnvelopeUtilisation(const Section& section,
                                                  const Materials& materials, double Nd, double ax,
                                                  double ay);

// The samples the envelope's search starts from, and the utilisation at sample i
// (0 … kEnvelopeSamples) computed exactly as the search computes it: the envelope's
// utilisation is at least each of them. None where no inclined plane resists Nd, or the
// contour there is nil (the envelope then has no answer either).
inline constexpr int kEnvelopeSamples = 24;
std::optional<double> EnvelopeSample(const Section& section, const Materials& materials, double Nd,
                                     double ax, double ay, int i);

// Whether the envelope holds: EnvelopeUtilisation has an answer and it is at most 1. Its
// points computed as that search computes them, but left at the first sample over 1 or
// without an answer, which the search's largest cannot be below; an envelope that holds
// pays the whole search. `sample` is asked first (a bar area smaller than the last mostly
// fails where the last was largest); the call leaves in it the sample that failed, or the
// largest.
bool EnvelopeHolds(const Section& section, const Materials& materials, double Nd, double ax,
                   double ay, int& sample);

// The same by the approximate interaction: ((Mx/MRd,xx)^α + (My/MRd,yy)^α)^(1/α) over the
// ellipse.
std::optional<EnvelopeResult> ApproximateEnvelopeUtilisation(const UniaxialCapacities& capacities,
                                                             double ax, double ay,
                                                             double alpha = kInteractionExponent);

}  // namespace nbr
