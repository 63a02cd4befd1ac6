#pragma once

// A building kept in one JSON file (docs/project-file.md): its floors, its pilares with
// their lances and each lance's combinations, in the column file's keys. The tool writes
// it with building --save-project and reads it with building --project.

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "building/building.h"

namespace modPrint {

inline constexpr std::string_view kProjectFileFormat = "talpex24-edificio";
inline constexpr int kProjectFileVersion = 1;

// Reads and checks the file; the problem names the file and what is wrong in it.
// A project is refused past this size, before anything is parsed.
inline constexpr std::size_t kLargestProject = std::size_t{64} << 20;

std::variant<building::Building, std::string> ReadProjectFile(const std::string& path);
std::variant<building::Building, std::string> ParseProjectFile(const std::string& bytes,
                                                               const std::string& name);

// The file's text, the same bytes for the same building.
std::string ProjectFileText(const building::Building& building);

// Writes the file whole or not at all; the problem names the file and the reason.
std::optional<std::string> WriteProjectFile(const std::string& path,
                                            const building::Building& building);

}  // namespace modPrint
