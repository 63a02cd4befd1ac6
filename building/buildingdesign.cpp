/*
 * Designs every lance of a building's pilares, walking each pilar from its top lance down. A lance
 * whose section equals that of the ok design above it is first limited to candidates that hold the
 * upper bars, and falls back to any lappable candidate if that fails. Designed wraps one lance's
 * outcome: an input problem, a refusal or a design. DesignOf passes only ok designs on, and
 * SpliceOf sets the base lap. DesignBuilding spreads whole pilares over threads through a shared
 * atomic index.
 */
#include "building/buildingdesign.h"

#include <atomic>
#include <thread>

#include "detailing/layoutcontainment.h"

namespace building {
namespace {

// Equal sections put the bars of both lances at the same places: the same sides and the
// same distance from the faces to the bars.
bool SameSection(const nbr::ColumnInput& a, const nbr::ColumnInput& b) {
  return a.hx == b.hx && a.hy == b.hy && a.dl == b.dl && a.cover == b.cover &&
         a.environmentalClass == b.environmentalClass && a.stirrupMm == b.stirrupMm;
}

// Bars over φ 32 cannot be lapped (9.5.2.1), and every lance laps at its base.
bool Lapped(const nbr::Candidate& candidate) {
  return candidate.diameterMm <= nbr::kLargestLappedBar;
}

LanceResult Designed(const Lance& lance, const BuildingOptions& options,
                     const nbr::CandidateFilter& admit) {
  LanceResult result;
  // A lance flagged with a problem is never designed; its message becomes the result.
  if (lance.problem) {
    result.design = *lance.problem;
    return result;
  }
  auto design = nbr::DesignLance(lance.input, options.barCost, admit);
  if (auto* refusal = std::get_if<nbr::LanceRefusal>(&design)) {
    result.design = *refusal;
    return result;
  }
  // ok is read before the design is moved out of the variant.
  result.ok = std::get<nbr::LanceDesignResult>(design).ok;
  result.design = std::get<nbr::LanceDesignResult>(std::move(design));
  return result;
}

Splice SpliceOf(const nbr::LanceDesignResult& design) {
  for (const nbr::MemberCheckResult& answer : design.answers) {
    // One answer leaving tension at the base is enough to make the whole lap a tension splice.
    if (nbr::BaseLeavesTension(answer)) return Splice::Tension;
  }
  return Splice::Compression;
}

}  // namespace

const nbr::LanceDesignResult* DesignOf(const LanceResult& result) {
  const auto* design = std::get_if<nbr::LanceDesignResult>(&result.design);
  return design && design->ok ? design : nullptr;
}

PilarResult DesignPilar(const Pilar& pilar, const BuildingOptions& options) {
  PilarResult result;
  result.lances.resize(pilar.lances.size());
  const nbr::LanceDesignResult* above = nullptr;
  const nbr::ColumnInput* aboveSection = nullptr;
  // k-- > 0 runs k from size−1 down to 0, so the top lance comes first; an empty pilar does
  // nothing.
  for (std::size_t k = pilar.lances.size(); k-- > 0;) {
    const Lance& lance = pilar.lances[k];
    LanceResult designed;
    if (options.continuity == Continuity::TopDown && above &&
        SameSection(aboveSection ? *aboveSection : lance.input.column, lance.input.column)) {
      const nbr::Layout upper = above->bars->layout;
      const double upperMm = above->bars->diameterMm;
      designed = Designed(lance, options, [&](const nbr::Candidate& c) {
        // Accepted candidates are lappable, no thinner than the upper bars, and have a layout that
        // holds the upper one.
        return Lapped(c) && c.diameterMm >= upperMm && detailing::LayoutHolds(c.layout, upper);
      });
      designed.continued = designed.ok;
      // A refusal does not depend on the candidates: it stands.
      if (!designed.ok && std::holds_alternative<nbr::LanceDesignResult>(designed.design)) {
        // The retry replaces the whole result, so continued goes back to false.
        designed = Designed(lance, options, Lapped);
      }
    } else {
      designed = Designed(lance, options, Lapped);
    }
    LanceResult& stored = result.lances[k] = std::move(designed);
    const nbr::LanceDesignResult* design = DesignOf(stored);
    if (design) stored.splice = SpliceOf(*design);
    // A lance that fails or is refused breaks the line: the one below starts anew.
    above = design;
    aboveSection = design ? &lance.input.column : nullptr;
  }
  return result;
}

std::vector<PilarResult> DesignBuilding(const Building& building, const BuildingOptions& options) {
  std::vector<PilarResult> results(building.pilares.size());
  // jobs is clamped between one and the pilar count; with no pilares it stays one and work finds
  // nothing.
  const unsigned jobs = std::max(1u, std::min<unsigned>(options.jobs, building.pilares.size()));
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    // Each slot is written by only the thread that claimed its index, so results keep pilar order
    // whatever the scheduling.
    for (std::size_t i = next++; i < building.pilares.size(); i = next++) {
      results[i] = DesignPilar(building.pilares[i], options);
    }
  };
  if (jobs <= 1) {
    work();
    return results;
  }
  std::vector<std::thread> threads;
  // The calling thread is itself a job, so only jobs − 1 threads start.
  for (unsigned j = 1; j < jobs; ++j) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  return results;
}

}  // namespace building
