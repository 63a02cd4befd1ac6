#include "cad/labels.h"

#include <gtest/gtest.h>

#include <string>

#include "cad/checksection.h"
#include "nbr/code/detailing.h"

namespace {

struct Row {
  const char* name;
  std::string label;
  std::string expected;
};

class LabelsTest : public testing::TestWithParam<Row> {};

TEST_P(LabelsTest, AsOfficesWriteThem) { EXPECT_EQ(GetParam().label, GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Labels, LabelsTest,
    testing::Values(Row{"Bars", cad::BarLabel(6, "N1", 16, 345), "6 N1 φ16 C=345"},
                    Row{"Stirrups", cad::StirrupLabel(16, "N3", 5, 19, 135), "16 N3 φ5 c/19 C=135"},
                    Row{"BarsWithoutMark", cad::BarLabel(4, "", 12.5), "4 φ12,5"},
                    Row{"StirrupAlone", cad::StirrupLabel(std::nullopt, "", 6.3, 12), "φ6,3 c/12"},
                    // Lengths in whole cm.
                    Row{"LengthRounded", cad::BarLabel(2, "N2", 10, 344.6), "2 N2 φ10 C=345"},
                    Row{"Whole", cad::NumberText(20), "20"},
                    Row{"Half", cad::NumberText(22.5), "22,5"},
                    Row{"NoTrailingZero", cad::NumberText(7.0004, 2), "7"},
                    Row{"TwoPlaces", cad::NumberText(0.25, 2), "0,25"},
                    Row{"NegativeZero", cad::NumberText(-0.01), "0"},
                    Row{"Negative", cad::NumberText(-12.5), "-12,5"},
                    Row{"FixedKeepsZeros", cad::FixedText(8.7, 2), "8,70"},
                    Row{"FixedZero", cad::FixedText(-0.001, 2), "0,00"},
                    Row{"FixedRounds", cad::FixedText(10.405, 1), "10,4"}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

struct TieRow {
  const char* name;
  int count;  // bars on a face, corners included
  int tied;   // on the two faces, as nbr::TiesOf counts
  std::vector<int> rows;
};

class TiedRowsTest : public testing::TestWithParam<TieRow> {};

TEST_P(TiedRowsTest, AreTheMiddleOnes) {
  EXPECT_EQ(cad::TiedRows(GetParam().count, GetParam().tied), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, TiedRowsTest,
    testing::Values(TieRow{"CornersOnly", 2, 0, {}}, TieRow{"OneMiddleBar", 3, 2, {1}},
                    TieRow{"TwoMiddleBarsBothTied", 4, 4, {1, 2}},
                    // 5 bars 5,5 cm apart, φt 5: the first inner bar of each corner within
                    // 20·φt = 10 cm is protected, the middle one is not.
                    TieRow{"MiddleOfFive", 5, 2, {2}}, TieRow{"MiddleTwoOfSix", 6, 4, {2, 3}},
                    TieRow{"AllProtected", 5, 0, {}}, TieRow{"AllThreeTied", 5, 6, {1, 2, 3}},
                    TieRow{"MoreThanThereAre", 3, 4, {}}),
    [](const testing::TestParamInfo<TieRow>& info) { return std::string(info.param.name); });

// The count TiedRows reads is the one nbr gives: a 30 cm face with d' = 4 and 5 bars puts
// them (30 − 8)/4 = 5,5 cm apart; with φt 5 one bar by each corner lies within 10 cm.
TEST(TiedRows, ReadTheCountOfTiesOf) {
  const nbr::Section section{30, 20, 4, {5, 2}, 2};
  const nbr::Ties ties = nbr::TiesOf(section, 5);
  EXPECT_EQ(ties.alongX, 2);
  EXPECT_EQ(ties.alongY, 0);
  EXPECT_EQ(cad::TiedRows(5, ties.alongX), std::vector<int>{2});
}

}  // namespace
