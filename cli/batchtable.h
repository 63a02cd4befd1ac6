#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/numberformat.h"

namespace cli {

// The input columns a batch table may have.
enum class Column { b, d, As1, Nd, fcd, fyd, dl, Md };
inline constexpr std::size_t kColumnCount = 8;

// Where each known column sits in the rows, and how many fields a row has.
struct BatchHeader {
  std::vector<std::string> names;  // as read, for the echo
  std::array<std::optional<std::size_t>, kColumnCount> index{};

  std::optional<std::size_t> at(Column column) const {
    return index[static_cast<std::size_t>(column)];
  }
};

struct BatchSettings {
  std::string separator = ";";
  bool exact = false;
};

// Splits a line at every separator (an empty line gives one empty field).
std::vector<std::string> SplitFields(std::string_view line, std::string_view separator);
std::string JoinFields(const std::vector<std::string>& fields, std::string_view separator);

// Reads the header row. Unknown, duplicate or missing required columns give the
// problem as text.
std::variant<BatchHeader, std::string> ParseHeader(const std::vector<std::string>& names);

// The header of the output table.
std::vector<std::string> OutputHeader(const BatchHeader& header, const BatchSettings& settings);

// One output row for one input row: the input fields echoed (padded or cut to the
// header's width), then the results and the status.
std::vector<std::string> ProcessRow(const BatchHeader& header,
                                    const std::vector<std::string>& fields,
                                    const BatchSettings& settings,
                                    const modRun::NumberFormat& format);

// The output row for a line too long to read.
std::vector<std::string> TooLongRow(const BatchHeader& header, const BatchSettings& settings,
                                    std::size_t maxLength);

}  // namespace cli
