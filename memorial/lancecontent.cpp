/*
 * Turns one building lance and its result into a memorial part. It picks the combination to show
 * in full and builds a single-column member memorial for it with MemberPart. It then inserts a
 * combinations table and explanatory paragraphs before that memorial's first numbered chapter. The
 * result's design is a variant: a problem string, a refusal, or a lance design result, and each
 * leads to a different chosen combination and text. AsMemberDesign repackages the lance answer for
 * the shown combination, so the member chapters are reused unchanged.
 */
#include "memorial/lancecontent.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "detailing/detailingtexts.h"
#include "memorial/membercontent.h"
#include "memorial/quantities.h"
#include "memorial/verdict.h"
#include "nbr/member/situations.h"

namespace memorial {
namespace {

// The governing combination's answer as a single column's design, so its chapters are a
// member memorial's.
nbr::MemberDesignResult AsMemberDesign(const nbr::LanceDesignResult& design, std::size_t shown) {
  // Requires `shown` < design.prepared.size(). The answer is copied only when the design passed
  // and has an entry at `shown`, so a failed design yields a member result without an answer.
  nbr::MemberDesignResult member;
  member.column = design.prepared[shown].column;
  member.member = design.prepared[shown].member;
  member.barCost = design.barCost;
  member.bars = design.bars;
  if (design.ok && shown < design.answers.size()) member.answer = design.answers[shown];
  member.shortfall = design.shortfall;
  member.candidatesChecked = design.candidatesChecked;
  member.ok = design.ok;
  return member;
}

Table CombinationsTable(const nbr::LanceInput& lance, const nbr::LanceDesignResult* design,
                        std::size_t shown, const modRun::NumberFormat& format) {
  const auto& combinations = lance.combinations;
  // The mid-height moment columns appear only when some combination gives MxMid or MyMid.
  // Combinations without it then show a dash in those cells.
  const bool mid = std::any_of(combinations.begin(), combinations.end(),
                               [](const nbr::Combination& c) { return c.MxMid || c.MyMid; });
  Table table;
  const auto column = [&table](std::string name, Align align) {
    table.header.push_back(std::move(name));
    table.align.push_back(align);
  };
  column("combinação", Align::Left);
  using nbr::FieldId;
  for (const FieldId field : {FieldId::Nd, FieldId::MxTop, FieldId::MxBase}) {
    column(FieldSymbol(field), Align::Right);
  }
  if (mid) column(FieldSymbol(FieldId::MxMid), Align::Right);
  for (const FieldId field : {FieldId::MyTop, FieldId::MyBase}) {
    column(FieldSymbol(field), Align::Right);
  }
  if (mid) column(FieldSymbol(FieldId::MyMid), Align::Right);
  column("util.", Align::Right);
  column("situação", Align::Left);
  // Utilisation and situation are filled in only when the design passed with one answer per
  // combination, so answers[i] lines up with combinations[i]. Otherwise those cells are dashes.
  const bool answered = design && design->ok && design->answers.size() == combinations.size();
  for (std::size_t i = 0; i < combinations.size(); ++i) {
    const nbr::Combination& c = combinations[i];
    const auto n = [&](double value) { return Number(value, format); };
    const auto optional = [&](const std::optional<double>& value) {
      return value ? n(*value) : std::string("—");
    };
    Row row{{c.name, n(c.Nd), n(c.MxTop), n(c.MxBase)}, RowStyle::Normal};
    if (mid) row.cells.push_back(optional(c.MxMid));
    row.cells.push_back(n(c.MyTop));
    row.cells.push_back(n(c.MyBase));
    if (mid) row.cells.push_back(optional(c.MyMid));
    const nbr::MemberResult* member = answered ? &design->answers[i].member : nullptr;
    row.cells.push_back(member && member->utilisation ? Utilisation(*member->utilisation, format)
                                                      : "—");
    row.cells.push_back(member ? std::string(nbr::SituationName(member->governing)) : "—");
    // The one whose memorial follows stands out.
    if (i == shown && combinations.size() > 1) row.style = RowStyle::Strong;
    table.rows.push_back(std::move(row));
  }
  return table;
}

// What the table of combinations says, and which one the memorial follows.
std::vector<Block> CombinationBlocks(const building::Lance& lance,
                                     const building::LanceResult& result, std::size_t shown,
                                     const modRun::NumberFormat& format) {
  const auto& combinations = lance.input.combinations;
  const bool one = combinations.size() == 1;
  // An out-of-range index yields an empty name instead of an out-of-bounds read.
  const std::string name = shown < combinations.size() ? combinations[shown].name : "";
  const auto* design = std::get_if<nbr::LanceDesignResult>(&result.design);
  std::string text;
  TextStyle style = TextStyle::Body;
  // The passing text needs bars as well as ok. It states the cost model As + barCost per bar and,
  // for a continued lance, the constraint that bars above must splice onto bars below.
  if (design && design->ok && design->bars) {
    text = (one ? "O lance foi dimensionado para a sua única combinação"
                : "O lance foi dimensionado para as suas " +
                      Plural(combinations.size(), "combinação", "combinações") + " de uma vez") +
           ": a armadura é a de menor custo As + " + Number(design->barCost, format) +
           " cm² por barra cujas quatro situações passam" + (one ? "" : " em todas elas");
    if (result.continued) {
      text +=
          ", escolhida entre os arranjos que contêm as posições das barras do lance de cima, de "
          "bitola não menor, para que cada barra de cima emende numa de baixo";
    }
    text += ". ";
    // The governing situation and utilisation of the shown combination make up the parenthesis
    // after its name.
    const nbr::MemberResult& governing = design->answers[shown].member;
    const std::string how =
        "situação " + std::string(nbr::SituationName(governing.governing)) +
        (governing.utilisation ? ", utilização " + Utilisation(*governing.utilisation, format)
                               : std::string());
    const std::string bars = BarsName(design->bars->count, design->bars->diameterMm, format);
    text += one ? "Com " + bars + ", a combinação " + name + " (" + how +
                      ") tem o seu memorial completo a seguir."
                : "Com " + bars +
                      ", cada combinação foi verificada; governa a de maior utilização, " + name +
                      " (" + how +
                      "), cujo memorial completo segue; as demais estão "
                      "na tabela.";
  } else if (design) {
    // Failed from the first word: no sentence of a passing lance before it.
    style = TextStyle::Failure;
    text = one ? "O lance não atende: nenhum arranjo passou nas quatro situações da sua única "
                 "combinação, " +
                     name + ". O memorial a seguir diz por quê."
               : "O lance não atende: nenhum arranjo passou nas quatro situações de todas as "
                 "suas " +
                     Plural(combinations.size(), "combinação", "combinações") +
                     " de uma vez. O memorial a seguir é o da combinação de maior Nd, " + name +
                     ", sobre a qual a busca correu.";
  } else {
    // Having no LanceDesignResult here means a refusal, and `name` is the refused combination that
    // LancePart chose.
    text = "A combinação " + name +
           " foi recusada antes de qualquer cálculo; o memorial a seguir diz por quê.";
  }
  // Four blocks in reading order: the heading, the explanation, the table, and then the note
  // giving the units and, with several combinations, the meaning of bold.
  return {Heading{one ? "Combinação do lance" : "Combinações do lance", HeadingLevel::Sub},
          Paragraph{text, style, false, true},
          CombinationsTable(lance.input, design, shown, format),
          Paragraph{std::string(one ? "" : "Em negrito, a combinação do memorial a seguir. ") +
                        "Nd em kN; momentos de 1ª ordem em kN·cm, como informados; util.: a "
                        "maior das quatro situações da combinação com a armadura adotada.",
                    TextStyle::Note, false}};
}

// The blocks before the member memorial's first numbered chapter.
void InsertBeforeChapters(Part& part, std::vector<Block> blocks) {
  // Searches for the first Item-level heading. If there is none, `at` is end() and the blocks are
  // appended after the whole memorial.
  auto at = std::find_if(part.blocks.begin(), part.blocks.end(), [](const Block& block) {
    const auto* heading = std::get_if<Heading>(&block);
    return heading && heading->level == HeadingLevel::Item;
  });
  part.blocks.insert(at, std::make_move_iterator(blocks.begin()),
                     std::make_move_iterator(blocks.end()));
}

}  // namespace

// Takes one of three paths. With nothing to calculate (a problem string or no combinations), it
// returns a short part giving only the reason. With a refusal, it shows the refused combination.
// With a design, it shows the governing combination if the design passed, or the heaviest one if
// it failed.
Part LancePart(const std::string& pilar, const std::string& floor, const building::Lance& lance,
               const building::LanceResult& result,
               const std::optional<detailing::DetailRefusal>& barsRefused,
               const MemorialHeader& header) {
  const std::string title = "Pilar " + pilar;
  const auto& combinations = lance.input.combinations;
  const auto* problem = std::get_if<std::string>(&result.design);
  // The empty-combinations check also keeps the combinations.size() - 1 below from wrapping around
  // to a huge index.
  if (problem || combinations.empty()) {
    // Nothing was read whole enough to calculate: only the reason.
    Part part{title + (floor.empty() ? "" : " – " + floor), {}};
    part.blocks = {
        Heading{"Memorial de cálculo – lance não calculado", HeadingLevel::Part},
        Paragraph{part.title, TextStyle::Strong, false},
        Paragraph{problem ? *problem : "o lance não tem combinação", TextStyle::Failure, false},
        Paragraph{"Nenhum cálculo foi feito para este lance: corrija o dado indicado.",
                  TextStyle::Body, false}};
    return part;
  }
  std::size_t shown = 0;
  MemorialSection section;
  if (const auto* refusal = std::get_if<nbr::LanceRefusal>(&result.design)) {
    // The refusal's index is clamped to the last combination. For example, index 5 with 3
    // combinations shows index 2.
    shown = std::min(refusal->combination, combinations.size() - 1);
    section =
        MemberSection(title, nbr::MemberOf(lance.input, combinations[shown]), refusal->reason);
  } else {
    const auto& design = std::get<nbr::LanceDesignResult>(result.design);
    // Failed, the combination the design's walk ran on, by the design's own rule.
    shown = design.ok
                ? design.governing
                : std::min(nbr::HeaviestCombination(design.prepared), combinations.size() - 1);
    section = MemberSection(title, nbr::MemberOf(lance.input, combinations[shown]),
                            AsMemberDesign(design, shown));
  }
  section.floor = floor;
  // The member memorial is built first because the combination blocks must be placed inside it,
  // before its first numbered chapter.
  Part part = MemberPart(section, header, 0, 1);
  std::vector<Block> blocks = CombinationBlocks(lance, result, shown, header.format);
  // The detailing refusal follows the combination text, so it appears whether or not the strength
  // check passed.
  if (barsRefused) {
    blocks.push_back(
        Paragraph{"O lance não atende como detalhado: as barras escolhidas foram "
                  "recusadas no detalhamento (" +
                      detailing::RefusalText(*barsRefused) +
                      "). O memorial a seguir é o da resistência da seção.",
                  TextStyle::Failure, false});
  }
  InsertBeforeChapters(part, std::move(blocks));
  return part;
}

}  // namespace memorial
