/*
 * Finds the first reason a member's input cannot be checked and returns it as a MemberRefusal
 * value, or nullopt when there is none. RefuseMember first passes every number through Guard,
 * which tests that it is finite and of a real column's scale. It then tests signs and γn, each
 * direction through RefuseDirection, the ratio of the sides, and last the slenderness in x and
 * then y through RefuseSlenderness. Each stage returns at its first refusal, so this order decides
 * which reason the user sees when several apply.
 */
#include "nbr/member/memberrefusal.h"

#include <cmath>
#include <utility>

#include "nbr/code/rules.h"
#include "nbr/member/slenderness.h"

namespace nbr {
namespace {

// No real column comes near these sizes in cm, kN, kN·cm or kN/cm²; within them no
// product formed for a member overflows a double or falls among the subnormal numbers.
constexpr double kLargestValue = 1e12;
constexpr double kSmallestValue = 1e-6;

// The limit defaults to 0 for reasons that have none; le and h stay 0 unless the caller sets them
// after the call.
MemberRefusal Refused(MemberRefusalReason reason, MemberField field, Axis direction, double value,
                      double limit = 0) {
  MemberRefusal refusal;
  refusal.reason = reason;
  refusal.field = field;
  refusal.direction = direction;
  refusal.value = value;
  refusal.limit = limit;
  return refusal;
}

// Not finite is tested before scale, and the scale uses the magnitude. For example, -2e12 is
// refused with limit 1e12, and 1e-7 is refused with limit 1e-6.
std::optional<MemberRefusal> Guard(MemberField field, Axis direction, double value) {
  if (!std::isfinite(value)) {
    return Refused(MemberRefusalReason::NotFinite, field, direction, value);
  }
  const double size = std::fabs(value);
  if (size > kLargestValue) {
    return Refused(MemberRefusalReason::OutOfScale, field, direction, value, kLargestValue);
  }
  // An exact zero is let through here, so zero end moments pass; signs are tested later by the
  // callers.
  if (size > 0 && size < kSmallestValue) {
    return Refused(MemberRefusalReason::OutOfScale, field, direction, value, kSmallestValue);
  }
  return std::nullopt;
}

// All numbers are guarded before le's sign is tested, so a NaN le is reported as NotFinite.
std::optional<MemberRefusal> RefuseDirection(const DirectionInput& in, Axis direction) {
  const std::pair<MemberField, double> values[] = {
      {MemberField::Le, in.le}, {MemberField::Top, in.top}, {MemberField::Base, in.base}};
  for (const auto& [field, value] : values) {
    if (auto refusal = Guard(field, direction, value)) return refusal;
  }
  if (in.mid) {
    if (auto refusal = Guard(MemberField::Mid, direction, *in.mid)) return refusal;
  }
  if (in.le <= 0)
    return Refused(MemberRefusalReason::NotPositive, MemberField::Le, direction, in.le);
  // Only transverse loads require the mid moment; other supports may leave it out.
  if (in.support == Support::TransverseLoads && !in.mid) {
    return Refused(MemberRefusalReason::MidMomentMissing, MemberField::Mid, direction, 0);
  }
  return std::nullopt;
}

// Above 200 both limits are exceeded, so the hard limit is tested first. For example, le = 400 and
// h = 14 give λ = 400·√12/14 ≈ 99, which is refused as beyond the approximate methods.
std::optional<MemberRefusal> RefuseSlenderness(const DirectionInput& in, double h, Axis direction) {
  const double lambda = Slenderness(in.le, h);
  std::optional<MemberRefusal> refusal;
  if (lambda > kSlendernessLimit) {
    refusal = Refused(MemberRefusalReason::BeyondSlendernessLimit, MemberField::Le, direction,
                      lambda, kSlendernessLimit);
  } else if (lambda > kApproximateMethodsLimit) {
    refusal = Refused(MemberRefusalReason::BeyondApproximateMethods, MemberField::Le, direction,
                      lambda, kApproximateMethodsLimit);
  }
  if (refusal) {
    refusal->le = in.le;
    refusal->h = h;
  }
  return refusal;
}

}  // namespace

// Fields that belong to the whole member are reported with Axis::X.
std::optional<MemberRefusal> RefuseMember(const MemberInput& in) {
  const std::pair<MemberField, double> values[] = {{MemberField::Hx, in.hx},
                                                   {MemberField::Hy, in.hy},
                                                   {MemberField::Nd, in.Nd},
                                                   {MemberField::Fcd, in.fcd}};
  for (const auto& [field, value] : values) {
    if (auto refusal = Guard(field, Axis::X, value)) return refusal;
  }
  if (in.gammaN) {
    if (auto refusal = Guard(MemberField::GammaN, Axis::X, *in.gammaN)) return refusal;
  }
  // Nd (values[2]) is skipped here, because a non-positive Nd has its own reason, CompressionOnly.
  for (const auto& [field, value] : {values[0], values[1], values[3]}) {
    if (value <= 0) return Refused(MemberRefusalReason::NotPositive, field, Axis::X, value);
  }
  if (in.Nd <= 0) {
    return Refused(MemberRefusalReason::CompressionOnly, MemberField::Nd, Axis::X, in.Nd);
  }
  if (in.gammaN && *in.gammaN < 1) {
    return Refused(MemberRefusalReason::GammaNBelowOne, MemberField::GammaN, Axis::X, *in.gammaN,
                   1);
  }
  if (auto refusal = RefuseDirection(in.x, Axis::X)) return refusal;
  if (auto refusal = RefuseDirection(in.y, Axis::Y)) return refusal;

  // On a tie, x counts as the longer side. With hx = 20 and hy = 120, hy is the longer side, and
  // the column is refused when 120 > kWallRatio·20.
  const bool xLonger = in.hx >= in.hy;
  const double longer = xLonger ? in.hx : in.hy;
  const double shorter = xLonger ? in.hy : in.hx;
  if (longer > kWallRatio * shorter) {
    MemberRefusal wall =
        Refused(MemberRefusalReason::WallLike, xLonger ? MemberField::Hx : MemberField::Hy,
                xLonger ? Axis::X : Axis::Y, longer, kWallRatio);
    // The text needs the shorter side to name the other dimension.
    wall.h = shorter;
    return wall;
  }
  // The wall test comes before slenderness, and x comes before y, so a refusal in x hides any in
  // y.
  if (auto refusal = RefuseSlenderness(in.x, in.hx, Axis::X)) return refusal;
  return RefuseSlenderness(in.y, in.hy, Axis::Y);
}

}  // namespace nbr
