#include "building/buildingdetail.h"

#include <cmath>

namespace building {
namespace {

std::optional<detailing::SteelGrade> GradeOf(const nbr::Steel& steel) {
  for (const detailing::SteelGrade grade :
       {detailing::SteelGrade::Ca25, detailing::SteelGrade::Ca50, detailing::SteelGrade::Ca60}) {
    if (detailing::GradeFyk(grade) == steel.fykMPa) return grade;
  }
  return std::nullopt;
}

// What the bars along the height need of one lance's design; a lance that failed or was
// refused comes without bars (designed false).
detailing::LanceDetailInput DetailInputOf(const Building& building, const Lance& lance,
                                          const LanceResult& result) {
  detailing::LanceDetailInput in;
  in.floor = lance.floor < building.floors.size() ? building.floors[lance.floor].name : "";
  in.L = lance.L;
  in.hx = lance.input.column.hx;
  in.hy = lance.input.column.hy;
  const nbr::LanceDesignResult* design = DesignOf(result);
  if (!design) return in;
  const nbr::MemberCheckResult& answer = design->answers[design->governing];
  const nbr::PreparedColumn& column = answer.section.column;
  const auto grade = GradeOf(column.materials.steel);
  if (!grade) return in;  // a steel outside NBR 7480: no bar list for it
  in.fckMPa = column.materials.concrete.fckMPa;
  in.gammaC = column.materials.concrete.gammaC;
  in.steel = *grade;
  in.gammaS = column.materials.steel.gammaS;
  in.layout = design->bars->layout;
  in.phi = design->bars->diameterMm;
  in.stirrupPhi = answer.section.stirrups.diameterMm;
  in.stirrupSpacing = answer.section.stirrups.spacing;
  // The cover as given, or as d' leaves it around the stirrup and half the bar.
  in.cover = column.cover ? *column.cover : column.section.dl - in.stirrupPhi / 10 - in.phi / 20;
  in.ties = answer.section.ties;
  in.tensionLap = result.splice == Splice::Tension;
  in.designed = true;
  return in;
}

}  // namespace

std::vector<detailing::PilarDetail> DetailBuilding(const Building& building,
                                                   const std::vector<PilarResult>& results) {
  std::vector<detailing::PilarDetail> details;
  for (std::size_t i = 0; i < building.pilares.size(); ++i) {
    const Pilar& pilar = building.pilares[i];
    detailing::PilarDetailInput in{pilar.name, {}};
    for (std::size_t k = 0; k < pilar.lances.size(); ++k) {
      in.lances.push_back(DetailInputOf(building, pilar.lances[k], results[i].lances[k]));
    }
    details.push_back(detailing::DetailPilar(in));
  }
  return details;
}

}  // namespace building
