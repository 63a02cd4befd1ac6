#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plottest {

struct XmlElement {
  std::string name;
  std::map<std::string, std::string> attributes;  // values with entities replaced
  std::string text;                               // character data, entities replaced
  int depth = 0;                                  // 0 for the root
};

// Reads a document in the plain subset of XML 1.0 that the SVG writer emits (a
// declaration, elements, attributes in double quotes, character data, the five named
// entities), checking that it is well formed: every tag closed in order, one root,
// no raw '<' or '&' in data. Returns the elements in document order, or nothing.
std::optional<std::vector<XmlElement>> ReadXml(std::string_view document, std::string* error);

}  // namespace plottest
