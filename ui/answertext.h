#pragma once

#include <string>

#include "calc/numberformat.h"
#include "nbr/member/columnanswer.h"

namespace ui {

// The text `talpex24-cli check` or `design` prints for the same inputs, section or member:
// its name: value lines and notes, or the refusal's one line.
std::string AnswerTextOf(const nbr::ColumnAnswer& answer, const modRun::NumberFormat& format);

}  // namespace ui
