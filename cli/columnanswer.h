#pragma once

#include <string>
#include <variant>
#include <vector>

#include "calc/numberformat.h"
#include "cli/columntexts.h"
#include "memorial/memorial.h"
#include "report/answerlines.h"

namespace cli {

enum class Task { Check, Design };

// What check and design say of one column, single or in a table: the named values, the
// notes, the verdict and the answer a memorial draws.
struct ColumnAnswer {
  std::vector<modPrint::NamedValue> values;
  std::vector<std::string> notes;
  bool ok = false;
  memorial::SectionResult result;
};

// The answer, or why the column was refused (in Portuguese) with the refusal for a memorial
// when the core gave one.
struct ColumnRefused {
  std::string text;
  std::optional<nbr::Refusal> refusal;
};

std::variant<ColumnAnswer, ColumnRefused> AnswerColumn(Task task, const ParsedColumn& column,
                                                       const modRun::NumberFormat& format);

}  // namespace cli
