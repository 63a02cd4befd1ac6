/*
 * Checks the pt-BR sentences that nbr's text functions write for failed rules, refusals, warnings,
 * design shortfalls, an axial force outside the section's range and stirrups; each table row holds
 * a built sentence and the exact text it must equal. Two formatters drive the numbers: Comma
 * writes the shortest round-trip digits with a decimal comma, and Four writes significant digits,
 * so the Apart rows show values near their limits widened until value and limit differ. A last
 * test casts every integer from zero to a named last enumerator and requires a non-empty sentence
 * for each reason, rule, warning and shortfall.
 */
#include "nbr/code/texts.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>

namespace {

using nbr::DesignShortfall;
using nbr::FailedRuleText;
using nbr::Field;
using nbr::OutsideRangeText;
using nbr::Refusal;
using nbr::RefusalReason;
using nbr::RefusalText;
using nbr::Rule;
using nbr::RuleName;
using nbr::ShortfallReason;
using nbr::ShortfallText;
using nbr::StirrupText;
using nbr::WarningKind;
using nbr::WarningText;

// Shortest round-trip digits with a decimal comma, as a pt_BR reader expects, whatever
// digits a sentence asks for.
std::string CommaDigits(double value, int) {
  // 32 characters hold any double's shortest round-trip form, which never exceeds 24.
  char buffer[32];
  // to_chars with no format picks the shortest text that reads back to the same double, fixed or
  // scientific, so 2e13 becomes "2e+13" and −1e-9 becomes "-1e-09", as the OutOfScale rows expect;
  // the digits argument is ignored.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  std::string text(buffer, end);
  // Every point becomes a comma while the exponent and sign stay, so 9674.7 reads "9674,7".
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

// Built without a digit count, unlike Four below, which adds 4 as the count.
const nbr::NumberFormatter Comma{CommaDigits};

struct TextRow {
  // Used both as the suffix of the generated test name and by PrintTo.
  std::string name;
  // Computed when the parameter table is built, so a text function that throws or crashes does so
  // while the suite is instantiated, before this test runs.
  std::string text;
  std::string expected;
};

void PrintTo(const TextRow& row, std::ostream* os) { *os << row.name; }

class Texts : public testing::TestWithParam<TextRow> {};

// One comparison serves every suite: the work is in how each row built its text.
TEST_P(Texts, NameTheQuantityTheValueAndTheLimit) {
  EXPECT_EQ(GetParam().text, GetParam().expected);
}

using nbr::OutcomeOf;

// Builds an outcome with the fourth argument false and γn defaulting to 1; the ForceWithGammaN row
// shows γn = 1,2 only relabels Nd as "γn·Nd" while printing 840 as given.
std::string Failed(Rule rule, double value, double limit, double gammaN = 1) {
  return FailedRuleText(OutcomeOf(rule, value, limit, false, gammaN), Comma);
}

// An infinite value stands for no resisting plane: the DemandCapacity and NoCandidatePasses
// sentences then drop the utilisation clause.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each rule names its quantity, value and limit, and most cite their clause; Failed builds the
// outcome and Comma prints the numbers.
INSTANTIATE_TEST_SUITE_P(
    FailedRules, Texts,
    testing::Values(
        TextRow{"Force", Failed(Rule::ForceCapacity, 700, 650),
                "Nd = 700 kN excede NRd,max = 650 kN"},
        TextRow{"ForceWithGammaN", Failed(Rule::ForceCapacity, 840, 650, 1.2),
                "γn·Nd = 840 kN excede NRd,max = 650 kN"},
        TextRow{"Moment", Failed(Rule::MomentCapacity, 20000, 9674.7),
                "Md,cálc = 20000 kN·cm excede MRd = 9674,7 kN·cm"},
        TextRow{"MinimumSteel", Failed(Rule::MinimumSteel, 8, 9.2),
                "As = 8 cm² abaixo de As,min = 9,2 cm² (NBR 6118:2014, 17.3.5.3.1)"},
        TextRow{"MaximumSteel", Failed(Rule::MaximumSteel, 44, 40),
                "As = 44 cm² acima de As,max = 40 cm² (NBR 6118:2014, 17.3.5.3.2)"},
        TextRow{"Oblique", Failed(Rule::DemandCapacity, 1.25, 1),
                "flexão oblíqua: utilização 1,25 acima de 1"},
        TextRow{"ObliqueWithoutPlane", Failed(Rule::DemandCapacity, kInf, 1),
                "nenhum plano inclinado resiste a Nd: flexão oblíqua não atendida"},
        TextRow{"Envelope", Failed(Rule::MinimumEnvelope, 1.5, 1),
                "envoltória mínima de 1ª ordem: utilização 1,5 acima de 1 "
                "(NBR 6118:2014, 11.3.3.4.3)"},
        // Bar spacing and bar diameters were warnings; the standard says "deve": rules.
        TextRow{"SpacingOnWidth", Failed(Rule::AxisSpacingY, 50, 40),
                "espaçamento entre eixos das barras ao longo de hy, 50 cm, acima de 40 cm "
                "(NBR 6118:2014, 18.4.2.2): faltam barras intermediárias"},
        TextRow{"ClearSpacing", Failed(Rule::ClearSpacingX, 1.5, 2.28),
                "espaçamento livre das barras ao longo de hx, 1,5 cm, abaixo de 2,28 cm "
                "(NBR 6118:2014, 18.4.2.2)"},
        TextRow{"ThickBar", Failed(Rule::MaximumDiameter, 32, 25),
                "a barra tem φ = 32 mm, acima de bmin/8 = 25 mm (NBR 6118:2014, 18.4.2.1)"},
        TextRow{"ThinBar", Failed(Rule::MinimumDiameter, 8, 10),
                "a barra tem φ = 8 mm, abaixo de 10 mm (NBR 6118:2014, 18.4.2.1)"},
        TextRow{"BarOutside", Failed(Rule::BarInsideConcrete, 3, 3.5),
                "d' = 3 cm não cabe a barra: precisa de 3,5 cm (NBR 6118:2014, 7.4.7.5)"},
        TextRow{"BarCover", Failed(Rule::BarCover, 2.5, 3.2),
                "c + φt = 2,5 cm menor que o diâmetro da barra, 3,2 cm (NBR 6118:2014, 7.4.7.5)"},
        TextRow{"Aggregate", Failed(Rule::AggregateSize, 2.5, 1.8),
                "dmax = 2,5 cm passa de 1,2·c = 1,8 cm (NBR 6118:2014, 7.4.7.6)"},
        TextRow{"ClassForCaa", Failed(Rule::ConcreteClassForCaa, 25, 30),
                "fck = 25 MPa abaixo de 30 MPa, a classe mínima da CAA (NBR 6118:2014, 7.4.2)"}),
    [](const auto& info) { return info.param.name; });

// A Refusal is given as {reason, field, value, limit, name}; the field picks the label, so
// Field::Md prints as "Mx" and Field::Fcd as "fck = fcd·γc", and only UnknownSteel uses the name.
INSTANTIATE_TEST_SUITE_P(
    Refusals, Texts,
    testing::Values(
        TextRow{"NotPositive",
                RefusalText({RefusalReason::NotPositive, Field::Hy, 0, 0, {}}, Comma),
                "hy = 0 cm deve ser maior que zero"},
        TextRow{"NotFinite", RefusalText({RefusalReason::NotFinite, Field::Md, 0, 0, {}}, Comma),
                "Mx não é um número finito"},
        TextRow{"Negative", RefusalText({RefusalReason::Negative, Field::As1, -1.5, 0, {}}, Comma),
                "As1 = -1,5 cm² não pode ser negativo"},
        // d' is now checked against half the smaller side, where opposite bars would meet.
        TextRow{"Cover",
                RefusalText({RefusalReason::DepthNotBelowCover, Field::Dl, 10, 10, {}}, Comma),
                "d' = 10 cm deve ser menor que a metade do menor lado, 10 cm: as barras de faces "
                "opostas se encontrariam"},
        TextRow{"Tension",
                RefusalText({RefusalReason::CompressionOnly, Field::Nd, -100, 0, {}}, Comma),
                "Nd = -100 kN: só se dimensiona a compressão (Nd maior que zero)"},
        TextRow{"Thin", RefusalText({RefusalReason::TooThin, Field::Hy, 13, 14, {}}, Comma),
                "a menor dimensão da seção, 13 cm, é menor que 14 cm (NBR 6118:2014, 13.2.3)"},
        TextRow{"Area", RefusalText({RefusalReason::TooSmallArea, Field::Hy, 350, 360, {}}, Comma),
                "Ac = 350 cm² é menor que 360 cm² (NBR 6118:2014, 13.2.3)"},
        TextRow{"AboveC90",
                RefusalText({RefusalReason::ConcreteAboveC90, Field::Fck, 95, 90, {}}, Comma),
                "fck = 95 MPa passa de 90 MPa: o modelo vale até a classe C90 "
                "(NBR 6118:2014, 8.2.1)"},
        TextRow{"AboveC90FromFcd",
                RefusalText({RefusalReason::ConcreteAboveC90, Field::Fcd, 98, 90, {}}, Comma),
                "fck = fcd·γc = 98 MPa passa de 90 MPa: o modelo vale até a classe C90 "
                "(NBR 6118:2014, 8.2.1)"},
        TextRow{"GammaBelowOne",
                RefusalText({RefusalReason::BelowOne, Field::GammaC, 0.9, 1, {}}, Comma),
                "γc = 0,9 é menor que 1: os coeficientes de ponderação da norma não são menores "
                "que 1 (NBR 6118:2014, 12.4.1)"},
        TextRow{"UnknownSteel",
                RefusalText({RefusalReason::UnknownName, Field::Steel, 0, 0, "CA-70"}, Comma),
                "aço \"CA-70\" desconhecido: use CA-25, CA-50 ou CA-60"},
        TextRow{"OutOfScale",
                RefusalText({RefusalReason::OutOfScale, Field::Nd, 2e13, 1e12, {}}, Comma),
                "Nd = 2e+13 kN está fora da escala de um pilar: |Nd| acima de 1e+12 kN"},
        TextRow{"TooSmall",
                RefusalText({RefusalReason::OutOfScale, Field::Md, -1e-9, 1e-6, {}}, Comma),
                "Mx = -1e-09 kN·cm está fora da escala de um pilar: |Mx| abaixo de 1e-06 kN·cm"},
        TextRow{"WallLike", RefusalText({RefusalReason::WallLike, Field::Hy, 5.25, 5, {}}, Comma),
                "um lado da seção tem 5,25 vezes o outro, mais que 5: é um pilar-parede "
                "(NBR 6118:2014, 14.4.2.4), fora deste modelo (15.9 e 18.5)"},
        TextRow{"NoDl", RefusalText({RefusalReason::NotGiven, Field::Dl, 0, 0, {}}, Comma),
                "falta d': informe d', o cobrimento c ou a CAA"},
        TextRow{"NotCommercial",
                RefusalText({RefusalReason::NoCommercialBar, Field::Phi, 15, 0, {}}, Comma),
                "φ = 15 mm não é uma bitola comercial: use 10; 12,5; 16; 20; 22; 25; 32 ou 40 mm"}),
    [](const auto& info) { return info.param.name; });

// A warning is given as {kind, value, limit}; DirectionY passes zeros because its sentence carries
// no numbers.
INSTANTIATE_TEST_SUITE_P(
    Warnings, Texts,
    testing::Values(
        TextRow{"BelowC20", WarningText({WarningKind::ConcreteBelowC20, 14.98, 20}, Comma),
                "fck = 14,98 MPa abaixo de 20 MPa, a classe mínima do concreto armado "
                "(NBR 6118:2014, 8.2.1)"},
        TextRow{"Convention", WarningText({WarningKind::MaximumSteelConvention, 4, 8}, Comma),
                "As,max adotado = 4 % de Ac, metade dos 8 % da norma, que incluem as regiões de "
                "emenda (NBR 6118:2014, 17.3.5.3.2)"},
        TextRow{"DirectionY", WarningText({WarningKind::DirectionYNotChecked, 0, 0}, Comma),
                "sem My, só a direção x foi verificada: a direção y não foi verificada"},
        TextRow{"InclinedBlock", WarningText({WarningKind::InclinedBlock, 90, 100}, Comma),
                "nos planos inclinados o bloco retangular usa 90 % de αc·fcd (NBR 6118:2014, "
                "17.2.2 e); a parábola-retângulo não tem esse fator"}),
    [](const auto& info) { return info.param.name; });

// The numeric fields of a shortfall mean different things per reason: As,min and As,max for
// MinimumAboveMaximum, As,max third for NoLayoutFits, the lowest utilisation first and As,max
// third for NoCandidatePasses.
INSTANTIATE_TEST_SUITE_P(
    Shortfalls, Texts,
    testing::Values(
        TextRow{"MinimumAboveMaximum",
                ShortfallText({ShortfallReason::MinimumAboveMaximum, 20.7, 19.2, 0, 1}, Comma),
                "As,min = 20,7 cm² passa de As,max = 19,2 cm²: nenhuma armadura atende aos dois "
                "limites (NBR 6118:2014, 17.3.5.3)"},
        TextRow{"NoLayout", ShortfallText({ShortfallReason::NoLayoutFits, 0, 0, 14.56, 1}, Comma),
                "nenhuma distribuição de barras comerciais cabe na seção com os espaçamentos e "
                "cobrimentos da norma até As,max = 14,56 cm²"},
        TextRow{"NonePasses",
                ShortfallText({ShortfallReason::NoCandidatePasses, 1.35, 1, 40, 1}, Comma),
                "nenhuma armadura até As,max = 40 cm² resiste aos esforços: a menor utilização "
                "obtida é 1,35"},
        TextRow{"NoneResistsTheForce",
                ShortfallText({ShortfallReason::NoCandidatePasses, kInf, 1, 40, 1}, Comma),
                "nenhuma armadura até As,max = 40 cm² resiste aos esforços"},
        TextRow{"Outside", OutsideRangeText({1300, {-347.84, 1245.5}}, Comma),
                "Nd = 1300 kN fora do intervalo resistido pela seção, de NRd,min = -347,84 kN a "
                "NRd,max = 1245,5 kN"}),
    [](const auto& info) { return info.param.name; });

// The diameter in mm first, then the spacing in cm.
INSTANTIATE_TEST_SUITE_P(Stirrups, Texts,
                         testing::Values(TextRow{"Five", StirrupText(5, 19, Comma), "φt 5 c/ 19"},
                                         TextRow{"SixPointThree", StirrupText(6.3, 15, Comma),
                                                 "φt 6,3 c/ 15"}),
                         [](const auto& info) { return info.param.name; });

// Significant digits with a decimal comma, as the readers' formatter writes them.
std::string SignificantDigits(double value, int digits) {
  char buffer[64];
  // %.*g takes the digit count from the argument, so 13.99 at four digits stays "13.99" while
  // 13.999999 would round to "14"; Apart must widen the digits for the JustThinner row.
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
  std::string text(buffer);
  // The same point-to-comma swap as CommaDigits, so both formatters differ only in how many digits
  // they keep.
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

// Four significant digits are the sentence's default; Apart may ask for more.
const nbr::NumberFormatter Four{SignificantDigits, 4};

// A value and its limit never read the same when they differ: as many digits as it
// takes, and no more than the sentence's four when four tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Apart, Texts,
    testing::Values(
        TextRow{"JustThinner",
                RefusalText({RefusalReason::TooThin, Field::Hy, 13.999999, 14, {}}, Four),
                "a menor dimensão da seção, 13,999999 cm, é menor que 14 cm (NBR 6118:2014, "
                "13.2.3)"},
        TextRow{"ThinnerByFourDigits",
                RefusalText({RefusalReason::TooThin, Field::Hy, 13.99, 14, {}}, Four),
                "a menor dimensão da seção, 13,99 cm, é menor que 14 cm (NBR 6118:2014, 13.2.3)"},
        TextRow{
            "JustAboveC90",
            RefusalText({RefusalReason::ConcreteAboveC90, Field::Fck, 90.0000001, 90, {}}, Four),
            "fck = 90,0000001 MPa passa de 90 MPa: o modelo vale até a classe C90 "
            "(NBR 6118:2014, 8.2.1)"},
        TextRow{"GammaJustUnderOne",
                RefusalText({RefusalReason::BelowOne, Field::GammaC, 0.99999999, 1, {}}, Four),
                "γc = 0,99999999 é menor que 1: os coeficientes de ponderação da norma não são "
                "menores que 1 (NBR 6118:2014, 12.4.1)"},
        TextRow{"TinyBelowTheScale",
                RefusalText({RefusalReason::OutOfScale, Field::Dl, -9.99999e-7, 1e-6, {}}, Four),
                "d' = -9,99999e-07 cm está fora da escala de um pilar: |d'| abaixo de 1e-06 cm"},
        TextRow{"MomentJustOver",
                FailedRuleText(nbr::OutcomeOf(Rule::MomentCapacity, 9668.0004, 9668, false), Four),
                "Md,cálc = 9668,0004 kN·cm excede MRd = 9668 kN·cm"},
        TextRow{"SpacingJustOver",
                FailedRuleText(nbr::OutcomeOf(Rule::AxisSpacingX, 40.00001, 40, false), Four),
                "espaçamento entre eixos das barras ao longo de hx, 40,00001 cm, acima de 40 cm "
                "(NBR 6118:2014, 18.4.2.2): faltam barras intermediárias"},
        TextRow{"ForceJustOutside", OutsideRangeText({1245.5001, {-347.84, 1245.5}}, Four),
                "Nd = 1245,5001 kN fora do intervalo resistido pela seção, de NRd,min = "
                "-347,84 kN a NRd,max = 1245,5 kN"}),
    [](const auto& info) { return info.param.name; });

TEST(Texts, ApartWritesEqualValuesWithTheSentencesDigits) {
  // Equal values keep the sentence's four digits, so 2100.25 prints as "2100" on both sides.
  EXPECT_EQ(nbr::Apart(2100.25, 2100.25, Four),
            std::make_pair(std::string("2100"), std::string("2100")));
  // At four digits 2100.25 and 2100.5 both read "2100", so one more digit is used for both, giving
  // "2100,2" and "2100,5".
  EXPECT_EQ(nbr::Apart(2100.25, 2100.5, Four),
            std::make_pair(std::string("2100,2"), std::string("2100,5")));
}

TEST(Texts, EveryReasonHasOne) {
  // A formatter that always returns "1" keeps this test about each sentence existing, not about
  // its numbers.
  const nbr::NumberFormatter number{[](double, int) { return std::string("1"); }};
  for (int i = 0; i <= static_cast<int>(RefusalReason::NoCommercialBar); ++i) {
    // Each reason is paired with numeric fields and with Steel and Diagram, whose sentences may
    // use the name instead of a number.
    for (const Field field : {Field::Hy, Field::Steel, Field::Diagram, Field::Dl}) {
      // Default-constructed, so the name is empty and value and limit take their defaults.
      Refusal refusal;
      refusal.reason = static_cast<RefusalReason>(i);
      refusal.field = field;
      EXPECT_FALSE(RefusalText(refusal, number).empty()) << i;
    }
  }
  for (int i = 0; i <= static_cast<int>(Rule::ConcreteClassForCaa); ++i) {
    const Rule rule = static_cast<Rule>(i);
    // Value equal to limit, so every rule must still produce a sentence when nothing exceeds.
    EXPECT_FALSE(FailedRuleText(OutcomeOf(rule, 1, 1, false), number).empty()) << i;
    EXPECT_FALSE(RuleName(rule).empty()) << i;
    // Every rule must also carry a name and a clause, not only a sentence.
    EXPECT_FALSE(nbr::ClauseOf(rule).empty()) << i;
  }
  for (int i = 0; i <= static_cast<int>(WarningKind::CA60Stirrups); ++i) {
    // The last kind, CA60Stirrups, has no row of its own above; this loop is its only check.
    EXPECT_FALSE(WarningText({static_cast<WarningKind>(i), 1, 1}, number).empty()) << i;
  }
  for (int i = 0; i <= static_cast<int>(ShortfallReason::NoCandidatePasses); ++i) {
    // Only the reason is set; the sentence must not be empty even with every number at its
    // default.
    DesignShortfall shortfall;
    shortfall.reason = static_cast<ShortfallReason>(i);
    EXPECT_FALSE(ShortfallText(shortfall, number).empty()) << i;
  }
}

}  // namespace
