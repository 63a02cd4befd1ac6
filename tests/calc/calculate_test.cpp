/*
 * Tests modRun::Calculate on the window's text fields. It covers the worked examples under a comma
 * locale, a run under a point locale, and failures checked both for the window's message and for
 * DescribeFailure's text. It also checks grouped thousands, Ro staying the same whatever Nd, the
 * Portuguese messages, and ParseInputs naming the first field it cannot read. The helpers build
 * InputTexts in one fixed order with three fields held fixed, and each run's NumberFormat decides
 * which mark is the decimal and which groups thousands.
 */
#include "calc/calculate.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "calc/failuretext.h"
#include "tests/common/workedexamples.h"

namespace {

using modRun::Calculate;
using modRun::InputTexts;
using modRun::Message;
using modRun::NumberFormat;
using modRun::Results;

// Each format gives the decimal mark first and the group mark second, so kComma reads "1.000" as a
// thousand and kPoint reads "1,000.0" as a thousand.
const NumberFormat kComma{",", "."};
const NumberFormat kPoint{".", ","};

// The window's texts, with its fixed fields under a comma locale.
InputTexts Texts(std::string b, std::string d, std::string As1, std::string Nd) {
  // The arguments come as b, d, As1, Nd but are placed with Nd before As1, as InputTexts orders
  // them; the fifth field, 5, is the dl that the failure texts quote.
  return {"10,7", "434,8", std::move(b), std::move(d), "5", std::move(Nd), std::move(As1)};
}

// The worked examples keep their texts with a point; each '.' becomes ',' for a kComma run.
std::string Comma(std::string text) {
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

class WindowTexts : public testing::TestWithParam<testdata::WorkedExample> {};

TEST_P(WindowTexts, ShowTheWindowsTexts) {
  const testdata::WorkedExample& e = GetParam();
  const auto outcome = Calculate(
      Texts(Comma(e.texts[0]), Comma(e.texts[1]), Comma(e.texts[2]), Comma(e.texts[3])), kComma);
  // An example with no solution must fail with NoSolution and never with FillAllFields.
  if (!e.solved) {
    ASSERT_TRUE(std::holds_alternative<modRun::Failure>(outcome));
    EXPECT_EQ(std::get<modRun::Failure>(outcome).message, Message::NoSolution);
    return;
  }
  ASSERT_TRUE(std::holds_alternative<Results>(outcome));
  // Results hold the window's formatted texts, so they are compared as strings and not as numbers.
  EXPECT_EQ(std::get<Results>(outcome).Ro, e.Ro);
  EXPECT_EQ(std::get<Results>(outcome).MRdx, e.MRdx);
}

INSTANTIATE_TEST_SUITE_P(Window, WindowTexts, testing::ValuesIn(testdata::kWorkedExamples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Calculate, PointLocaleShowsAPoint) {
  // The same section as the comma runs (b 20, d 45, As1 2, Nd 700) shows Ro as "0.80" where those
  // show "0,80".
  const auto outcome = Calculate(InputTexts{"10.7", "434.8", "20", "45", "5", "700", "2"}, kPoint);
  ASSERT_TRUE(std::holds_alternative<Results>(outcome));
  EXPECT_EQ(std::get<Results>(outcome).Ro, "0.80");
  EXPECT_EQ(std::get<Results>(outcome).MRdx, "9668");
}

// Each failure: the window's message and the tool's description of it.
struct FailureCase {
  std::string name;
  InputTexts texts;
  NumberFormat format;
  Message message;
  std::string description;
};

// Lets gtest print a case by its name instead of by its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class Failures : public testing::TestWithParam<FailureCase> {};

TEST_P(Failures, GiveTheWindowsMessageAndSayWhatToFix) {
  const FailureCase& c = GetParam();
  const auto outcome = Calculate(c.texts, c.format);
  ASSERT_TRUE(std::holds_alternative<modRun::Failure>(outcome));
  const auto& failure = std::get<modRun::Failure>(outcome);
  EXPECT_EQ(failure.message, c.message);
  EXPECT_EQ(modRun::DescribeFailure(failure, c.format), c.description);
}

// FillAllFields covers every unreadable or out-of-range input. NoSolution is kept for Nd ≤ 0 and
// for sections with no answer.
const Message kFill = Message::FillAllFields;
const Message kNone = Message::NoSolution;
// The same text that MessageText gives for NoSolution, as the test further down checks.
const char* const kNotReached = "Sem solução para as dimensões e armadura dadas";

// The same layout as Texts, with the fixed fields written with a point for kPoint runs.
InputTexts PointTexts(std::string b, std::string d, std::string As1, std::string Nd) {
  return {"10.7", "434.8", std::move(b), std::move(d), "5", std::move(Nd), std::move(As1)};
}

// A lone mark in the other notation is taken as a group separator out of place, not as a decimal,
// so "0.8" under kComma and "1,25" under kPoint both fail. "1E39" is refused as typed because it
// is beyond a 32-bit float. "1E20" for b and d is read, but overflows in the calculation.
INSTANTIATE_TEST_SUITE_P(
    Runs, Failures,
    testing::Values(
        // Numbers typed in the other notation: a group separator that does not separate
        // groups of three is no number, so nothing is silently misread.
        FailureCase{"CommaLocalePointDecimal", Texts("20", "45", "0.8", "700"), kComma, kFill,
                    "As1 = “0.8” tem um separador de milhar fora do lugar"},
        FailureCase{"CommaLocaleTwoGroups", Texts("20", "45", "2", "1.2.3"), kComma, kFill,
                    "Nd = “1.2.3” tem um separador de milhar fora do lugar"},
        FailureCase{"PointLocaleCommaDecimal", PointTexts("20", "45", "0,8", "700"), kPoint, kFill,
                    "As1 = “0,8” tem um separador de milhar fora do lugar"},
        FailureCase{"PointLocaleCommaHundredths", PointTexts("20", "45", "1,25", "700"), kPoint,
                    kFill, "As1 = “1,25” tem um separador de milhar fora do lugar"},
        FailureCase{"PointLocaleCommaFixedField",
                    InputTexts{"10,7", "434.8", "20", "45", "5", "700", "2"}, kPoint, kFill,
                    "fcd = “10,7” tem um separador de milhar fora do lugar"},
        FailureCase{"EmptyB", Texts("", "45", "2", "700"), kComma, kFill, "b está vazio"},
        FailureCase{"EmptyD", Texts("20", " ", "2", "700"), kComma, kFill, "d está vazio"},
        FailureCase{"NotANumber", Texts("vinte", "45", "2", "700"), kComma, kFill,
                    "b = “vinte” não é um número"},
        FailureCase{"TypedBeyondFloat", Texts("20", "45", "2", "1E39"), kComma, kFill,
                    "Nd = “1E39” é grande demais"},
        FailureCase{"WidthZero", Texts("0", "45", "2", "700"), kComma, kFill,
                    "b = 0 cm: deve ser maior que zero"},
        FailureCase{"NegativeWidth", Texts("-20", "45", "2", "700"), kComma, kFill,
                    "b = -20 cm: deve ser maior que zero"},
        FailureCase{"DepthAtCover", Texts("20", "5", "2", "700"), kComma, kFill,
                    "d = 5 cm: deve ser maior que dl = 5 cm"},
        FailureCase{"NegativeDepth", Texts("20", "-10", "2", "10"), kComma, kFill,
                    "d = -10 cm: deve ser maior que dl = 5 cm"},
        FailureCase{"NegativeBarArea", Texts("20", "45", "-2,5", "700"), kComma, kFill,
                    "As1 = -2,5 cm²: não pode ser negativo"},
        FailureCase{"ConcreteZero", InputTexts{"0", "434,8", "20", "45", "5", "700", "2"}, kComma,
                    kFill, "fcd = 0 MPa: deve ser maior que zero"},
        FailureCase{"ComputedBeyondFloat", Texts("1E20", "1E20", "2", "700"), kComma, kFill,
                    "O cálculo excede o alcance dos números de 32 bits (divisão por zero ou "
                    "valor grande demais)"},
        // The window keeps its message for Nd <= 0; the tool says why.
        FailureCase{"NdZero", Texts("20", "45", "2", "0"), kComma, kNone,
                    "Nd = 0 kN: só a compressão é calculada, Nd deve ser maior que zero"},
        FailureCase{"NdNegative", Texts("20", "45", "2", "-700"), kComma, kNone,
                    "Nd = -700 kN: só a compressão é calculada, Nd deve ser maior que zero"},
        FailureCase{"Nd1200", Texts("20", "45", "2", "1200"), kComma, kNone, kNotReached},
        FailureCase{"HugeDepthEnds", Texts("20", "3E6", "2", "1E30"), kComma, kNone, kNotReached}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// Grouped thousands are still read, in either notation.
TEST(Calculate, GroupedThousandsRead) {
  // "1.000" under kComma and "1,000.0" under kPoint are both a thousand, so both give an MRdx of
  // 5312.
  const auto comma = Calculate(Texts("20", "45", "2", "1.000"), kComma);
  const auto point = Calculate(PointTexts("20", "45", "2", "1,000.0"), kPoint);
  ASSERT_TRUE(std::holds_alternative<Results>(comma));
  ASSERT_TRUE(std::holds_alternative<Results>(point));
  EXPECT_EQ(std::get<Results>(comma).MRdx, "5312");
  EXPECT_EQ(std::get<Results>(point).MRdx, "5312");
}

// Ro depends only on the section, whatever Nd solves it.
TEST(Calculate, RatioIndependentOfForce) {
  // Each of these Nd values must solve, and Ro stays "0,80" for b 20, d 45 and As1 2.
  for (const char* Nd : {"100", "400", "700", "1000"}) {
    const auto outcome = Calculate(Texts("20", "45", "2", Nd), kComma);
    ASSERT_TRUE(std::holds_alternative<Results>(outcome)) << Nd;
    EXPECT_EQ(std::get<Results>(outcome).Ro, "0,80") << Nd;
  }
}

TEST(Calculate, MessagesInPortuguese) {
  EXPECT_EQ(modRun::MessageText(kNone), "Sem solução para as dimensões e armadura dadas");
  EXPECT_EQ(modRun::MessageText(kFill), "Preencha todas as caixas de texto");
}

// The fields are read in their fixed order: the first unreadable one is named.
TEST(ParseInputs, NamesTheFirstUnreadableField) {
  // b ("x") and As1 (empty) are both unreadable; b comes first in the field order, so it is the
  // field named.
  const auto parsed = modRun::ParseInputs(Texts("x", "45", "", "700"), kComma);
  ASSERT_TRUE(std::holds_alternative<modRun::Unreadable>(parsed));
  EXPECT_EQ(std::get<modRun::Unreadable>(parsed).field, modRun::Field::b);
}

}  // namespace
