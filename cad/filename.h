#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cad {

// A pilar's name as the name of its drawing's file in a folder: no path separators, no
// control characters, none of the characters other systems forbid (: * ? " < > |), no
// leading dot (so never "." or ".." nor a hidden file), at most 100 bytes, cut at a
// character; each such character becomes "_". An empty name becomes "pilar".
std::string SafeFileName(std::string_view name);

// The safe names of several pilares, each once: a name met again gets "-2", "-3", …
std::vector<std::string> UniqueFileNames(const std::vector<std::string>& names);

}  // namespace cad
