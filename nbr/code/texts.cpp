/*
 * Turns refusals, failed rules, warnings, design shortfalls and out-of-range forces into
 * Portuguese sentences for the user. Every number goes through a NumberFormatter that the caller
 * supplies. Before a sentence is built, ApartFormatter widens the formatter's digits until the
 * value and its limit read differently, and that one formatter then writes every number of the
 * sentence. Field symbols and units come from NameOf, and Quantity and Amount join symbol, number
 * and unit. No state is kept between calls.
 */
#include "nbr/code/texts.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace nbr {
namespace {

// Both members view string literals, so a FieldName stays valid after NameOf returns.
struct FieldName {
  std::string_view symbol;
  std::string_view unit;
};

// Md is written as Mx, to pair with My in the texts. A value that the switch does not list falls
// through to "?" with no unit.
FieldName NameOf(Field field) {
  switch (field) {
    case Field::Hx:
      return {"hx", "cm"};
    case Field::Hy:
      return {"hy", "cm"};
    case Field::Dl:
      return {"d'", "cm"};
    case Field::As1:
      return {"As1", "cm²"};
    case Field::Nd:
      return {"Nd", "kN"};
    case Field::Md:
      return {"Mx", "kN·cm"};
    case Field::My:
      return {"My", "kN·cm"};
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
    case Field::Cover:
      return {"c", "cm"};
    case Field::Caa:
      return {"CAA", ""};
    case Field::Bars:
      return {"barras", ""};
    case Field::Phi:
      return {"φ", "mm"};
    case Field::Stirrup:
      return {"φt", "mm"};
    case Field::Aggregate:
      return {"dmax", "mm"};
  }
  return {"?", ""};
}

// The number is taken by value and appended to, so "12,5" with "cm" becomes "12,5 cm". With an
// empty unit, no trailing space is added.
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

// Looks up the field's own symbol and unit: Field::Hx with 20 gives "hx = 20" followed by " cm",
// with the number written by the formatter.
std::string Quantity(Field field, double value, const NumberFormatter& number) {
  const FieldName name = NameOf(field);
  return Quantity(name.symbol, value, name.unit, number);
}

// The fewest digits, from the sentence's own, that write `a` and `b` differently; the
// sentence's own when nothing tells them apart.
int DigitsApart(double a, double b, const NumberFormatter& number) {
  constexpr int kMostDigits = 17;  // enough for any two doubles
  // Starts at the sentence's digit count and stops at the first count where the two writes differ;
  // equal values skip the loop. If the two still read alike at 17 digits, the sentence's own count
  // is kept. Under a formatter that rounds to significant digits, 13.999999 against 14 reads alike
  // up to 7 digits and first differs at 8.
  for (int digits = number.digits; a != b && digits <= kMostDigits; ++digits) {
    if (number.write(a, digits) != number.write(b, digits)) return digits;
  }
  return number.digits;
}

// The force is labelled γn·Nd only when a γn above 1 was applied. A γn of exactly 1 or less gives
// plain Nd.
std::string_view ForceSymbol(double gammaN) { return gammaN > 1 ? "γn·Nd" : "Nd"; }

// The symbol of the design moment, used in the MomentCapacity sentence.
constexpr std::string_view kMoment = "Md,cálc";

}  // namespace

// The formatter that writes a value and its limit apart, for every number of a sentence
// that compares them.
NumberFormatter ApartFormatter(double value, double limit, const NumberFormatter& number) {
  // Copies the sentence's formatter, keeping its write and utilisation functions, and changes only
  // the digit count.
  NumberFormatter apart = number;
  apart.digits = DigitsApart(value, limit, number);
  return apart;
}

std::pair<std::string, std::string> Apart(double value, double limit,
                                          const NumberFormatter& number) {
  // Both strings come from the same widened formatter, so they read differently whenever the
  // values differ and the formatter can show it.
  const NumberFormatter apart = ApartFormatter(value, limit, number);
  return {apart(value), apart(limit)};
}

// Each reason has its own sentence. NotGiven, NotFinite, UnknownName, ConcreteGivenTwice,
// SteelGivenTwice and BelowTwoBars print no number; they use at most the field's symbol or r.name.
std::string RefusalText(const Refusal& r, const NumberFormatter& sentence) {
  // What a refusal compares: the value and its limit, as far apart as they are.
  const NumberFormatter number = ApartFormatter(
      r.reason == RefusalReason::OutOfScale ? std::fabs(r.value) : r.value, r.limit, sentence);
  const FieldName name = NameOf(r.field);
  const std::string symbol(name.symbol);
  switch (r.reason) {
    case RefusalReason::NotGiven:
      // NotGiven covers three cases: d' (with its alternatives), the steel, and any other field,
      // which is treated as the concrete.
      if (r.field == Field::Dl) return "falta d': informe d', o cobrimento c ou a CAA";
      return r.field == Field::Steel ? "falta o aço: informe CA-25, CA-50, CA-60, fyk ou fyd"
                                     : "falta o concreto: informe fck ou fcd";
    // Only the field's symbol is printed, not the value.
    case RefusalReason::NotFinite:
      return symbol + " não é um número finito";
    // The limit applies to |value|, which is why the apart digits were computed from fabs(value).
    // The side of the limit picks the wording: a value of −2000 against a limit of 1000 reads
    // "acima de".
    case RefusalReason::OutOfScale:
      return Quantity(r.field, r.value, number) + " está fora da escala de um pilar: |" + symbol +
             (std::fabs(r.value) > r.limit ? "| acima de " : "| abaixo de ") +
             Amount(r.limit, name.unit, number);
    case RefusalReason::NotPositive:
      return Quantity(r.field, r.value, number) + " deve ser maior que zero";
    case RefusalReason::Negative:
      return Quantity(r.field, r.value, number) + " não pode ser negativo";
    case RefusalReason::BelowOne:
      return Quantity(r.field, r.value, number) + " é menor que " + number(r.limit) +
             ": os coeficientes de ponderação da norma não são menores que 1 "
             "(NBR 6118:2014, 12.4.1)";
    // Always labelled d', whatever r.field holds. The limit is printed in cm.
    case RefusalReason::DepthNotBelowCover:
      return Quantity(Field::Dl, r.value, number) + " deve ser menor que a metade do menor lado, " +
             Amount(r.limit, "cm", number) + ": as barras de faces opostas se encontrariam";
    // Always labelled Nd, whatever r.field holds.
    case RefusalReason::CompressionOnly:
      return Quantity(Field::Nd, r.value, number) +
             ": só se dimensiona a compressão (Nd maior que zero)";
    case RefusalReason::TooThin:
      return "a menor dimensão da seção, " + Amount(r.value, "cm", number) + ", é menor que " +
             Amount(r.limit, "cm", number) + " (NBR 6118:2014, 13.2.3)";
    case RefusalReason::TooSmallArea:
      return Quantity("Ac", r.value, "cm²", number) + " é menor que " +
             Amount(r.limit, "cm²", number) + " (NBR 6118:2014, 13.2.3)";
    // When the field is Fcd, the label reads "fck = fcd·γc", showing that fck was derived from the
    // given fcd.
    case RefusalReason::ConcreteAboveC90:
      return Quantity(r.field == Field::Fcd ? "fck = fcd·γc" : "fck", r.value, "MPa", number) +
             " passa de " + Amount(r.limit, "MPa", number) +
             ": o modelo vale até a classe C90 (NBR 6118:2014, 8.2.1)";
    case RefusalReason::SteelBeyondStrainLimit:
      return Quantity("fyd", r.value, "MPa", number) + " passa de " +
             Amount(r.limit, "MPa", number) +
             ": com Es = 210 GPa a armadura não escoaria antes de 10 ‰";
    // Quotes r.name as given. Any field other than Steel is treated as the diagram.
    case RefusalReason::UnknownName:
      if (r.field == Field::Steel) {
        return "aço \"" + r.name + "\" desconhecido: use CA-25, CA-50 ou CA-60";
      }
      return "diagrama \"" + r.name + "\" desconhecido: use retangular ou parábola-retângulo";
    case RefusalReason::ConcreteGivenTwice:
      return "informe fck ou fcd, não os dois";
    case RefusalReason::SteelGivenTwice:
      return "informe só um entre a categoria do aço, fyk e fyd";
    case RefusalReason::WallLike:
      return "um lado da seção tem " + number(r.value) + " vezes o outro, mais que " +
             number(r.limit) +
             ": é um pilar-parede (NBR 6118:2014, 14.4.2.4), fora deste modelo (15.9 e 18.5)";
    case RefusalReason::BelowTwoBars:
      return "cada face precisa de ao menos 2 barras (as dos cantos)";
    // Bar counts are written through the same formatter as every other number, not as integers.
    case RefusalReason::TooManyBars:
      return number(r.value) + " barras numa face passam de " + number(r.limit) +
             ", o máximo por face";
    // The list of diameters is fixed text, and it matches kCommercialDiameters in rules.h only
    // while both are edited together.
    case RefusalReason::NoCommercialBar:
      return Quantity("φ", r.value, "mm", number) +
             " não é uma bitola comercial: use 10; 12,5; 16; 20; 22; 25; 32 ou 40 mm";
  }
  // Reached only when r.reason holds no listed enumerator; the bare symbol is returned.
  return symbol;
}

// The six situation and utilisation rules return an empty unit, and IsUtilisationRule reads an
// empty unit as a utilisation.
std::string_view RuleUnit(Rule rule) {
  switch (rule) {
    case Rule::MomentCapacity:
      return "kN·cm";
    case Rule::ForceCapacity:
      return "kN";
    case Rule::MinimumSteel:
    case Rule::MaximumSteel:
      return "cm²";
    case Rule::MinimumDiameter:
    case Rule::MaximumDiameter:
      return "mm";
    case Rule::ConcreteClassForCaa:
      return "MPa";
    case Rule::DemandCapacity:
    case Rule::MinimumEnvelope:
    case Rule::TopSituation:
    case Rule::BaseSituation:
    case Rule::IntermediateSituation:
    case Rule::EnvelopeSituation:
      return "";
    case Rule::ClearSpacingX:
    case Rule::ClearSpacingY:
    case Rule::AxisSpacingX:
    case Rule::AxisSpacingY:
    case Rule::BarInsideConcrete:
    case Rule::BarCover:
    case Rule::StirrupCover:
    case Rule::AggregateSize:
      return "cm";
  }
  // An unlisted value also gets an empty unit, so IsUtilisationRule would treat it as a
  // utilisation.
  return "";
}

bool IsUtilisationRule(Rule rule) {
  // A utilisation is the one value read without a unit.
  return RuleUnit(rule).empty();
}

// The 10 mm diameter and the spacing formulas are written into these texts; they do not read the
// constants of rules.h.
std::string RuleName(Rule rule) {
  switch (rule) {
    case Rule::MomentCapacity:
      return "Md,cálc ≤ MRd";
    case Rule::DemandCapacity:
      return "flexão oblíqua: (Mx, My) dentro da envoltória resistente";
    case Rule::MinimumEnvelope:
      return "envoltória mínima de 1ª ordem dentro da envoltória resistente";
    case Rule::ForceCapacity:
      return "Nd ≤ NRd,max";
    case Rule::MinimumSteel:
      return "As ≥ As,min";
    case Rule::MaximumSteel:
      return "As ≤ As,max";
    case Rule::MinimumDiameter:
      return "φ ≥ 10 mm";
    case Rule::MaximumDiameter:
      return "φ ≤ bmin/8";
    case Rule::ClearSpacingX:
      return "espaçamento livre ao longo de hx ≥ máx(2 cm; φ; 1,2·dmax)";
    case Rule::ClearSpacingY:
      return "espaçamento livre ao longo de hy ≥ máx(2 cm; φ; 1,2·dmax)";
    case Rule::AxisSpacingX:
      return "espaçamento entre eixos ao longo de hx ≤ mín(2·bmin; 40 cm)";
    case Rule::AxisSpacingY:
      return "espaçamento entre eixos ao longo de hy ≤ mín(2·bmin; 40 cm)";
    case Rule::BarInsideConcrete:
      return "barra dentro do concreto: d' ≥ φ/2 + φt + c";
    case Rule::BarCover:
      return "cobrimento da barra: c + φt ≥ φ";
    case Rule::StirrupCover:
      return "cobrimento do estribo: c ≥ φt";
    case Rule::AggregateSize:
      return "agregado: dmax ≤ 1,2·c";
    case Rule::ConcreteClassForCaa:
      return "classe mínima do concreto para a CAA";
    case Rule::TopSituation:
      return "situação de topo: utilização ≤ 1";
    case Rule::BaseSituation:
      return "situação de base: utilização ≤ 1";
    case Rule::IntermediateSituation:
      return "situação intermediária: utilização ≤ 1";
    case Rule::EnvelopeSituation:
      return "envoltória mínima com 2ª ordem: utilização ≤ 1";
  }
  return {};
}

// The clause reference is built once. It is left out by MomentCapacity, DemandCapacity,
// ForceCapacity and the non-finite MinimumEnvelope sentence, and every other sentence ends with it
// or, for the axis spacings, places it before the note about intermediate bars.
std::string FailedRuleText(const FailedRule& f, const NumberFormatter& sentence) {
  const NumberFormatter number = ApartFormatter(f.value, f.limit, sentence);
  const std::string clause = " (NBR 6118:2014, " + std::string(f.clause) + ")";
  // Writes "what = value unit excede limit = limit unit", with one unit for both, e.g. "Md,cálc =
  // 1200 kN·cm excede MRd = 1150 kN·cm".
  const auto exceeds = [&](std::string_view what, std::string_view unit, std::string_view limit) {
    return Quantity(what, f.value, unit, number) + " excede " +
           Quantity(limit, f.limit, unit, number);
  };
  // When clear is true, the clear-spacing wording and "abaixo de" are used, since a clear spacing
  // fails by being too small (≥ rule). Otherwise "acima de" is used, since an axis spacing fails
  // by being too large (≤ rule).
  const auto spacing = [&](std::string_view face, bool clear) {
    return std::string(clear ? "espaçamento livre" : "espaçamento entre eixos") +
           " das barras ao longo de " + std::string(face) + ", " + Amount(f.value, "cm", number) +
           (clear ? ", abaixo de " : ", acima de ") + Amount(f.limit, "cm", number) + clause;
  };
  switch (f.rule) {
    case Rule::MomentCapacity:
      return exceeds(kMoment, "kN·cm", "MRd");
    case Rule::DemandCapacity:
      // A non-finite value gets the sentence saying no inclined plane resists Nd. A finite
      // utilisation is written through util, in the tables' format.
      if (!std::isfinite(f.value))
        return "nenhum plano inclinado resiste a Nd: flexão oblíqua não atendida";
      return "flexão oblíqua: utilização " + number.util(f.value) + " acima de 1";
    case Rule::MinimumEnvelope:
      if (!std::isfinite(f.value))
        return "nenhum plano inclinado resiste a Nd: envoltória mínima não atendida";
      return "envoltória mínima de 1ª ordem: utilização " + number.util(f.value) + " acima de 1" +
             clause;
    case Rule::ForceCapacity:
      // The force label depends on γn through ForceSymbol, and NRd,max is printed as the limit.
      return Quantity(ForceSymbol(f.gammaN), f.value, "kN", number) + " excede " +
             Quantity("NRd,max", f.limit, "kN", number);
    case Rule::MinimumSteel:
      return Quantity("As", f.value, "cm²", number) + " abaixo de " +
             Quantity("As,min", f.limit, "cm²", number) + clause;
    case Rule::MaximumSteel:
      return Quantity("As", f.value, "cm²", number) + " acima de " +
             Quantity("As,max", f.limit, "cm²", number) + clause;
    case Rule::MinimumDiameter:
      return "a barra tem " + Quantity("φ", f.value, "mm", number) + ", abaixo de " +
             Amount(f.limit, "mm", number) + clause;
    case Rule::MaximumDiameter:
      return "a barra tem " + Quantity("φ", f.value, "mm", number) + ", acima de " +
             Quantity("bmin/8", f.limit, "mm", number) + clause;
    case Rule::ClearSpacingX:
      return spacing("hx", true);
    case Rule::ClearSpacingY:
      return spacing("hy", true);
    case Rule::AxisSpacingX:
      return spacing("hx", false) + ": faltam barras intermediárias";
    case Rule::AxisSpacingY:
      return spacing("hy", false) + ": faltam barras intermediárias";
    case Rule::BarInsideConcrete:
      return Quantity("d'", f.value, "cm", number) + " não cabe a barra: precisa de " +
             Amount(f.limit, "cm", number) + clause;
    case Rule::BarCover:
      return Quantity("c + φt", f.value, "cm", number) + " menor que o diâmetro da barra, " +
             Amount(f.limit, "cm", number) + clause;
    case Rule::StirrupCover:
      return Quantity("c", f.value, "cm", number) + " menor que o estribo, " +
             Amount(f.limit, "cm", number) + clause;
    case Rule::AggregateSize:
      return Quantity("dmax", f.value, "cm", number) + " passa de " +
             Quantity("1,2·c", f.limit, "cm", number) + clause;
    case Rule::ConcreteClassForCaa:
      return Quantity("fck", f.value, "MPa", number) + " abaixo de " +
             Amount(f.limit, "MPa", number) + ", a classe mínima da CAA" + clause;
    case Rule::TopSituation:
    case Rule::BaseSituation:
    case Rule::IntermediateSituation:
    // The four situations share one sentence and differ only in the name chosen below. A
    // non-finite value gets the sentence saying no plane resists Nd.
    case Rule::EnvelopeSituation: {
      const std::string name = f.rule == Rule::TopSituation            ? "de topo"
                               : f.rule == Rule::BaseSituation         ? "de base"
                               : f.rule == Rule::IntermediateSituation ? "intermediária"
                                                                       : "da envoltória mínima";
      if (!std::isfinite(f.value)) {
        return "na situação " + name + " nenhum plano resiste a Nd" + clause;
      }
      return "situação " + name + ": utilização " + number.util(f.value) + " acima de 1" + clause;
    }
  }
  return {};
}

// The digits are widened against the limit even where a warning prints neither number, as
// DirectionYNotChecked and CA60Stirrups do.
std::string WarningText(const Warning& w, const NumberFormatter& sentence) {
  const NumberFormatter number = ApartFormatter(w.value, w.limit, sentence);
  switch (w.kind) {
    case WarningKind::ConcreteBelowC20:
      return Quantity("fck", w.value, "MPa", number) + " abaixo de " +
             Amount(w.limit, "MPa", number) +
             ", a classe mínima do concreto armado (NBR 6118:2014, 8.2.1)";
    // Both percentages come from the warning's value and limit, written with a "%" unit.
    case WarningKind::MaximumSteelConvention:
      return "As,max adotado = " + Amount(w.value, "%", number) + " de Ac, metade dos " +
             Amount(w.limit, "%", number) +
             " da norma, que incluem as regiões de emenda (NBR 6118:2014, 17.3.5.3.2)";
    case WarningKind::DirectionYNotChecked:
      return "sem My, só a direção x foi verificada: a direção y não foi verificada";
    case WarningKind::InclinedBlock:
      return "nos planos inclinados o bloco retangular usa " + Amount(w.value, "%", number) +
             " de αc·fcd (NBR 6118:2014, 17.2.2 e); a parábola-retângulo não tem esse fator";
    case WarningKind::CA60Stirrups:
      return "para o CA-60 o espaçamento dos estribos usa 12·φ, como o CA-50";
  }
  return {};
}

// No units and no widening apart: the diameter and the spacing use the caller's digits.
std::string StirrupText(double diameterMm, double spacing, const NumberFormatter& number) {
  return "φt " + number(diameterMm) + " c/ " + number(spacing);
}

std::string ShortfallText(const DesignShortfall& s, const NumberFormatter& sentence) {
  const NumberFormatter number = ApartFormatter(s.value, s.limit, sentence);
  switch (s.reason) {
    case ShortfallReason::MinimumAboveMaximum:
      return Quantity("As,min", s.value, "cm²", number) + " passa de " +
             Quantity("As,max", s.limit, "cm²", number) +
             ": nenhuma armadura atende aos dois limites (NBR 6118:2014, 17.3.5.3)";
    case ShortfallReason::NoLayoutFits:
      return "nenhuma distribuição de barras comerciais cabe na seção com os espaçamentos e "
             "cobrimentos da norma até " +
             Quantity("As,max", s.area, "cm²", number);
    case ShortfallReason::NoCandidatePasses:
      // A least utilisation that is non-finite, or zero or below, is left out of the sentence.
      if (!std::isfinite(s.value) || s.value <= 0) {
        return "nenhuma armadura até " + Quantity("As,max", s.area, "cm²", number) +
               " resiste aos esforços";
      }
      return "nenhuma armadura até " + Quantity("As,max", s.area, "cm²", number) +
             " resiste aos esforços: a menor utilização obtida é " + number.util(s.value);
    // The candidate count arrives in s.value and is cast to int, dropping any fraction. It
    // bypasses the formatter, so it always uses plain digits.
    case ShortfallReason::SearchTooLong:
      return "a busca passou de " + std::to_string(static_cast<int>(s.value)) +
             " candidatos: informe o arranjo ou a bitola";
  }
  return {};
}

// Nd is compared with two limits, so the digit count is the larger of the two apart counts. This
// keeps Nd distinct from both NRd,min and NRd,max under one formatter.
std::string OutsideRangeText(const ForceOutsideRange& o, const NumberFormatter& sentence) {
  NumberFormatter number = sentence;
  number.digits = std::max(DigitsApart(o.Nd, o.range.NRdMin, sentence),
                           DigitsApart(o.Nd, o.range.NRdMax, sentence));
  return Quantity("Nd", o.Nd, "kN", number) + " fora do intervalo resistido pela seção, de " +
         Quantity("NRd,min", o.range.NRdMin, "kN", number) + " a " +
         Quantity("NRd,max", o.range.NRdMax, "kN", number);
}

}  // namespace nbr
