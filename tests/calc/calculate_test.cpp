#include "calc/calculate.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

using modRun::Calculate;
using modRun::InputTexts;
using modRun::Message;
using modRun::NumberFormat;
using modRun::Results;

const NumberFormat kComma{",", "."};
const NumberFormat kPoint{".", ","};

InputTexts Texts(std::string b, std::string d, std::string As1, std::string Nd) {
  return {"10,7", "434,8", std::move(b), std::move(d), "5", std::move(Nd), std::move(As1)};
}

struct RunCase {
  std::string name;
  InputTexts texts;
  NumberFormat format;
  std::string Ro;  // empty when a message is expected
  std::string MRdx;
  Message message = Message::FillAllFields;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class CalculateTable : public testing::TestWithParam<RunCase> {};

TEST_P(CalculateTable, ShowsResultsOrMessage) {
  const RunCase& c = GetParam();
  const auto outcome = Calculate(c.texts, c.format);
  if (c.Ro.empty()) {
    ASSERT_TRUE(std::holds_alternative<Message>(outcome));
    EXPECT_EQ(std::get<Message>(outcome), c.message);
  } else {
    ASSERT_TRUE(std::holds_alternative<Results>(outcome));
    EXPECT_EQ(std::get<Results>(outcome).Ro, c.Ro);
    EXPECT_EQ(std::get<Results>(outcome).MRdx, c.MRdx);
  }
}

const Message kFill = Message::FillAllFields;
const Message kNone = Message::NoSolution;

INSTANTIATE_TEST_SUITE_P(
    Runs, CalculateTable,
    testing::Values(
        RunCase{"WorkedExample", Texts("20", "45", "2", "700"), kComma, "0,80", "9668"},
        RunCase{"Nd150", Texts("20", "45", "2", "150"), kComma, "0,80", "10069"},
        RunCase{"Nd1000", Texts("20", "45", "2", "1000"), kComma, "0,80", "5312"},
        RunCase{"Nd1165_7", Texts("20", "45", "2", "1165,7"), kComma, "0,80", "1832"},
        RunCase{"PlainConcrete", Texts("20", "45", "0", "50"), kComma, "0,00", "1202"},
        RunCase{"ExactlyReached", Texts("26,6", "81,8", "5,323", "2551"), kComma, "0,92", "18504"},
        RunCase{"PointLocale", InputTexts{"10.7", "434.8", "20", "45", "5", "700", "2"}, kPoint,
                "0.80", "9668"},
        RunCase{"Nd1200", Texts("20", "45", "2", "1200"), kComma, "", "", kNone},
        RunCase{"NdZero", Texts("20", "45", "2", "0"), kComma, "", "", kNone},
        RunCase{"NdNegative", Texts("20", "45", "2", "-5"), kComma, "", "", kNone},
        RunCase{"EmptyB", Texts("", "45", "2", "700"), kComma, "", "", kFill},
        RunCase{"EmptyD", Texts("20", "", "2", "700"), kComma, "", "", kFill},
        RunCase{"EmptyAs1", Texts("20", "45", "", "700"), kComma, "", "", kFill},
        RunCase{"EmptyNd", Texts("20", "45", "2", ""), kComma, "", "", kFill},
        RunCase{"NotANumber", Texts("vinte", "45", "2", "700"), kComma, "", "", kFill},
        RunCase{"TypedBeyondFloat", Texts("20", "45", "2", "1E39"), kComma, "", "", kFill},
        RunCase{"WidthZero", Texts("0", "45", "2", "700"), kComma, "", "", kFill},
        RunCase{"DepthZero", Texts("20", "0", "2", "700"), kComma, "", "", kFill},
        RunCase{"NegativeDepth", Texts("20", "-10", "2", "10"), kComma, "", "", kFill},
        RunCase{"NegativeWidth", Texts("-20", "45", "2", "700"), kComma, "", "", kFill},
        RunCase{"ComputedBeyondFloat", Texts("1E20", "1E20", "2", "700"), kComma, "", "", kFill},
        RunCase{"HugeDepthEnds", Texts("20", "3E6", "2", "1E30"), kComma, "", "", kNone}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// Ro depends only on the section, whatever Nd solves it.
TEST(Calculate, RatioIndependentOfForce) {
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

}  // namespace
