/*
 * Turns a check or design table's header into the work each row needs. WorkOf picks the result
 * columns from what the header and command line give and pairs them with distinct headers. It
 * returns a RowWork whose compute closure lays a row over the command-line values, answers the
 * column and formats one cell per result name. When a sections list is passed, each row also
 * carries a memorial section in a std::any, which the keep callback appends to that list.
 */
#include "cli/nbrtable.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>

#include "calc/formatshortest.h"
#include "cli/columnanswer.h"
#include "nbr/code/check.h"
#include "nbr/code/design.h"
#include "nbr/code/texts.h"
#include "nbr/input/columnfields.h"
#include "report/answerlines.h"

namespace cli {

using tables::ColumnTexts;
using tables::DesignLoadNames;
using tables::DesignLoads;
using tables::DistinctResultNames;
using tables::NbrInputs;
using tables::Over;
using tables::ParseColumn;
using tables::ParsedColumn;
using tables::Precision;
using tables::ReadableCell;
using tables::ResultHeader;
using tables::RowCells;
using tables::RowTexts;
using tables::TableHeader;

namespace {

// A known column's place: NbrInputs lists the schema's fields in the order of their ids.
constexpr std::size_t At(nbr::FieldId id) { return static_cast<std::size_t>(id); }

// What a row says besides its named values.
struct RowWords {
  // Cells joined by " | " from WarningsCell; empty on rows that were not answered.
  std::string warnings;
  // "ok", the failed notes, a refusal, or a row's reading problem.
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
    // A name with no matching value gives an empty cell, as on every value column of a row that
    // failed to read.
    const auto value = std::find_if(values.begin(), values.end(),
                                    [&](const modPrint::NamedValue& v) { return v.name == name; });
    const std::string computed = value != values.end() ? value->value : std::string();
    // status and warnings skip this step, so ReadableCell rounds only computed values.
    cells.push_back(precision == Precision::Full ? computed : ReadableCell(name, computed, format));
  }
  return cells;
}

// The warnings a single section prints, and the ties it asks for, in one cell; but for
// the program's As,max convention, which holds for every row alike and is in --help.
std::string WarningsCell(const std::vector<modPrint::Note>& notes) {
  std::string cell;
  for (const modPrint::Note& note : notes) {
    // Only warnings and ties reach the cell; ties show their full line, warnings their bare text.
    if (note.kind != modPrint::NoteKind::Warning && note.kind != modPrint::NoteKind::Ties) {
      continue;
    }
    if (!cell.empty()) cell += " | ";
    cell += note.kind == modPrint::NoteKind::Ties ? note.line() : note.text;
  }
  return cell;
}

// A row that could not be read, as the memorial lists it.
memorial::MemorialSection UnreadSection(const RowCells& cells, const std::string& problem) {
  return {cells.name(), {}, memorial::UnreadRow{problem}, std::nullopt, cells.floor()};
}

// "ok", or why the verdict is falha: the shortfall and the failed rules, without the
// warnings, which do not decide it.
std::string VerdictStatus(bool ok, const std::vector<modPrint::Note>& notes) {
  // Warnings of both kinds are left out because they do not decide the verdict; a failure with
  // only warnings reads "falha".
  if (ok) return "ok";
  std::string status;
  for (const modPrint::Note& note : notes) {
    if (note.kind == modPrint::NoteKind::Warning ||
        note.kind == modPrint::NoteKind::StandingWarning) {
      continue;
    }
    if (!status.empty()) status += " | ";
    status += note.line();
  }
  return status.empty() ? "falha" : status;
}

// The result columns: a member's as soon as the table or the command line gives an
// effective length; the design loads as soon as either gives γf (gamma_f itself only when
// the table does not carry it).
std::vector<std::string> ResultNames(Task task, bool member, bool factored = false,
                                     bool gammaInTable = false) {
  std::vector<std::string> names;
  // Columns come in a fixed order: design loads, the chosen bars for design, member or section
  // results, then the five closing columns. A plain check with no γf gives 14 + 5 = 19 names; a
  // plain design gives 6 + 2 + 5 = 13.
  if (factored) {
    for (std::string& name : DesignLoadNames(member)) {
      // Skipping gamma_f keeps the table's own γf column from appearing twice.
      if (name == "gamma_f" && gammaInTable) continue;
      names.push_back(std::move(name));
    }
  }
  if (task == Task::Design) {
    names.insert(names.end(), {"layout", "n", "phi", "As", "As_calc", "rho"});
  }
  if (member) {
    for (const char* name :
         {"lambda_x",  "lambda1_x", "alpha_b_x", "nu_x",     "e1_x", "M2d_x",    "Md_tot_x",
          "lambda_y",  "lambda1_y", "alpha_b_y", "nu_y",     "e1_y", "M2d_y",    "Md_tot_y",
          "util_topo", "util_base", "util_int",  "util_min", "util", "situation"}) {
      names.push_back(name);
    }
  } else if (task == Task::Check) {
    for (const char* name :
         {"MRd", "util", "MRd_x", "MRd_y", "MRd_xx", "MRd_yy", "util_aprox", "util_min",
          "Md_design", "M1d_min_x", "M1d_min_y", "gamma_n", "domain", "x"}) {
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
  // Either source of an effective length makes every row a member, so all rows share one set of
  // columns.
  const bool member = header.at(At(nbr::FieldId::Lex)) || header.at(At(nbr::FieldId::Ley)) ||
                      commandLine.lex.has_value() || commandLine.ley.has_value();
  const bool gammaInTable = header.at(At(nbr::FieldId::GammaF)).has_value();
  const bool factored = gammaInTable || commandLine.gammaF.has_value();
  const std::vector<std::string> names = ResultNames(task, member, factored, gammaInTable);
  RowWork work;
  work.refused = tables::CharacteristicWithoutGammaF(header, commandLine);
  work.resultNames = names;
  // distinct is read by index beside names, one header per result name; the prefix differs by
  // task.
  const std::vector<std::string> distinct = DistinctResultNames(
      names, header, NbrInputs(task == Task::Check), task == Task::Check ? "verif" : "dim");
  for (std::size_t i = 0; i < names.size(); ++i) {
    work.resultHeaders.push_back(ResultHeader(names[i], distinct[i]));
  }
  const bool keep = sections != nullptr;
  // The results in the command line's notation, as ever: a table reads them back.
  const modRun::NumberFormat& out = format;
  const std::optional<std::string> characteristicNd = tables::CharacteristicNdName(header);
  // Everything is captured by value, so the closure outlives this call; the sections pointer is
  // reached only through keep.
  work.compute = [task, names, commandLine, characteristicNd, format, out, precision,
                  keep](const RowCells& cells) {
    // A row that arrives with a problem puts it in status, leaves the values empty and counts as
    // not ok.
    if (const auto problem = cells.problem()) {
      return RowResult{Cells(names, {}, {{}, *problem}, out, precision),
                       keep ? std::any(UnreadSection(cells, *problem)) : std::any(), false};
    }
    const bool withBars = task == Task::Check;
    // Row values are laid over the command line's, and bars are read only for check.
    const auto parsed = ParseColumn(Over(RowTexts(cells, withBars, characteristicNd), commandLine),
                                    format, withBars);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
      return RowResult{Cells(names, {}, {{}, *problem}, out, precision),
                       keep ? std::any(UnreadSection(cells, *problem)) : std::any(), false};
    }
    const ParsedColumn& column = std::get<ParsedColumn>(parsed);
    const auto answer = AnswerColumn(task, column, out);
    bool ok = false;
    std::vector<std::string> rowCells;
    // A refused column has no values: the refusal text fills status and ok stays false.
    if (const auto* refused = std::get_if<ColumnRefused>(&answer)) {
      rowCells = Cells(names, {}, {{}, refused->text}, out, precision);
    } else {
      const auto& answered = std::get<ColumnAnswer>(answer);
      std::vector<modPrint::NamedValue> values = answered.values;
      // The design loads join the values so Cells can find them by name; their place in the vector
      // does not matter.
      for (const auto& [name, load] : DesignLoads(column)) {
        values.push_back({name, modRun::FormatShortest(load, out)});
      }
      ok = nbr::IsOk(answered.result);
      rowCells =
          Cells(names, values, {WarningsCell(answered.notes), VerdictStatus(ok, answered.notes)},
                out, precision);
    }
    if (!keep) return RowResult{std::move(rowCells), {}, ok};
    std::optional<memorial::MemorialSection> section =
        MemorialOf(answer, cells.name(), column.input);
    if (!section) {
      // ResultNames always ends in status, so rowCells.back() is the row's status text, used as
      // the reason no section was made.
      return RowResult{std::move(rowCells), std::any(UnreadSection(cells, rowCells.back())), false};
    }
    // The floor comes from the row, not from MemorialOf, so it is set here.
    section->floor = cells.floor();
    return RowResult{std::move(rowCells), std::move(*section), ok};
  };
  if (keep) {
    // Every kept value is built as a MemorialSection above, which this cast needs; another type
    // would throw std::bad_any_cast.
    work.keep = [sections](std::any kept) {
      sections->push_back(std::any_cast<memorial::MemorialSection>(std::move(kept)));
    };
    // Lets the caller turn a problem it meets into the same unread entry the rows make.
    work.unread = [](const RowCells& cells, const std::string& problem) {
      return std::any(UnreadSection(cells, problem));
    };
  }
  return work;
}

}  // namespace

// Every result name a check or design table can write, from all four task and member variants with
// γf, repeats kept.
std::vector<std::string> NbrResultNames() {
  std::vector<std::string> names;
  for (const Task task : {Task::Check, Task::Design}) {
    for (const bool member : {false, true}) {
      for (std::string& name : ResultNames(task, member, true)) names.push_back(std::move(name));
    }
  }
  return names;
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
