#include "memorial/wraptext.h"

#include <string_view>

namespace memorial {
namespace {

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// The length of the UTF-8 character that starts at `i`.
std::size_t CharacterLength(const std::string& text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(length, text.size() - i);
}

// A word too wide for a line, in pieces that fit (at least one character each).
std::vector<std::string> Broken(const std::string& word, double size, bool bold, double width,
                                const TextWidth& measure) {
  std::vector<std::string> pieces{""};
  for (std::size_t i = 0; i < word.size();) {
    const std::size_t length = CharacterLength(word, i);
    const std::string character = word.substr(i, length);
    if (!pieces.back().empty() && measure(pieces.back() + character, size, bold) > width) {
      pieces.emplace_back();
    }
    pieces.back() += character;
    i += length;
  }
  return pieces;
}

bool IsRelation(const std::string& word) { return word == "=" || word == "≤" || word == "≥"; }

// A unit stays with its number, a relation with both its sides, and a name with what
// follows it.
bool StaysWithPrevious(std::string word) {
  if (IsRelation(word)) return true;
  while (!word.empty() && std::string_view(".,;:)").find(word.back()) != std::string_view::npos) {
    word.pop_back();
  }
  for (const std::string_view unit : {"cm", "cm²", "mm", "kN", "kN·cm", "MPa", "GPa", "‰", "%"}) {
    if (word == unit) return true;
  }
  return false;
}

bool StaysWithNext(const std::string& word) {
  return IsRelation(word) || word == "NBR" || word == "φ";
}

// The words, each with those that must not be parted from it.
std::vector<std::string> Chunks(const std::string& text) {
  std::vector<std::string> chunks;
  bool glueNext = false;
  for (std::string& word : Words(text)) {
    if (!chunks.empty() && (glueNext || StaysWithPrevious(word))) {
      chunks.back() += " " + word;
    } else {
      chunks.push_back(word);
    }
    glueNext = StaysWithNext(word);
  }
  return chunks;
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, double size, bool bold, double width,
                                  const TextWidth& measure) {
  std::vector<std::string> lines;
  for (const std::string& word : Chunks(text)) {
    if (!lines.empty() && measure(lines.back() + " " + word, size, bold) <= width) {
      lines.back() += " " + word;
      continue;
    }
    if (measure(word, size, bold) <= width) {
      lines.push_back(word);
      continue;
    }
    for (std::string& piece : Broken(word, size, bold, width, measure)) lines.push_back(piece);
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace memorial
