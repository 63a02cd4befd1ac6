/*
 * Turns the command line's options into the column texts a table row would carry, and checks once
 * that every numeric option reads as a number. Both functions walk nbr::ColumnFields and use only
 * the fields that name an option.
 */
#include "cli/optiontexts.h"

#include <variant>

#include "calc/parsesingle.h"

namespace cli {

using tables::ColumnTexts;

ColumnTexts OptionTexts(const ParsedOptions& options) {
  ColumnTexts texts;
  for (const nbr::ColumnField& field : nbr::ColumnFields()) {
    if (field.option.empty()) continue;
    // Each field's option text, or nullopt when the option is absent, goes into the member that
    // TextOf gives for the field's id.
    texts.*tables::TextOf(field.id) = options.value(std::string(field.option));
  }
  // The short spellings the section's window uses: h for hx, b for hy, Md for Mx.
  const auto shortly = [&](const char* name, std::optional<std::string> ColumnTexts::*member,
                           std::string& shownAs, const char* shown) {
    // The long spelling wins: the short one is read only when the long option left the member
    // empty, and the shown name changes only when the short one supplied the text.
    if (texts.*member) return;
    texts.*member = options.value(name);
    if (texts.*member) shownAs = shown;
  };
  shortly("h", &ColumnTexts::hx, texts.hxName, "h");
  shortly("b", &ColumnTexts::hy, texts.hyName, "b");
  shortly("md", &ColumnTexts::Mx, texts.mxName, "Md");
  return texts;
}

std::optional<std::string> UnreadableNumberOption(const ParsedOptions& options,
                                                  const modRun::NumberFormat& format) {
  // The short spellings are not among the ColumnFields, so they are listed by hand; all three
  // stand for numbers.
  std::vector<std::string_view> names = {"h", "b", "md"};
  for (const nbr::ColumnField& field : nbr::ColumnFields()) {
    if (!field.option.empty() && field.kind == nbr::FieldKind::Number) {
      names.push_back(field.option);
    }
  }
  for (const std::string_view name : names) {
    const auto text = options.value(std::string(name));
    if (!text) continue;
    const auto value = modRun::ReadDouble(*text, format);
    // Only the first failure is reported, with the short spellings tried before the fields, in the
    // fields' order.
    if (const auto* error = std::get_if<modRun::ParseError>(&value)) {
      return "--" + std::string(name) + " “" + *text + "” " +
             std::string(modRun::ParseErrorText(*error));
    }
  }
  return std::nullopt;
}

}  // namespace cli
