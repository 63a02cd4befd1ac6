#include "nbr/code/strengthatarea.h"

namespace nbr {

bool StrengthHoldsAt(const StrengthScreen& screen, const Section& section,
                     const Materials& materials, AreaMemory& memory) {
  if (!(screen.Nd <= RangeOf(ViewOf(section, {1, 0}), materials).NRdMax)) return false;
  const auto envelopeHolds = [&] {
    if (!screen.ellipse) return true;
    const bool holds = EnvelopeHolds(section, materials, screen.Nd, screen.ellipse->first,
                                     screen.ellipse->second, memory.sample);
    memory.envelope = !holds;
    return holds;
  };
  // The envelope's first sample is one root on the depth; a radial demand nests roots on
  // the depth in a root on the angle. So the envelope goes first only when it failed last.
  const bool envelopeFirst = memory.envelope;
  if (envelopeFirst && !envelopeHolds()) return false;
  const std::size_t count = screen.demands.size();
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = (memory.demand + k) % count;
    const std::optional<double> u =
        RadialUtilisation(section, materials, screen.Nd, screen.demands[i]);
    if (!u || *u > 1) {
      memory.demand = i;
      return false;
    }
  }
  return envelopeFirst || envelopeHolds();
}

}  // namespace nbr
