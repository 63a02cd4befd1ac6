/*
 * Turns one column answer into the printed text: a refusal becomes its single line plus a line
 * feed; otherwise the value lines come first, then the note lines.
 */
#include "ui/answertext.h"

#include <variant>

#include "report/answerlines.h"

namespace ui {

std::string AnswerTextOf(const nbr::ColumnAnswer& answer, const modRun::NumberFormat& format) {
  const auto lines = modPrint::LinesOf(answer, format);
  if (const auto* refusal = std::get_if<std::string>(&lines)) return *refusal + "\n";
  const auto& said = std::get<modPrint::ValuesAndNotes>(lines);
  return modPrint::AnswerText(said.values, modPrint::NoteLines(said.notes));
}

}  // namespace ui
