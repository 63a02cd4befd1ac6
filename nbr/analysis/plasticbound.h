#pragma once

#include <optional>

#include "nbr/analysis/oblique.h"
#include "nbr/material/materials.h"
#include "nbr/section/section.h"

namespace nbr {

// An upper bound of the moment M·n, n a unit direction in the moments' plane (n.x weighs
// Mx, the levers along hx; n.y weighs My), of every stress field on the section with the
// concrete in compression up to fc (none in tension), every bar within ±fy and the force
// Nd: the bound of every strain plane at Nd whose stresses keep to those limits.
//
// Each such field has ∫σ dA = Nd, so for any lever t
//   M·n = ∫σ·(n·p) dA = t·Nd + ∫σ·(n·p − t) dA
//       ≤ t·Nd + fc·∫(n·p − t)⁺ dA + fy·Σ As,i·|n·p_i − t| = D(t),
// each term at its stress limit on the side of t it lies. D is convex in t; its least
// value is the rigid-plastic section's moment (the plastic neutral line at n·p = t, the
// concrete beyond it at fc, the bars at ±fy), but every t gives a bound, so the search for
// the least needs no precision to be safe. P and Q are the half-ranges of n·p over the
// rectangle along its two sides, |n.x|·hx/2 and |n.y|·hy/2.
struct PlasticBound {
  double moment = 0;  // D(t) at the t found
  double scale = 0;   // the sum of the magnitudes of D's terms and of (fc·Ac + fy·As)·(P+Q)
};
PlasticBound PlasticMomentBound(const Section& section, double fc, double fy, double Nd, Moments n);

// The largest concrete stress of a capacity toward a demand: the rectangular block's
// αc·fcd (times 0,9 on inclined planes), the parabola's plateau 0,85·fcd.
double LargestConcreteStress(const Materials& materials, bool inclinedBlock);

// Whether the radial utilisation toward `demand` at Nd (RadialUtilisation) is proven over
// 1 without solving for its plane: the lower bound of that utilisation when it is, none
// when the bound cannot tell.
//
// The plane the radial search finds resists P at an angle θ from the demand d (unit). For
// any unit n turned ψ from d, P·n ≥ |P|·cos(|ψ| + |θ|), and P·n ≤ D(t) along n, so
//   |P| ≤ R(ψ) = (D(t) + 1e-9·scale) / cos(|ψ| + δ),   δ = 1e-3 ≥ |θ|;
// ψ = 0 is the plain support bound, a turned n reaches the plastic contour's own radius
// where it is elongated (the least over ψ). θ: the search closes on the demand's direction
// with a bracket 1e-12 wide in the plane's direction (its planes' directions turn
// smoothly with it). Within about 1e-9 of either end of the force range |P| is a rounding
// residue and its direction noise, so θ may be anything there; the absolute slack below,
// far above such a |P|, is what keeps the bound there. Rounding: the check's sums and D's own are
// each within a part in 1e13 of `scale` (the parabola's quadratures of n ≠ 2 within 1e-12), and the
// plane's force within 1e-12·|Nd| of Nd (|t| ≤ P+Q weighs it); 1e-9·scale holds them all. Then
// |demand| > R(ψ) proves |demand| / |P| > 1, and |demand| / R(ψ) is a lower bound of it.
//
// `turn`: where the least ψ was found for an earlier candidate of the same demand (NaN for
// none), asked first, and where it ends up least; the candidates of one design pass it on,
// since their least ψ lie close together.
std::optional<double> ProvenRadialFailure(const Section& section, const Materials& materials,
                                          double Nd, Moments demand, double& turn);

}  // namespace nbr
