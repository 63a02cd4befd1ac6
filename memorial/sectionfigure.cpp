/*
 * Builds the data that the section drawing and its side list need, without drawing anything.
 * Outline sets the sides and their labels, and d' and d where a d' is passed. OutlineFigureOf uses
 * Outline alone for a column that has no bars yet. SectionFigureOf starts from the same outline,
 * then adds the bar layout, steel ratio, stirrup cover and, on request, the failure plane with a
 * caption that describes it.
 */
#include "memorial/sectionfigure.h"

#include <cmath>
#include <optional>
#include <string>

#include "memorial/quantities.h"
#include "nbr/code/rules.h"
#include "nbr/section/section.h"

namespace memorial {
namespace {

// The section's outline and sides; d' and d where d' is known.
SectionFigure Outline(const nbr::Section& s, std::optional<double> dl,
                      const modRun::NumberFormat& format) {
  // figure.h is hx, drawn across, and figure.b is hy, drawn up.
  const double h = nbr::HeightOf(s);
  SectionFigure figure;
  figure.b = s.hy;
  figure.h = h;
  figure.hyLabel = Quantity("hy", s.hy, "cm", format);
  figure.hxLabel = Quantity("hx", h, "cm", format);
  auto& beside = figure.beside;
  beside.push_back(Quantity("hy", s.hy, "cm", format));
  beside.push_back(Quantity("hx", h, "cm", format));
  if (dl) {
    // A copy carrying this d' makes EffectiveDepthOf give d for the d' passed, not for the
    // section's own.
    nbr::Section withDl = s;
    withDl.dl = *dl;
    const double d = nbr::EffectiveDepthOf(withDl);
    figure.d = d;
    figure.dl = *dl;
    figure.coverLabel = Quantity("d'", *dl, "cm", format);
    figure.depthLabel = Quantity("d", d, "cm", format);
    beside.push_back(Quantity("d = hx − d'", d, "cm", format));
    beside.push_back(Quantity("d'", *dl, "cm", format));
  }
  beside.push_back(Quantity("Ac = hx·hy", nbr::AreaOf(s), "cm²", format));
  // The plain caption, which SectionFigureOf replaces.
  figure.caption = "Figura 1 – Seção transversal em escala.";
  return figure;
}

}  // namespace

SectionFigure OutlineFigureOf(const nbr::PreparedColumn& column,
                              const modRun::NumberFormat& format) {
  // Before the bars d' is known only when given: otherwise each bar tried had its own.
  return Outline(column.section, column.dlGiven, format);
}

SectionFigure SectionFigureOf(const nbr::CheckResult& check, BarsGiven given, bool plane,
                              const modRun::NumberFormat& format) {
  const nbr::Section& s = check.column.section;
  // A checked section always has s.dl, so d' and d are always labelled.
  SectionFigure figure = Outline(s, s.dl, format);
  const int count = nbr::BarCount(s.layout);
  auto& beside = figure.beside;
  beside.push_back("arranjo " + std::to_string(s.layout.nx) + "×" + std::to_string(s.layout.ny) +
                   ": " + std::to_string(count) + " barras");
  if (s.barArea > 0) {
    // The diameter passed with the check wins; otherwise it is derived from the area of one bar.
    const double diameter = check.barMm > 0 ? check.barMm : nbr::DiameterOfArea(s.barArea);
    figure.barDiameterMm = diameter;
    for (const nbr::Bar& bar : nbr::BarsOf(s)) figure.bars.push_back({bar.x, bar.y});
    if (given == BarsGiven::ByDiameter) {
      beside.push_back("barras: " + std::to_string(count) + " φ " + Amount(diameter, "mm", format));
      beside.push_back(Quantity("As1 = π·φ²/4", s.barArea, "cm²", format));
    } else {
      beside.push_back(Quantity("As1", s.barArea, "cm²", format) + " por barra");
      beside.push_back(Quantity("φ = √(4·As1/π)", diameter, "mm", format));
    }
    beside.push_back(Quantity("As = " + std::to_string(count) + "·As1", check.As, "cm²", format));
    // The ratio in percent: As 12 cm² over Ac 600 cm² gives 2.
    beside.push_back(Quantity("ρ = As/Ac", 100 * check.As / nbr::AreaOf(s), "%", format));
    // The stirrup's outer face: at the cover given, else where d' puts it around the bars.
    const double stirrup = check.stirrups.diameterMm;
    // Without a given cover it is d' less the bar's radius (mm/20 gives cm) less the stirrup's
    // diameter (mm/10). For example, d' 4 cm, φ 20 mm and φt 5 mm give 4 − 1 − 0.5 = 2.5 cm.
    const double cover = check.column.cover.value_or(s.dl - diameter / 20 - stirrup / 10);
    // A stirrup of zero size, or a cover that comes out zero or negative, is left out of both the
    // drawing and the list.
    if (stirrup > 0 && cover > 0) {
      figure.cover = cover;
      figure.stirrupMm = stirrup;
      figure.stirrupCoverLabel = Quantity("c", cover, "cm", format);
      beside.push_back("estribo φt " + Amount(stirrup, "mm", format) + "; " +
                       Quantity("c", cover, "cm", format));
    }
  }
  const auto& r = check.capacity;
  std::string caption = "Figura 1 – Seção transversal em escala";
  // A plane is drawn only when asked for and when the capacity result has a neutral-axis depth x.
  if (plane && r && r->x) {
    figure.plane = FigurePlane{r->u.c, r->u.s, *r->x};
    figure.neutralAxisLabel = "LN, " + Quantity("x", *r->x, "cm", format);
    // This is the same test DrawSection uses to shade from the face at +x.
    if (r->u.s == 0 && r->u.c > 0) {
      caption += ": face em +x comprimida, flexão em torno do eixo y";
    } else {
      caption += ": zona comprimida do plano de ruína hachurada, linha neutra inclinada";
    }
    // This is the section's extent along u. Under Mx alone u = (1, 0) and it is hx, so the line is
    // mentioned only when 0 < x < hx.
    const double depth = nbr::HeightOf(s) * std::fabs(r->u.c) + s.hy * std::fabs(r->u.s);
    const bool inside = *r->x > 0 && *r->x < depth;
    if (inside) caption += ", linha neutra (LN) do plano de ruína";
  }
  figure.caption = caption + ".";
  return figure;
}

}  // namespace memorial
