#pragma once

// Any memorial as a sequence of parts made one at a time: a table's sections, or a
// building's summary, pilares and lances. Each part is made when asked for, laid out,
// painted and let go before the next, so a document of any length takes the memory of
// its largest part.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "memorial/document.h"
#include "memorial/memorial.h"

namespace memorial {

// The parts of a document in order: how many, and the part at an index, made anew each
// time it is asked for (the pages are laid out twice, once to count them).
struct PartSource {
  std::size_t count = 0;
  std::function<Part(std::size_t)> at;
};

// Writes the parts (at least one) to `path` as one PDF, beside the target and renamed over
// it when complete (modPrint::SaveFile); the message names the file and the reason. Needs
// a QGuiApplication.
std::optional<std::string> WriteParts(const std::string& path, const PartSource& parts,
                                      const MemorialHeader& header);

// The same PDF as bytes.
std::string PartsPdf(const PartSource& parts, const MemorialHeader& header);

// What the parts say, line by line, each part under its page header's lines.
std::vector<std::string> PartsLines(const PartSource& parts, const MemorialHeader& header);

}  // namespace memorial
