#include "tables/headernames.h"

#include "calc/blanks.h"

namespace tables {

std::string FoldedName(std::string_view name) {
  std::string folded;
  folded.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    // U+00C0 to U+00DE, but for ×, are the capitals of U+00E0 to U+00FE: C3 80–9E in UTF-8.
    if (byte == 0xC3 && i + 1 < name.size()) {
      const auto next = static_cast<unsigned char>(name[i + 1]);
      folded += name[i];
      folded +=
          static_cast<char>(next >= 0x80 && next <= 0x9E && next != 0x97 ? next + 0x20 : next);
      ++i;
      continue;
    }
    // ASCII only: the C library's tolower would follow the process locale.
    folded += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
  }
  return folded;
}

std::string ClassNumber(std::string_view cell) {
  std::string_view text = modRun::TrimBlanks(cell);
  if (!text.empty() && (text.front() == 'C' || text.front() == 'c')) {
    text = modRun::TrimBlanks(text.substr(1));
  }
  return std::string(text);
}

}  // namespace tables
