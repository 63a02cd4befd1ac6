#pragma once

#include <optional>
#include <variant>

#include "nbr/analysis/planeresistance.h"
#include "nbr/analysis/sectionview.h"
#include "nbr/material/materials.h"
#include "nbr/section/section.h"

namespace nbr {

// The axial forces a section can resist: from pure tension, NRd_min = −As·fyd, to the
// plane of uniform εc2, NRd_max.
struct ForceRange {
  double NRdMin = 0;
  double NRdMax = 0;
};

ForceRange RangeOf(const SectionView& view, const Materials& materials, bool inclinedBlock = false);
ForceRange RangeOf(const Section& section, const Materials& materials);

// No plane of the section resists this force.
struct ForceOutsideRange {
  double Nd = 0;
  ForceRange range;
};

// The plane of the view's direction with NRd = Nd, with its moments: to 1e-12 of Nd, or to
// the rounding of NRd itself (a part in 1e16 of the section's forces) when Nd is a tiny
// part of them.
// `tension`: the force of the path's first plane, uniform tension, where it is known. It is
// the same for every inclined view of one section (every bar at −fyd, one bar a row, summed
// in any order to the same bits), so a search over directions finds it once; an axis view
// (rows of several bars) finds its own.
std::variant<PlaneResistance, ForceOutsideRange> CapacityAt(
    const SectionView& view, const Materials& materials, double Nd, bool inclinedBlock = false,
    std::optional<double> tension = std::nullopt);
// The same when the view's range is already known (RangeOf, with the same inclinedBlock):
// its ends are the search's first two forces, so they are not computed again.
std::variant<PlaneResistance, ForceOutsideRange> CapacityAt(const SectionView& view,
                                                            const Materials& materials, double Nd,
                                                            const ForceRange& range,
                                                            bool inclinedBlock = false);
// Mx and My alone of CapacityAt's plane, to the bit.
std::variant<PlaneMoments, ForceOutsideRange> MomentsCapacityAt(
    const SectionView& view, const Materials& materials, double Nd, bool inclinedBlock = false,
    std::optional<double> tension = std::nullopt);
// The force of uniform tension of every inclined view of the section (CapacityAt's `tension`).
double InclinedTension(const Section& section, const Materials& materials);
// MRd alone of CapacityAt's plane, to the bit; none where no plane resists Nd.
std::optional<double> MomentCapacityAt(const SectionView& view, const Materials& materials,
                                       double Nd, bool inclinedBlock = false);
// Direction x.
std::variant<PlaneResistance, ForceOutsideRange> CapacityAt(const Section& section,
                                                            const Materials& materials, double Nd);

}  // namespace nbr
