#include "tables/tablenumbers.h"

#include <optional>

#include "calc/blanks.h"

namespace tables {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of a plain number: sign, integer digits, one mark and digits, an exponent.
struct NumberShape {
  std::string_view sign, integer, fraction, exponent;
  char mark = 0;  // '.' or ',' between the integer and fraction digits; 0 for none
};

// The shape of a text that is a number but for its decimal sign; nullopt for any other.
std::optional<NumberShape> ShapeOf(std::string_view text) {
  NumberShape shape;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
    shape.sign = text.substr(pos++, 1);
  const std::size_t integerStart = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  shape.integer = text.substr(integerStart, pos - integerStart);
  if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
    shape.mark = text[pos++];
    const std::size_t fractionStart = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    shape.fraction = text.substr(fractionStart, pos - fractionStart);
  }
  if (shape.integer.empty() && shape.fraction.empty()) return std::nullopt;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    shape.exponent = text.substr(pos);
    std::size_t at = 1;
    if (at < shape.exponent.size() && (shape.exponent[at] == '+' || shape.exponent[at] == '-')) {
      ++at;
    }
    if (at == shape.exponent.size()) return std::nullopt;
    for (; at < shape.exponent.size(); ++at) {
      if (!IsDigit(shape.exponent[at])) return std::nullopt;
    }
    pos = text.size();
  }
  if (pos != text.size()) return std::nullopt;
  return shape;
}

// Whether a text has both marks, as "1.250,5" and "1,250.5" do: a group mark is in it.
bool BothMarks(std::string_view text) {
  return text.find('.') != std::string_view::npos && text.find(',') != std::string_view::npos;
}

}  // namespace

modRun::NumberFormat TableNumberFormat(char separator, bool windows1252,
                                       const modRun::NumberFormat& commandLine) {
  if (separator == ';' || windows1252) return {",", ""};
  if (separator == ',') return {".", ""};
  return {commandLine.decimal, ""};
}

std::variant<std::string, CellProblem> CellInCommandNotation(
    std::string_view cell, const modRun::NumberFormat& table,
    const modRun::NumberFormat& commandLine) {
  const std::string_view text = modRun::TrimBlanks(cell);
  if (BothMarks(text) && IsDigit(text.back())) {
    return CellProblem{"“" + std::string(text) +
                       "” tem separador de milhar: escreva o número sem ele, como 1250 ou 1" +
                       table.decimal + "25"};
  }
  const auto shape = ShapeOf(text);
  if (!shape) return std::string(cell);
  if (shape->mark == 0) return std::string(text);
  const std::string mark(1, shape->mark);
  // One to three digits, a mark and three more: a thousands mark as often as a decimal one.
  if (shape->fraction.size() == 3 && !shape->integer.empty() && shape->integer.size() <= 3 &&
      shape->integer.front() != '0' && shape->exponent.empty()) {
    return CellProblem{"“" + std::string(text) + "” pode ser milhar ou decimal: escreva " +
                       std::string(shape->integer) + std::string(shape->fraction) + " ou " +
                       std::string(shape->integer) + table.decimal + std::string(shape->fraction) +
                       "0"};
  }
  // Past the digit-group shape, a point can only be a decimal point, so a spreadsheet's
  // table also reads the tool's own output written under a point locale; a comma in a
  // table with the decimal point is another matter.
  if (mark == "," && table.decimal != ",") {
    return CellProblem{"“" + std::string(text) +
                       "” usa vírgula, mas esta tabela escreve os decimais com ponto"};
  }
  return std::string(shape->sign) + std::string(shape->integer) + commandLine.decimal +
         std::string(shape->fraction) + std::string(shape->exponent);
}

}  // namespace tables
