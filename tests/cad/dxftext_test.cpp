#include "cad/dxftext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Row {
  const char* name;
  std::string utf8;
  std::string dxf;
};

class DxfTextTest : public testing::TestWithParam<Row> {};

TEST_P(DxfTextTest, WritesTheLabelAsR12Reads) {
  EXPECT_EQ(cad::DxfText(GetParam().utf8), GetParam().dxf);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, DxfTextTest,
    testing::Values(Row{"AsciiUnchanged", "16 N3 c/19 C=135", "16 N3 c/19 C=135"},
                    // The bar's diameter as CAD draws it.
                    Row{"PhiAsDiameterSign", "6 N1 φ16 C=345", "6 N1 %%c16 C=345"},
                    Row{"SlashedOAsDiameterSign", "Ø10", "%%c10"},
                    // Latin-1 letters keep their Windows-1252 byte: ç E7, ã E3, × D7.
                    Row{"PortugueseLetters", "Seção 20×50",
                        "Se\xE7\xE3o 20\xD7"
                        "50"},
                    // The dash at 0x96 of Windows-1252, not at its Unicode place.
                    Row{"EnDashOfWindows1252", "P1 – térreo", "P1 \x96 t\xE9rreo"},
                    Row{"OutsideTheCodePage", "ρ", "\\U+03C1"},
                    // A line break inside a group would end the group and break the file.
                    Row{"LineBreakBecomesSpace", "P1\nP2\r", "P1 P2 "},
                    Row{"TabBecomesSpace", "a\tb", "a b"}, Row{"CaretIsNotAControl", "x^J", "x^ J"},
                    Row{"InvalidByte",
                        "a\xFF"
                        "b",
                        "a?b"},
                    Row{"OverlongSlash", "\xC0\xAF", "??"}, Row{"CutShort", "N\xE2\x82", "N??"},
                    Row{"Surrogate", "\xED\xA0\x80", "???"}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
