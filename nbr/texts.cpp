/*
 * Turns the findings of the checks (refused input, failed rules, warnings, design shortfalls and a
 * force outside the resisted range) into Portuguese sentences for the user. Each public function
 * picks its sentence by the finding's reason or kind and builds it from Quantity and Amount, which
 * write "symbol = number unit" through the caller's formatter. Before writing, each raises the
 * formatter's digits with ApartFormatter until the value and its limit no longer print alike, so a
 * sentence never says a value passes a limit that reads the same. NameOf supplies the symbol and
 * unit of each input field.
 */
#include "nbr/texts.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace nbr {
namespace {

// The symbol and unit of an input field, both viewing string literals; an empty unit marks a field
// with no unit.
struct FieldName {
  std::string_view symbol;
  std::string_view unit;
};

// Every enumerator has a case; the return after the switch runs only for a value outside the
// enumeration, and gives "?" with no unit.
FieldName NameOf(Field field) {
  switch (field) {
    case Field::B:
      return {"b", "cm"};
    case Field::D:
      return {"d", "cm"};
    case Field::Dl:
      return {"d'", "cm"};
    case Field::As1:
      return {"As1", "cm²"};
    case Field::Nd:
      return {"Nd", "kN"};
    case Field::Md:
      return {"Md", "kN·cm"};
    case Field::Fck:
      return {"fck", "MPa"};
    case Field::Fcd:
      return {"fcd", "MPa"};
    case Field::GammaC:
      return {"γc", ""};
    case Field::Fyk:
      return {"fyk", "MPa"};
    case Field::Fyd:
      return {"fyd", "MPa"};
    case Field::GammaS:
      return {"γs", ""};
    case Field::Steel:
      return {"aço", ""};
    case Field::Diagram:
      return {"diagrama", ""};
  }
  return {"?", ""};
}

// Takes the number by value and appends to that copy; an empty unit adds no trailing space either.
std::string WithUnit(std::string number, std::string_view unit) {
  if (!unit.empty()) {
    number += ' ';
    number += unit;
  }
  return number;
}

// "12,5 cm", or the bare number when there is no unit.
std::string Amount(double value, std::string_view unit, const NumberFormatter& number) {
  return WithUnit(number(value), unit);
}

// "b = 12,5 cm"
std::string Quantity(std::string_view symbol, double value, std::string_view unit,
                     const NumberFormatter& number) {
  return std::string(symbol) + " = " + Amount(value, unit, number);
}

// Looks the field up, so callers name a field instead of repeating its symbol and unit.
std::string Quantity(Field field, double value, const NumberFormatter& number) {
  const FieldName name = NameOf(field);
  return Quantity(name.symbol, value, name.unit, number);
}

// The fewest digits, from the sentence's own, that write `a` and `b` differently; the
// sentence's own when nothing tells them apart.
int DigitsApart(double a, double b, const NumberFormatter& number) {
  constexpr int kMostDigits = 17;  // enough for any two doubles
  // Starts at the formatter's own digits and adds one at a time; equal values skip the loop at
  // once. Example: 700.0 and 700.4 write alike at 0 digits and differ at 1, so 1 is returned.
  for (int digits = number.digits; a != b && digits <= kMostDigits; ++digits) {
    if (number.write(a, digits) != number.write(b, digits)) return digits;
  }
  // Reached when the values are equal or still write alike at 17 digits; the sentence then keeps
  // its usual digits.
  return number.digits;
}

// The formatter that writes a value and its limit apart, for every number of a sentence
// that compares them.
NumberFormatter ApartFormatter(double value, double limit, const NumberFormatter& number) {
  // A copy of the sentence's formatter with only its digits raised, so the value, the limit and
  // every other number of that sentence share the same digits.
  NumberFormatter apart = number;
  apart.digits = DigitsApart(value, limit, number);
  return apart;
}

// Names the force γn·Nd only when γn exceeds 1; at 1 or below the symbol is plain Nd.
std::string_view ForceSymbol(double gammaN) { return gammaN > 1 ? "γn·Nd" : "Nd"; }

// The symbol of the design moment, shared by the failed-rule and the shortfall sentences.
constexpr std::string_view kMoment = "Md,cálc";

}  // namespace

// The value and its limit as written with the digits that tell them apart, for callers that build
// their own sentence around them.
std::pair<std::string, std::string> Apart(double value, double limit,
                                          const NumberFormatter& number) {
  const NumberFormatter apart = ApartFormatter(value, limit, number);
  return {apart(value), apart(limit)};
}

// The digits come from the value and the limit, except that OutOfScale compares |value| with the
// limit and so takes its digits from the magnitude. NotGiven, UnknownName and the two given-twice
// reasons write no number.
std::string RefusalText(const Refusal& r, const NumberFormatter& sentence) {
  // What a refusal compares: the value and its limit, as far apart as they are.
  const NumberFormatter number = ApartFormatter(
      r.reason == RefusalReason::OutOfScale ? std::fabs(r.value) : r.value, r.limit, sentence);
  const FieldName name = NameOf(r.field);
  const std::string symbol(name.symbol);
  switch (r.reason) {
    case RefusalReason::NotGiven:
      // NotGiven serves two fields: Steel gets the list of ways to give the steel, any other field
      // the sentence for concrete.
      return r.field == Field::Steel ? "falta o aço: informe CA-25, CA-50, CA-60, fyk ou fyd"
                                     : "falta o concreto: informe fck ou fcd";
    case RefusalReason::NotFinite:
      return symbol + " não é um número finito";
    // The limit bounds the magnitude from either side: "acima de" is chosen when |value| exceeds
    // the limit, else "abaixo de". Example: Nd = −5e7 with a limit of 1e7 reads |Nd| acima de the
    // limit.
    case RefusalReason::OutOfScale:
      return Quantity(r.field, r.value, number) + " está fora da escala de um pilar: |" + symbol +
             (std::fabs(r.value) > r.limit ? "| acima de " : "| abaixo de ") +
             Amount(r.limit, name.unit, number);
    case RefusalReason::NotPositive:
      return Quantity(r.field, r.value, number) + " deve ser maior que zero";
    case RefusalReason::Negative:
      return Quantity(r.field, r.value, number) + " não pode ser negativo";
    // The limit is written as a bare number, without the field's unit.
    case RefusalReason::BelowOne:
      return Quantity(r.field, r.value, number) + " é menor que " + number(r.limit) +
             ": os coeficientes de ponderação da norma não são menores que 1 "
             "(NBR 6118:2014, 12.4.1)";
    // The value is always written as the depth d and the limit as the cover d', whatever field the
    // refusal carries.
    case RefusalReason::DepthNotBelowCover:
      return Quantity(Field::D, r.value, number) + " deve ser maior que " +
             Quantity(Field::Dl, r.limit, number);
    case RefusalReason::CompressionOnly:
      return Quantity(Field::Nd, r.value, number) +
             ": só se dimensiona a compressão (Nd maior que zero)";
    case RefusalReason::TooThin:
      return "a menor dimensão da seção, " + Amount(r.value, "cm", number) + ", é menor que " +
             Amount(r.limit, "cm", number) + " (NBR 6118:2014, 13.2.3)";
    case RefusalReason::TooSmallArea:
      return Quantity("Ac", r.value, "cm²", number) + " é menor que " +
             Amount(r.limit, "cm²", number) + " (NBR 6118:2014, 13.2.3)";
    // When the concrete came as fcd, the value is labelled fck = fcd·γc, naming the quantity the
    // C90 limit is compared with.
    case RefusalReason::ConcreteAboveC90:
      return Quantity(r.field == Field::Fcd ? "fck = fcd·γc" : "fck", r.value, "MPa", number) +
             " passa de " + Amount(r.limit, "MPa", number) +
             ": o modelo vale até a classe C90 (NBR 6118:2014, 8.2.1)";
    case RefusalReason::SteelBeyondStrainLimit:
      return Quantity("fyd", r.value, "MPa", number) + " passa de " +
             Amount(r.limit, "MPa", number) +
             ": com Es = 210 GPa a armadura não escoaria antes de 10 ‰";
    // r.name carries the text that was not recognised; Steel selects the steel message, any other
    // field the diagram message.
    case RefusalReason::UnknownName:
      if (r.field == Field::Steel) {
        return "aço \"" + r.name + "\" desconhecido: use CA-25, CA-50 ou CA-60";
      }
      return "diagrama \"" + r.name + "\" desconhecido: use retangular ou parábola-retângulo";
    case RefusalReason::ConcreteGivenTwice:
      return "informe fck ou fcd, não os dois";
    case RefusalReason::SteelGivenTwice:
      return "informe só um entre a categoria do aço, fyk e fyd";
  }
  // Reached only for a reason outside the enumeration; the field's symbol alone is returned.
  return symbol;
}

// Each sentence puts value, the quantity checked, against limit, the bound it crossed; an unknown
// rule gives an empty text.
std::string FailedRuleText(const FailedRule& f, const NumberFormatter& sentence) {
  const NumberFormatter number = ApartFormatter(f.value, f.limit, sentence);
  switch (f.rule) {
    case Rule::MomentCapacity:
      return Quantity(kMoment, f.value, "kN·cm", number) + " excede " +
             Quantity("MRd", f.limit, "kN·cm", number);
    // The force symbol follows gammaN, so the sentence shows γn·Nd only when that coefficient is
    // above 1.
    case Rule::ForceCapacity:
      return Quantity(ForceSymbol(f.gammaN), f.value, "kN", number) + " excede " +
             Quantity("NRd,max", f.limit, "kN", number);
    case Rule::MinimumSteel:
      return Quantity("As", f.value, "cm²", number) + " abaixo de " +
             Quantity("As,min", f.limit, "cm²", number) + " (NBR 6118:2014, 17.3.5.3.1)";
    case Rule::MaximumSteel:
      return Quantity("As", f.value, "cm²", number) + " acima de " +
             Quantity("As,max", f.limit, "cm²", number) + " (NBR 6118:2014, 17.3.5.3.2)";
  }
  return {};
}

std::string WarningText(const Warning& w, const NumberFormatter& sentence) {
  const NumberFormatter number = ApartFormatter(w.value, w.limit, sentence);
  // Ends both bar-spacing warnings, naming the clause on intermediate bars.
  constexpr std::string_view kIntermediate =
      " (NBR 6118:2014, 18.4.2.2): seriam necessárias barras intermediárias, que esta "
      "seção não considera";
  switch (w.kind) {
    case WarningKind::ConcreteBelowC20:
      return Quantity("fck", w.value, "MPa", number) + " abaixo de " +
             Amount(w.limit, "MPa", number) +
             ", a classe mínima do concreto armado (NBR 6118:2014, 8.2.1)";
    // value is the distance between bar axes along that face and limit the spacing it exceeds.
    case WarningKind::BarSpacingOnWidth:
      return "na face de largura b, as barras distam b − 2·d' = " + Amount(w.value, "cm", number) +
             " entre eixos, mais que " + Amount(w.limit, "cm", number) + std::string(kIntermediate);
    case WarningKind::BarSpacingOnDepth:
      return "nas faces laterais, as barras distam d − d' = " + Amount(w.value, "cm", number) +
             " entre eixos, mais que " + Amount(w.limit, "cm", number) + std::string(kIntermediate);
    case WarningKind::BarBelowMinimumDiameter:
      return "a barra de As1 tem " + Quantity("φ", w.value, "mm", number) + ", abaixo de " +
             Amount(w.limit, "mm", number) + " (NBR 6118:2014, 18.4.2.1)";
    case WarningKind::BarAboveMaximumDiameter:
      return "a barra de As1 tem " + Quantity("φ", w.value, "mm", number) + ", acima de " +
             Quantity("bmin/8", w.limit, "mm", number) + " (NBR 6118:2014, 18.4.2.1)";
    // Both numbers here are percentages of Ac: the adopted maximum and the figure of the code it
    // is half of.
    case WarningKind::MaximumSteelConvention:
      return "As,max adotado = " + Amount(w.value, "%", number) + " de Ac, metade dos " +
             Amount(w.limit, "%", number) +
             " da norma, que incluem as regiões de emenda (NBR 6118:2014, 17.3.5.3.2)";
  }
  return {};
}

// withMaximum is built before the switch but appended only by the force and moment cases. The
// fields used vary by reason: area is As,max in those two cases but the As1 sought in BarTooThick,
// and diameterMm names the bar in NoBarLargeEnough and BarsAboveMaximum.
std::string ShortfallText(const DesignShortfall& s, const NumberFormatter& sentence) {
  const NumberFormatter number = ApartFormatter(s.value, s.limit, sentence);
  const std::string withMaximum = " mesmo com " + Quantity("As,max", s.area, "cm²", number);
  switch (s.reason) {
    case ShortfallReason::MinimumAboveMaximum:
      return Quantity("As,min", s.value, "cm²", number) + " passa de " +
             Quantity("As,max", s.limit, "cm²", number) +
             ": nenhuma armadura atende aos dois limites (NBR 6118:2014, 17.3.5.3)";
    case ShortfallReason::ForceAboveMaximum:
      return Quantity(ForceSymbol(s.gammaN), s.value, "kN", number) + " excede " +
             Quantity("NRd,max", s.limit, "kN", number) + withMaximum;
    case ShortfallReason::MomentAboveMaximum:
      return Quantity(kMoment, s.value, "kN·cm", number) + " excede " +
             Quantity("MRd", s.limit, "kN·cm", number) + withMaximum;
    // value is the As1 sought and limit the area that the largest bar gives.
    case ShortfallReason::NoBarLargeEnough:
      return "nenhuma bitola comercial dá " + Quantity("As1", s.value, "cm²", number) +
             ": a maior, φ " + Amount(s.diameterMm, "mm", number) + ", dá " +
             Amount(s.limit, "cm²", number);
    // value is the diameter found, limit the bmin/8 it passes.
    case ShortfallReason::BarTooThick:
      return "a menor bitola que dá " + Quantity("As1", s.area, "cm²", number) + ", φ " +
             Amount(s.value, "mm", number) + ", passa de " +
             Quantity("bmin/8", s.limit, "mm", number) + " (NBR 6118:2014, 18.4.2.1)";
    case ShortfallReason::BarsAboveMaximum:
      return "com 4 barras de φ " + Amount(s.diameterMm, "mm", number) + ", " +
             Quantity("As", s.value, "cm²", number) + " passa de " +
             Quantity("As,max", s.limit, "cm²", number) + " (NBR 6118:2014, 17.3.5.3.2)";
  }
  return {};
}

// Nd is compared with both ends of the range, so the larger of the two digit counts is taken,
// enough to set Nd apart from each. Example: apart from NRd,min at 0 digits but from NRd,max only
// at 2, all three numbers are written with 2.
std::string OutsideRangeText(const ForceOutsideRange& o, const NumberFormatter& sentence) {
  NumberFormatter number = sentence;
  number.digits = std::max(DigitsApart(o.Nd, o.range.NRdMin, sentence),
                           DigitsApart(o.Nd, o.range.NRdMax, sentence));
  return Quantity("Nd", o.Nd, "kN", number) + " fora do intervalo resistido pela seção, de " +
         Quantity("NRd,min", o.range.NRdMin, "kN", number) + " a " +
         Quantity("NRd,max", o.range.NRdMax, "kN", number);
}

}  // namespace nbr
