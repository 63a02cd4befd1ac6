/*
 * Builds one memorial part for one section from its stored result. SectionPart dispatches on the
 * result variant. A member result, or a member answer without column data, goes to MemberPart. A
 * check, a design or a refusal starts with Opening's heading and lead paragraphs, then appends its
 * chapters through an Outline over the part's blocks. An unread row gets only its reason. Check
 * and design share AddColumnData for the data chapters and AddCheckedSection for everything from
 * the strain plane to the Mx–My contour, so chapter order is set in those two places.
 */
#include "memorial/sectioncontent.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "memorial/contourblocks.h"
#include "memorial/forcestable.h"
#include "memorial/materialstable.h"
#include "memorial/membercontent.h"
#include "memorial/methodtext.h"
#include "memorial/outline.h"
#include "memorial/planeblocks.h"
#include "memorial/quantities.h"
#include "memorial/rulesblocks.h"
#include "memorial/sectionchart.h"
#include "memorial/sectionfigure.h"
#include "memorial/verdict.h"
#include "nbr/code/rules.h"
#include "nbr/section/section.h"

namespace memorial {
namespace {

std::string ChartCaption(const nbr::CheckResult& check, const std::string& bars,
                         const modRun::NumberFormat& format) {
  const nbr::PreparedColumn& column = check.column;
  const nbr::Section& s = column.section;
  // The caption hard-codes figure 3, and AddCheckedSection passes "4" to the contour figure. Both
  // numbers are set by hand and stay in step only if figures before them keep their count.
  return "Figura 3 – Curva de interação N–M pelo modelo completo: seção " + Number(s.hy, format) +
         " × " + Number(nbr::HeightOf(s), format) + " cm, " + bars + " (" +
         Quantity("As", check.As, "cm²", format) + "), diagrama " +
         DiagramName(column.materials.block) + ", direção x. Compressão positiva.";
}

// The parts a check and a design share, from the strain plane on.
void AddCheckedSection(Outline& outline, const nbr::CheckResult& check, const std::string& bars,
                       const modRun::NumberFormat& format) {
  // The chapters follow this order: strain plane, checks, detailing rules, warnings, N–M curve,
  // then Mx–My contour.
  outline.heading("Plano de deformação na ruína");
  outline.add(PlaneBlocks(check, format));
  outline.heading("Verificações");
  outline.add(VerdictRulesTable(check, format));
  // The detailing table sits under a Sub heading inside "Verificações", not as a chapter of its
  // own.
  outline.add(Heading{"Regras de detalhamento", HeadingLevel::Sub});
  outline.add(DetailingRulesTable(check, format));
  outline.heading("Avisos");
  outline.add(WarningBlocks(check.warnings, format));
  outline.heading("Curva de interação N–M");
  outline.add(SectionChart(check, ChartCaption(check, bars, format), format));
  outline.heading("Contorno Mx–My");
  outline.add(SectionContourFigure(check, "4", format));
}

void AddColumnData(Outline& outline, const nbr::ColumnInput& input,
                   const nbr::PreparedColumn& column, const SectionFigure& figure, Task task,
                   const modRun::NumberFormat& format) {
  outline.heading("Seção transversal");
  outline.add(figure);
  outline.heading("Materiais");
  outline.add(MaterialsTable(column.materials, input.materials, format));
  outline.heading("Esforços de cálculo e limites da armadura");
  outline.add(ForcesTable(input, column, format));
  outline.heading("Método");
  outline.add(MethodBlocks(task, column.materials.block, format));
}

std::vector<Block> Opening(const std::string& kind, const std::string& title, std::size_t index,
                           std::size_t count, bool oblique) {
  std::string name = title;
  // Only with more than one section is the name prefixed with a 1-based position: index 1 of 5
  // gives "Seção 2 de 5: " and the title.
  if (count > 1)
    name = "Seção " + std::to_string(index + 1) + " de " + std::to_string(count) + ": " + title;
  return {
      Heading{"Memorial de cálculo – " + kind, HeadingLevel::Part},
      Paragraph{name, TextStyle::Strong, false},
      Paragraph{std::string("Pilar de seção retangular de concreto armado sob flexo-compressão ") +
                    (oblique ? "oblíqua" : "reta") + ", no estado-limite último da NBR 6118:2014.",
                TextStyle::Body, false}};
}

void CheckBlocks(std::vector<Block>& blocks, const nbr::ColumnInput& input,
                 const nbr::CheckResult& check, const modRun::NumberFormat& format) {
  // The Outline appends after the blocks already in place, so SectionPart assigns Opening's blocks
  // before calling this.
  Outline outline(blocks);
  const nbr::Section& s = check.column.section;
  // A check's bars are described by count and area per bar; its figure shows them by area, and a
  // design's shows them by diameter.
  const int count = nbr::BarCount(s.layout);
  AddColumnData(outline, input, check.column,
                SectionFigureOf(check, BarsGiven::ByArea, true, format), Task::Check, format);
  AddCheckedSection(
      outline, check,
      std::to_string(count) + " barras de " + Quantity("As1", s.barArea, "cm²", format), format);
  outline.heading("Conclusão");
  outline.add(CheckVerdict(check, format));
}

void DesignBlocks(std::vector<Block>& blocks, const nbr::ColumnInput& input,
                  const nbr::DesignResult& design, const modRun::NumberFormat& format) {
  Outline outline(blocks);
  const auto& bars = design.bars;
  // Without an adopted arrangement, the design shows only the section's outline, since there are
  // no bars to draw.
  AddColumnData(outline, input, design.column,
                bars ? SectionFigureOf(bars->check, BarsGiven::ByDiameter, true, format)
                     : OutlineFigureOf(design.column, format),
                Task::Design, format);

  outline.heading("Dimensionamento da armadura");
  // The search paragraph states the per-bar cost used to rank arrangements, the design's barCost,
  // in cm² added to As.
  outline.add(
      Paragraph{"Busca: todos os arranjos nx×ny e bitolas comerciais que atendem às "
                "regras de detalhamento, do menor custo As + " +
                    Number(design.barCost, format) +
                    " cm² por barra ao maior; o primeiro que passa em todas as "
                    "verificações é o adotado.",
                TextStyle::Body, false});
  if (bars) {
    outline.add(
        Paragraph{"Armadura adotada: " + std::to_string(bars->count) + " φ " +
                      Amount(bars->diameterMm, "mm", format) + " (arranjo " +
                      std::to_string(bars->layout.nx) + "×" + std::to_string(bars->layout.ny) +
                      "); " + Quantity("As1", bars->As1, "cm²", format) + "; " +
                      BarAreas(*bars, format) + "; " + Quantity("ρ", bars->rho, "%", format) + ".",
                  TextStyle::Strong, false});
  }
  // A shortfall puts the design verdict here, after the search, as well as in the closing
  // "Conclusão".
  if (design.shortfall) {
    outline.add(DesignVerdict(design, format));
  }
  // With no bars found, no checked section exists, so the warnings come from the prepared column
  // instead.
  if (bars) {
    AddCheckedSection(outline, bars->check,
                      std::to_string(bars->count) + " φ " + Amount(bars->diameterMm, "mm", format),
                      format);
  } else {
    outline.heading("Avisos");
    outline.add(WarningBlocks(design.column.warnings, format));
  }
  outline.heading("Conclusão");
  outline.add(DesignVerdict(design, format));
}

// The data as the user gave them, since nothing was calculated.
void RefusalBlocks(std::vector<Block>& blocks, const nbr::ColumnInput& input,
                   const nbr::Refusal& refusal, const modRun::NumberFormat& format) {
  Outline outline(blocks);
  outline.heading("Dados informados");
  // The refusal lists every given datum, moments included, since nothing was calculated from them.
  outline.add(GivenDataTable(input, true, format));
  outline.heading("Conclusão");
  outline.add(RefusalVerdict(refusal, format));
  outline.add(Paragraph{"Nenhum cálculo foi feito para esta seção: corrija o dado indicado.",
                        TextStyle::Body, false});
}

}  // namespace

Table GivenDataTable(const nbr::ColumnInput& input, bool withMoments,
                     const modRun::NumberFormat& format) {
  // Rows come in a fixed order: dimensions, forces, then materials. An optional input appears only
  // when given, and a text choice only when non-empty.
  Table table{{"dado", "valor"}, {Align::Left, Align::Right}, {}};
  // Each datum by its symbol and in its unit, as the column's schema gives them.
  using nbr::FieldId;
  const auto row = [&](FieldId field, double value) {
    table.rows.push_back(
        {{FieldSymbol(field), FieldAmount(field, value, format)}, RowStyle::Normal});
  };
  const auto named = [&](FieldId field, const std::string& value) {
    table.rows.push_back({{FieldSymbol(field), value}, RowStyle::Normal});
  };
  row(FieldId::Hx, input.hx);
  row(FieldId::Hy, input.hy);
  if (input.dl) row(FieldId::Dl, *input.dl);
  if (input.cover) row(FieldId::Cover, *input.cover);
  row(FieldId::Nd, input.Nd);
  // Without moments, Mx and My are left out entirely, not shown as dashes.
  if (withMoments) {
    row(FieldId::Mx, input.Mx);
    if (input.My) row(FieldId::My, *input.My);
  }
  const nbr::MaterialChoices& m = input.materials;
  if (m.fckMPa) row(FieldId::Fck, *m.fckMPa);
  if (m.fcdMPa) row(FieldId::Fcd, *m.fcdMPa);
  if (m.gammaC) row(FieldId::GammaC, *m.gammaC);
  if (!m.steel.empty()) named(FieldId::Steel, m.steel);
  if (m.fykMPa) row(FieldId::Fyk, *m.fykMPa);
  if (m.fydMPa) row(FieldId::Fyd, *m.fydMPa);
  if (m.gammaS) row(FieldId::GammaS, *m.gammaS);
  if (!m.diagram.empty()) named(FieldId::Diagram, m.diagram);
  return table;
}

std::string SectionName(const MemorialSection& section, const MemorialHeader& header,
                        std::size_t index) {
  // The name falls back from the section's title, to the header's title, to "Seção n" with n
  // counted from 1.
  if (!section.title.empty()) return section.title;
  if (!header.title.empty()) return header.title;
  return "Seção " + std::to_string(index + 1);
}

std::string PartTitle(const MemorialSection& section, const MemorialHeader& header,
                      std::size_t index) {
  const std::string name = SectionName(section, header, index);
  // A floor, when given, is appended after an en dash.
  return section.floor.empty() ? name : name + " – " + section.floor;
}

Part SectionPart(const MemorialSection& section, const MemorialHeader& header, std::size_t index,
                 std::size_t count) {
  // A member section goes to MemberPart before any column answer is looked at.
  if (section.member) return MemberPart(section, header, index, count);
  const modRun::NumberFormat& format = header.format;
  Part part{PartTitle(section, header, index), {}};
  auto& blocks = part.blocks;
  // answer is null when the result holds something else. std::get_if on a null pointer returns
  // null, so the three column cases fail and the UnreadRow test is reached.
  const nbr::ColumnAnswer* answer = std::get_if<nbr::ColumnAnswer>(&section.result);
  if (const auto* check = std::get_if<nbr::CheckResult>(answer)) {
    // The lead paragraph calls the bending oblique exactly when My was given.
    blocks = Opening("verificação", part.title, index, count, section.input.My.has_value());
    CheckBlocks(blocks, section.input, *check, format);
  } else if (const auto* design = std::get_if<nbr::DesignResult>(answer)) {
    blocks = Opening("dimensionamento", part.title, index, count, section.input.My.has_value());
    DesignBlocks(blocks, section.input, *design, format);
  } else if (const auto* refusal = std::get_if<nbr::Refusal>(answer)) {
    blocks = Opening("seção não calculada", part.title, index, count, section.input.My.has_value());
    RefusalBlocks(blocks, section.input, *refusal, format);
  } else if (const auto* unread = std::get_if<UnreadRow>(&section.result)) {
    // The memorial lists such a row and gives it no part; asked for one, it says why.
    blocks = Opening("linha não lida", part.title, index, count, false);
    // The unread row's reason is shown in Failure style, with nothing after it.
    blocks.push_back(Paragraph{unread->reason, TextStyle::Failure, false});
  } else {
    // A member's answer without its directions: the member's own part says what it can.
    return MemberPart(section, header, index, count);
  }
  return part;
}

}  // namespace memorial
