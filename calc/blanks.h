#pragma once

#include <string_view>

namespace modRun {

// Spaces and tabs: what people leave around a number or a table cell.
constexpr bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

constexpr std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlankChar(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankChar(text.back())) text.remove_suffix(1);
  return text;
}

constexpr bool IsBlank(std::string_view text) { return TrimBlanks(text).empty(); }

}  // namespace modRun
