/*
 * Tests cad::SafeFileName on pilar names that could leave their folder or break on some systems,
 * and cad::UniqueFileNames on names that clash once made safe.
 */
#include "cad/filename.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Row {
  const char* name;
  std::string pilar;
  std::string file;
};

class SafeFileNameTest : public testing::TestWithParam<Row> {};

TEST_P(SafeFileNameTest, StaysInItsFolder) {
  EXPECT_EQ(cad::SafeFileName(GetParam().pilar), GetParam().file);
}

// Separators, a leading dot, controls and characters reserved on other systems each become '_'. An
// empty name becomes "pilar", and a long one is cut to at most 100 bytes without splitting a
// character.
INSTANTIATE_TEST_SUITE_P(
    Names, SafeFileNameTest,
    testing::Values(Row{"Plain", "P1", "P1"}, Row{"Accented", "P1-térreo", "P1-térreo"},
                    Row{"Separators", "a/b\\c", "a_b_c"}, Row{"Parent", "..", "_."},
                    Row{"ParentPath", "../../etc/passwd", "_._.._etc_passwd"}, Row{"Dot", ".", "_"},
                    Row{"Hidden", ".P1", "_P1"}, Row{"Controls", "P\n1\t\x7f", "P_1__"},
                    Row{"OtherSystems", "P:1*?\"<>|", "P_1______"}, Row{"Empty", "", "pilar"},
                    // 99 ASCII bytes then a two-byte letter: cut before the letter.
                    Row{"LongCutAtACharacter", std::string(99, 'a') + "éb", std::string(99, 'a')},
                    Row{"LongCut", std::string(150, 'p'), std::string(100, 'p')}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// Names are made safe before they are numbered. "P/1" becomes "P_1", so the later "P_1" clashes
// with it and gets "-2", and the second "P1" clashes with the first; the first of each name keeps
// it unchanged.
TEST(UniqueFileNames, NumberTheRepeats) {
  EXPECT_EQ(cad::UniqueFileNames({"P1", "P/1", "P_1", "P2", "P1"}),
            (std::vector<std::string>{"P1", "P_1", "P_1-2", "P2", "P1-2"}));
}

}  // namespace
