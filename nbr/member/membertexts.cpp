/*
 * Turns member refusals and the envelope note into Portuguese sentences. NameOf gives each field
 * its symbol and unit, adding the axis letter for le and the moments. Amount and Quantity join the
 * symbol, the formatted number and the unit, and Slenderness writes λ together with the le and h
 * it came from. Every number goes through the caller's NumberFormatter, so the decimal style is
 * always the caller's. MemberRefusalText picks its sentence by the refusal's reason.
 * EnvelopeNoteText returns an empty string unless the direction's envelope is marked conservative.
 */
#include "nbr/member/membertexts.h"

#include <string_view>

#include "nbr/member/slenderness.h"

namespace nbr {
namespace {

// Any axis other than X is named "y".
std::string_view AxisName(Axis direction) { return direction == Axis::X ? "x" : "y"; }

struct FieldName {
  std::string symbol;
  std::string_view unit;
};

// Hx, Hy, Nd, Fcd and GammaN ignore the direction. The axis enters only le and the moment symbols,
// so Top in y gives "My,topo".
FieldName NameOf(MemberField field, Axis direction) {
  const std::string axis(AxisName(direction));
  switch (field) {
    case MemberField::Hx:
      return {"hx", "cm"};
    case MemberField::Hy:
      return {"hy", "cm"};
    case MemberField::Nd:
      return {"Nd", "kN"};
    case MemberField::Fcd:
      return {"fcd", "kN/cm²"};
    case MemberField::GammaN:
      return {"γn", ""};
    case MemberField::Le:
      return {"le," + axis, "cm"};
    case MemberField::Top:
      return {"M" + axis + ",topo", "kN·cm"};
    case MemberField::Base:
      return {"M" + axis + ",base", "kN·cm"};
    case MemberField::Mid:
      return {"M" + axis + ",meio", "kN·cm"};
  }
  // This is reached only for a value outside the enum's named cases.
  return {"?", ""};
}

// "12,5 cm", or the bare number when there is no unit.
std::string Amount(double value, std::string_view unit, const NumberFormatter& number) {
  // The unit is empty for γn and λ, which then show the bare number.
  std::string text = number(value);
  if (!unit.empty()) {
    text += ' ';
    text += unit;
  }
  return text;
}

std::string Quantity(std::string_view symbol, double value, std::string_view unit,
                     const NumberFormatter& number) {
  return std::string(symbol) + " = " + Amount(value, unit, number);
}

// "λy = 97 (le,y = 400 cm, hy = 14,3 cm)"
std::string Slenderness(const MemberRefusal& r, const NumberFormatter& number) {
  const std::string axis(AxisName(r.direction));
  return Quantity("λ" + axis, r.value, "", number) + " (" +
         Quantity("le," + axis, r.le, "cm", number) + ", " +
         Quantity("h" + axis, r.h, "cm", number) + ")";
}

}  // namespace

std::string MemberRefusalText(const MemberRefusal& r, const NumberFormatter& number) {
  // The symbol and unit are looked up once for every reason, including those that do not print
  // them.
  const FieldName name = NameOf(r.field, r.direction);
  switch (r.reason) {
    case MemberRefusalReason::NotFinite:
      return name.symbol + " não é um número finito";
    case MemberRefusalReason::OutOfScale:
      // Whether the limit was an upper or a lower bound is read from its size. The upper bound
      // 1e12 is above 1 and the lower bound 1e-6 is below it, which selects "acima de" or "abaixo
      // de".
      return Quantity(name.symbol, r.value, name.unit, number) +
             " está fora da escala de um pilar: |" + name.symbol +
             (r.limit > 1 ? "| acima de " : "| abaixo de ") + Amount(r.limit, name.unit, number);
    case MemberRefusalReason::NotPositive:
      return Quantity(name.symbol, r.value, name.unit, number) + " deve ser maior que zero";
    case MemberRefusalReason::CompressionOnly:
      return Quantity("Nd", r.value, "kN", number) +
             ": só se dimensiona a compressão (Nd maior que zero)";
    case MemberRefusalReason::GammaNBelowOne:
      return Quantity("γn", r.value, "", number) + " é menor que " + number(r.limit) +
             ": γn só aumenta os esforços (NBR 6118:2014, 13.2.3)";
    case MemberRefusalReason::WallLike: {
      // `h` holds the shorter side, which is the side opposite the refused field.
      const std::string other = r.field == MemberField::Hx ? "hy" : "hx";
      return Quantity(name.symbol, r.value, "cm", number) + " passa de " + number(r.limit) +
             " vezes " + Quantity(other, r.h, "cm", number) +
             ": é um pilar-parede (NBR 6118:2014, 14.4.2.4), que este cálculo não trata "
             "(15.9 e 18.5)";
    }
    case MemberRefusalReason::MidMomentMissing:
      return "com cargas transversais na direção " + std::string(AxisName(r.direction)) +
             " falta " + name.symbol + ", o maior momento de primeira ordem ao longo da altura";
    case MemberRefusalReason::BeyondApproximateMethods: {
      // λ is refused when it passes the limit at all, so it is written with the digits
      // that show it passes.
      const NumberFormatter apart = ApartFormatter(r.value, r.limit, number);
      return Slenderness(r, apart) + " passa de " + apart(r.limit) +
             ": os métodos aproximados de segunda ordem valem até λ = " + apart(r.limit) +
             "; acima disso a NBR 6118:2014 exige as relações momento–curvatura (M–N–1/r) e a "
             "fluência (15.8.3.3, 15.8.4), que este cálculo não faz";
    }
    case MemberRefusalReason::BeyondSlendernessLimit: {
      const NumberFormatter apart = ApartFormatter(r.value, r.limit, number);
      // This uses the same formatter as the approximate-methods case, so λ is shown with enough
      // digits to exceed 200.
      return Slenderness(r, apart) + " passa de " + apart(r.limit) +
             ", o limite de esbeltez dos pilares (NBR 6118:2014, 15.8.1)";
    }
  }
  // This fallback, for a reason outside the named cases, gives just the field's symbol.
  return name.symbol;
}

std::string EnvelopeNoteText(Axis direction, const DirectionResult& d,
                             const NumberFormatter& number) {
  // An empty string tells the caller that there is no note to show.
  if (!d.envelopeConservative) return {};
  const std::string axis(AxisName(direction));
  // The threshold shown is λ1's lowest value, 35. λ and λ1 are read from the direction's result as
  // they are.
  return Quantity("λ" + axis, d.lambda, "", number) + " passa de " + number(kLambda1Lowest) +
         ": a envoltória mínima inclui a segunda ordem de " + axis +
         " (M1d,min com αb = 1), a favor da segurança, embora com os momentos dados λ1 = " +
         number(d.lambda1) + " dispense a segunda ordem local nessa direção";
}

}  // namespace nbr
