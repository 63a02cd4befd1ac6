#pragma once

#include <optional>

#include "nbr/member/member.h"

namespace nbr {

// The inputs of a member that a refusal can name; the last four belong to a direction.
enum class MemberField { Hx, Hy, Nd, Fcd, GammaN, Le, Top, Base, Mid };

enum class MemberRefusalReason {
  NotFinite,                 // not a number, or infinite
  OutOfScale,                // no real column's size: |value| beyond `limit`, above or below
  NotPositive,               // a length or fcd zero or negative
  CompressionOnly,           // Nd ≤ 0
  GammaNBelowOne,            // a given γn below 1
  WallLike,                  // one side more than 5 times the other (14.4.2.4)
  MidMomentMissing,          // transverse loads without the largest moment along the height
  BeyondApproximateMethods,  // 90 < λ ≤ 200: M–N–1/r curves and creep are required
  BeyondSlendernessLimit,    // λ > 200
};

// Why a member cannot be checked. `value` and `limit` are in the field's units (cm, kN,
// kN·cm, kN/cm²), or λ and its limit. Slenderness refusals also carry le and h of the
// direction; a wall-like column carries its larger side in `value` (field Hx or Hy) and
// the smaller one in `h`.
struct MemberRefusal {
  MemberRefusalReason reason = MemberRefusalReason::NotFinite;
  MemberField field = MemberField::Hx;
  Axis direction = Axis::X;
  double value = 0;
  double limit = 0;
  double le = 0;
  double h = 0;
};

// The first reason a member cannot be checked, in this order: numbers that are not finite
// or of no real column's size, sides, lengths or fcd that are not positive, Nd ≤ 0, a γn
// below 1, transverse loads without their moment, a wall-like column, λ above 90 in x,
// then in y.
std::optional<MemberRefusal> RefuseMember(const MemberInput& input);

}  // namespace nbr
