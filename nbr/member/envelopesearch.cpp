#include "nbr/member/envelopesearch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nbr {
namespace {

constexpr double kQuarter = std::numbers::pi / 2;

struct Probe {
  double angle = 0;
  std::optional<double> value;
};

class Envelope {
 public:
  Envelope(double a, double b, const SectionUtilisation& utilisation)
      : a_(a), b_(b), utilisation_(utilisation) {}

  // A section's answer that is not a number counts as no answer.
  std::optional<double> At(double angle) {
    ++evaluations_;
    const EnvelopePoint p = PointOnEnvelope(a_, b_, angle);
    const std::optional<double> value = utilisation_(p.Mx, p.My, true);
    if (!value || std::isnan(*value)) return std::nullopt;
    return value;
  }

  int evaluations() const { return evaluations_; }

 private:
  double a_;
  double b_;
  const SectionUtilisation& utilisation_;
  int evaluations_ = 0;
};

// Golden-section search for the largest value on [low, high]: it needs no derivative and
// keeps its bracket at kinks, which a section's capacity has where bars yield.
std::optional<Probe> Refine(Envelope& envelope, double low, double high) {
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  double left = high - ratio * (high - low);
  double right = low + ratio * (high - low);
  std::optional<double> fLeft = envelope.At(left);
  std::optional<double> fRight = envelope.At(right);
  while (high - low > kEnvelopeAngleTolerance) {
    if (!fLeft || !fRight) return std::nullopt;
    if (*fLeft >= *fRight) {
      high = right;
      right = left;
      fRight = fLeft;
      left = high - ratio * (high - low);
      fLeft = envelope.At(left);
    } else {
      low = left;
      left = right;
      fLeft = fRight;
      right = low + ratio * (high - low);
      fRight = envelope.At(right);
    }
  }
  if (!fLeft || !fRight) return std::nullopt;
  return *fLeft >= *fRight ? Probe{left, fLeft} : Probe{right, fRight};
}

}  // namespace

EnvelopePoint PointOnEnvelope(double a, double b, double angle) {
  if (angle <= 0) return {a, 0};
  if (angle >= kQuarter) return {0, b};
  return {a * std::cos(angle), b * std::sin(angle)};
}

EnvelopeMaximum LargestOnEnvelope(double a, double b, const SectionUtilisation& utilisation) {
  Envelope envelope(a, b, utilisation);
  EnvelopeMaximum result;
  const double step = kQuarter / kEnvelopeIntervals;

  int best = 0;
  Probe bestProbe;
  for (int k = 0; k <= kEnvelopeIntervals; ++k) {
    const double angle = k == kEnvelopeIntervals ? kQuarter : k * step;
    const std::optional<double> value = envelope.At(angle);
    if (!value) {
      result.evaluations = envelope.evaluations();
      return result;
    }
    if (k == 0 || *value > *bestProbe.value) {
      best = k;
      bestProbe = {angle, value};
    }
  }

  const double low = std::max(0, best - 1) * step;
  const double high = best + 1 >= kEnvelopeIntervals ? kQuarter : (best + 1) * step;
  const std::optional<Probe> refined = Refine(envelope, low, high);
  result.evaluations = envelope.evaluations();
  if (!refined) return result;
  // The bracket's ends are samples already; keep whichever is larger.
  const Probe governing = *refined->value > *bestProbe.value ? *refined : bestProbe;
  const EnvelopePoint point = PointOnEnvelope(a, b, governing.angle);
  result.utilisation = governing.value;
  result.angle = governing.angle;
  result.Mx = point.Mx;
  result.My = point.My;
  return result;
}

}  // namespace nbr
