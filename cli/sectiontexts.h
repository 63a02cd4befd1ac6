#pragma once

#include <optional>
#include <string>

#include "calc/calculate.h"
#include "calc/numberformat.h"

namespace cli {

// The seven texts of one section, as a user would type them. Left-out fixed fields get
// the window's fixed values written in the locale's notation, so they read back to the
// same floats.
struct SectionTexts {
  std::string b, d, As1, Nd;
  std::optional<std::string> fcd, fyd, dl;
};

modRun::InputTexts InputTextsOf(const SectionTexts& texts, const modRun::NumberFormat& format);

}  // namespace cli
