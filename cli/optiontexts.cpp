#include "cli/optiontexts.h"

namespace cli {

using tables::ColumnTexts;

ColumnTexts OptionTexts(const ParsedOptions& options) {
  ColumnTexts texts;
  for (const nbr::ColumnField& field : nbr::ColumnFields()) {
    if (field.option.empty()) continue;
    texts.*tables::TextOf(field.id) = options.value(std::string(field.option));
  }
  // The short spellings the section's window uses: h for hx, b for hy, Md for Mx.
  const auto shortly = [&](const char* name, std::optional<std::string> ColumnTexts::*member,
                           std::string& shownAs, const char* shown) {
    if (texts.*member) return;
    texts.*member = options.value(name);
    if (texts.*member) shownAs = shown;
  };
  shortly("h", &ColumnTexts::hx, texts.hxName, "h");
  shortly("b", &ColumnTexts::hy, texts.hyName, "b");
  shortly("md", &ColumnTexts::Mx, texts.mxName, "Md");
  return texts;
}

}  // namespace cli
