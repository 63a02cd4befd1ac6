/*
 * Builds the memorial part for one column checked or designed as a member, as a list of blocks.
 * MemberPart chooses the case from the section's result: a check, a design or a refusal. Each case
 * starts with the same opening blocks, then adds chapters through an Outline built over the part's
 * blocks. A check and a design share the data chapters (AddData) and, when there is an answer, the
 * second-order, situations, contour, checks and warnings chapters (AddMemberAnswer). A refusal
 * shows only the data as given and its verdict.
 */
#include "memorial/membercontent.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "memorial/contourblocks.h"
#include "memorial/forcestable.h"
#include "memorial/formulas.h"
#include "memorial/materialstable.h"
#include "memorial/methodtext.h"
#include "memorial/outline.h"
#include "memorial/quantities.h"
#include "memorial/rulesblocks.h"
#include "memorial/secondorderblocks.h"
#include "memorial/sectioncontent.h"
#include "memorial/sectionfigure.h"
#include "memorial/verdict.h"
#include "nbr/code/rules.h"
#include "nbr/code/texts.h"
#include "nbr/member/membertexts.h"
#include "nbr/member/situations.h"
#include "report/answerlines.h"

namespace memorial {
namespace {

// Gives the words for the support cell of the directions table; a value outside the three cases
// leaves the cell empty.
std::string SupportName(nbr::Support support) {
  switch (support) {
    case nbr::Support::Pinned:
      return "biapoiado";
    case nbr::Support::Cantilever:
      return "balanço";
    case nbr::Support::TransverseLoads:
      return "com cargas transversais";
  }
  return {};
}

// Returns a heading, a bold title and a fixed description of the problem. With several sections,
// the title is numbered from the zero-based index: index 1 of count 3 reads "Seção 2 de 3: "
// before the title. A single section keeps the bare title.
std::vector<Block> Opening(const std::string& kind, const std::string& title, std::size_t index,
                           std::size_t count) {
  std::string name = title;
  if (count > 1)
    name = "Seção " + std::to_string(index + 1) + " de " + std::to_string(count) + ": " + title;
  return {Heading{"Memorial de cálculo – " + kind, HeadingLevel::Part},
          Paragraph{name, TextStyle::Strong, false},
          Paragraph{"Pilar de seção retangular de concreto armado sob flexo-compressão oblíqua, "
                    "com os efeitos locais de 2ª ordem, no estado-limite último da "
                    "NBR 6118:2014.",
                    TextStyle::Body, false}};
}

// The lengths, supports and first-order moments of each direction as given.
Table DirectionsTable(const MemberData& member, const modRun::NumberFormat& format) {
  // One row a direction: the names without the axis, in the schema's units.
  const auto unit = [](nbr::FieldId field) {
    // The headers take the units of the x fields only, and the y row is written under the same
    // headers.
    return " (" + std::string(nbr::FieldOf(field).unit) + ")";
  };
  Table table{
      {"direção", "le" + unit(nbr::FieldId::Lex), "M topo" + unit(nbr::FieldId::MxTop),
       "M base" + unit(nbr::FieldId::MxBase), "M meio" + unit(nbr::FieldId::MxMid), "apoio"},
      {Align::Left, Align::Right, Align::Right, Align::Right, Align::Right, Align::Left},
      {}};
  // Pointers to the two directions, x first, so each row reads its direction without copying it.
  for (const auto& [name, d] : {std::pair{"x", &member.x}, std::pair{"y", &member.y}}) {
    // The mid-height cell shows a dash when the direction has no mid moment.
    table.rows.push_back(
        {{name, Number(d->le, format), Number(d->top, format), Number(d->base, format),
          d->mid ? Number(*d->mid, format) : "—", SupportName(d->support)},
         RowStyle::Normal});
  }
  return table;
}

// The forces and limits that do not depend on a direction.
Table MemberForcesTable(const nbr::ColumnInput& input, const nbr::PreparedColumn& column,
                        const nbr::PreparedMember& member, const modRun::NumberFormat& format) {
  const auto N = [&](double value) { return Number(value, format); };
  const auto line = [](std::string a, std::string b, std::string c) {
    return Row{{std::move(a), std::move(b), std::move(c)}, RowStyle::Normal};
  };
  const double bmin = nbr::SmallestDimensionOf(column.section);
  Table table{{"grandeza", "valor", "regra"}, {Align::Left, Align::Right, Align::Left}, {}};
  auto& rows = table.rows;
  rows.push_back(line(FieldSymbol(nbr::FieldId::Nd),
                      FieldAmount(nbr::FieldId::Nd, input.Nd, format),
                      "força normal de cálculo, compressão"));
  rows.push_back(line("bmin", Amount(bmin, "cm", format), "menor dimensão da seção"));
  // Only when the smallest dimension makes γn greater than 1 does the table show its formula and
  // the amplified force. member.Nd is shown as γn·Nd, so it already carries the factor. Otherwise
  // γn is listed with the bmin ≥ 19 cm rule.
  if (member.gammaN > 1) {
    rows.push_back(line("γn", N(member.gammaN),
                        GammaNFormula(format) + ", bmin < 19 cm (13.2.3); multiplica Nd "
                                                "e os momentos"));
    rows.push_back(line("γn·Nd", Amount(member.Nd, "kN", format), "força usada no cálculo"));
  } else {
    rows.push_back(line("γn", N(member.gammaN), "bmin ≥ 19 cm (13.2.3)"));
  }
  // The force's name depends on γn and is written into the minimum moment and minimum steel
  // formulas below, so they name the force the calculation used.
  const std::string force = ForceName(member.gammaN);
  rows.push_back(line("M1d,min,x", Amount(member.x.M1dMin, "kN·cm", format),
                      MinimumMomentFormula(force, "hx", format) + " (11.3.3.4.3)"));
  rows.push_back(line("M1d,min,y", Amount(member.y.M1dMin, "kN·cm", format),
                      MinimumMomentFormula(force, "hy", format) + " (11.3.3.4.3)"));
  rows.push_back(line("As,min", Amount(column.AsMin, "cm²", format),
                      MinimumSteelFormula(force, format) + " (17.3.5.3.1)"));
  rows.push_back(line("As,max", Amount(column.AsMax, "cm²", format),
                      "4 % de Ac fora das emendas (17.3.5.3.2)"));
  return table;
}

std::vector<Block> MemberWarnings(const nbr::CheckResult& check, const nbr::PreparedMember& member,
                                  const modRun::NumberFormat& format) {
  const nbr::NumberFormatter number = modPrint::ReadableNumbers(format);
  std::vector<Block> blocks;
  for (const auto& [axis, d] :
       {std::pair{nbr::Axis::X, &member.x}, std::pair{nbr::Axis::Y, &member.y}}) {
    // A direction with an empty note adds nothing; a non-empty note gets its closing period here.
    const std::string note = nbr::EnvelopeNoteText(axis, *d, number);
    if (!note.empty()) blocks.push_back(Paragraph{note + ".", TextStyle::Body, true});
  }
  const int ties = check.ties.alongX + check.ties.alongY;
  // The tie sentence appears only when some bar needs a supplementary tie, with the count split by
  // face. The stirrup sentence that follows is always written.
  if (ties > 0) {
    blocks.push_back(Paragraph{std::to_string(ties) +
                                   " barras precisam de grampo suplementar contra a flambagem (" +
                                   std::to_string(check.ties.alongX) + " nas faces de hx, " +
                                   std::to_string(check.ties.alongY) + " nas faces de hy; 18.2.4).",
                               TextStyle::Body, true});
  }
  blocks.push_back(Paragraph{
      "Estribos: " + nbr::StirrupText(check.stirrups.diameterMm, check.stirrups.spacing, number) +
          " (18.4.3).",
      TextStyle::Body, true});
  for (Block& warning : WarningBlocks(check.warnings, format)) {
    // From the shared warnings, this keeps paragraphs with the bullet flag set and every block
    // that is not a paragraph. Plain paragraphs are dropped.
    if (const auto* p = std::get_if<Paragraph>(&warning); p && !p->bullet) continue;
    blocks.push_back(std::move(warning));
  }
  return blocks;
}

// The chapters a check and a design share, from the second order on.
void AddMemberAnswer(Outline& outline, const MemberData& data, const nbr::MemberCheckResult& answer,
                     const modRun::NumberFormat& format) {
  const nbr::CheckResult& check = answer.section;
  const nbr::MemberResult& result = answer.member;
  const nbr::PreparedMember& member = result.member;
  // Writes one second-order chapter per direction, x then y, each fed with the checked section's
  // column and the force member.Nd.
  for (const auto& [axis, d] :
       {std::pair{nbr::Axis::X, &member.x}, std::pair{nbr::Axis::Y, &member.y}}) {
    outline.heading(std::string("Efeitos de segunda ordem – direção ") +
                    (axis == nbr::Axis::X ? "x" : "y"));
    outline.add(SecondOrderBlocks(axis, *d, data.method, check.column, member.Nd, format));
  }
  outline.heading("Situações de cálculo");
  // The situations paragraph names the force each situation uses: member.Nd, under the name chosen
  // from γn.
  outline.add(Paragraph{"Cada situação em flexão oblíqua a " +
                            Quantity(ForceName(member.gammaN), member.Nd, "kN", format) +
                            "; os momentos por valor absoluto (arranjos duplamente simétricos); "
                            "a da envoltória mínima no ponto da elipse que governa.",
                        TextStyle::Body, false});
  outline.add(SituationsTable(result, format));
  // The governing sentence needs a utilisation; without one, the situations table stands alone.
  if (result.utilisation) {
    outline.add(Paragraph{"Governa a situação " +
                              std::string(nbr::SituationName(result.governing)) +
                              ", com utilização " + Utilisation(*result.utilisation, format) + ".",
                          TextStyle::Strong, false});
  }
  outline.heading("Contorno Mx–My");
  outline.add(MemberContourFigure(answer, "2", format));
  outline.heading("Verificações");
  outline.add(VerdictRulesTable(check, format));
  outline.add(Heading{"Regras de detalhamento", HeadingLevel::Sub});
  outline.add(DetailingRulesTable(check, format));
  outline.heading("Avisos e detalhes");
  outline.add(MemberWarnings(check, member, format));
}

// Adds the data chapters in a fixed order. section.member is dereferenced without a check, so the
// caller must pass a section whose member is set, as MemberPart's withData is.
void AddData(Outline& outline, const MemorialSection& section, const nbr::PreparedColumn& column,
             const nbr::PreparedMember& member, const SectionFigure& figure, Task task,
             const modRun::NumberFormat& format) {
  outline.heading("Seção transversal");
  outline.add(figure);
  outline.heading("Materiais");
  outline.add(MaterialsTable(column.materials, section.input.materials, format));
  outline.heading("Esforços de cálculo e comprimentos");
  outline.add(DirectionsTable(*section.member, format));
  outline.add(MemberForcesTable(section.input, column, member, format));
  outline.heading("Método");
  outline.add(MemberMethodBlocks(task, column.materials.block, section.member->method, format));
}

// The data as the user gave them, since nothing was calculated.
void RefusedBlocks(Outline& outline, const MemorialSection& section, Paragraph verdict,
                   const modRun::NumberFormat& format) {
  outline.heading("Dados informados");
  outline.add(GivenDataTable(section.input, false, format));
  if (section.member) outline.add(DirectionsTable(*section.member, format));
  outline.heading("Conclusão");
  outline.add(std::move(verdict));
  outline.add(Paragraph{"Nenhum cálculo foi feito para este pilar: corrija o dado indicado.",
                        TextStyle::Body, false});
}

}  // namespace

Part MemberPart(const MemorialSection& section, const MemorialHeader& header, std::size_t index,
                std::size_t count) {
  const modRun::NumberFormat& format = header.format;
  Part part{PartTitle(section, header, index), {}};
  auto& blocks = part.blocks;
  const std::string& title = part.title;
  // A section without member data is drawn with a default MemberData (curvature method, default
  // directions). The copy withData carries it so the helpers can dereference member.
  const MemberData data = section.member.value_or(MemberData{});
  MemorialSection withData = section;
  withData.member = data;

  // answer is null when the result is an UnreadRow. std::get_if on a null pointer returns null, so
  // such a section falls to the last branch, where no refusal matches and the part holds only its
  // opening.
  const nbr::ColumnAnswer* answer = std::get_if<nbr::ColumnAnswer>(&section.result);
  if (const auto* check = std::get_if<nbr::MemberCheckResult>(answer)) {
    blocks = Opening("verificação do pilar", title, index, count);
    Outline outline(blocks);
    AddData(outline, withData, check->section.column, check->member.member,
            SectionFigureOf(check->section, BarsGiven::ByDiameter, false, format), Task::Check,
            format);
    AddMemberAnswer(outline, data, *check, format);
    outline.heading("Conclusão");
    outline.add(MemberCheckVerdict(*check, format));
  } else if (const auto* design = std::get_if<nbr::MemberDesignResult>(answer)) {
    blocks = Opening("dimensionamento do pilar", title, index, count);
    Outline outline(blocks);
    const auto& bars = design->bars;
    // The section figure shows bars only when the design found both bars and an answer; otherwise
    // the column's outline is drawn without bars.
    AddData(outline, withData, design->column, design->member,
            bars && design->answer
                ? SectionFigureOf(design->answer->section, BarsGiven::ByDiameter, false, format)
                : OutlineFigureOf(design->column, format),
            Task::Design, format);
    outline.heading("Dimensionamento da armadura");
    // The search sentence writes barCost as the per-bar term of the cost ordering.
    outline.add(
        Paragraph{"Busca: todos os arranjos nx×ny e bitolas comerciais que atendem às "
                  "regras de detalhamento, do menor custo As + " +
                      Number(design->barCost, format) +
                      " cm² por barra ao maior; o primeiro cujas quatro situações "
                      "passam é o adotado.",
                  TextStyle::Body, false});
    // The adopted-bars sentence appears only when the search found bars.
    if (bars) {
      outline.add(Paragraph{
          "Armadura adotada: " + BarsName(bars->count, bars->diameterMm, format) + " (arranjo " +
              std::to_string(bars->layout.nx) + "×" + std::to_string(bars->layout.ny) + "); " +
              Quantity("As1", bars->As1, "cm²", format) + "; " + BarAreas(*bars, format) + "; " +
              Quantity("ρ", bars->rho, "%", format) + ".",
          TextStyle::Strong, false});
    }
    // Without an answer, the second-order chapters are still written from the prepared column and
    // member. The situations, contour, checks and warnings chapters are left out.
    if (design->answer) {
      AddMemberAnswer(outline, data, *design->answer, format);
    } else {
      // Without bars the directions still tell the engineer what the column asks.
      for (const auto& [axis, d] : {std::pair{nbr::Axis::X, &design->member.x},
                                    std::pair{nbr::Axis::Y, &design->member.y}}) {
        outline.heading(std::string("Efeitos de segunda ordem – direção ") +
                        (axis == nbr::Axis::X ? "x" : "y"));
        outline.add(
            SecondOrderBlocks(axis, *d, data.method, design->column, design->member.Nd, format));
      }
    }
    outline.heading("Conclusão");
    outline.add(MemberDesignVerdict(*design, format));
  } else {
    blocks = Opening("pilar não calculado", title, index, count);
    Outline outline(blocks);
    // Only a member refusal or a general refusal writes the given data and a verdict, each through
    // its own verdict builder.
    const auto* refusals = std::get_if<nbr::MemberRefusals>(answer);
    if (const auto* refusal = std::get_if<nbr::MemberRefusal>(refusals)) {
      RefusedBlocks(outline, withData, MemberRefusalVerdict(*refusal, format), format);
    } else if (const auto* refused = std::get_if<nbr::Refusal>(refusals)) {
      RefusedBlocks(outline, withData, RefusalVerdict(*refused, format), format);
    }
  }
  return part;
}

}  // namespace memorial
