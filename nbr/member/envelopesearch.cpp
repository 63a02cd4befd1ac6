/*
 * Finds the largest section utilisation on the quarter ellipse of the minimum envelope by mapping
 * each parametric angle to a moment pair and handing the search to MaximumOf. Once a sample has no
 * numeric answer, later samples are not asked and the result's utilisation stays empty.
 */
#include "nbr/member/envelopesearch.h"

#include <cmath>
#include <numbers>

#include "nbr/analysis/oblique.h"

namespace nbr {
namespace {

constexpr double kQuarter = std::numbers::pi / 2;

}  // namespace

EnvelopePoint PointOnEnvelope(double a, double b, double angle) {
  // Clamping the ends puts them exactly on the axes, so rounding in cos(π/2) never leaves a tiny
  // Mx.
  if (angle <= 0) return {a, 0};
  if (angle >= kQuarter) return {0, b};
  return {a * std::cos(angle), b * std::sin(angle)};
}

EnvelopeMaximum LargestOnEnvelope(double a, double b, const SectionUtilisation& utilisation) {
  EnvelopeMaximum result;
  bool answered = true;
  // A section's answer that is not a number counts as no answer.
  const auto at = [&](double angle) {
    if (!answered) return 0.0;  // one point without an answer settles it
    ++result.evaluations;
    const EnvelopePoint p = PointOnEnvelope(a, b, angle);
    const std::optional<double> value = utilisation(p.Mx, p.My, true);
    if (!value || std::isnan(*value)) answered = false;
    return answered ? *value : 0.0;
  };
  const Peak peak = MaximumOf(at, 0, kQuarter, kEnvelopeIntervals, kEnvelopeAngleTolerance);
  // Evaluations are still counted when the search ends without an answer.
  if (!answered) return result;
  const EnvelopePoint point = PointOnEnvelope(a, b, peak.at);
  result.utilisation = peak.value;
  result.angle = peak.at;
  result.Mx = point.Mx;
  result.My = point.My;
  return result;
}

}  // namespace nbr
