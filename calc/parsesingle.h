#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "calc/numberformat.h"

namespace modRun {

// Why a text is not a number.
enum class ParseError {
  Empty,
  NotANumber,
  // A group separator that does not separate groups of three integer digits, as in
  // "0.8" or "1.2.3" where the point groups thousands.
  MisplacedGroup,
  TooLarge,  // beyond the range of the type read
};

// Reads a number typed in the user's notation: blanks around it, an optional sign,
// integer digits (optionally grouped in threes by the group separator: 12.345.678),
// an optional decimal separator and fraction, an optional exponent (E, sign, digits).
// Rounds correctly to float; values too small for float become zero.
std::variant<float, ParseError> ReadSingle(std::string_view text, const NumberFormat& format);

// The same notation read into a double, for the NBR 6118 model.
std::variant<double, ParseError> ReadDouble(std::string_view text, const NumberFormat& format);

// ReadSingle without the reason: nullopt for any text that is not a number.
std::optional<float> ParseSingle(std::string_view text, const NumberFormat& format);

// The reason in a few Portuguese words, for messages that name the field and the text.
std::string_view ParseErrorText(ParseError error);

}  // namespace modRun
