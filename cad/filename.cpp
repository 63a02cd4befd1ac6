/*
 * Turns pilar names into file names. SafeFileName replaces control and path-special characters
 * with "_", caps the length at 100 bytes and keeps a name from starting with a dot.
 * UniqueFileNames adds numeric suffixes so that names that collide after cleaning stay distinct.
 */
#include "cad/filename.h"

#include <set>

namespace cad {

std::string SafeFileName(std::string_view name) {
  constexpr std::size_t kLongest = 100;
  constexpr std::string_view kForbidden = "/\\:*?\"<>|";
  std::string safe;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    const bool bad = byte < 0x20 || byte == 0x7F || kForbidden.find(c) != std::string_view::npos;
    safe += bad ? '_' : c;
  }
  // The cut never leaves half a UTF-8 sequence: if byte 100 is a continuation byte, the cut moves
  // back to the start of its character.
  if (safe.size() > kLongest) {
    std::size_t end = kLongest;
    // Back to the start of a character: continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(safe[end]) & 0xC0) == 0x80) --end;
    safe.resize(end);
  }
  if (!safe.empty() && safe.front() == '.') safe.front() = '_';
  return safe.empty() ? "pilar" : safe;
}

std::vector<std::string> UniqueFileNames(const std::vector<std::string>& names) {
  std::vector<std::string> unique;
  std::set<std::string> taken;
  for (const std::string& name : names) {
    const std::string base = SafeFileName(name);
    std::string candidate = base;
    // For example, "P1", "P1", "P1-2" become "P1", "P1-2" and then "P1-2-2", since a suffixed name
    // can itself already be taken.
    for (int n = 2; taken.count(candidate) != 0; ++n) candidate = base + "-" + std::to_string(n);
    taken.insert(candidate);
    unique.push_back(candidate);
  }
  return unique;
}

}  // namespace cad
