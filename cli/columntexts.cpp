#include "cli/columntexts.h"

#include "calc/fields.h"
#include "calc/formatshortest.h"
#include "calc/parsesingle.h"

namespace cli {
namespace {

// The window's fixed value as the decimal the user reads.
double FixedValue(modRun::Field field) { return modRun::DecimalOf(*modRun::InfoOf(field).fixed); }

bool AnyGiven(std::initializer_list<const std::optional<std::string>*> cells) {
  for (const auto* cell : cells) {
    if (*cell) return true;
  }
  return false;
}

}  // namespace

ColumnTexts OptionTexts(const ParsedOptions& options) {
  ColumnTexts texts;
  texts.b = options.value("b");
  texts.d = options.value("d");
  texts.dl = options.value("dl");
  texts.As1 = options.value("as1");
  texts.Nd = options.value("nd");
  texts.Md = options.value("md");
  texts.fck = options.value("fck");
  texts.fcd = options.value("fcd");
  texts.gammaC = options.value("gamma-c");
  texts.steel = options.value("steel");
  texts.fyk = options.value("fyk");
  texts.fyd = options.value("fyd");
  texts.gammaS = options.value("gamma-s");
  texts.diagram = options.value("diagram");
  return texts;
}

ColumnTexts Over(const ColumnTexts& row, const ColumnTexts& commandLine) {
  ColumnTexts merged = row;
  const auto fill = [](std::optional<std::string>& cell, const std::optional<std::string>& base) {
    if (!cell) cell = base;
  };
  for (auto member :
       {&ColumnTexts::b, &ColumnTexts::d, &ColumnTexts::dl, &ColumnTexts::As1, &ColumnTexts::Nd,
        &ColumnTexts::Md, &ColumnTexts::gammaC, &ColumnTexts::gammaS, &ColumnTexts::diagram}) {
    fill(merged.*member, commandLine.*member);
  }
  if (!AnyGiven({&row.fck, &row.fcd})) {
    merged.fck = commandLine.fck;
    merged.fcd = commandLine.fcd;
  }
  if (!AnyGiven({&row.steel, &row.fyk, &row.fyd})) {
    merged.steel = commandLine.steel;
    merged.fyk = commandLine.fyk;
    merged.fyd = commandLine.fyd;
  }
  return merged;
}

std::variant<ParsedColumn, std::string> ParseColumn(const ColumnTexts& texts,
                                                    const modRun::NumberFormat& format,
                                                    bool withAs1) {
  std::optional<std::string> problem;
  // Reads one entry into `target`; the first problem is kept.
  const auto read = [&](const char* name, const std::optional<std::string>& text, auto& target) {
    if (problem || !text) return;
    const auto value = modRun::ReadDouble(*text, format);
    if (const auto* error = std::get_if<modRun::ParseError>(&value)) {
      problem = *error == modRun::ParseError::Empty
                    ? std::string(name) + " " + std::string(modRun::ParseErrorText(*error))
                    : std::string(name) + " = “" + *text + "” " +
                          std::string(modRun::ParseErrorText(*error));
      return;
    }
    target = std::get<double>(value);
  };
  const auto require = [&](const char* name, const std::optional<std::string>& text,
                           double& target) {
    if (!problem && !text) problem = std::string(name) + " está vazio";
    read(name, text, target);
  };

  ParsedColumn column;
  nbr::ColumnInput& in = column.input;
  require("b", texts.b, in.b);
  require("d", texts.d, in.d);
  in.dl = FixedValue(modRun::Field::dl);
  read("dl", texts.dl, in.dl);
  if (withAs1) require("As1", texts.As1, column.As1);
  require("Nd", texts.Nd, in.Nd);
  require("Md", texts.Md, in.Md);
  nbr::MaterialChoices& m = in.materials;
  read("fck", texts.fck, m.fckMPa);
  read("fcd", texts.fcd, m.fcdMPa);
  read("gamma-c", texts.gammaC, m.gammaC);
  read("fyk", texts.fyk, m.fykMPa);
  read("fyd", texts.fyd, m.fydMPa);
  read("gamma-s", texts.gammaS, m.gammaS);
  if (problem) return *problem;
  m.steel = texts.steel.value_or("");
  m.diagram = texts.diagram.value_or("");
  // Nothing said of a material: the window's.
  if (!m.fckMPa && !m.fcdMPa) m.fcdMPa = FixedValue(modRun::Field::fcdMPa);
  if (m.steel.empty() && !m.fykMPa && !m.fydMPa) m.fydMPa = FixedValue(modRun::Field::fydMPa);
  return column;
}

}  // namespace cli
