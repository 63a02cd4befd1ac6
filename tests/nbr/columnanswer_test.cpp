// One answer for a column, whichever core function gave it: the alternative it came as, and
// whether it is a refusal and whether it holds.
#include "nbr/member/columnanswer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

namespace {

// C25, CA-50, 40 × 40 cm with d' = 5 cm, pinned with le = 280 cm both ways, no first-order
// moments.
nbr::MemberColumnInput Member(double Nd, double le = 280) {
  nbr::MemberColumnInput in;
  in.column.hx = 40;
  in.column.hy = 40;
  in.column.dl = 5;
  in.column.Nd = Nd;
  in.column.Mx = 0;
  in.column.materials.fckMPa = 25;
  in.column.materials.steel = "CA-50";
  in.x.le = le;
  in.y.le = le;
  return in;
}

// Four corner bars of 20 mm.
const nbr::BarSize kBars{std::nullopt, 20.0};

// Nd = 100 kN: As = 4 · 3,14 = 12,57 cm² ≥ As,min = 0,4 % · 1600 = 6,4 cm², the bars 30 cm
// apart (≤ 40 cm), M1d,min = 100 · (1,5 + 0,03 · 40) = 270 kN·cm, far below what 12,57 cm²
// carry; λ = 3,46 · 280 / 40 = 24 < 35, no second order. Nd = 10000 kN passes NRd,max even
// with As,max = 8 % · 1600 = 128 cm²: 0,85 · 1,786 · 1600 + 128 · 43,48 ≈ 8000 kN. Nd ≤ 0 is
// refused; le = 2800 cm gives λ = 242 > 200.
struct AnswerRow {
  std::string name;
  std::function<nbr::ColumnAnswer()> answer;
  std::size_t alternative;
  bool refusal;
  bool ok;
};

void PrintTo(const AnswerRow& row, std::ostream* os) { *os << row.name; }

class ColumnAnswers : public testing::TestWithParam<AnswerRow> {};

TEST_P(ColumnAnswers, KeepTheirAlternativeAndSayWhetherTheyHold) {
  const AnswerRow& row = GetParam();
  const nbr::ColumnAnswer answer = row.answer();
  EXPECT_EQ(answer.index(), row.alternative);
  EXPECT_EQ(nbr::IsRefusal(answer), row.refusal);
  EXPECT_EQ(nbr::IsOk(answer), row.ok);
}

constexpr std::size_t kCheck = 0, kDesign = 1, kRefusal = 2, kMemberCheck = 3, kMemberDesign = 4,
                      kMemberRefusals = 5;

INSTANTIATE_TEST_SUITE_P(
    CoreFunctions, ColumnAnswers,
    testing::Values(
        AnswerRow{"CheckHolds", [] { return nbr::AnswerOf(nbr::Check(Member(100).column, kBars)); },
                  kCheck, false, true},
        AnswerRow{"CheckRefused",
                  [] { return nbr::AnswerOf(nbr::Check(Member(-100).column, kBars)); }, kRefusal,
                  true, false},
        AnswerRow{"DesignHolds", [] { return nbr::AnswerOf(nbr::Design(Member(100).column)); },
                  kDesign, false, true},
        AnswerRow{"DesignWithoutSolution",
                  [] { return nbr::AnswerOf(nbr::Design(Member(10000).column)); }, kDesign, false,
                  false},
        AnswerRow{"DesignRefused", [] { return nbr::AnswerOf(nbr::Design(Member(-100).column)); },
                  kRefusal, true, false},
        AnswerRow{"MemberCheckHolds",
                  [] { return nbr::AnswerOf(nbr::CheckMemberColumn(Member(100), kBars)); },
                  kMemberCheck, false, true},
        AnswerRow{"MemberCheckTooSlender",
                  [] { return nbr::AnswerOf(nbr::CheckMemberColumn(Member(100, 2800), kBars)); },
                  kMemberRefusals, true, false},
        AnswerRow{"MemberDesignHolds",
                  [] { return nbr::AnswerOf(nbr::DesignMemberColumn(Member(100))); }, kMemberDesign,
                  false, true},
        AnswerRow{"MemberDesignWithoutSolution",
                  [] { return nbr::AnswerOf(nbr::DesignMemberColumn(Member(10000))); },
                  kMemberDesign, false, false},
        AnswerRow{"MemberDesignRefused",
                  [] { return nbr::AnswerOf(nbr::DesignMemberColumn(Member(-100))); },
                  kMemberRefusals, true, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
