/*
 * Turns the seven input texts into either formatted results or a typed failure. ParseInputs reads
 * the fields in kInputFields order into SectionInputs, and Calculate passes them to SolveSection.
 * Depending on the outcome, it formats Ro and MRd with fixed patterns or builds a Failure that
 * pairs one of two window messages with a specific Problem.
 */
#include "calc/calculate.h"

#include "calc/formatpattern.h"

namespace modRun {

const std::string& InputTexts::of(Field field) const {
  const std::string* texts[] = {&fcdMPa, &fydMPa, &b, &d, &dl, &Nd, &As1};
  // The array is indexed by the enum's value, so it must list the members in Field's declaration
  // order.
  return *texts[static_cast<int>(field)];
}

std::string_view MessageText(Message message) {
  switch (message) {
    case Message::NoSolution:
      return "Sem solução para as dimensões e armadura dadas";
    case Message::FillAllFields:
      return "Preencha todas as caixas de texto";
  }
  return "";
}

std::variant<SectionInputs, Unreadable> ParseInputs(const InputTexts& texts,
                                                    const NumberFormat& format) {
  SectionInputs inputs;
  // Stops at the first unreadable field, so the fields after it are never parsed.
  for (const Field field : kInputFields) {
    const std::string& text = texts.of(field);
    const auto read = ReadSingle(text, format);
    if (const auto* error = std::get_if<ParseError>(&read)) {
      return Unreadable{field, text, *error};
    }
    inputs.of(field) = std::get<float>(read);
  }
  return inputs;
}

std::string FormatRo(float Ro, const NumberFormat& format) {
  // The "0" before the point and the final "0" force one integer digit and two decimals, so 0.8
  // gives 0,80.
  return FormatPattern(Ro, "0.#0", format);
}

std::string FormatMRd(float MRd, const NumberFormat& format) {
  return FormatPattern(MRd, "######0", format);
}

std::variant<Results, Failure> Calculate(const InputTexts& texts, const NumberFormat& format) {
  const auto parsed = ParseInputs(texts, format);
  if (const auto* unreadable = std::get_if<Unreadable>(&parsed)) {
    return Failure{Message::FillAllFields, *unreadable};
  }
  const SectionInputs& inputs = std::get<SectionInputs>(parsed);
  Solution solution = SolveSection(inputs);
  switch (solution.outcome) {
    case Outcome::CalculationFailure:
      // A failed step is first explained by the first build rule the inputs break, and only then
      // as plain arithmetic failure.
      if (const auto problem = FirstBuildProblem(inputs)) {
        return Failure{Message::FillAllFields, *problem};
      }
      return Failure{Message::FillAllFields, ArithmeticFailure{}};
    case Outcome::NoSolution:
      // Zero and negative Nd are reported apart from a positive Nd that no scan reached.
      if (!(inputs.Nd > 0)) return Failure{Message::NoSolution, NotCompression{inputs.Nd}};
      return Failure{Message::NoSolution, NotReached{}};
    case Outcome::Solved:
      break;
  }
  Results results;
  results.Ro = FormatRo(solution.state.Ro, format);
  results.MRdx = FormatMRd(solution.state.MRd, format);
  results.solution = solution;
  return results;
}

}  // namespace modRun
