#pragma once

#include <optional>
#include <string>

#include "calc/calculate.h"
#include "calc/numberformat.h"

namespace cli {

// The window's fixed materials and cover, used where a command or a table leaves them
// out: 10.7 MPa, 434.8 MPa, 5 cm.
inline constexpr float kDefaultFcdMPa = 10.7f;
inline constexpr float kDefaultFydMPa = 434.8f;
inline constexpr float kDefaultDl = 5.0f;

// The seven texts of one section, as a user would type them. Left-out fixed fields get
// the defaults written in the locale's notation, so they read back to the same floats.
struct SectionTexts {
  std::string b, d, As1, Nd;
  std::optional<std::string> fcd, fyd, dl;
};

modRun::InputTexts InputTextsOf(const SectionTexts& texts, const modRun::NumberFormat& format);

// The name of the first text that is not a number in this locale, for a clearer
// message than the window's; nullopt when all read.
std::optional<std::string> FirstUnreadable(const modRun::InputTexts& texts,
                                           const modRun::NumberFormat& format);

}  // namespace cli
