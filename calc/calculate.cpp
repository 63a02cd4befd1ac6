#include "calc/calculate.h"

#include "calc/formatpattern.h"
#include "calc/parsesingle.h"

namespace modRun {

std::string_view MessageText(Message message) {
  switch (message) {
    case Message::NoSolution:
      return "Sem solução para as dimensões e armadura dadas";
    case Message::FillAllFields:
      return "Preencha todas as caixas de texto";
  }
  return "";
}

std::optional<SectionInputs> ParseInputs(const InputTexts& texts, const NumberFormat& format) {
  SectionInputs inputs;
  const std::pair<const std::string*, float*> fields[] = {
      {&texts.fcdMPa, &inputs.fcdMPa}, {&texts.fydMPa, &inputs.fydMPa}, {&texts.b, &inputs.b},
      {&texts.d, &inputs.d},           {&texts.dl, &inputs.dl},         {&texts.Nd, &inputs.Nd},
      {&texts.As1, &inputs.As1},
  };
  for (const auto& [text, value] : fields) {
    const std::optional<float> parsed = ParseSingle(*text, format);
    if (!parsed) return std::nullopt;
    *value = *parsed;
  }
  return inputs;
}

std::string FormatRo(float Ro, const NumberFormat& format) {
  return FormatPattern(Ro, "0.#0", format);
}

std::string FormatMRd(float MRd, const NumberFormat& format) {
  return FormatPattern(MRd, "######0", format);
}

std::variant<Results, Message> Calculate(const InputTexts& texts, const NumberFormat& format) {
  const std::optional<SectionInputs> inputs = ParseInputs(texts, format);
  if (!inputs) return Message::FillAllFields;
  Solution solution = SolveSection(*inputs);
  switch (solution.outcome) {
    case Outcome::CalculationFailure:
      return Message::FillAllFields;
    case Outcome::NoSolution:
      return Message::NoSolution;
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
