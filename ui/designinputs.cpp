#include "ui/designinputs.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "calc/formatshortest.h"

namespace ui {
namespace {

std::optional<double> NumberIn(const std::string& text, const modRun::NumberFormat& format) {
  const auto read = modRun::ReadDouble(text, format);
  if (const double* value = std::get_if<double>(&read)) return *value;
  return std::nullopt;
}

// A sum of two typed decimals to the 15 digits a double keeps, so 45,3 + 5 reads back as
// 50,3 and not as 50,300000000000004.
double TidySum(double a, double b) {
  std::array<char, 64> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), a + b,
                                     std::chars_format::general, 15);
  double tidy = a + b;
  std::from_chars(buffer.data(), written.ptr, tidy);
  return tidy;
}

// The text as typed, cut to its first characters when it is long: a pasted page of
// digits is named, not repeated.
std::string Capped(const std::string& text) {
  constexpr std::size_t kMostCharacters = 24;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A character starts at every byte that does not continue a UTF-8 sequence.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (++characters == kMostCharacters) return text.substr(0, i) + "…";
  }
  return text;
}

}  // namespace

std::string_view SymbolOf(DesignField field) {
  switch (field) {
    case DesignField::b:
      return "b";
    case DesignField::h:
      return "h";
    case DesignField::dl:
      return "d'";
    case DesignField::Nd:
      return "Nd";
    case DesignField::Md:
      return "Md";
  }
  return "";
}

std::string& DesignTexts::of(DesignField field) {
  return const_cast<std::string&>(std::as_const(*this).of(field));
}

const std::string& DesignTexts::of(DesignField field) const {
  switch (field) {
    case DesignField::b:
      return b;
    case DesignField::h:
      return h;
    case DesignField::dl:
      return dl;
    case DesignField::Nd:
      return Nd;
    case DesignField::Md:
      return Md;
  }
  return Md;
}

std::string ProblemText(const FieldProblem& problem) {
  std::string text(SymbolOf(problem.field));
  text += ": ";
  if (problem.error != modRun::ParseError::Empty) text += "“" + Capped(problem.text) + "” ";
  text += modRun::ParseErrorText(problem.error);
  return text;
}

std::variant<nbr::ColumnInput, std::vector<FieldProblem>> ReadColumn(
    const DesignTexts& texts, const modRun::NumberFormat& format) {
  std::array<double, std::size(kDesignFields)> values{};
  std::vector<FieldProblem> problems;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const DesignField field = kDesignFields[i];
    const std::string& text = texts.of(field);
    const auto read = modRun::ReadDouble(text, format);
    if (const double* value = std::get_if<double>(&read)) {
      values[i] = *value;
      continue;
    }
    const auto error = std::get<modRun::ParseError>(read);
    // No moment typed: the minimum moment of the standard is the design moment.
    if (field == DesignField::Md && error == modRun::ParseError::Empty) continue;
    problems.push_back({field, text, error});
  }
  if (!problems.empty()) return problems;

  const auto [b, h, dl, Nd, Md] = values;
  nbr::ColumnInput input;
  input.hx = h;
  input.hy = b;
  input.dl = dl;
  input.Nd = Nd;
  input.Mx = Md;
  input.materials.fckMPa = texts.fckMPa;
  input.materials.steel = texts.steel;
  input.materials.diagram = texts.diagram;
  return input;
}

DesignTexts PrefillTexts(const modRun::InputTexts& window, const modRun::NumberFormat& format) {
  const auto written = [&format](std::optional<double> value) {
    return value ? modRun::FormatShortest(*value, format) : std::string();
  };
  const std::optional<double> d = NumberIn(window.d, format);
  const std::optional<double> dl = NumberIn(window.dl, format);
  DesignTexts texts;
  texts.b = written(NumberIn(window.b, format));
  texts.h = written(d && dl ? std::optional(TidySum(*d, *dl)) : std::nullopt);
  texts.dl = written(dl);
  texts.Nd = written(NumberIn(window.Nd, format));
  return texts;
}

}  // namespace ui
