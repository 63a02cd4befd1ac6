#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calc/numberformat.h"
#include "calc/solvesection.h"

namespace modRun {

// The seven input texts of the window.
struct InputTexts {
  std::string fcdMPa;
  std::string fydMPa;
  std::string b;
  std::string d;
  std::string dl;
  std::string Nd;
  std::string As1;
};

// What the window shows for a successful run.
struct Results {
  std::string Ro;    // for txtRo
  std::string MRdx;  // for txtMRdx
  Solution solution;
};

enum class Message { NoSolution, FillAllFields };

std::string_view MessageText(Message message);

// The Calculate command without the window: reads the texts in their fixed order,
// solves the section and formats the two results, or names the message to show.
std::variant<Results, Message> Calculate(const InputTexts& texts, const NumberFormat& format);

// Parses the seven texts in the fixed order; nullopt at the first that is not a number.
std::optional<SectionInputs> ParseInputs(const InputTexts& texts, const NumberFormat& format);

// The two output texts for a solved section.
std::string FormatRo(float Ro, const NumberFormat& format);
std::string FormatMRd(float MRd, const NumberFormat& format);

}  // namespace modRun
