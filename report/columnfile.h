#pragma once

// A column kept in a small JSON file (docs/column-file.md): the window's "Pilar NBR 6118"
// dialog saves and opens it, and the tool reads it with --column. The keys are the tool's
// option names; numbers are JSON numbers (a point for the decimals, whatever the locale),
// in cm, kN and kN·cm, design values.

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "nbr/code/check.h"
#include "nbr/member/membercolumn.h"

namespace modPrint {

inline constexpr std::string_view kColumnFileFormat = "talpex24-pilar";
inline constexpr int kColumnFileVersion = 1;
// Larger than any column file by far: a bigger one is not ours, and is not read.
inline constexpr std::size_t kLargestColumnFile = 1 << 20;

// What a column file holds. `input.column` is the section, where its bars lie, Nd, the
// materials and the options of the check; with `member`, `input.x`, `input.y` and
// `input.method` are the column as a member and the section's Mx and My are not used;
// without it Mx and My are the section's moments.
struct ColumnFileData {
  std::string name;
  nbr::MemberColumnInput input;
  bool member = false;
  // The bar as the file gives it, by "phi" or "as1" (both, when both are written), with
  // "bars" or without. What they make of the column (a check, a design that keeps the
  // diameter, a refusal) is decided by the reader's caller, by the rule the options follow.
  std::optional<nbr::BarSize> bars;
  // "bars" given: input.column.layout is the user's.
  bool layoutGiven = false;
  std::optional<double> barCost;
  std::string comment;  // for the reader: kept, never used
};

// Reads and checks the file; the problem names the file and, for a bad key, the key.
std::variant<ColumnFileData, std::string> ReadColumnFile(const std::string& path);

// The same from the file's bytes (tests, and a tool that read standard input); `name`
// stands for the file in the messages.
std::variant<ColumnFileData, std::string> ParseColumnFile(const std::string& bytes,
                                                          const std::string& name);

// The file's text: the keys in the order of the documentation, one a line.
std::string ColumnFileText(const ColumnFileData& data);

// Writes the file whole or not at all; the problem names the file and the reason.
std::optional<std::string> WriteColumnFile(const std::string& path, const ColumnFileData& data);

}  // namespace modPrint
