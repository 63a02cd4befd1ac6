#pragma once

#include <optional>

namespace nbr {

// A plane of strains over the depth y (cm, down from the top), compression positive:
//   ε(y) = anchorStrain + curvature · (anchorDepth − y).
// The anchor is a fibre whose strain the pivot path sets exactly (the top fibre, or
// pivot C in domain 5), so depths measured from it keep their digits even when the
// curvature is tiny.
struct StrainPlane {
  double anchorDepth = 0;
  double anchorStrain = 0;
  double curvature = 0;  // per cm, never negative: the top is the more compressed side
};

inline double StrainAt(const StrainPlane& plane, double depth) {
  return plane.anchorStrain + plane.curvature * (plane.anchorDepth - depth);
}

// The depth where the plane reaches `strain`; nullopt for a uniform plane.
inline std::optional<double> DepthOfStrain(const StrainPlane& plane, double strain) {
  if (plane.curvature <= 0) return std::nullopt;
  return plane.anchorDepth + (plane.anchorStrain - strain) / plane.curvature;
}

// The neutral axis x: negative above the top (domain 1), beyond h in domain 5, none for
// uniform tension or compression.
inline std::optional<double> NeutralAxisDepth(const StrainPlane& plane) {
  return DepthOfStrain(plane, 0);
}

}  // namespace nbr
