/*
 * Parses a small subset of XML into a flat list of elements for the tests. Each element is
 * appended when its start tag is read, before its children, so the list is in document order with
 * the root first. Each entry keeps its nesting depth, its attributes and the concatenated text of
 * its direct content. One recursive pass of element over a moving byte position does the parsing;
 * helpers store the first problem in problem_, and document turns it into nullopt with a message.
 * Only an optional declaration, one root, double-quoted attributes with no spaces around '=' and
 * the five named entities are accepted; comments, CDATA sections and numeric references fail.
 */
#include "tests/plot/xmlreader.h"

#include <cctype>

namespace plottest {
namespace {

class Reader {
 public:
  // The reader only views the text, which must outlive it.
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<std::vector<XmlElement>> document(std::string* error) {
    skipSpace();
    if (text_.substr(pos_, 5) == "<?xml") {
      const std::size_t end = text_.find("?>", pos_);
      if (end == std::string_view::npos) return fail(error, "unterminated declaration");
      pos_ = end + 2;
    }
    skipSpace();
    if (!element(0)) return fail(error, problem_);
    skipSpace();
    // Trailing whitespace is allowed; anything else after the root fails, as in the TwoRoots case.
    if (pos_ != text_.size()) return fail(error, "content after the root element");
    return std::move(elements_);
  }

 private:
  // The message ends with the byte position where reading stopped.
  std::optional<std::vector<XmlElement>> fail(std::string* error, const std::string& why) {
    if (error) *error = why + " at byte " + std::to_string(pos_);
    return std::nullopt;
  }

  // Keeps the reason and returns false, so a caller can write return problem(...) and the false
  // travels up through element's recursion.
  bool problem(const std::string& why) {
    problem_ = why;
    return false;
  }

  void skipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }

  std::string name() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() &&
           (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '-' ||
            text_[pos_] == ':' || text_[pos_] == '_')) {
      ++pos_;
    }
    return std::string(text_.substr(start, pos_ - start));
  }

  // Character data up to `stop`, with the named entities replaced.
  bool data(char stop, std::string& out) {
    while (pos_ < text_.size() && text_[pos_] != stop) {
      const char c = text_[pos_];
      if (c == '<') return problem("raw '<' in data");
      if (c == '&') {
        const std::size_t end = text_.find(';', pos_);
        if (end == std::string_view::npos) return problem("unterminated entity");
        const std::string_view entity = text_.substr(pos_, end - pos_ + 1);
        if (entity == "&amp;") {
          out += '&';
        } else if (entity == "&lt;") {
          out += '<';
        } else if (entity == "&gt;") {
          out += '>';
        } else if (entity == "&quot;") {
          out += '"';
        } else if (entity == "&apos;") {
          out += '\'';
        } else {
          return problem("unknown entity " + std::string(entity));
        }
        pos_ = end + 1;
        continue;
      }
      // Tab, newline and carriage return are the only control characters XML allows in text.
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
        return problem("control character in data");
      }
      out += c;
      ++pos_;
    }
    // Reaching the end of the text is accepted only for element content (stop '<'), where element
    // then reports the unclosed tag itself; an attribute value that runs off the end fails here.
    return pos_ < text_.size() || stop == '<' ? true : problem("unexpected end");
  }

  bool element(int depth) {
    if (pos_ >= text_.size() || text_[pos_] != '<') return problem("expected an element");
    ++pos_;
    XmlElement opened;
    opened.name = name();
    opened.depth = depth;
    if (opened.name.empty()) return problem("element without a name");
    // Children are pushed while this element is still open and may reallocate elements_, so the
    // element is reached later by index, never by a reference held across the loops.
    const std::size_t index = elements_.size();
    elements_.push_back(std::move(opened));
    for (;;) {
      skipSpace();
      if (pos_ >= text_.size()) return problem("unterminated tag");
      if (text_.substr(pos_, 2) == "/>") {
        pos_ += 2;
        return true;
      }
      if (text_[pos_] == '>') {
        ++pos_;
        break;
      }
      const std::string attribute = name();
      if (attribute.empty()) return problem("bad attribute name");
      if (text_.substr(pos_, 2) != "=\"") return problem("attribute without a quoted value");
      pos_ += 2;
      std::string value;
      if (!data('"', value)) return false;
      // Steps over the closing quote that data stopped on.
      ++pos_;
      if (!elements_[index].attributes.emplace(attribute, value).second) {
        return problem("attribute given twice: " + attribute);
      }
    }
    for (;;) {
      std::string text;
      if (!data('<', text)) return false;
      elements_[index].text += text;
      if (pos_ >= text_.size()) return problem("unclosed element " + elements_[index].name);
      if (text_.substr(pos_, 2) == "</") {
        pos_ += 2;
        // An empty or different name after "</" fails, so "<svg><text>a</svg>" is rejected when
        // text meets the closing tag of svg.
        if (name() != elements_[index].name) return problem("mismatched closing tag");
        skipSpace();
        if (pos_ >= text_.size() || text_[pos_] != '>') return problem("bad closing tag");
        ++pos_;
        return true;
      }
      if (!element(depth + 1)) return false;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::vector<XmlElement> elements_;
  std::string problem_;
};

}  // namespace

std::optional<std::vector<XmlElement>> ReadXml(std::string_view document, std::string* error) {
  return Reader(document).document(error);
}

}  // namespace plottest
