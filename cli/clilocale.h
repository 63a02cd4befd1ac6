#pragma once

#include <optional>
#include <string>
#include <variant>

#include "calc/numberformat.h"

namespace cli {

// The number format of the named locale (e.g. "pt_BR", "C"), or of the user's locale
// when no name is given. An unknown name gives the problem, in Portuguese.
std::variant<modRun::NumberFormat, std::string> NumberFormatFor(
    const std::optional<std::string>& localeName);

}  // namespace cli
