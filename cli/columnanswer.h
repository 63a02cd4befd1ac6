#pragma once

#include <string>
#include <variant>
#include <vector>

#include "calc/numberformat.h"
#include "memorial/memorial.h"
#include "nbr/member/columnanswer.h"
#include "report/answerlines.h"
#include "tables/columntexts.h"

namespace cli {

enum class Task { Check, Design };

// What check and design say of one column, single or in a table: the named values, the
// notes and the core's answer, which gives the verdict and the memorial.
struct ColumnAnswer {
  std::vector<modPrint::NamedValue> values;
  std::vector<modPrint::Note> notes;
  nbr::ColumnAnswer result;
  std::optional<memorial::MemberData> member =
      std::nullopt;  // a member's directions, for its memorial
};

// The answer, or why the column was refused (in Portuguese) with the refusal for a memorial
// when the core gave one.
struct ColumnRefused {
  std::string text;
  // Outside what the standard's methods cover (λ > 90, a wall, under 14 cm, above C90,
  // tension): an answer about the column. Otherwise the data cannot be used (a number out
  // of scale, an unknown name, a value given twice).
  bool outsideTheStandard = false;
  std::optional<nbr::ColumnAnswer> refusal;
  std::optional<memorial::MemberData> member = std::nullopt;
};

// The memorial's part of one column: its answer, or its refusal; nullopt for a refusal
// the core did not give (the text alone is known).
std::optional<memorial::MemorialSection> MemorialOf(
    const std::variant<ColumnAnswer, ColumnRefused>& answer, std::string title,
    const nbr::ColumnInput& input);

std::variant<ColumnAnswer, ColumnRefused> AnswerColumn(Task task,
                                                       const tables::ParsedColumn& column,
                                                       const modRun::NumberFormat& format);

}  // namespace cli
