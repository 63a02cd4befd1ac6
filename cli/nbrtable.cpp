#include "cli/nbrtable.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>

#include "cli/columnanswer.h"
#include "nbr/code/check.h"
#include "nbr/code/design.h"
#include "nbr/code/texts.h"
#include "report/answerlines.h"

namespace cli {
namespace {

// The input columns, in the order NbrInputs lists them.
enum Column : std::size_t {
  hx,
  hy,
  d,
  dl,
  cover,
  caa,
  bars,
  phi,
  stirrup,
  agg,
  Nd,
  Mx,
  My,
  interaction,
  barCost,
  fck,
  fcd,
  steel,
  fyk,
  fyd,
  diagram,
  lex,
  ley,
  mxTop,
  mxBase,
  myTop,
  myBase,
  mxMid,
  myMid,
  supportX,
  supportY,
  secondOrder,
  gammaF,
  As1
};

// What a row says besides its named values.
struct RowWords {
  std::string warnings;
  std::string status;
};

// The named values in the order of `names`, then warnings and status, rounded for
// people unless the precision is full.
std::vector<std::string> Cells(const std::vector<std::string>& names,
                               const std::vector<modPrint::NamedValue>& values,
                               const RowWords& words, const modRun::NumberFormat& format,
                               Precision precision) {
  std::vector<std::string> cells;
  for (const std::string& name : names) {
    if (name == "status") {
      cells.push_back(words.status);
      continue;
    }
    if (name == "warnings") {
      cells.push_back(words.warnings);
      continue;
    }
    const auto value = std::find_if(values.begin(), values.end(),
                                    [&](const modPrint::NamedValue& v) { return v.name == name; });
    const std::string computed = value != values.end() ? value->value : std::string();
    cells.push_back(precision == Precision::Full ? computed : ReadableCell(name, computed, format));
  }
  return cells;
}

// The warnings a single section prints, and the ties it asks for, in one cell; but for
// the program's As,max convention, which holds for every row alike and is in --help.
std::string WarningsCell(const std::vector<std::string>& notes,
                         const modRun::NumberFormat& format) {
  constexpr std::string_view kWarning = "aviso: ";
  const std::string standing =
      std::string(kWarning) + nbr::WarningText({nbr::WarningKind::MaximumSteelConvention, 4, 8},
                                               modPrint::ReadableNumbers(format));
  std::string cell;
  for (const std::string& note : notes) {
    if (note == standing) continue;
    std::string_view said = note;
    if (said.rfind(kWarning, 0) == 0) {
      said.remove_prefix(kWarning.size());
    } else if (said.rfind("grampos: ", 0) != 0) {
      continue;
    }
    if (!cell.empty()) cell += " | ";
    cell += said;
  }
  return cell;
}

// A row that could not be read, as the memorial lists it.
memorial::MemorialSection UnreadSection(const RowCells& cells, const std::string& problem) {
  return {cells.name(), {}, memorial::UnreadRow{problem}};
}

// "ok", or why the verdict is falha: the shortfall and the failed rules, without the
// warnings, which do not decide it.
std::string VerdictStatus(bool ok, const std::vector<std::string>& notes) {
  if (ok) return "ok";
  std::string status;
  for (const std::string& note : notes) {
    if (note.rfind("aviso: ", 0) == 0) continue;
    if (!status.empty()) status += " | ";
    status += note;
  }
  return status.empty() ? "falha" : status;
}

// The result columns: a member's as soon as the table or the command line gives an
// effective length.
std::vector<std::string> ResultNames(Task task, bool member) {
  std::vector<std::string> names;
  if (task == Task::Design) names = {"layout", "n", "phi", "As", "rho"};
  if (member) {
    for (const char* name : {"lambda_x", "lambda1_x", "alpha_b_x", "M2d_x", "Md_tot_x", "lambda_y",
                             "lambda1_y", "alpha_b_y", "M2d_y", "Md_tot_y", "util_topo",
                             "util_base", "util_int", "util_min", "util", "situation"}) {
      names.push_back(name);
    }
  } else if (task == Task::Check) {
    for (const char* name : {"MRd", "util", "MRd_x", "MRd_y", "MRd_xx", "MRd_yy", "util_aprox",
                             "util_min", "Md_design", "M1d_min", "gamma_n", "domain", "x"}) {
      names.push_back(name);
    }
  } else {
    names.push_back("util");
    names.push_back("util_min");
  }
  for (const char* name : {"stirrups", "ties", "warnings", "verdict", "status"}) {
    names.push_back(name);
  }
  return names;
}

RowWork WorkOf(Task task, const TableHeader& header, const ColumnTexts& commandLine,
               const modRun::NumberFormat& format, Precision precision,
               std::vector<memorial::MemorialSection>* sections) {
  const bool member = header.at(lex) || header.at(ley) || commandLine.lex.has_value() ||
                      commandLine.ley.has_value();
  const std::vector<std::string> names = ResultNames(task, member);
  RowWork work;
  work.resultNames = names;
  const std::vector<std::string> distinct = DistinctResultNames(
      names, header, NbrInputs(task == Task::Check), task == Task::Check ? "verif" : "dim");
  for (std::size_t i = 0; i < names.size(); ++i) {
    work.resultHeaders.push_back(ResultHeader(names[i], distinct[i]));
  }
  const bool keep = sections != nullptr;
  work.compute = [task, names, commandLine, format, precision, keep](const RowCells& cells) {
    const bool withBars = task == Task::Check;
    const auto parsed = ParseColumn(Over(RowTexts(cells, withBars), commandLine), format, withBars);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
      return RowResult{Cells(names, {}, {{}, *problem}, format, precision),
                       keep ? std::any(UnreadSection(cells, *problem)) : std::any(), false};
    }
    const ParsedColumn& column = std::get<ParsedColumn>(parsed);
    const auto answer = AnswerColumn(task, column, format);
    bool ok = false;
    std::vector<std::string> rowCells;
    if (const auto* refused = std::get_if<ColumnRefused>(&answer)) {
      rowCells = Cells(names, {}, {{}, refused->text}, format, precision);
    } else {
      const auto& answered = std::get<ColumnAnswer>(answer);
      rowCells =
          Cells(names, answered.values,
                {WarningsCell(answered.notes, format), VerdictStatus(answered.ok, answered.notes)},
                format, precision);
      ok = answered.ok;
    }
    if (!keep) return RowResult{std::move(rowCells), {}, ok};
    std::optional<memorial::MemorialSection> section =
        MemorialOf(answer, cells.name(), column.input);
    if (!section) {
      return RowResult{std::move(rowCells), std::any(UnreadSection(cells, rowCells.back())), false};
    }
    return RowResult{std::move(rowCells), std::move(*section), ok};
  };
  if (keep) {
    work.keep = [sections](std::any kept) {
      sections->push_back(std::any_cast<memorial::MemorialSection>(std::move(kept)));
    };
    work.unread = [](const RowCells& cells, const std::string& problem) {
      return std::any(UnreadSection(cells, problem));
    };
  }
  return work;
}

}  // namespace

ColumnTexts RowTexts(const RowCells& cells, bool withAs1) {
  ColumnTexts row;
  row.Nd = cells.text(Nd);
  // Blank optional cells take what the command line or the window gives.
  const std::pair<Column, std::optional<std::string> ColumnTexts::*> optional[] = {
      {hx, &ColumnTexts::hx},
      {hy, &ColumnTexts::hy},
      {d, &ColumnTexts::d},
      {dl, &ColumnTexts::dl},
      {cover, &ColumnTexts::cover},
      {caa, &ColumnTexts::caa},
      {bars, &ColumnTexts::bars},
      {phi, &ColumnTexts::phi},
      {stirrup, &ColumnTexts::stirrup},
      {agg, &ColumnTexts::agg},
      {Mx, &ColumnTexts::Mx},
      {My, &ColumnTexts::My},
      {interaction, &ColumnTexts::interaction},
      {barCost, &ColumnTexts::barCost},
      {fck, &ColumnTexts::fck},
      {fcd, &ColumnTexts::fcd},
      {steel, &ColumnTexts::steel},
      {fyk, &ColumnTexts::fyk},
      {fyd, &ColumnTexts::fyd},
      {diagram, &ColumnTexts::diagram},
      {lex, &ColumnTexts::lex},
      {ley, &ColumnTexts::ley},
      {mxTop, &ColumnTexts::mxTop},
      {mxBase, &ColumnTexts::mxBase},
      {myTop, &ColumnTexts::myTop},
      {myBase, &ColumnTexts::myBase},
      {mxMid, &ColumnTexts::mxMid},
      {myMid, &ColumnTexts::myMid},
      {supportX, &ColumnTexts::supportX},
      {supportY, &ColumnTexts::supportY},
      {secondOrder, &ColumnTexts::secondOrder},
      {gammaF, &ColumnTexts::gammaF}};
  for (const auto& [column, member] : optional) row.*member = cells.given(column);
  if (withAs1) row.As1 = cells.given(As1);
  return row;
}

std::vector<InputColumn> NbrInputs(bool withAs1) {
  std::vector<InputColumn> inputs = {
      {"hx", "cm", false},         {"hy", "cm", false},         {"d", "cm", false},
      {"dl", "cm", false},         {"cover", "cm", false},      {"caa", "", false},
      {"bars", "", false},         {"phi", "mm", false},        {"stirrup", "mm", false},
      {"agg", "mm", false},        {"Nd", "kN", true},          {"Mx", "kN·cm", false},
      {"My", "kN·cm", false},      {"interaction", "", false},  {"bar_cost", "cm²", false},
      {"fck", "MPa", false},       {"fcd", "MPa", false},       {"steel", "", false},
      {"fyk", "MPa", false},       {"fyd", "MPa", false},       {"diagram", "", false},
      {"lex", "cm", false},        {"ley", "cm", false},        {"Mx_topo", "kN·cm", false},
      {"Mx_base", "kN·cm", false}, {"My_topo", "kN·cm", false}, {"My_base", "kN·cm", false},
      {"Mx_meio", "kN·cm", false}, {"My_meio", "kN·cm", false}, {"support_x", "", false},
      {"support_y", "", false},    {"second_order", "", false}, {"gamma_f", "", false},
  };
  if (withAs1) inputs.push_back({"As1", "cm²", false});
  return inputs;
}

RowWork CheckWork(const TableHeader& header, const ColumnTexts& commandLine,
                  const modRun::NumberFormat& format, Precision precision,
                  std::vector<memorial::MemorialSection>* sections) {
  return WorkOf(Task::Check, header, commandLine, format, precision, sections);
}

RowWork DesignWork(const TableHeader& header, const ColumnTexts& commandLine,
                   const modRun::NumberFormat& format, Precision precision,
                   std::vector<memorial::MemorialSection>* sections) {
  return WorkOf(Task::Design, header, commandLine, format, precision, sections);
}

}  // namespace cli
