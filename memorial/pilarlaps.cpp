/*
 * Builds a pilar's memorial part on laps and bars. It opens with a note, then gives each lance a
 * heading, the sentence and table of its base lap, its starters, and a table of the lengths and
 * quantities of its bars, stirrups and ties. The pilar's bar list from the CSV rows comes last.
 * PilarLapsPart fills the part's blocks through an Outline, and AddLance reads each lance from
 * both the detail and the input it was made from, walking the two together by index.
 */
#include "memorial/pilarlaps.h"

#include <string>
#include <utility>

#include "detailing/detailingtexts.h"
#include "detailing/stirrup.h"
#include "memorial/lapblocks.h"
#include "memorial/outline.h"
#include "memorial/quantities.h"

namespace memorial {
namespace {

// Singular only for exactly one: 1 gives "1 barra", 3 gives "3 barras".
std::string Bars(int count) { return std::to_string(count) + (count == 1 ? " barra" : " barras"); }

// Where the lance's bars lap and why the lap is of its kind.
Paragraph LapSentence(const detailing::LanceDetail& d, std::size_t index, double phi, int bars,
                      const modRun::NumberFormat& format) {
  // The case is chosen in order: the first lance laps on the foundation's starters. Above it, no
  // bars on starters means all lap on the lance below, at least `bars` on starters means all lap
  // on starters, and anything between splits them; e.g. 3 of 8 gives the mixed sentence.
  std::string text = "Emenda por traspasse na base do lance, no seu concreto, ";
  if (index == 0) {
    text += "sobre as esperas da fundação";
  } else if (d.barsOnStarters == 0) {
    text += "sobre as barras do lance de baixo";
  } else if (d.barsOnStarters >= bars) {
    text += "sobre esperas ancoradas no lance de baixo";
  } else {
    text += "com " + Bars(d.barsOnStarters) +
            " sobre esperas e as demais sobre as barras do lance de baixo";
  }
  // The φ shown is the lap anchorage's bar; above the first lance, when it exceeds this lance's
  // own φ, the note says it is the larger of the two bars.
  text += ", com φ " + Amount(d.lap->anchorage.basic.barMm, "mm", format) +
          (index > 0 && d.lap->anchorage.basic.barMm > phi ? " (o maior das duas barras)" : "") +
          ". ";
  text += d.lap->kind == nbr::LapKind::Tension
              ? "De tração: em alguma combinação, o plano de ruptura da situação de base deixa "
                "uma barra tracionada."
              : "De compressão: em nenhuma combinação o plano de ruptura da situação de base "
                "deixa uma barra tracionada.";
  return {text, TextStyle::Body, false, true};
}

// The starters' anchorage is the lap's when the concrete and the bar are the same.
bool SameAnchorage(const nbr::NecessaryAnchorage& a, const nbr::NecessaryAnchorage& b) {
  // Bond inputs, fyd and bar diameter are compared exactly; any difference makes AddLance show the
  // starters' own anchorage table.
  const nbr::BondStrength& x = a.basic.bond;
  const nbr::BondStrength& y = b.basic.bond;
  return x.fckMPa == y.fckMPa && x.gammaC == y.gammaC && x.eta1 == y.eta1 &&
         a.basic.fyd == b.basic.fyd && a.basic.barMm == b.basic.barMm;
}

Table LengthsTable() {
  return {{"barras", "fórmula", "comprimento", "quantidade"},
          {Align::Left, Align::Left, Align::Right, Align::Right},
          {}};
}

void AddLance(Outline& outline, const detailing::PilarDetail& detail, std::size_t k,
              const modRun::NumberFormat& format) {
  // Precondition: k indexes both detail.lances and detail.input.lances, which PilarLapsPart's loop
  // ensures.
  const detailing::LanceDetail& d = detail.lances[k];
  const auto n = [&](double value) { return Number(value, format); };
  // A lance without a floor name is headed by its 1-based position: k = 2 gives "Lance 3".
  outline.heading(d.floor.empty() ? "Lance " + std::to_string(k + 1) : d.floor);
  // An undetailed lance gets only the failure paragraph, returning before `in` and `*d.lap` are
  // read.
  if (!d.detailed) {
    std::string why =
        d.refusal ? "Sem barras: " + detailing::RefusalText(*d.refusal) + "."
                  : "Sem barras: o dimensionamento do lance falhou ou foi recusado (veja o seu "
                    "memorial).";
    why +=
        " As barras do lance de baixo param sob a sua laje, e as do lance de cima nascem em "
        "esperas ancoradas no seu concreto.";
    outline.add(Paragraph{why, TextStyle::Failure, false});
    return;
  }
  const detailing::LanceDetailInput& in = detail.input.lances[k];
  const int count = nbr::BarCount(in.layout);
  outline.add(LapSentence(d, k, in.phi, count, format));
  outline.add(LapTable(*d.lap, format));
  Table lengths = LengthsTable();
  const auto row = [&](std::string bars, std::string formula, std::string value, int quantity) {
    lengths.rows.push_back(
        {{std::move(bars), std::move(formula), std::move(value), std::to_string(quantity)},
         RowStyle::Normal});
  };
  // Starters are shown only when some bars are on them and their anchorage is known; otherwise the
  // lengths table has no starters row.
  if (d.barsOnStarters > 0 && d.starterAnchorage) {
    outline.add(Heading{"Esperas", HeadingLevel::Sub});
    // The concrete the numbers below were taken in.
    const std::string where =
        k == 0 ? "na fundação, tomada no concreto deste lance (a confirmar pelo projetista da "
                 "fundação)"
        : d.starterInConcreteBelow
            ? "no lance de baixo, no seu concreto"
            : "no lance de baixo, mas tomada no concreto deste lance, porque o do lance de baixo "
              "não é conhecido (lance sem dimensionamento ou com concreto inválido)";
    // When the anchorages match, ℓb,nec is stated inline and no table follows; otherwise the
    // sentence ends in a colon and the starters' anchorage table comes next.
    const bool asLap = SameAnchorage(*d.starterAnchorage, d.lap->anchorage);
    outline.add(
        Paragraph{Bars(d.barsOnStarters) + " nascem em esperas ancoradas ℓb,nec " + where +
                      ", e emendadas ℓ0 neste lance" +
                      (asLap ? ": ℓb,nec = " + Amount(d.starterAnchorage->lbNec, "cm", format) +
                                   ", o da emenda acima (o mesmo concreto e a mesma "
                                   "barra)."
                             : ":"),
                  TextStyle::Body, false, !asLap});
    if (!asLap) outline.add(AnchorageTable(*d.starterAnchorage, format));
    // A starter is its rounded anchorage plus the lap, e.g. 40 + 35 = 75 cm.
    row("esperas",
        "ℓb,nec + ℓ0 = " + n(d.starterAnchorageLength) + " + " + n(d.lap->length) +
            " (ℓb,nec arredondado para cima a 5 cm)",
        Amount(d.starterAnchorageLength + d.lap->length, "cm", format), d.barsOnStarters);
  }
  // Continuing bars need the next lance's lap, so the top lance, or one under a lance without a
  // lap, has no such row.
  if (d.barsGoingOn > 0 && k + 1 < detail.lances.size() && detail.lances[k + 1].lap) {
    row("longitudinais que seguem",
        "L + ℓ0 do lance de cima = " + n(d.L) + " + " + n(detail.lances[k + 1].lap->length) +
            ", arredondado para cima a 5 cm",
        Amount(d.lengthGoingOn, "cm", format), d.barsGoingOn);
  }
  // Bars that do not go on stop under the slab: 8 bars with 6 going on gives a row of 2.
  if (count > d.barsGoingOn) {
    row("longitudinais que param",
        "L − c = " + n(d.L) + " − " + n(in.cover) +
            ", arredondado para baixo a 5 cm (param c sob o topo da laje)",
        Amount(d.lengthStopping, "cm", format), count - d.barsGoingOn);
  }
  const double hook = detailing::HookLength(in.stirrupPhi);
  row("estribos φt " + n(in.stirrupPhi) + " c/ " + n(in.stirrupSpacing),
      "2·(hx − 2c) + 2·(hy − 2c) + 2 ganchos = 2·" + n(in.hx - 2 * in.cover) + " + 2·" +
          n(in.hy - 2 * in.cover) + " + 2·" + n(hook) +
          ", arredondado para cima a 1 cm; quantidade ⌈L/s⌉ = ⌈" + n(d.L) + "/" +
          n(in.stirrupSpacing) + "⌉",
      Amount(d.stirrupLength, "cm", format), d.stirrups);
  // Ties along x span hy and ties along y span hx. A direction without ties adds no row. The
  // quantity is ties per level times stirrup levels, e.g. 2 × 20 = 40.
  for (const auto& [bars, width] :
       {std::pair{in.ties.alongX, in.hy}, std::pair{in.ties.alongY, in.hx}}) {
    if (bars <= 0) continue;
    row("grampos",
        "(" + n(width) + " − 2c) + 2 ganchos = " + n(width - 2 * in.cover) + " + 2·" + n(hook) +
            ", arredondado para cima a 1 cm; " + std::to_string(bars) + " por nível de estribos",
        Amount(detailing::TieLength(width, in.cover, in.stirrupPhi), "cm", format),
        bars * d.stirrups);
  }
  outline.add(Heading{"Comprimentos", HeadingLevel::Sub});
  outline.add(std::move(lengths));
}

}  // namespace

Part PilarLapsPart(const detailing::PilarDetail& detail, const CsvTable& bars,
                   std::size_t firstBarRow, std::size_t barRows, const MemorialHeader& header) {
  const modRun::NumberFormat& format = header.format;
  Part part{"Pilar " + detail.name + " – emendas e barras", {}};
  auto& blocks = part.blocks;
  blocks.push_back(Heading{"Pilar " + detail.name + " – emendas, comprimentos e lista de barras",
                           HeadingLevel::Part});
  blocks.push_back(Paragraph{
      "Cada lance emenda as suas barras na base, no seu concreto, sobre as barras do lance de "
      "baixo com o maior φ das duas, ou sobre esperas: as do primeiro lance sobre as esperas da "
      "fundação. Aderência, ancoragem e traspasse pela NBR 6118:2014 (8.2.5, 9.3 a 9.5), com "
      "As,calc/As,ef = 1, a favor da segurança; comprimentos em cm, tensões em MPa.",
      TextStyle::Body, false});
  Outline outline(blocks);
  // Stops at the shorter of the two lance lists, so AddLance's index is valid in both.
  for (std::size_t k = 0; k < detail.lances.size() && k < detail.input.lances.size(); ++k) {
    AddLance(outline, detail, k, format);
  }
  outline.heading("Lista de barras");
  // Each triple maps a CSV column to its heading and alignment, over the pilar's barRows rows of
  // `bars` from firstBarRow.
  Table list = TableOf(bars,
                       {{"marca", "marca", Align::Left},
                        {"tipo", "tipo", Align::Left},
                        {"aço", "aço", Align::Left},
                        {"phi (mm)", "φ (mm)", Align::Right},
                        {"quantidade", "quant.", Align::Right},
                        {"comprimento (cm)", "compr. (cm)", Align::Right},
                        {"total (m)", "total (m)", Align::Right},
                        {"massa (kg)", "massa (kg)", Align::Right},
                        {"pavimentos", "pavimentos", Align::Left}},
                       firstBarRow, barRows);
  // With no rows, a failure note takes the place of both the empty table and its note.
  if (list.rows.empty()) {
    outline.add(Paragraph{"O pilar não tem barras: nenhum lance foi dimensionado.",
                          TextStyle::Failure, false});
  } else {
    outline.add(std::move(list));
    outline.add(
        Paragraph{"Uma marca é uma forma, uma bitola e um comprimento; comprimento "
                  "unitário em cm, total em m e massa em kg (NBR 7480), arredondados "
                  "para cima.",
                  TextStyle::Note, false});
  }
  return part;
}

}  // namespace memorial
