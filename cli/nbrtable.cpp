#include "cli/nbrtable.h"

#include <algorithm>
#include <string>
#include <variant>

#include "nbr/check.h"
#include "nbr/design.h"
#include "nbr/texts.h"
#include "report/answerlines.h"

namespace cli {
namespace {

enum Column : std::size_t { b, d, dl, Nd, Md, fck, fcd, steel, fyk, fyd, diagram, As1 };

ColumnTexts RowTexts(const RowCells& cells) {
  ColumnTexts row;
  row.b = cells.text(b);
  row.d = cells.text(d);
  row.Nd = cells.text(Nd);
  row.Md = cells.text(Md);
  // Blank optional cells take what the command line or the window gives.
  row.dl = cells.given(dl);
  row.fck = cells.given(fck);
  row.fcd = cells.given(fcd);
  row.steel = cells.given(steel);
  row.fyk = cells.given(fyk);
  row.fyd = cells.given(fyd);
  row.diagram = cells.given(diagram);
  return row;
}

// The named values in the order of `names`, "status" last.
std::vector<std::string> Cells(const std::vector<std::string>& names,
                               const std::vector<modPrint::NamedValue>& values,
                               const std::string& status) {
  std::vector<std::string> cells;
  for (const std::string& name : names) {
    if (name == "status") {
      cells.push_back(status);
      continue;
    }
    const auto value = std::find_if(values.begin(), values.end(),
                                    [&](const modPrint::NamedValue& v) { return v.name == name; });
    cells.push_back(value != values.end() ? value->value : std::string());
  }
  return cells;
}

// What a column gets: its result cells, and its answer for a memorial.
struct Answered {
  std::vector<std::string> cells;
  memorial::SectionResult result;
};

// Whether an answer passes: computed, and every rule met.
bool Passes(const memorial::SectionResult& result) {
  if (const auto* check = std::get_if<nbr::CheckResult>(&result)) return check->ok;
  if (const auto* design = std::get_if<nbr::DesignResult>(&result)) return design->ok;
  return false;
}

// A row that could not be read, as the memorial lists it.
memorial::MemorialSection UnreadSection(const RowCells& cells, const std::string& problem) {
  return {cells.name(), {}, memorial::UnreadRow{problem}};
}

// A row's answer, or the problem that left it without one in its status. With
// `sections`, every row is kept for the memorial, unread ones too.
template <typename Answer>
RowWork WorkOf(const TableHeader& header, const ColumnTexts& commandLine,
               const modRun::NumberFormat& format, std::vector<std::string> names, bool withAs1,
               std::vector<memorial::MemorialSection>* sections, Answer answer) {
  RowWork work;
  work.resultNames = names;
  const bool hasAs1 = withAs1 && header.at(As1).has_value();
  const bool keep = sections != nullptr;
  work.compute = [names, commandLine, format, hasAs1, keep, answer](const RowCells& cells) {
    ColumnTexts row = RowTexts(cells);
    if (hasAs1) row.As1 = cells.text(As1);
    const auto parsed = ParseColumn(Over(row, commandLine), format, hasAs1);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
      return RowResult{Cells(names, {}, *problem),
                       keep ? std::any(UnreadSection(cells, *problem)) : std::any(), false};
    }
    const ParsedColumn& column = std::get<ParsedColumn>(parsed);
    Answered answered = answer(column, names);
    const bool ok = Passes(answered.result);
    if (!keep) return RowResult{std::move(answered.cells), {}, ok};
    memorial::MemorialSection section{cells.name(), column.input, std::move(answered.result)};
    return RowResult{std::move(answered.cells), std::move(section), ok};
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

std::string RefusalStatus(const nbr::Refusal& refusal, const modRun::NumberFormat& format) {
  return nbr::RefusalText(refusal, modPrint::ReadableNumbers(format));
}

}  // namespace

std::vector<InputColumn> NbrInputs(bool withAs1) {
  std::vector<InputColumn> inputs = {
      {"b", "cm", true},     {"d", "cm", true},     {"dl", "cm", false},    {"Nd", "kN", true},
      {"Md", "kN·cm", true}, {"fck", "MPa", false}, {"fcd", "MPa", false},  {"steel", "", false},
      {"fyk", "MPa", false}, {"fyd", "MPa", false}, {"diagram", "", false},
  };
  if (withAs1) inputs.push_back({"As1", "cm²", true});
  return inputs;
}

RowWork CheckWork(const TableHeader& header, const ColumnTexts& commandLine,
                  const modRun::NumberFormat& format,
                  std::vector<memorial::MemorialSection>* sections) {
  return WorkOf(
      header, commandLine, format,
      {"MRd", "util", "Md_design", "M1d_min", "gamma_n", "domain", "x", "verdict", "status"}, true,
      sections, [format](const ParsedColumn& column, const std::vector<std::string>& names) {
        const auto result = nbr::Check(column.input, column.As1);
        if (const auto* refusal = std::get_if<nbr::Refusal>(&result)) {
          return Answered{Cells(names, {}, RefusalStatus(*refusal, format)), *refusal};
        }
        const auto& check = std::get<nbr::CheckResult>(result);
        return Answered{Cells(names, modPrint::CheckValues(check, format),
                              VerdictStatus(check.ok, modPrint::CheckNotes(check, format))),
                        check};
      });
}

RowWork DesignWork(const TableHeader& header, const ColumnTexts& commandLine,
                   const modRun::NumberFormat& format,
                   std::vector<memorial::MemorialSection>* sections) {
  return WorkOf(
      header, commandLine, format,
      {"As_req", "As1_req", "bar", "As1", "rho", "util", "verdict", "status"}, false, sections,
      [format](const ParsedColumn& column, const std::vector<std::string>& names) {
        const auto result = nbr::Design(column.input);
        if (const auto* refusal = std::get_if<nbr::Refusal>(&result)) {
          return Answered{Cells(names, {}, RefusalStatus(*refusal, format)), *refusal};
        }
        const auto& design = std::get<nbr::DesignResult>(result);
        return Answered{Cells(names, modPrint::DesignValues(design, format),
                              VerdictStatus(design.ok, modPrint::DesignNotes(design, format))),
                        design};
      });
}

}  // namespace cli
