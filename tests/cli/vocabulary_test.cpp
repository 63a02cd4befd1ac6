// One vocabulary for a column: every header of a table read or refused, every field the same
// whether typed as an option, a header (any alias) or a column-file key, every option used,
// numbers read as the table means them, and γf kept from design to check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "cli/nbrcommands.h"
#include "nbr/input/columnfields.h"
#include "tables/columntexts.h"
#include "tests/cli/runcommand.h"
#include "ui/memberinputs.h"

namespace {

using clitest::Lines;
using clitest::Records;
using clitest::RunIn;

// "name: value" lines as a map.
std::map<std::string, std::string> Values(const std::string& out) {
  std::map<std::string, std::string> values;
  for (const std::string& line : Lines(out)) {
    const auto at = line.find(": ");
    if (at != std::string::npos && line.find(' ') == at + 1) {
      values[line.substr(0, at)] = line.substr(at + 2);
    }
  }
  return values;
}

// The cell under `name` (its header without the unit) in each data row of a table.
std::vector<std::string> Column(const std::string& table, const std::string& name, char separator) {
  const auto records = Records(table, separator);
  std::vector<std::string> cells;
  if (records.empty()) return cells;
  std::size_t at = records[0].size();
  for (std::size_t i = 0; i < records[0].size(); ++i) {
    if (records[0][i].substr(0, records[0][i].find(" (")) == name) at = i;
  }
  for (std::size_t row = 1; row < records.size(); ++row) {
    cells.push_back(at < records[row].size() ? records[row][at] : "<no column " + name + ">");
  }
  return cells;
}

// A named value, or "" when the output has none.
std::string Get(const std::map<std::string, std::string>& values, const std::string& name) {
  const auto found = values.find(name);
  return found == values.end() ? std::string("<no " + name + ">") : found->second;
}

double Number(const std::string& text) {
  std::string plain = text;
  for (char& c : plain) {
    if (c == ',') c = '.';
  }
  char* end = nullptr;
  const double value = std::strtod(plain.c_str(), &end);
  return end == plain.c_str() ? std::nan("") : value;
}

// A 20 × 50 member, 2,8 m high, whose moment at the top decides it; the moment headers
// of an office's spreadsheet, each with its value in its own unit.
struct MomentHeaderCase {
  const char* name;
  const char* header;
  const char* value;  // 3000 kN·cm in the header's unit
};

class SpreadsheetMomentHeaders : public testing::TestWithParam<MomentHeaderCase> {};

std::string MemberTable(const std::string& header, const std::string& value) {
  return "Pilar,hx,hy,Nd,lex,ley," + header + ",Mx_base\nP1,50,20,700,280,280," + value +
         ",-1500\n";
}

TEST_P(SpreadsheetMomentHeaders, ReadAsTheMomentNeverAsZero) {
  const std::vector<std::string> args = {"--locale", "C", "--table", "-", "--precision", "full"};
  const clitest::Run reference = RunIn(cli::RunDesign, args, MemberTable("Mx_topo", "3000"));
  ASSERT_NE(reference.code, 2) << reference.err;
  const clitest::Run run =
      RunIn(cli::RunDesign, args, MemberTable(GetParam().header, GetParam().value));
  ASSERT_EQ(run.code, reference.code) << run.err;
  for (const char* result : {"Md_tot_x", "util_topo", "util", "layout", "phi"}) {
    EXPECT_EQ(Column(run.out, result, ','), Column(reference.out, result, ',')) << result;
  }
  // Without the moment the top would not govern: the header was read.
  const clitest::Run none = RunIn(cli::RunDesign, args, MemberTable("Obs", "3000"));
  EXPECT_NE(Column(none.out, "util_topo", ','), Column(run.out, "util_topo", ','));
}

INSTANTIATE_TEST_SUITE_P(
    Spreadsheet, SpreadsheetMomentHeaders,
    testing::Values(MomentHeaderCase{"BlankAndKNm", "Mx topo (kN·m)", "30"},
                    MomentHeaderCase{"OptionName", "mx-top", "3000"},
                    MomentHeaderCase{"English", "Mx_top", "3000"},
                    MomentHeaderCase{"Symbol", "\"Mx,topo (kNm)\"", "30"},
                    MomentHeaderCase{"DotUnit", "Mx_topo (kN.m)", "30"},
                    MomentHeaderCase{"Centimetres", "Mx topo (kN·cm)", "3000"}),
    [](const testing::TestParamInfo<MomentHeaderCase>& info) { return info.param.name; });

// A header that looks like a field but is none stops the table before any row, naming
// the header, the field meant and the line read as the header; --pass lets it through.
struct RefusedHeaderCase {
  const char* name;
  const char* header;
  const char* meant;
};

class LookalikeHeaders : public testing::TestWithParam<RefusedHeaderCase> {};

TEST_P(LookalikeHeaders, StopTheTableNamingTheClosestField) {
  const std::string table = "\n" + MemberTable(GetParam().header, "3000");
  const std::vector<std::string> args = {"--locale", "C", "--table", "-"};
  const clitest::Run run = RunIn(cli::RunDesign, args, table);
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(Lines(run.out).size(), 0u) << run.out;
  EXPECT_NE(run.err.find(std::string("“") + GetParam().header + "”"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(std::string("quis dizer ") + GetParam().meant + "?"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("linha 2"), std::string::npos) << run.err;

  std::vector<std::string> passing = args;
  passing.insert(passing.end(), {"--pass", GetParam().header});
  const clitest::Run passed = RunIn(cli::RunDesign, passing, table);
  EXPECT_NE(passed.code, 2) << passed.err;
  EXPECT_EQ(Lines(passed.out).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Spreadsheet, LookalikeHeaders,
    testing::Values(RefusedHeaderCase{"UnitOutsideParentheses", "Mx topo kNm", "Mx_topo"},
                    RefusedHeaderCase{"Swapped", "Mx_tpo", "Mx_topo"},
                    RefusedHeaderCase{"Numbered", "Mx1", "Mx"}),
    [](const testing::TestParamInfo<RefusedHeaderCase>& info) { return info.param.name; });

TEST(HeaderFields, AFieldTheCommandDoesNotReadIsRefusedUnlessPassed) {
  // γc is an option, never a column: a table that carries it would have it ignored.
  const std::string table = "hx,hy,Nd,Mx,gamma_c\n50,20,700,9000,1.5\n";
  const std::vector<std::string> args = {"--locale", "C", "--table", "-"};
  const clitest::Run run = RunIn(cli::RunDesign, args, table);
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find("“gamma_c”"), std::string::npos) << run.err;
  std::vector<std::string> passing = args;
  passing.insert(passing.end(), {"--pass", "gamma_c"});
  EXPECT_NE(RunIn(cli::RunDesign, passing, table).code, 2);
}

// The base a field's value goes over, as options, as table columns and as file keys.
struct Base {
  std::vector<std::pair<std::string, std::string>> entries;  // option, value
};

const Base kSection = {
    {{"hx", "50"}, {"hy", "20"}, {"nd", "700"}, {"mx", "9000"}, {"bars", "2x2"}, {"phi", "16"}}};
const Base kMember = {{{"hx", "50"},
                       {"hy", "20"},
                       {"nd", "700"},
                       {"lex", "280"},
                       {"ley", "280"},
                       {"mx-top", "3000"},
                       {"mx-base", "-1500"},
                       {"bars", "2x2"},
                       {"phi", "16"}}};

// A field's value to try, and the base it goes over.
struct FieldValue {
  nbr::FieldId field;
  const char* value;
  const Base* base;
};

const FieldValue kFieldValues[] = {
    {nbr::FieldId::Hx, "55", &kSection},
    {nbr::FieldId::Hy, "25", &kSection},
    {nbr::FieldId::Dl, "4", &kSection},
    {nbr::FieldId::Cover, "3", &kSection},
    {nbr::FieldId::Caa, "III", &kSection},
    {nbr::FieldId::Bars, "3x2", &kSection},
    {nbr::FieldId::Phi, "20", &kSection},
    {nbr::FieldId::Stirrup, "8", &kSection},
    {nbr::FieldId::Aggregate, "25", &kSection},
    {nbr::FieldId::Nd, "800", &kSection},
    {nbr::FieldId::Mx, "10000", &kSection},
    {nbr::FieldId::My, "1000", &kSection},
    {nbr::FieldId::Interaction, "aprox", &kSection},
    {nbr::FieldId::Fck, "30", &kSection},
    {nbr::FieldId::Fcd, "20", &kSection},
    {nbr::FieldId::Steel, "CA-60", &kSection},
    {nbr::FieldId::Fyk, "600", &kSection},
    {nbr::FieldId::Fyd, "400", &kSection},
    {nbr::FieldId::Diagram, "parábola-retângulo", &kSection},
    {nbr::FieldId::GammaF, "1.2", &kSection},
    {nbr::FieldId::Lex, "300", &kMember},
    {nbr::FieldId::Ley, "400", &kMember},
    {nbr::FieldId::MxTop, "3500", &kMember},
    {nbr::FieldId::MxBase, "-2000", &kMember},
    {nbr::FieldId::MyTop, "400", &kMember},
    {nbr::FieldId::MyBase, "-200", &kMember},
    {nbr::FieldId::MxMid, "1000", &kMember},
    {nbr::FieldId::MyMid, "300", &kMember},
    {nbr::FieldId::SupportX, "transversal", &kMember},
    {nbr::FieldId::SupportY, "transversal", &kMember},
    {nbr::FieldId::SecondOrder, "rigidez", &kMember},
};

// The base with the field's value over it, as (option, value).
std::vector<std::pair<std::string, std::string>> EntriesOf(const FieldValue& v) {
  auto entries = v.base->entries;
  const std::string option(nbr::FieldOf(v.field).option);
  bool replaced = false;
  for (auto& [name, value] : entries) {
    if (name == option) {
      value = v.value;
      replaced = true;
    }
  }
  if (!replaced) entries.emplace_back(option, v.value);
  // A mid-height moment needs loads along the height.
  if (v.field == nbr::FieldId::MxMid) entries.emplace_back("support-x", "transversal");
  if (v.field == nbr::FieldId::MyMid) entries.emplace_back("support-y", "transversal");
  // Loads along the height come with the largest moment between the ends.
  if (v.field == nbr::FieldId::SupportX) entries.emplace_back("mx-mid", "1000");
  if (v.field == nbr::FieldId::SupportY) entries.emplace_back("my-mid", "300");
  // The cover places the bars: no d' beside it.
  return entries;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

TEST(ColumnSchema, EveryFieldAnswersTheSameAsOptionHeaderAndFileKey) {
  for (const FieldValue& v : kFieldValues) {
    const nbr::ColumnField& field = nbr::FieldOf(v.field);
    const auto entries = EntriesOf(v);
    SCOPED_TRACE(std::string(field.key) + " = " + v.value);
    std::vector<std::string> args = {"--locale", "C"};
    for (const auto& [name, value] : entries) args.insert(args.end(), {"--" + name, value});
    const clitest::Run typed = RunIn(cli::RunCheck, args);
    ASSERT_NE(typed.code, 2) << typed.err;
    const std::string util = Get(Values(typed.out), "util");

    // Every name of the field as the table's header, the others by their keys.
    std::vector<std::string> names = {std::string(field.key), std::string(field.option),
                                      std::string(field.symbol)};
    for (const nbr::Alias& alias : field.aliases) {
      if (alias.form == nbr::CellForm::Plain) names.emplace_back(alias.written);
    }
    for (const std::string& name : names) {
      std::string header, row;
      for (const auto& [option, value] : entries) {
        const nbr::ColumnField& other = nbr::FieldOf(*nbr::FieldOfOption(option));
        header += (header.empty() ? "" : ",") +
                  Quoted(other.id == v.field ? name : std::string(other.key));
        row += (row.empty() ? "" : ",") + Quoted(value);
      }
      const clitest::Run table =
          RunIn(cli::RunCheck, {"--locale", "C", "--table", "-", "--precision", "full"},
                header + "\n" + row + "\n");
      ASSERT_NE(table.code, 2) << name << ": " << table.err;
      EXPECT_EQ(Column(table.out, "util", ','), std::vector<std::string>{util}) << name;
    }

    if (!field.inFile) continue;
    std::string json = "{\"format\": \"talpex24-pilar\", \"version\": 1";
    for (const auto& [option, value] : entries) {
      const bool number = nbr::FieldOf(*nbr::FieldOfOption(option)).kind == nbr::FieldKind::Number;
      json += ", " + Quoted(option) + ": " + (number ? value : Quoted(value));
    }
    json += "}";
    const std::string path = clitest::TempPath("field-" + std::string(field.key) + ".json");
    std::ofstream(path) << json;
    const clitest::Run file = RunIn(cli::RunCheck, {"--locale", "C", "--column", path});
    ASSERT_NE(file.code, 2) << file.err;
    EXPECT_EQ(Get(Values(file.out), "util"), util);
  }
}

// The value tried for a field, from the table above.
const char* ValueTried(nbr::FieldId field) {
  for (const FieldValue& v : kFieldValues) {
    if (v.field == field) return v.value;
  }
  return nullptr;
}

// Each field of the "Pilar NBR 6118" dialog is a field of the schema: typed in the dialog
// over the member above it gives the column the same text gives as its option. The
// dialog's d' is left empty where the option is left out: both take the schema's default.
TEST(ColumnSchema, EveryFieldOfTheMemberDialogReadsAsItsOption) {
  const modRun::NumberFormat point{".", ","};
  for (const ui::MemberField field : ui::kMemberFields) {
    const char* value = ValueTried(field);
    ASSERT_NE(value, nullptr) << nbr::FieldOf(field).key;
    const FieldValue tried{field, value, &kMember};
    SCOPED_TRACE(std::string(nbr::FieldOf(field).key) + " = " + value);

    tables::ColumnTexts options;
    ui::MemberTexts dialog;
    dialog.bars = ui::BarsChoice{true, nbr::Layout{2, 2}, 16};
    for (const auto& [option, text] : EntriesOf(tried)) {
      const nbr::FieldId id = *nbr::FieldOfOption(option);
      options.*tables::TextOf(id) = text;
      if (id == nbr::FieldId::SupportX) dialog.supportX = nbr::Support::TransverseLoads;
      if (id == nbr::FieldId::SupportY) dialog.supportY = nbr::Support::TransverseLoads;
      if (id == nbr::FieldId::Cover) dialog.placement = ui::Placement::Cover;
      const auto* place = std::find(std::begin(ui::kMemberFields), std::end(ui::kMemberFields), id);
      if (place != std::end(ui::kMemberFields)) dialog.of(id) = text;
    }
    const auto parsed = tables::ParseColumn(options, point, true);
    ASSERT_TRUE(std::holds_alternative<tables::ParsedColumn>(parsed))
        << std::get<std::string>(parsed);
    const tables::ParsedColumn& typed = std::get<tables::ParsedColumn>(parsed);
    ASSERT_TRUE(typed.member);
    const auto read = ui::ReadMember(dialog, point);
    ASSERT_TRUE(std::holds_alternative<ui::MemberRequest>(read))
        << ui::ProblemText(std::get<std::vector<ui::MemberProblem>>(read).front());
    const ui::MemberRequest& request = std::get<ui::MemberRequest>(read);

    const nbr::ColumnInput& a = typed.member->column;
    const nbr::ColumnInput& b = request.input.column;
    EXPECT_EQ(a.hx, b.hx);
    EXPECT_EQ(a.hy, b.hy);
    EXPECT_EQ(a.dl, b.dl);
    EXPECT_EQ(a.cover, b.cover);
    EXPECT_EQ(a.Nd, b.Nd);
    EXPECT_EQ(a.layout.nx, b.layout.nx);
    EXPECT_EQ(a.layout.ny, b.layout.ny);
    EXPECT_EQ(typed.gammaF.value_or(1), request.gammaF);
    for (const auto& [x, y] : {std::pair{&typed.member->x, &request.input.x},
                               std::pair{&typed.member->y, &request.input.y}}) {
      EXPECT_EQ(x->le, y->le);
      EXPECT_EQ(x->top, y->top);
      EXPECT_EQ(x->base, y->base);
      EXPECT_EQ(x->mid, y->mid);
      EXPECT_EQ(x->support, y->support);
    }
  }
}

// The same for the design dialog's fields over the section.
TEST(ColumnSchema, EveryFieldOfTheDesignDialogReadsAsItsOption) {
  const modRun::NumberFormat point{".", ","};
  for (const ui::DesignField field : ui::kDesignFields) {
    const char* value = ValueTried(field);
    ASSERT_NE(value, nullptr) << nbr::FieldOf(field).key;
    const FieldValue tried{field, value, &kSection};
    SCOPED_TRACE(std::string(nbr::FieldOf(field).key) + " = " + value);

    tables::ColumnTexts options;
    ui::DesignTexts dialog;
    dialog.bars = ui::BarsChoice{true, nbr::Layout{2, 2}, 16};
    for (const auto& [option, text] : EntriesOf(tried)) {
      const nbr::FieldId id = *nbr::FieldOfOption(option);
      options.*tables::TextOf(id) = text;
      if (id == nbr::FieldId::Cover) dialog.placement = ui::Placement::Cover;
      const auto* place = std::find(std::begin(ui::kDesignFields), std::end(ui::kDesignFields), id);
      if (place != std::end(ui::kDesignFields)) dialog.of(id) = text;
    }
    const auto parsed = tables::ParseColumn(options, point, true);
    ASSERT_TRUE(std::holds_alternative<tables::ParsedColumn>(parsed))
        << std::get<std::string>(parsed);
    const tables::ParsedColumn& typed = std::get<tables::ParsedColumn>(parsed);
    const auto read = ui::ReadColumn(dialog, point);
    ASSERT_TRUE(std::holds_alternative<ui::DesignRequest>(read))
        << ui::ProblemText(std::get<std::vector<ui::FieldProblem>>(read).front());
    const ui::DesignRequest& request = std::get<ui::DesignRequest>(read);

    const nbr::ColumnInput& a = typed.input;
    const nbr::ColumnInput& b = request.input;
    EXPECT_EQ(a.hx, b.hx);
    EXPECT_EQ(a.hy, b.hy);
    EXPECT_EQ(a.dl, b.dl);
    EXPECT_EQ(a.cover, b.cover);
    EXPECT_EQ(a.Nd, b.Nd);
    EXPECT_EQ(a.Mx, b.Mx);
    EXPECT_EQ(a.My, b.My);
    EXPECT_EQ(a.layout.nx, b.layout.nx);
    EXPECT_EQ(a.layout.ny, b.layout.ny);
    EXPECT_EQ(typed.gammaF.value_or(1), request.gammaF);
  }
}

// Every option of check and design, given over one column, changes the answer or is
// refused by its name: none is accepted and then ignored.
struct OptionCase {
  const char* option;
  const char* value;
  bool member;  // over the member; otherwise over the section
};

const OptionCase kOptions[] = {
    {"hx", "60", false},
    {"h", "60", false},
    {"hy", "25", false},
    {"b", "25", false},
    {"d", "40", false},
    {"dl", "4", false},
    {"cover", "3", false},
    {"caa", "IV", false},
    {"bars", "3x2", false},
    {"phi", "20", false},
    {"stirrup", "10", false},
    {"agg", "200", false},
    {"nd", "900", false},
    {"mx", "12000", false},
    {"md", "12000", false},
    {"my", "3000", false},
    {"interaction", "aprox", false},
    {"fck", "40", false},
    {"fcd", "20", false},
    {"steel", "CA-25", false},
    {"fyk", "250", false},
    {"fyd", "200", false},
    {"diagram", "parabola", false},
    {"gamma-c", "2", false},
    {"gamma-s", "1.5", false},
    {"gamma-f", "1.4", false},
    {"moment-unit", "kNm", false},
    {"as1", "3.14", false},
    {"bar-cost", "0", false},
    {"phi-min", "25", false},
    {"phi-max", "10", false},
    {"lex", "900", true},
    {"ley", "900", true},
    {"mx-top", "6000", true},
    {"mx-base", "6000", true},
    {"my-top", "2000", true},
    {"my-base", "2000", true},
    {"mx-mid", "5000", true},
    {"my-mid", "2000", true},
    {"support-x", "balanco", true},
    {"support-y", "balanco", true},
    {"second-order", "rigidez", true},
};

TEST(EveryOption, EveryOneChangesTheAnswerOrIsRefusedByName) {
  const std::vector<std::string> section = {"--locale", "C",   "--hx", "50",   "--hy", "20",
                                            "--nd",     "700", "--mx", "9000", "--my", "500"};
  const std::vector<std::string> member = {"--locale", "C",    "--hx",      "50",   "--hy",  "20",
                                           "--nd",     "700",  "--lex",     "280",  "--ley", "280",
                                           "--mx-top", "3000", "--mx-base", "-1500"};
  for (const bool check : {true, false}) {
    const auto command = check ? cli::RunCheck : cli::RunDesign;
    for (const OptionCase& c : kOptions) {
      SCOPED_TRACE(std::string(check ? "check --" : "design --") + c.option + " " + c.value);
      std::vector<std::string> base = c.member ? member : section;
      if (check && std::string(c.option) != "as1" && std::string(c.option) != "phi" &&
          std::string(c.option) != "bars") {
        base.insert(base.end(), {"--bars", "2x2", "--phi", "16"});
      }
      if (check && std::string(c.option) == "bars") base.insert(base.end(), {"--phi", "16"});
      if (check && std::string(c.option) == "phi") base.insert(base.end(), {"--bars", "2x2"});
      // The base gives hx or my; d, h and md stand for them.
      std::vector<std::string> without = base;
      const std::string option = c.option;
      const auto drop = [&](const std::string& name) {
        for (std::size_t i = 0; i + 1 < without.size(); ++i) {
          if (without[i] == "--" + name)
            without.erase(without.begin() + i, without.begin() + i + 2);
        }
      };
      if (option == "d" || option == "h") drop("hx");
      if (option == "b") drop("hy");
      if (option == "md") drop("mx");
      if (option == "mx-mid") without.insert(without.end(), {"--support-x", "transversal"});
      if (option == "my-mid") without.insert(without.end(), {"--support-y", "transversal"});
      const clitest::Run plain = RunIn(command, without);
      std::vector<std::string> given = without;
      given.insert(given.end(), {"--" + option, c.value});
      const clitest::Run run = RunIn(command, given);
      const bool refusedByName =
          run.code == 2 &&
          (run.err.find(option) != std::string::npos ||
           run.err.find(nbr::FieldOf(*nbr::FieldOfOption(option == "h"    ? "hx"
                                                         : option == "b"  ? "hy"
                                                         : option == "md" ? "mx"
                                                                          : option))
                            .key) != std::string::npos);
      const bool changed = run.code != plain.code || run.out != plain.out;
      if (option == "as1" && !check) {
        EXPECT_EQ(run.code, 2) << run.err;  // not a design's option
        continue;
      }
      if ((option == "bar-cost" || option == "phi-min" || option == "phi-max") && check) {
        EXPECT_EQ(run.code, 2) << run.err;
        continue;
      }
      EXPECT_TRUE(changed || refusedByName) << run.out << run.err;
    }
  }
}

// The layout or the diameter given to design is the one designed with; the range bounds it.
TEST(DesignBounds, KeepsTheLayoutAndTheDiameterItIsGiven) {
  const std::vector<std::string> base = {"--locale", "C",    "--hx", "60",   "--hy",
                                         "20",       "--nd", "900",  "--mx", "15000"};
  const auto designed = [&](std::vector<std::string> more) {
    std::vector<std::string> args = base;
    args.insert(args.end(), more.begin(), more.end());
    const clitest::Run run = RunIn(cli::RunDesign, args);
    EXPECT_NE(run.code, 2) << run.err;
    return Values(run.out);
  };
  EXPECT_EQ(Get(designed({"--bars", "3x2"}), "layout"), "3x2");
  EXPECT_EQ(Get(designed({"--bars", "3×2"}), "layout"), "3x2");
  EXPECT_EQ(Get(designed({"--phi", "20"}), "phi"), "20");
  EXPECT_GE(Number(Get(designed({"--phi-min", "16"}), "phi")), 16);
  const auto bounded = designed({"--phi-max", "12.5"});
  if (!Get(bounded, "phi").empty()) {
    EXPECT_LE(Number(Get(bounded, "phi")), 12.5);
  }
  // A 2x2 on a side of 100 cm breaks the spacing of 18.4.2.2: no solution, not another layout.
  const clitest::Run wide =
      RunIn(cli::RunDesign, {"--locale", "C", "--hx", "100", "--hy", "60", "--nd", "3000", "--mx",
                             "10000", "--bars", "2x2"});
  EXPECT_EQ(wide.code, 1) << wide.err;
  EXPECT_TRUE(Get(Values(wide.out), "layout").empty()) << wide.out;
}

// A table from a Brazilian spreadsheet, ';' and Windows-1252, read on a machine whose
// locale is C: 441,2 is 441.2 kN, and 1,250 (a thousand and a quarter, or one and a quarter?)
// is refused with the cell named, never read as 1250.
TEST(TableNotation, ASpreadsheetTableHasTheDecimalCommaWhateverTheLocale) {
  const std::string path = clitest::TempPath("excel-1252.csv");
  // "Observação" in Windows-1252: ç is E7, ã is E3.
  std::ofstream(path, std::ios::binary) << "Pilar;hx;hy;Nd;Mx;Observa\xE7\xE3o\r\n"
                                           "P1;50;20;441,2;9000;t\xE9rreo\r\n"
                                           "P2;50;20;700;1,250;t\xE9rreo\r\n";
  const clitest::Run run =
      clitest::RunTool("LC_ALL=C", "design --precision full --table '" + path + "'");
  ASSERT_NE(run.code, 2) << run.err;
  const clitest::Run single = RunIn(cli::RunDesign, {"--locale", "C", "--hx", "50", "--hy", "20",
                                                     "--nd", "441.2", "--mx", "9000"});
  // The results in the command line's notation, C here.
  const std::string util = Get(Values(single.out), "util");
  const auto utils = Column(run.out, "util", ';');
  ASSERT_EQ(utils.size(), 2u) << run.out;
  EXPECT_EQ(utils[0], util);
  const auto status = Column(run.out, "status", ';');
  EXPECT_NE(status[1].find("“1,250”"), std::string::npos) << status[1];
  EXPECT_NE(status[1].find("Mx"), std::string::npos) << status[1];
  EXPECT_EQ(run.code, 1);
}

TEST(TableNotation, ACommaSeparatedTableHasTheDecimalPoint) {
  const clitest::Run run =
      RunIn(cli::RunDesign, {"--locale", "pt_BR", "--table", "-", "--precision", "full"},
            "hx,hy,Nd,Mx\n50,20,441.2,9000\n");
  ASSERT_EQ(run.code, 0) << run.err;
  // The results in the command line's notation, pt_BR here.
  const clitest::Run single = RunIn(cli::RunDesign, {"--locale", "pt_BR", "--hx", "50", "--hy",
                                                     "20", "--nd", "441,2", "--mx", "9000"});
  EXPECT_EQ(Column(run.out, "util", ','),
            std::vector<std::string>{Get(Values(single.out), "util")});
}

// design --gamma-f shows the design loads beside the typed ones and hands γf to check.
TEST(GammaFPipe, KeptFromDesignToCheck) {
  const std::string table = "Pilar,hx,hy,Nd,Mx\nP1,50,20,500,6000\n";
  const clitest::Run designed =
      RunIn(cli::RunDesign,
            {"--locale", "C", "--gamma-f", "1.4", "--table", "-", "--precision", "full"}, table);
  ASSERT_EQ(designed.code, 0) << designed.err;
  // 1,4 × 500 kN and 1,4 × 6000 kN·cm.
  EXPECT_EQ(Column(designed.out, "gamma_f", ','), std::vector<std::string>{"1.4"});
  EXPECT_EQ(Column(designed.out, "Nd_d", ','), std::vector<std::string>{"700"});
  EXPECT_EQ(Column(designed.out, "Mx_d", ','), std::vector<std::string>{"8400"});
  const clitest::Run checked =
      RunIn(cli::RunCheck, {"--locale", "C", "--table", "-", "--precision", "full"}, designed.out);
  ASSERT_NE(checked.code, 2) << checked.err;
  const auto designedUtil = Column(designed.out, "util", ',');
  const auto records = Records(checked.out, ',');
  // check writes its own util after design's, as util_verif.
  EXPECT_EQ(Column(checked.out, "util_verif", ','), designedUtil) << checked.out;

  const clitest::Run single =
      RunIn(cli::RunDesign, {"--locale", "C", "--gamma-f", "1.4", "--hx", "50", "--hy", "20",
                             "--nd", "500", "--mx", "6000"});
  const auto values = Values(single.out);
  EXPECT_EQ(Get(values, "gamma_f"), "1.4");
  EXPECT_DOUBLE_EQ(Number(Get(values, "Nd_d")), 700);
}

// Nk, the characteristic normal force, reads under γf as the design force Nd = γf·Nk in
// every table reader: γf = 1,4 takes Nk = 500 kN to 1,4 · 500 = 700 kN and Mx = 6000 kN·cm
// to 1,4 · 6000 = 8400 kN·cm, so the table typed with those design loads answers the same.
struct CharacteristicCase {
  const char* name;
  bool check;
  const char* header;  // the characteristic force's header
  bool gammaInTable;   // a gamma_f column; otherwise --gamma-f
};

class CharacteristicForce : public testing::TestWithParam<CharacteristicCase> {};

TEST_P(CharacteristicForce, ReadsAsTheDesignForceTimesGammaF) {
  const CharacteristicCase& c = GetParam();
  const auto command = c.check ? cli::RunCheck : cli::RunDesign;
  const std::string bars = c.check ? ",bars,phi" : "";
  const std::string barCells = c.check ? ",2x2,16" : "";
  std::vector<std::string> args = {"--locale", "C", "--table", "-", "--precision", "full"};
  const clitest::Run designForce =
      RunIn(command, args, "hx,hy,Nd,Mx" + bars + "\n50,20,700,8400" + barCells + "\n");
  ASSERT_NE(designForce.code, 2) << designForce.err;
  std::string table = "hx,hy," + Quoted(c.header) + ",Mx" + bars;
  std::string row = "50,20,500,6000" + barCells;
  if (c.gammaInTable) {
    table += ",gamma_f";
    row += ",1.4";
  } else {
    args.insert(args.end(), {"--gamma-f", "1.4"});
  }
  const clitest::Run characteristic = RunIn(command, args, table + "\n" + row + "\n");
  ASSERT_EQ(characteristic.code, designForce.code) << characteristic.err << characteristic.out;
  EXPECT_EQ(Column(characteristic.out, "Nd_d", ','), std::vector<std::string>{"700"});
  EXPECT_EQ(Column(characteristic.out, "Mx_d", ','), std::vector<std::string>{"8400"});
  const auto results = c.check ? std::vector<std::string>{"MRd", "util", "status"}
                               : std::vector<std::string>{"layout", "phi", "As", "util", "status"};
  for (const std::string& result : results) {
    EXPECT_EQ(Column(characteristic.out, result, ','), Column(designForce.out, result, ','))
        << result;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CharacteristicForce,
    testing::Values(CharacteristicCase{"DesignWithOption", false, "Nk", false},
                    CharacteristicCase{"DesignWithColumn", false, "Nk (kN)", true},
                    CharacteristicCase{"DesignOlderNotation", false, "N_Sk", false},
                    CharacteristicCase{"CheckWithOption", true, "Nk (kN)", false},
                    CharacteristicCase{"CheckWithColumn", true, "N_k", true}),
    [](const testing::TestParamInfo<CharacteristicCase>& info) { return info.param.name; });

// Where Nk cannot be read, the table or its row says so, naming Nk: without γf anywhere
// the table stops; beside Nd which force is meant is unknown; a row that leaves its γf
// blank, or whose Nk is no number, is refused alone.
struct CharacteristicRefusal {
  const char* name;
  const char* table;
  bool gammaOption;
  int code;
  const char* said;  // in the message (code 2) or the row's status
};

class CharacteristicRefused : public testing::TestWithParam<CharacteristicRefusal> {};

TEST_P(CharacteristicRefused, NamesNk) {
  const CharacteristicRefusal& c = GetParam();
  for (const auto command : {cli::RunDesign, cli::RunCheck}) {
    std::vector<std::string> args = {"--locale", "C", "--table", "-", "--bars", "2x2"};
    if (command == cli::RunCheck) args.insert(args.end(), {"--phi", "16"});
    if (c.gammaOption) args.insert(args.end(), {"--gamma-f", "1.4"});
    const clitest::Run run = RunIn(command, args, c.table);
    EXPECT_EQ(run.code, c.code) << run.err << run.out;
    const std::string said = c.code == 2 ? run.err : Column(run.out, "status", ',').at(0);
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CharacteristicRefused,
    testing::Values(
        CharacteristicRefusal{"WithoutGammaF", "hx,hy,Nk,Mx\n50,20,500,6000\n", false, 2,
                              "a coluna Nk dá a força normal característica: dê gamma_f"},
        CharacteristicRefusal{"BesideNd", "hx,hy,Nd,Nk,Mx\n50,20,700,500,6000\n", true, 2,
                              "a tabela dá Nd e Nk: dê uma só"},
        CharacteristicRefusal{"BlankGammaF", "hx,hy,Nk,Mx,gamma_f\n50,20,500,6000,\n", false, 1,
                              "Nk é a força normal característica, e a linha não dá gamma_f"},
        CharacteristicRefusal{"NotANumber", "hx,hy,Nk,Mx\n50,20,abc,6000\n", true, 1,
                              "Nk = “abc”"}),
    [](const testing::TestParamInfo<CharacteristicRefusal>& info) { return info.param.name; });

// The tool's d' left out and its least γf are the schema's, as the dialogs': d' = 5 cm
// where nothing places the bars, and γf below 1 refused in the dialogs' words.
TEST(ColumnSchema, TheToolTakesTheSchemasDefaultAndRange) {
  const std::vector<std::string> base = {"--locale", "C",    "--hx",  "50",   "--hy",
                                         "20",       "--nd", "700",   "--mx", "9000",
                                         "--bars",   "2x2",  "--phi", "16"};
  std::vector<std::string> given = base;
  given.insert(given.end(), {"--dl", "5"});
  const clitest::Run left = RunIn(cli::RunCheck, base);
  const clitest::Run typed = RunIn(cli::RunCheck, given);
  ASSERT_NE(left.code, 2) << left.err;
  EXPECT_EQ(left.out, typed.out);
  EXPECT_EQ(nbr::DefaultValue(nbr::FieldId::Dl), 5.0);

  std::vector<std::string> below = base;
  below.insert(below.end(), {"--gamma-f", "0.9"});
  const clitest::Run refused = RunIn(cli::RunCheck, below);
  EXPECT_EQ(refused.code, 2);
  EXPECT_NE(refused.err.find("γf deve ser ao menos 1"), std::string::npos) << refused.err;
  ui::MemberTexts dialog;
  for (const auto& [option, text] : kMember.entries) {
    const nbr::FieldId id = *nbr::FieldOfOption(option);
    const auto* place = std::find(std::begin(ui::kMemberFields), std::end(ui::kMemberFields), id);
    if (place != std::end(ui::kMemberFields)) dialog.of(id) = text;
  }
  dialog.bars = ui::BarsChoice{true, nbr::Layout{2, 2}, 16};
  dialog.of(nbr::FieldId::GammaF) = "0.9";
  const auto read = ui::ReadMember(dialog, modRun::NumberFormat{".", ","});
  ASSERT_TRUE(std::holds_alternative<std::vector<ui::MemberProblem>>(read));
  EXPECT_EQ(ui::ProblemText(std::get<std::vector<ui::MemberProblem>>(read).front()),
            "γf: “0.9” deve ser ao menos 1");
}

// λ = le·√12/h = 600·√12/20 = 103,9 > 90: an answer about the column, exit 1, not 2.
TEST(RefusalExit, AColumnRefusedByTheStandardExitsOne) {
  const clitest::Run run = RunIn(cli::RunDesign, {"--locale", "C", "--hx", "20", "--hy", "20",
                                                  "--nd", "300", "--lex", "600", "--ley", "600"});
  EXPECT_EQ(run.code, 1) << run.err;
  EXPECT_NE(run.err.find("90"), std::string::npos) << run.err;
  EXPECT_EQ(RunIn(cli::RunDesign, {"--locale", "C", "--hx", "x"}).code, 2);
}

// The status says the utilisation as the util column shows it.
TEST(OneRounding, TheStatusAndTheTableShowOneUtilisation) {
  const clitest::Run run = RunIn(cli::RunCheck, {"--locale", "pt_BR", "--table", "-"},
                                 "hx;hy;Nd;Mx;My;bars;phi\n50;20;700;9000;2500;2x2;12,5\n"
                                 "50;20;900;12000;3000;2x2;12,5\n");
  const auto utils = Column(run.out, "util", ';');
  const auto status = Column(run.out, "status", ';');
  ASSERT_EQ(utils.size(), 2u) << run.out << run.err;
  for (std::size_t i = 0; i < utils.size(); ++i) {
    ASSERT_GT(Number(utils[i]), 1) << run.out;
    EXPECT_NE(status[i].find("utilização " + utils[i] + " "), std::string::npos) << status[i];
  }
}

// As,calc: the least area of the chosen layout's bars that holds. With each bar 0,1 % larger
// the column holds, 1 % smaller it fails, unless As,min governs.
TEST(DesignBounds, CalculatedAreaIsTheLeastThatHolds) {
  const std::vector<std::string> base = {"--locale", "C",   "--hx", "50",    "--hy", "20",
                                         "--nd",     "700", "--mx", "12000", "--my", "800"};
  std::vector<std::string> design = base;
  const auto values = Values(RunIn(cli::RunDesign, design).out);
  const double asCalc = Number(Get(values, "As_calc"));
  const double As = Number(Get(values, "As"));
  const double asMin = Number(Get(values, "As_min"));
  const int n = static_cast<int>(Number(Get(values, "n")));
  EXPECT_LE(asCalc, As + 1e-9);
  EXPECT_GE(asCalc, asMin - 1e-9);
  ASSERT_GT(asCalc, asMin * 1.02) << "a column whose strength, not As,min, sets As,calc";
  const auto util = [&](double factor) {
    std::vector<std::string> args = base;
    args.insert(args.end(),
                {"--bars", Get(values, "layout"), "--as1", std::to_string(asCalc / n * factor)});
    return Number(Get(Values(RunIn(cli::RunCheck, args).out), "util"));
  };
  EXPECT_LE(util(1.001), 1);
  EXPECT_GT(util(0.99), 1);
}

// Without second order M2d is 0 and Md,tot is M1d,A; ν and e1 are given. A 20 × 50 member,
// 2,8 m high: λx = 280·√12/50 = 19,4 < 35. Mx at both ends 3000 kN·cm, so M1d,A = 3000,
// e1 = 3000/700 = 4,286 cm; ν = 700/(20·50·2,5/1,4) = 0,392.
TEST(MemberOutput, NamesTheFirstOrderWhereThereIsNoSecond) {
  const auto values = Values(
      RunIn(cli::RunDesign, {"--locale", "C", "--hx", "50", "--hy", "20", "--nd", "700", "--lex",
                             "280", "--ley", "280", "--mx-top", "3000", "--mx-base", "3000"})
          .out);
  EXPECT_EQ(Get(values, "M2d_x"), "0");
  EXPECT_DOUBLE_EQ(Number(Get(values, "Md_tot_x")), 3000);
  EXPECT_NEAR(Number(Get(values, "e1_x")), 3000.0 / 700, 1e-12);
  EXPECT_NEAR(Number(Get(values, "nu_x")), 700 / (1000 * 2.5 / 1.4), 1e-12);
  // M1d,min in x: 700·(1,5 + 0,03·50) = 2100; in y 700·(1,5 + 0,03·20) = 1470.
  EXPECT_DOUBLE_EQ(Number(Get(values, "M1d_min_x")), 2100);
  EXPECT_DOUBLE_EQ(Number(Get(values, "M1d_min_y")), 1470);
}

}  // namespace
