/*
 * Pairs a plotted Mx–My contour chart with its caption, either for one section check or for a
 * whole member check. Both captions share one sentence shape, which names the design axial force
 * and the inclined-plane model and differs only in what is drawn.
 */
#include "memorial/contourblocks.h"

#include "memorial/forcestable.h"
#include "memorial/quantities.h"
#include "plot/momentcontour.h"

namespace memorial {
namespace {

std::string Caption(const std::string& number, const std::string& what, double Nd, double gammaN,
                    const modRun::NumberFormat& format) {
  // The force's name comes from ForceName of gammaN, and Nd is printed in kN in the caller's
  // number format.
  return "Figura " + number + " – Momentos resistentes Mx–My a " +
         Quantity(ForceName(gammaN), Nd, "kN", format) + ", pelo modelo completo (planos " +
         "inclinados: linha neutra em qualquer direção), " + what + ".";
}

}  // namespace

ContourFigure SectionContourFigure(const nbr::CheckResult& check, const std::string& number,
                                   const modRun::NumberFormat& format) {
  const nbr::PreparedColumn& column = check.column;
  return {
      plot::SectionContourChart(check, format), format,
      Caption(number,
              nbr::BothDirections(column) ? "o esforço de cálculo e a envoltória mínima de 1ª ordem"
                                          : "o esforço de cálculo (só a direção x é verificada)",
              column.Nd, column.gammaN, format)};
}

ContourFigure MemberContourFigure(const nbr::MemberCheckResult& answer, const std::string& number,
                                  const modRun::NumberFormat& format) {
  const nbr::PreparedMember& member = answer.member.member;
  return {plot::MemberContourChart(answer, format), format,
          Caption(number,
                  "as situações de topo, base e intermediária e a envoltória mínima com a 2ª ordem",
                  member.Nd, member.gammaN, format)};
}

}  // namespace memorial
