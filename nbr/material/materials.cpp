/*
 * Turns the user's material choices into the concrete, steel and stress diagram the section
 * calculations use, or into the first refusal met. BuildMaterials screens the given numbers, fills
 * in and checks the partial factors, then picks the concrete, the steel and the diagram. Each step
 * returns at its first refusal, so only one is ever reported. Grade and diagram names are compared
 * after Folded strips case, separators and Portuguese accents.
 */
#include "nbr/material/materials.h"

#include <utility>

#include "nbr/input/inputguard.h"

namespace nbr {
namespace {

// The plain letter of a Portuguese accented letter, from the second byte of its UTF-8
// form (C3 xx); '?' for anything else, which then never matches a name.
char PlainLetter(unsigned char second) {
  const unsigned upper = second & 0xDFu;  // the same letter in upper case
  if (upper >= 0x80 && upper <= 0x85) return 'a';
  if (upper >= 0x88 && upper <= 0x8B) return 'e';
  if (upper >= 0x8C && upper <= 0x8F) return 'i';
  if (upper >= 0x92 && upper <= 0x96) return 'o';
  if (upper >= 0x99 && upper <= 0x9C) return 'u';
  if (upper == 0x87) return 'c';
  return '?';
}

// Lower-case letters and digits without separators or accents, so that "Parábola-
// Retângulo", "parabola retangulo" and "parabola-retangulo" all read the same.
std::string Folded(std::string_view name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    // Only two-byte letters led by C3 are read; a C3 at the very end, any other non-ASCII byte, a
    // comma or a dot each become '?', so such a name never matches. "CA-50" and "ca 50" both fold
    // to "ca50".
    if (c == 0xC3 && i + 1 < name.size()) {
      out += PlainLetter(static_cast<unsigned char>(name[++i]));
    } else if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      out += static_cast<char>(c);
    } else if (c != '-' && c != '_' && c != ' ') {
      out += '?';
    }
  }
  return out;
}

// Refusals that carry no name.
Refusal Refuse(RefusalReason reason, Field field, double value = 0, double limit = 0) {
  return {reason, field, value, limit, {}};
}

// A value left out passes here; the defaults and the choosers decide whether it may be left out.
std::optional<Refusal> GuardGiven(Field field, const std::optional<double>& value) {
  return value ? GuardNumber(field, *value) : std::nullopt;
}

std::optional<Refusal> GuardFactor(Field field, double gamma) {
  // Zero or negative is caught before the below-one rule: γ = 0 gives NotPositive, γ = 0.9 gives
  // BelowOne with limit 1.
  if (gamma <= 0) return Refuse(RefusalReason::NotPositive, field, gamma);
  // The standard's factors are never below 1; below it the design strength would pass
  // the characteristic one.
  if (gamma < 1) return Refuse(RefusalReason::BelowOne, field, gamma, 1);
  return std::nullopt;
}

std::variant<Concrete, Refusal> ChooseConcrete(const MaterialChoices& c, double gammaC) {
  // Both are refused even when they agree, before either is checked.
  if (c.fckMPa && c.fcdMPa) return Refuse(RefusalReason::ConcreteGivenTwice, Field::Fcd);
  if (c.fckMPa) {
    const double fck = *c.fckMPa;
    if (fck <= 0) return Refuse(RefusalReason::NotPositive, Field::Fck, fck);
    if (fck > 90) return Refuse(RefusalReason::ConcreteAboveC90, Field::Fck, fck, 90);
    return ConcreteOfFck(fck, gammaC);
  }
  if (!c.fcdMPa) return Refuse(RefusalReason::NotGiven, Field::Fck);
  const double fcd = *c.fcdMPa;
  if (fcd <= 0) return Refuse(RefusalReason::NotPositive, Field::Fcd, fcd);
  const Concrete concrete = ConcreteOfFcd(fcd, gammaC);
  // The class comes from the derived fck: fcd 64.3 MPa with γc 1.4 gives fck 90.02, refused under
  // Fcd with value 90.02.
  if (concrete.fckMPa > 90) {
    return Refuse(RefusalReason::ConcreteAboveC90, Field::Fcd, concrete.fckMPa, 90);
  }
  return concrete;
}

std::variant<Steel, Refusal> ChooseSteel(const MaterialChoices& c, double gammaS) {
  // Two or more of grade, fyk and fyd are refused at once, without saying which.
  const int given = int{!c.steel.empty()} + int{c.fykMPa.has_value()} + int{c.fydMPa.has_value()};
  if (given > 1) return Refuse(RefusalReason::SteelGivenTwice, Field::Steel);
  Steel steel;
  Field field = Field::Fyd;
  if (!c.steel.empty()) {
    const std::optional<double> fyk = SteelGradeFyk(c.steel);
    if (!fyk) return Refusal{RefusalReason::UnknownName, Field::Steel, 0, 0, c.steel};
    steel = SteelOfFyk(*fyk, gammaS);
  } else if (c.fykMPa) {
    field = Field::Fyk;
    if (*c.fykMPa <= 0) return Refuse(RefusalReason::NotPositive, field, *c.fykMPa);
    steel = SteelOfFyk(*c.fykMPa, gammaS);
  } else if (c.fydMPa) {
    const double fyd = *c.fydMPa;
    if (fyd <= 0) return Refuse(RefusalReason::NotPositive, field, fyd);
    steel = SteelOfFyd(fyd, gammaS);
  } else {
    return Refuse(RefusalReason::NotGiven, Field::Steel);
  }
  // Beyond 10 ‰ the bars could not yield before pivot A, and pure tension would not be
  // the weakest plane.
  const double limitMPa = kSteelModulus * kSteelStrainLimit * 10;
  // limitMPa is 21000 × 0.010 × 10 = 2100 MPa. With γs 1.15, fyk 2500 gives fyd 217.4 kN/cm² and
  // εyd 0.01035, refused with value 2174 MPa; CA-60 gives εyd 0.00248 and passes.
  if (steel.eyd > kSteelStrainLimit) {
    return Refuse(RefusalReason::SteelBeyondStrainLimit, field, steel.fyd * 10, limitMPa);
  }
  return steel;
}

}  // namespace

std::optional<double> SteelGradeFyk(std::string_view name) {
  // Each grade's name is folded too, so "ca 50" and "CA50" give 500.
  const std::string folded = Folded(name);
  for (const SteelGrade& grade : kSteelGrades) {
    if (folded == Folded(grade.name)) return grade.fykMPa;
  }
  return std::nullopt;
}

std::optional<StressBlock> StressBlockNamed(std::string_view name) {
  const std::string folded = Folded(name);
  // The command line's short names too: rect and parabola.
  if (folded == "retangular" || folded == "rectangular" || folded == "rect") {
    return StressBlock::Rectangular;
  }
  if (folded == "parabolaretangulo" || folded == "parabolarectangle" || folded == "parabola") {
    return StressBlock::ParabolaRectangle;
  }
  return std::nullopt;
}

std::variant<Materials, Refusal> BuildMaterials(const MaterialChoices& c) {
  // NaN, infinity and out-of-scale values are refused before any default or rule uses them.
  for (const auto& [field, value] :
       {std::pair{Field::Fck, c.fckMPa}, std::pair{Field::Fcd, c.fcdMPa},
        std::pair{Field::GammaC, c.gammaC}, std::pair{Field::Fyk, c.fykMPa},
        std::pair{Field::Fyd, c.fydMPa}, std::pair{Field::GammaS, c.gammaS}}) {
    if (auto refusal = GuardGiven(field, value)) return *refusal;
  }
  const double gammaC = c.gammaC.value_or(kDefaultGammaC);
  const double gammaS = c.gammaS.value_or(kDefaultGammaS);
  // Checked after the defaults, so a factor left out passes as 1.4 or 1.15.
  if (auto refusal = GuardFactor(Field::GammaC, gammaC)) return *refusal;
  if (auto refusal = GuardFactor(Field::GammaS, gammaS)) return *refusal;

  // Concrete goes first: when both materials are wrong, only the concrete's refusal is reported.
  const std::variant<Concrete, Refusal> concrete = ChooseConcrete(c, gammaC);
  if (const auto* refusal = std::get_if<Refusal>(&concrete)) return *refusal;
  const std::variant<Steel, Refusal> steel = ChooseSteel(c, gammaS);
  if (const auto* refusal = std::get_if<Refusal>(&steel)) return *refusal;

  StressBlock block = StressBlock::Rectangular;
  if (!c.diagram.empty()) {
    const std::optional<StressBlock> named = StressBlockNamed(c.diagram);
    if (!named) return Refusal{RefusalReason::UnknownName, Field::Diagram, 0, 0, c.diagram};
    block = *named;
  }
  return Materials{std::get<Concrete>(concrete), std::get<Steel>(steel), block};
}

}  // namespace nbr
