/*
 * Builds the text, tooltip and colour state of one cell in the building's lance table. An
 * undesigned lance shows its section, or its problem as a refusal. A designed lance is checked in
 * a fixed order: a text refusal, a lance refusal, bars not found, a refusal from the bar detail,
 * then a design that is not ok. Only a lance that passes all of these shows its bars and governing
 * utilisation. FailureNotes copies the lance design into a single-member result, so the report's
 * member notes serve for lances too.
 */
#include "ui/buildingcells.h"

#include <QStringList>
#include <cmath>

#include "calc/formatshortest.h"
#include "detailing/detailingtexts.h"
#include "report/answerlines.h"

namespace ui {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Numbers go through FormatShortest with the caller's format, so the decimal mark follows the
// window's locale.
QString Number(double value, const modRun::NumberFormat& format) {
  return Text(modRun::FormatShortest(value, format));
}

QString SectionText(const building::Lance& lance, const modRun::NumberFormat& format) {
  const nbr::ColumnInput& column = lance.input.column;
  return Number(column.hx, format) + QStringLiteral(" × ") + Number(column.hy, format);
}

// What the design tells of a lance that does not pass, as the tool's schedule gives it.
QString FailureNotes(const nbr::LanceDesignResult& design, const modRun::NumberFormat& format) {
  // The report's notes take a single member, so the lance result's fields are copied into one
  // before the notes are asked for.
  nbr::MemberDesignResult member;
  // With a failed design there is no governing combination to trust, so the first prepared one is
  // used; with none prepared, the member keeps its defaults.
  const std::size_t g = design.ok ? design.governing : 0;
  if (g < design.prepared.size()) {
    member.column = design.prepared[g].column;
    member.member = design.prepared[g].member;
  }
  member.barCost = design.barCost;
  member.bars = design.bars;
  member.shortfall = design.shortfall;
  member.candidatesChecked = design.candidatesChecked;
  member.ok = design.ok;
  QStringList notes;
  for (const std::string& note : modPrint::MemberDesignNotes(member, format)) {
    // Notes that start with "aviso: " are left out of the cell. If nothing else remains, the cell
    // says just "falha".
    if (note.rfind("aviso: ", 0) != 0) notes << Text(note);
  }
  return notes.isEmpty() ? QStringLiteral("falha") : notes.join(QLatin1Char('\n'));
}

}  // namespace

LanceCell UndesignedCell(const building::Lance& lance, const modRun::NumberFormat& format) {
  // A lance with a problem never reaches the design, so it shows as refused, with the problem as
  // its tooltip.
  if (lance.problem) return {QStringLiteral("recusado"), Text(*lance.problem), CellState::Failing};
  return {SectionText(lance, format), QStringLiteral("não dimensionado"), CellState::NotDesigned};
}

LanceCell DesignedCell(const building::Lance& lance, const building::LanceResult& result,
                       const detailing::LanceDetail* detail, const modRun::NumberFormat& format) {
  if (const auto* text = std::get_if<std::string>(&result.design)) {
    return {QStringLiteral("recusado"), Text(*text), CellState::Failing};
  }
  if (const auto* refusal = std::get_if<nbr::LanceRefusal>(&result.design)) {
    const auto& combinations = lance.input.combinations;
    QString why = Text(modPrint::MemberRefusalLine(refusal->reason, format));
    // The index is checked against the lance's combinations, so a refusal whose index is out of
    // range is shown without a combination name.
    if (refusal->combination < combinations.size()) {
      why = Text(combinations[refusal->combination].name) + QStringLiteral(": ") + why;
    }
    return {QStringLiteral("recusado"), why, CellState::Failing};
  }
  const auto& design = std::get<nbr::LanceDesignResult>(result.design);
  if (!design.bars)
    return {QStringLiteral("falha"), FailureNotes(design, format), CellState::Failing};
  const QString bars = QString::number(design.bars->count) + QStringLiteral(" φ ") +
                       Number(design.bars->diameterMm, format);
  // A bar-detail refusal only counts when the detail exists and was designed; a null detail skips
  // this check.
  if (detail && detail->designed && detail->refusal) {
    return {bars, Text(detailing::RefusalText(*detail->refusal)), CellState::Failing};
  }
  // Bars were found, but the design or the lance result is not ok, or the governing index lies
  // past the answers: the cell fails and shows the notes.
  if (!design.ok || !result.ok || design.governing >= design.answers.size()) {
    return {bars, FailureNotes(design, format), CellState::Failing};
  }
  const auto& utilisation = design.answers[design.governing].member.utilisation;
  // A missing utilisation counts as 0, which colours the cell Good.
  const double u = utilisation.value_or(0);
  const QString tip =
      QStringLiteral("%1, %2: utilização %3")
          .arg(SectionText(lance, format), Text(lance.input.combinations[design.governing].name),
               Text(modRun::FormatShortest(std::round(u * 1000) / 1000, format)));
  // 0.9 itself is still Good; any larger value is Near.
  return {bars, tip, u <= 0.9 ? CellState::Good : CellState::Near};
}

}  // namespace ui
