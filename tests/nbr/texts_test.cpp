#include "nbr/texts.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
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
using nbr::ShortfallReason;
using nbr::ShortfallText;
using nbr::WarningKind;
using nbr::WarningText;

// Shortest round-trip digits with a decimal comma, as a pt_BR reader expects, whatever
// digits a sentence asks for.
std::string CommaDigits(double value, int) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  std::string text(buffer, end);
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

const nbr::NumberFormatter Comma{CommaDigits};

struct TextRow {
  std::string name;
  std::string text;
  std::string expected;
};

void PrintTo(const TextRow& row, std::ostream* os) { *os << row.name; }

class Texts : public testing::TestWithParam<TextRow> {};

TEST_P(Texts, NameTheQuantityTheValueAndTheLimit) {
  EXPECT_EQ(GetParam().text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    FailedRules, Texts,
    testing::Values(TextRow{"Force", FailedRuleText({Rule::ForceCapacity, 700, 650, 1}, Comma),
                            "Nd = 700 kN excede NRd,max = 650 kN"},
                    TextRow{"ForceWithGammaN",
                            FailedRuleText({Rule::ForceCapacity, 840, 650, 1.2}, Comma),
                            "γn·Nd = 840 kN excede NRd,max = 650 kN"},
                    TextRow{"Moment",
                            FailedRuleText({Rule::MomentCapacity, 20000, 9674.7, 1}, Comma),
                            "Md,cálc = 20000 kN·cm excede MRd = 9674,7 kN·cm"},
                    TextRow{"MinimumSteel", FailedRuleText({Rule::MinimumSteel, 8, 9.2, 1}, Comma),
                            "As = 8 cm² abaixo de As,min = 9,2 cm² (NBR 6118:2014, 17.3.5.3.1)"},
                    TextRow{"MaximumSteel", FailedRuleText({Rule::MaximumSteel, 44, 40, 1}, Comma),
                            "As = 44 cm² acima de As,max = 40 cm² (NBR 6118:2014, 17.3.5.3.2)"}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Refusals, Texts,
    testing::Values(
        TextRow{"NotPositive", RefusalText({RefusalReason::NotPositive, Field::B, 0, 0, {}}, Comma),
                "b = 0 cm deve ser maior que zero"},
        TextRow{"NotFinite", RefusalText({RefusalReason::NotFinite, Field::Md, 0, 0, {}}, Comma),
                "Md não é um número finito"},
        TextRow{"Negative", RefusalText({RefusalReason::Negative, Field::As1, -1.5, 0, {}}, Comma),
                "As1 = -1,5 cm² não pode ser negativo"},
        TextRow{"Cover",
                RefusalText({RefusalReason::DepthNotBelowCover, Field::D, 5, 5, {}}, Comma),
                "d = 5 cm deve ser maior que d' = 5 cm"},
        TextRow{"Tension",
                RefusalText({RefusalReason::CompressionOnly, Field::Nd, -100, 0, {}}, Comma),
                "Nd = -100 kN: só se dimensiona a compressão (Nd maior que zero)"},
        TextRow{"Thin", RefusalText({RefusalReason::TooThin, Field::B, 13, 14, {}}, Comma),
                "a menor dimensão da seção, 13 cm, é menor que 14 cm (NBR 6118:2014, 13.2.3)"},
        TextRow{"Area", RefusalText({RefusalReason::TooSmallArea, Field::B, 350, 360, {}}, Comma),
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
                "Md = -1e-09 kN·cm está fora da escala de um pilar: |Md| abaixo de 1e-06 kN·cm"}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Warnings, Texts,
    testing::Values(
        TextRow{"BelowC20", WarningText({WarningKind::ConcreteBelowC20, 14.98, 20}, Comma),
                "fck = 14,98 MPa abaixo de 20 MPa, a classe mínima do concreto armado "
                "(NBR 6118:2014, 8.2.1)"},
        TextRow{"SpacingOnWidth", WarningText({WarningKind::BarSpacingOnWidth, 50, 40}, Comma),
                "na face de largura b, as barras distam b − 2·d' = 50 cm entre eixos, mais que "
                "40 cm (NBR 6118:2014, 18.4.2.2): seriam necessárias barras intermediárias, "
                "que esta seção não considera"},
        TextRow{"ThickBar", WarningText({WarningKind::BarAboveMaximumDiameter, 32, 25}, Comma),
                "a barra de As1 tem φ = 32 mm, acima de bmin/8 = 25 mm (NBR 6118:2014, 18.4.2.1)"},
        TextRow{"Convention", WarningText({WarningKind::MaximumSteelConvention, 4, 8}, Comma),
                "As,max adotado = 4 % de Ac, metade dos 8 % da norma, que incluem as regiões de "
                "emenda (NBR 6118:2014, 17.3.5.3.2)"}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Shortfalls, Texts,
    testing::Values(
        TextRow{"Force",
                ShortfallText({ShortfallReason::ForceAboveMaximum, 2700, 2589.5, 40, 0, 1}, Comma),
                "Nd = 2700 kN excede NRd,max = 2589,5 kN mesmo com As,max = 40 cm²"},
        TextRow{
            "Moment",
            ShortfallText({ShortfallReason::MomentAboveMaximum, 40000, 35642.9, 40, 0, 1}, Comma),
            "Md,cálc = 40000 kN·cm excede MRd = 35642,9 kN·cm mesmo com As,max = 40 cm²"},
        TextRow{"ThickBar",
                ShortfallText({ShortfallReason::BarTooThick, 20, 17.5, 2.69, 20, 1}, Comma),
                "a menor bitola que dá As1 = 2,69 cm², φ 20 mm, passa de bmin/8 = 17,5 mm "
                "(NBR 6118:2014, 18.4.2.1)"},
        TextRow{"NoBar",
                ShortfallText({ShortfallReason::NoBarLargeEnough, 25.2, 12.57, 0, 40, 1}, Comma),
                "nenhuma bitola comercial dá As1 = 25,2 cm²: a maior, φ 40 mm, dá 12,57 cm²"},
        TextRow{"Outside", OutsideRangeText({1300, {-347.84, 1245.5}}, Comma),
                "Nd = 1300 kN fora do intervalo resistido pela seção, de NRd,min = -347,84 kN a "
                "NRd,max = 1245,5 kN"}),
    [](const auto& info) { return info.param.name; });

// Significant digits with a decimal comma, as the readers' formatter writes them.
std::string SignificantDigits(double value, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
  std::string text(buffer);
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

const nbr::NumberFormatter Four{SignificantDigits, 4};

// A value and its limit never read the same when they differ: as many digits as it
// takes, and no more than the sentence's four when four tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Apart, Texts,
    testing::Values(
        TextRow{"JustThinner",
                RefusalText({RefusalReason::TooThin, Field::B, 13.999999, 14, {}}, Four),
                "a menor dimensão da seção, 13,999999 cm, é menor que 14 cm (NBR 6118:2014, "
                "13.2.3)"},
        TextRow{"ThinnerByFourDigits",
                RefusalText({RefusalReason::TooThin, Field::B, 13.99, 14, {}}, Four),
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
        TextRow{"MomentJustOver", FailedRuleText({Rule::MomentCapacity, 9668.0004, 9668, 1}, Four),
                "Md,cálc = 9668,0004 kN·cm excede MRd = 9668 kN·cm"},
        TextRow{"SpacingJustOver",
                WarningText({WarningKind::BarSpacingOnDepth, 40.00001, 40}, Four),
                "nas faces laterais, as barras distam d − d' = 40,00001 cm entre eixos, mais que "
                "40 cm (NBR 6118:2014, 18.4.2.2): seriam necessárias barras intermediárias, "
                "que esta seção não considera"},
        TextRow{"ForceJustOutside", OutsideRangeText({1245.5001, {-347.84, 1245.5}}, Four),
                "Nd = 1245,5001 kN fora do intervalo resistido pela seção, de NRd,min = "
                "-347,84 kN a NRd,max = 1245,5 kN"}),
    [](const auto& info) { return info.param.name; });

TEST(Texts, ApartWritesEqualValuesWithTheSentencesDigits) {
  EXPECT_EQ(nbr::Apart(2100.25, 2100.25, Four),
            std::make_pair(std::string("2100"), std::string("2100")));
  EXPECT_EQ(nbr::Apart(2100.25, 2100.5, Four),
            std::make_pair(std::string("2100,2"), std::string("2100,5")));
}

TEST(Texts, EveryReasonHasOne) {
  const nbr::NumberFormatter number{[](double, int) { return std::string("1"); }};
  for (int i = 0; i <= static_cast<int>(RefusalReason::SteelGivenTwice); ++i) {
    for (const Field field : {Field::B, Field::Steel, Field::Diagram}) {
      Refusal refusal;
      refusal.reason = static_cast<RefusalReason>(i);
      refusal.field = field;
      EXPECT_FALSE(RefusalText(refusal, number).empty()) << i;
    }
  }
  for (int i = 0; i <= static_cast<int>(Rule::MaximumSteel); ++i) {
    EXPECT_FALSE(FailedRuleText({static_cast<Rule>(i), 1, 1, 1}, number).empty()) << i;
  }
  for (int i = 0; i <= static_cast<int>(WarningKind::MaximumSteelConvention); ++i) {
    EXPECT_FALSE(WarningText({static_cast<WarningKind>(i), 1, 1}, number).empty()) << i;
  }
  for (int i = 0; i <= static_cast<int>(ShortfallReason::BarsAboveMaximum); ++i) {
    DesignShortfall shortfall;
    shortfall.reason = static_cast<ShortfallReason>(i);
    EXPECT_FALSE(ShortfallText(shortfall, number).empty()) << i;
  }
}

}  // namespace
