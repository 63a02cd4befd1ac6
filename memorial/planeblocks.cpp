/*
 * Turns a column check's ultimate strain plane into memorial blocks. These are a domain and
 * neutral-axis sentence, the domain limits, a strain figure, and a table of the concrete and each
 * bar row with forces, lever arms and moments. The resulting NRd, MRd and utilisation close them.
 * PlaneBlocks drives everything from check.capacity, with the section seen along the plane's r.u,
 * and each helper renders one piece from that plane and view.
 */
#include "memorial/planeblocks.h"

#include <algorithm>
#include <string>

#include "memorial/forcestable.h"
#include "memorial/quantities.h"
#include "nbr/analysis/domain.h"
#include "nbr/analysis/pivotpath.h"
#include "nbr/analysis/strainplane.h"
#include "nbr/code/texts.h"
#include "report/answerlines.h"

namespace memorial {
namespace {

// Where the neutral axis lies, in words.
std::string NeutralAxisText(const nbr::PlaneResistance& r, const nbr::SectionView& view,
                            const modRun::NumberFormat& format) {
  if (!r.x) return "deformação uniforme, sem linha neutra";
  const double x = *r.x;
  const double h = view.H;
  // x/d has three decimals; x below 0 or beyond h adds which whole section is tensioned or
  // compressed, e.g. x = 70 with h = 60 lies below the section.
  std::string text =
      Quantity("linha neutra x", x, "cm", format) + " (x/d = " + Fixed(x / view.d, 3, format) + ")";
  if (x < 0) text += ", fora da seção: toda a seção tracionada";
  if (x > h) text += ", abaixo da seção: toda a seção comprimida";
  return text;
}

// The compressed depth of the concrete: the block λ·x or the parabola-rectangle's x,
// within the section.
double CompressedDepth(const nbr::PlaneResistance& r, const nbr::Materials& materials, double h) {
  // Without a neutral axis, the whole depth is compressed when the top fibre shortens (positive
  // strain), and none of it otherwise.
  const double top = nbr::StrainAt(r.plane, 0);
  if (!r.x) return top > 0 ? h : 0;
  // The rectangular block is λ·x deep and the parabola-rectangle x; clamping keeps it in 0..h, so
  // λ = 0.8, x = 80, h = 60 gives 60.
  const double depth = materials.block == nbr::StressBlock::Rectangular
                           ? materials.concrete.params.lambda * *r.x
                           : *r.x;
  return std::clamp(depth, 0.0, h);
}

std::string ConcreteStress(const nbr::Materials& materials, const modRun::NumberFormat& format) {
  const nbr::Concrete& c = materials.concrete;
  if (materials.block == nbr::StressBlock::Rectangular) {
    // fcd times 10 gives MPa, as the σ column is headed; the rectangular block has the single
    // stress αc·fcd, and the parabola-rectangle reaches at most 0.85·fcd.
    return Number(10 * c.params.alphaC * c.fcd, format);
  }
  return "até " + Number(10 * 0.85 * c.fcd, format);
}

Row BarRow(std::string name, const nbr::RowState& bars, const modRun::NumberFormat& format) {
  // Strain × 1000 gives ‰ and stress × 10 gives MPa, matching the headings; the moment is force
  // times lever.
  return {{std::move(name), Number(bars.depth, format), Number(1000 * bars.strain, format),
           Number(10 * bars.stress, format), Number(bars.force, format), Number(bars.lever, format),
           Number(bars.force * bars.lever, format)},
          RowStyle::Normal};
}

StrainFigure StrainFigureOf(const nbr::PlaneResistance& r, const nbr::SectionView& view,
                            const modRun::NumberFormat& format) {
  const double h = view.H;
  StrainFigure figure;
  figure.h = h;
  const auto mark = [&](double depth, const std::string& where) {
    const double strain = nbr::StrainAt(r.plane, depth);
    figure.marks.push_back({depth, strain, PerMille(strain, format) + " (" + where + ")"});
  };
  mark(0, "borda mais comprimida");
  // The labels take the first bar row as the most compressed bars and the last as those at d.
  if (!r.rows.empty()) {
    mark(r.rows.front().depth, "barras mais comprimidas");
    mark(r.rows.back().depth, "barras a d");
  }
  mark(h, "borda oposta");
  // The neutral axis is drawn only when it falls strictly inside the section.
  if (r.x && *r.x > 0 && *r.x < h) {
    figure.neutralAxis = r.x;
    figure.neutralAxisLabel = Quantity("x", *r.x, "cm", format);
  }
  figure.caption = "Figura 2 – Deformações no plano de ruína (encurtamento positivo), domínio " +
                   std::string(nbr::DomainCode(r.domain)) + ".";
  return figure;
}

}  // namespace

std::vector<Block> PlaneBlocks(const nbr::CheckResult& check, const modRun::NumberFormat& format) {
  const nbr::PreparedColumn& column = check.column;
  const nbr::Section& section = column.section;
  const std::string force = ForceName(column.gammaN);
  std::vector<Block> blocks;
  // Without a capacity plane, the design force lies outside the range the section can take, and
  // only the failure paragraph is returned.
  if (!check.capacity) {
    const nbr::ForceOutsideRange outside{column.Nd, check.range};
    blocks.push_back(Paragraph{
        "Nenhum plano de deformação resiste à força de cálculo: " +
            nbr::OutsideRangeText(outside, modPrint::ReadableNumbers(format)) + ". Não há MRd.",
        TextStyle::Failure, false});
    return blocks;
  }
  const nbr::PlaneResistance& r = *check.capacity;
  const nbr::SectionView view = nbr::ViewOf(section, r.u);
  const double h = view.H;
  // The pivot path gives the domain-limit depths x2,3 and x3,4 for this view and these materials.
  const nbr::PivotPath path =
      nbr::PivotPathOf(view, column.materials.concrete.params, column.materials.steel);

  blocks.push_back(Paragraph{"Domínio " + std::string(nbr::DomainCode(r.domain)) + " (17.2.2); " +
                                 NeutralAxisText(r, view, format) + ".",
                             TextStyle::Body, false});
  blocks.push_back(Paragraph{
      "Limites dos domínios nesta seção: " + Quantity("x2,3", path.x23, "cm", format) + "; " +
          Quantity("x3,4", path.x34, "cm", format) + "; " + Quantity("d", view.d, "cm", format) +
          "; " + Quantity("h", h, "cm", format) + ".",
      TextStyle::Note, false});
  blocks.push_back(StrainFigureOf(r, view, format));

  Table table{
      {"parte", "prof. (cm)", "ε (‰)", "σ (MPa)", "força (kN)", "braço (cm)", "momento (kN·cm)"},
      {Align::Left, Align::Right, Align::Right, Align::Right, Align::Right, Align::Right,
       Align::Right},
      {}};
  // The concrete row's depth is the compressed depth, and its ε is the most compressed edge's
  // strain.
  table.rows.push_back(
      {{"concreto", "0 a " + Number(CompressedDepth(r, column.materials, h), format),
        Number(1000 * nbr::StrainAt(r.plane, 0), format), ConcreteStress(column.materials, format),
        Number(r.concrete.force, format), Number(r.concrete.lever, format),
        Number(r.concrete.force * r.concrete.lever, format)},
       RowStyle::Normal});
  for (const nbr::RowState& row : r.rows) {
    table.rows.push_back(
        BarRow(std::to_string(row.count) + (row.count == 1 ? " barra" : " barras"), row, format));
  }
  table.rows.push_back({{"total", "", "", "", "NRd = " + Number(r.NRd, format), "",
                         "MRd = " + Capacity(r.MRd, format)},
                        RowStyle::Strong});
  blocks.push_back(std::move(table));
  blocks.push_back(
      Paragraph{"Braço: distância da linha de ação ao centro da seção, positiva para o lado "
                "comprimido; forças de compressão positivas. ε do concreto: a da borda mais "
                "comprimida.",
                TextStyle::Note, false});

  std::string result = Quantity("NRd", r.NRd, "kN", format) + " = " + force + "; " +
                       "MRd = " + Capacity(r.MRd, format) + " kN·cm" + ".";
  blocks.push_back(Paragraph{result, TextStyle::Strong, false});
  // Utilisation is shown only when the check computed one, as MdDesign over MRd.
  if (check.utilisation) {
    blocks.push_back(Paragraph{"Utilização: Md,cálc/MRd = " + Number(column.MdDesign, format) +
                                   "/" + Capacity(r.MRd, format) + " = " +
                                   Utilisation(*check.utilisation, format) + ".",
                               TextStyle::Strong, false});
  }
  return blocks;
}

}  // namespace memorial
