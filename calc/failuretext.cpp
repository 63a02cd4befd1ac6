/*
 * Turns a Failure's problem into one Portuguese sentence by visiting the Problem variant with
 * Describe. Describe holds the number format for every value it prints. Values are written with
 * FormatSignificant and the field's unit, and fields are named by InfoOf's name.
 */
#include "calc/failuretext.h"

#include "calc/formatsignificant.h"

namespace modRun {
namespace {

std::string WithUnit(Field field, float value, const NumberFormat& format) {
  return FormatSignificant(value, format) + " " + std::string(InfoOf(field).unit);
}

std::string Name(Field field) { return std::string(InfoOf(field).name); }

struct Describe {
  const NumberFormat& format;

  std::string operator()(const Unreadable& u) const {
    // An empty field has no text worth quoting, so only its name precedes the error text.
    if (u.error == ParseError::Empty)
      return Name(u.field) + " " + std::string(ParseErrorText(u.error));
    return Name(u.field) + " = “" + u.text + "” " + std::string(ParseErrorText(u.error));
  }

  std::string operator()(const BuildProblem& p) const {
    const std::string subject = Name(p.field) + " = " + WithUnit(p.field, p.value, format);
    switch (p.rule) {
      case BuildRule::MustBePositive:
        return subject + ": deve ser maior que zero";
      case BuildRule::MustNotBeNegative:
        return subject + ": não pode ser negativo";
      case BuildRule::MustExceedCover:
        // For this rule the limit holds dl's value, so it is printed with dl's unit.
        return subject + ": deve ser maior que dl = " + WithUnit(Field::dl, p.limit, format);
    }
    return subject;
  }

  std::string operator()(const NotCompression& n) const {
    return "Nd = " + WithUnit(Field::Nd, n.Nd, format) +
           ": só a compressão é calculada, Nd deve ser maior que zero";
  }

  std::string operator()(const ArithmeticFailure&) const {
    return "O cálculo excede o alcance dos números de 32 bits (divisão por zero ou valor "
           "grande demais)";
  }

  // NotReached carries no detail beyond the window's own no-solution message.
  std::string operator()(const NotReached&) const {
    return std::string(MessageText(Message::NoSolution));
  }
};

}  // namespace

std::string DescribeFailure(const Failure& failure, const NumberFormat& format) {
  return std::visit(Describe{format}, failure.problem);
}

}  // namespace modRun
