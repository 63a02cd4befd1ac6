/*
 * Sums the bars of every pilar's marks into one line per steel and φ, and the concrete and forms
 * of their lances. Masses come from LinearMass per line; losses and the kg/m³ rate are added last.
 * Nothing is returned for losses outside [0, 1).
 */
#include "detailing/takeoff.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "detailing/barmass.h"

namespace detailing {

std::optional<TakeOff> TakeOffOf(const std::vector<PilarDetail>& pilares, double losses) {
  if (!std::isfinite(losses) || losses < 0 || losses >= 1) return std::nullopt;
  TakeOff t;
  t.losses = losses;
  for (const PilarDetail& pilar : pilares) {
    for (const BarMark& m : pilar.marks) {
      // Marks of the same steel and φ from different pilares merge into one line.
      auto line = std::find_if(t.lines.begin(), t.lines.end(), [&](const TakeOffLine& l) {
        return l.steel == m.steel && l.phi == m.phi;
      });
      if (line == t.lines.end())
        line = t.lines.insert(t.lines.end(), TakeOffLine{m.steel, m.phi, 0, 0});
      line->length += m.totalLength;
    }
    for (const LanceDetail& lance : pilar.lances) {
      // A lance refused for its height or sides has no concrete to count.
      if (lance.refusal && lance.refusal->reason == DetailRefusalReason::InvalidInput &&
          (lance.refusal->field == DetailField::L || lance.refusal->field == DetailField::Hx ||
           lance.refusal->field == DetailField::Hy)) {
        continue;
      }
      // cm³ over 1e6 gives m³: a 20 × 40 section, 300 high, is 240000 cm³, or 0.24 m³; forms in
      // cm² over 1e4 give m².
      t.concreteVolume += lance.hx * lance.hy * lance.L / 1e6;
      t.formsArea += 2 * (lance.hx + lance.hy) * lance.L / 1e4;
    }
  }
  std::sort(t.lines.begin(), t.lines.end(), [](const TakeOffLine& a, const TakeOffLine& b) {
    return std::tie(a.steel, a.phi) < std::tie(b.steel, b.phi);
  });
  for (TakeOffLine& line : t.lines) {
    // A φ with no linear mass adds zero kg.
    line.mass = line.length * LinearMass(line.phi).value_or(0);
    t.mass += line.mass;
  }
  t.massWithLosses = t.mass * (1 + losses);
  // With no concrete counted the rate stays 0 rather than dividing by zero.
  t.rate = t.concreteVolume > 0 ? t.mass / t.concreteVolume : 0;
  return t;
}

}  // namespace detailing
