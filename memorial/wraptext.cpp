#include "memorial/wraptext.h"

#include <algorithm>
#include <string_view>

namespace memorial {
namespace {

// The length of the UTF-8 character that starts at `i`.
std::size_t CharacterLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(length, text.size() - i);
}

// The end of the first `count` characters of `text` (or of all of it).
std::size_t AfterCharacters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t n = 0; n < count && end < text.size(); ++n) end += CharacterLength(text, end);
  return end;
}

// The longest start of `word` (at least one character) no wider than `width`, in bytes:
// found by doubling then halving the number of characters, so a piece costs a few
// measures of at most twice its own length, not one measure per character.
std::size_t PieceLength(std::string_view word, double size, bool bold, double width,
                        const TextWidth& measure) {
  const auto fits = [&](std::size_t bytes) {
    return measure(word.substr(0, bytes), size, bold) <= width;
  };
  std::size_t good = AfterCharacters(word, 1);
  if (good == word.size() || !fits(good)) return good;
  std::size_t goodCount = 1;
  std::size_t badCount = 0;  // none known yet
  for (std::size_t count = 2;; count *= 2) {
    const std::size_t end = AfterCharacters(word, count);
    if (!fits(end)) {
      badCount = count;
      break;
    }
    good = end;
    goodCount = count;
    if (end == word.size()) return good;
  }
  while (badCount - goodCount > 1) {
    const std::size_t middle = goodCount + (badCount - goodCount) / 2;
    const std::size_t end = AfterCharacters(word, middle);
    if (fits(end)) {
      good = end;
      goodCount = middle;
    } else {
      badCount = middle;
    }
  }
  return good;
}

bool IsRelation(std::string_view word) { return word == "=" || word == "≤" || word == "≥"; }

// A unit stays with its number, a relation with both its sides, and a name with what
// follows it.
bool StaysWithPrevious(std::string_view word) {
  if (IsRelation(word)) return true;
  while (!word.empty() && std::string_view(".,;:)").find(word.back()) != std::string_view::npos) {
    word.remove_suffix(1);
  }
  for (const std::string_view unit : {"cm", "cm²", "mm", "kN", "kN·cm", "MPa", "GPa", "‰", "%"}) {
    if (word == unit) return true;
  }
  return false;
}

bool StaysWithNext(std::string_view word) {
  return IsRelation(word) || word == "NBR" || word == "φ";
}

// The words of a text one after the other, each with those that must not be parted from
// it, read only as far as they are asked for.
class Chunks {
 public:
  explicit Chunks(std::string_view text) : text_(text) { word_ = nextWord(); }

  // The next chunk, its words joined by single spaces; false at the end.
  bool next(std::string& chunk) {
    if (word_.empty()) return false;
    chunk.assign(word_);
    bool glue = StaysWithNext(word_);
    for (word_ = nextWord(); !word_.empty() && (glue || StaysWithPrevious(word_));
         word_ = nextWord()) {
      chunk += ' ';
      chunk.append(word_);
      glue = StaysWithNext(word_);
    }
    return true;
  }

 private:
  std::string_view nextWord() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] != ' ') ++at_;
    return text_.substr(start, at_ - start);
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::string_view word_;
};

}  // namespace

std::vector<std::string> KeptTogether(const std::string& text) {
  std::vector<std::string> pieces;
  Chunks chunks(text);
  for (std::string chunk; chunks.next(chunk);) pieces.push_back(chunk);
  return pieces;
}

std::vector<std::string> WrapText(const std::string& text, double size, bool bold, double width,
                                  const TextWidth& measure, std::size_t most) {
  std::vector<std::string> lines;
  Chunks chunks(text);
  std::string chunk;
  std::string joined;
  while (chunks.next(chunk)) {
    if (!lines.empty()) {
      joined.assign(lines.back()).append(" ").append(chunk);
      if (measure(joined, size, bold) <= width) {
        lines.back().swap(joined);
        continue;
      }
    }
    if (lines.size() >= most) break;
    std::string_view rest = chunk;
    while (!rest.empty() && lines.size() < most) {
      const std::size_t piece = PieceLength(rest, size, bold, width, measure);
      lines.emplace_back(rest.substr(0, piece));
      rest.remove_prefix(piece);
    }
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace memorial
