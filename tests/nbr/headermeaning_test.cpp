/*
 * Checks how spreadsheet column headers are read. RecogniseHeader returns a variant holding a
 * HeaderField, a HeaderRefused or a HeaderLabel, and each test picks the alternative it expects
 * with get_if or holds_alternative. A HeaderField carries the field, the power of ten that
 * converts its unit, and whether the cell is characteristic. A HeaderRefused carries the closest
 * field and a message. Further tests check that every name of every field reads back as that
 * field, and cover the layout text reader, the spellings of choices and the edit distance that
 * near-miss matching is tested with.
 */
#include "nbr/input/headermeaning.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "nbr/input/columnfields.h"

namespace {

using nbr::FieldId;

// A header that names a field, and the power of ten from its unit to the field's.
struct ReadCase {
  const char* name;
  const char* header;
  FieldId field;
  // Exponent from the header's unit to the field's unit: "(kN·m)" gives 2 because 1 kN·m = 100
  // kN·cm, "lex (m)" gives 2 from metres to centimetres, and "(kN·cm)" or no unit gives 0.
  int powerOfTen;
};

class HeaderRead : public testing::TestWithParam<ReadCase> {};

TEST_P(HeaderRead, NamesTheField) {
  const auto meaning = nbr::RecogniseHeader(GetParam().header);
  // get_if yields null when the header was refused or taken as a label, so the ASSERT stops the
  // test before field is dereferenced.
  const auto* field = std::get_if<nbr::HeaderField>(&meaning);
  ASSERT_NE(field, nullptr) << GetParam().header;
  EXPECT_EQ(field->field, GetParam().field);
  EXPECT_EQ(field->powerOfTen, GetParam().powerOfTen);
}

// The moment headers of an office's spreadsheet, as written in the trial that found a
// column read as zero, and the units they come in: kN·m is 100 kN·cm.
INSTANTIATE_TEST_SUITE_P(
    Columns, HeaderRead,
    testing::Values(ReadCase{"Key", "Mx_topo", FieldId::MxTop, 0},
                    ReadCase{"Blank", "Mx topo", FieldId::MxTop, 0},
                    ReadCase{"BlankKNmMiddleDot", "Mx topo (kN·m)", FieldId::MxTop, 2},
                    ReadCase{"BlankKNm", "Mx topo (kNm)", FieldId::MxTop, 2},
                    ReadCase{"KNmDot", "Mx_topo (kN.m)", FieldId::MxTop, 2},
                    ReadCase{"KNcm", "Mx_topo (kN·cm)", FieldId::MxTop, 0},
                    ReadCase{"English", "Mx_top", FieldId::MxTop, 0},
                    ReadCase{"Option", "mx-top", FieldId::MxTop, 0},
                    ReadCase{"Symbol", "Mx,topo", FieldId::MxTop, 0},
                    ReadCase{"Capitals", "MX_TOPO", FieldId::MxTop, 0},
                    ReadCase{"Base", "My base (kNm)", FieldId::MyBase, 2},
                    ReadCase{"Mid", "mx-mid", FieldId::MxMid, 0},
                    ReadCase{"SectionMoment", "Md (kN·m)", FieldId::Mx, 2},
                    ReadCase{"Width", "bw (cm)", FieldId::Hy, 0},
                    ReadCase{"LengthInM", "lex (m)", FieldId::Lex, 2},
                    ReadCase{"Cover", "d’ (cm)", FieldId::Dl, 0},
                    ReadCase{"Steel", "AÇO", FieldId::Steel, 0},
                    ReadCase{"Support", "apoio x", FieldId::SupportX, 0},
                    ReadCase{"GammaF", "γf", FieldId::GammaF, 0},
                    ReadCase{"Force", "Nd (kN)", FieldId::Nd, 0}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// The characteristic normal force is Nd read as characteristic, in any of its spellings;
// the design force's own names are not.
TEST(HeaderRead, NkIsTheCharacteristicNormalForce) {
  // Every spelling here, characteristic or not, must land on FieldId::Nd; only the form tells Nk
  // from Nd.
  for (const auto& [header, characteristic] :
       {std::pair{"Nk", true}, std::pair{"Nk (kN)", true}, std::pair{"N_k", true},
        std::pair{"NSk", true}, std::pair{"Nd", false}, std::pair{"N_d (kN)", false}}) {
    const auto meaning = nbr::RecogniseHeader(header);
    const auto* field = std::get_if<nbr::HeaderField>(&meaning);
    ASSERT_NE(field, nullptr) << header;
    EXPECT_EQ(field->field, FieldId::Nd) << header;
    EXPECT_EQ(field->form == nbr::CellForm::Characteristic, characteristic) << header;
  }
}

// A header that looks like a field but is none, and the field the message offers.
struct RefusedCase {
  const char* name;
  const char* header;
  FieldId closest;
};

class HeaderRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(HeaderRefused, NamesTheHeaderAndTheClosestField) {
  const auto meaning = nbr::RecogniseHeader(GetParam().header);
  const auto* refused = std::get_if<nbr::HeaderRefused>(&meaning);
  ASSERT_NE(refused, nullptr) << GetParam().header;
  EXPECT_EQ(refused->closest, GetParam().closest);
  // The message must quote the header exactly as written, between typographic quotes, so the user
  // can find the offending cell.
  EXPECT_NE(refused->text.find(std::string("“") + GetParam().header + "”"), std::string::npos)
      << refused->text;
  // It must also name the key of the offered field, taken from FieldOf rather than written into
  // the case, so a renamed key keeps the test in step.
  EXPECT_NE(refused->text.find(nbr::FieldOf(GetParam().closest).key), std::string::npos)
      << refused->text;
}

INSTANTIATE_TEST_SUITE_P(
    Columns, HeaderRefused,
    testing::Values(RefusedCase{"UnitOutsideParentheses", "Mx topo kNm", FieldId::MxTop},
                    RefusedCase{"Swapped", "Mx_tpo", FieldId::MxTop},
                    RefusedCase{"Numbered", "Mx1", FieldId::Mx},
                    RefusedCase{"ForceWithMore", "Nd_total", FieldId::Nd},
                    RefusedCase{"OneLetterOff", "Mx_bas", FieldId::MxBase},
                    RefusedCase{"Plural", "stirrups", FieldId::Stirrup},
                    RefusedCase{"MomentInForce", "Mx (kN)", FieldId::Mx},
                    RefusedCase{"UnitOnAChoice", "caa (cm)", FieldId::Caa},
                    RefusedCase{"UnitNotTaken", "b (mm)", FieldId::Hy}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// The labels of a building's tables go through, however the near-miss rules read them.
class HeaderLabel : public testing::TestWithParam<const char*> {};

TEST_P(HeaderLabel, PassesThrough) {
  const auto meaning = nbr::RecogniseHeader(GetParam());
  EXPECT_TRUE(std::holds_alternative<nbr::HeaderLabel>(meaning)) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Labels, HeaderLabel,
                         testing::Values("Pilar", "Pavimento", "Nome", "Obs", "Posição",
                                         "Combinação", "Caso", "Piso", "Tipo", "Pilar (nome)", "x",
                                         "Lance", "nível", "Carga", "Ações"));

// No name stands for two fields: each field is found again by every name it has.
TEST(ColumnFields, EveryNameReadsAsItsOwnField) {
  std::set<std::string> seen;
  // seen gathers name keys across all fields. A key must be inserted fresh for each field, so a
  // second field answering to the same name fails here as well as in the per-name check.
  for (const nbr::ColumnField& field : nbr::ColumnFields()) {
    // own is a set, so two names of the same field that reduce to one key count once and do not
    // make the field collide with itself.
    std::set<std::string> own;
    const auto expect = [&](std::string_view name) {
      // A field may lack an option or a symbol; an empty name is skipped rather than sent to
      // RecogniseHeader.
      if (name.empty()) return;
      const auto meaning = nbr::RecogniseHeader(name);
      const auto* read = std::get_if<nbr::HeaderField>(&meaning);
      ASSERT_NE(read, nullptr) << name;
      EXPECT_EQ(read->field, field.id) << name;
      // Names are compared by NameKey, not as written, so spellings that differ only in what
      // NameKey discards still count as one name.
      own.insert(nbr::NameKey(name));
    };
    expect(field.key);
    expect(field.option);
    expect(field.symbol);
    for (const nbr::Alias& alias : field.aliases) expect(alias.written);
    for (const std::string& key : own) EXPECT_TRUE(seen.insert(key).second) << key;
  }
}

struct LayoutCase {
  const char* text;
  // nx of 0 marks a text that must be refused; ny is then not checked.
  int nx;  // 0: refused
  int ny;
};

class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, ReadsEverySeparatorAndRefusesLessThanTwo) {
  // ReadLayoutText returns an empty optional on refusal. The cases show "×", "X", "*" and spaced
  // "x" accepted, while one bar per side ("1x2"), a missing count, three counts, no separator and
  // a decimal count are all refused.
  const auto layout = nbr::ReadLayoutText(GetParam().text);
  if (GetParam().nx == 0) {
    EXPECT_FALSE(layout) << GetParam().text;
    return;
  }
  ASSERT_TRUE(layout) << GetParam().text;
  EXPECT_EQ(layout->nx, GetParam().nx);
  EXPECT_EQ(layout->ny, GetParam().ny);
}

INSTANTIATE_TEST_SUITE_P(Texts, Layout,
                         testing::Values(LayoutCase{"3x2", 3, 2}, LayoutCase{"3×2", 3, 2},
                                         LayoutCase{"3X2", 3, 2}, LayoutCase{"3*2", 3, 2},
                                         LayoutCase{"3 x 2", 3, 2}, LayoutCase{"10x4", 10, 4},
                                         LayoutCase{"1x2", 0, 0}, LayoutCase{"3x", 0, 0},
                                         LayoutCase{"x2", 0, 0}, LayoutCase{"3x2x2", 0, 0},
                                         LayoutCase{"32", 0, 0}, LayoutCase{"3,5x2", 0, 0}));

struct ChoiceCase {
  FieldId field;
  const char* text;
  const char* value;  // empty: refused
};

class Choice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, EverySpellingMeansItsValue) {
  const auto value = nbr::ChoiceValue(GetParam().field, GetParam().text);
  // An empty expected value stands for a spelling ChoiceValue must refuse, so it is tested for an
  // empty optional instead of being compared.
  if (std::string(GetParam().value).empty()) {
    EXPECT_FALSE(value) << GetParam().text;
    return;
  }
  ASSERT_TRUE(value) << GetParam().text;
  EXPECT_EQ(*value, GetParam().value);
}

// The returned value is a normalised form, independent of case and accents: "EXACT" gives "exact",
// "balanço" gives "balanco", and Caa turns "3" or "iv" into upper-case roman numerals, while "V"
// is refused.
INSTANTIATE_TEST_SUITE_P(Spellings, Choice,
                         testing::Values(ChoiceCase{FieldId::Interaction, "exata", "exact"},
                                         ChoiceCase{FieldId::Interaction, "EXACT", "exact"},
                                         ChoiceCase{FieldId::Interaction, "aproximada", "aprox"},
                                         ChoiceCase{FieldId::Interaction, "talvez", ""},
                                         ChoiceCase{FieldId::SupportX, "balanço", "balanco"},
                                         ChoiceCase{FieldId::SupportY, "Biapoiada", "biapoiado"},
                                         ChoiceCase{FieldId::SecondOrder, "rigidez", "rigidez"},
                                         ChoiceCase{FieldId::Caa, "3", "III"},
                                         ChoiceCase{FieldId::Caa, "iv", "IV"},
                                         ChoiceCase{FieldId::Caa, "V", ""}));

// An adjacent swap ("mxtpoo" against "mxtopo") costs one edit, not two. "kitten" to "sitting"
// costs two substitutions and one insertion, 3.
TEST(EditDistance, CountsSwapsAsOne) {
  EXPECT_EQ(nbr::EditDistance("mxtopo", "mxtopo"), 0u);
  EXPECT_EQ(nbr::EditDistance("mxtpoo", "mxtopo"), 1u);
  EXPECT_EQ(nbr::EditDistance("mxtop", "mxtopo"), 1u);
  EXPECT_EQ(nbr::EditDistance("", "abc"), 3u);
  EXPECT_EQ(nbr::EditDistance("kitten", "sitting"), 3u);
}

}  // namespace
