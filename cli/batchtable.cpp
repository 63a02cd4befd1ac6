/*
 * Turns each row of a batch table into result cells. BatchWork chooses the result columns from the
 * header and the settings, and its compute closure solves every row through Solve and writes the
 * cells in column order. Solve stops at the first problem and reports it in status: a problem in
 * the cells, an unreadable Md, or a failed calculation. Every cell except status stays empty
 * unless the row was solved.
 */
#include "cli/batchtable.h"

#include <optional>
#include <string>
#include <variant>

#include "calc/calculate.h"
#include "calc/exactroot.h"
#include "calc/failuretext.h"
#include "calc/formatpattern.h"
#include "calc/formatshortest.h"
#include "calc/parsesingle.h"
#include "calc/utilisation.h"
#include "cli/sectiontexts.h"

namespace cli {

using tables::InputColumn;
using tables::RowCells;
using tables::TableHeader;

namespace {

// Input column positions, in the order BatchInputs lists them; Solve reads a row's cells by these.
enum Column : std::size_t { b, d, As1, Nd, fcd, fyd, dl, Md };

// One row's answer, from which every result cell is written.
struct BatchAnswer {
  // Set only when Calculate succeeded; each result cell reads it, so cells are written only then.
  std::optional<modRun::Results> results;
  std::string status;
  // Present only when the row gave Md and it could be read.
  std::optional<float> Md;
  // Filled only with --exact on a solved row.
  std::optional<modRun::ExactRoot> exact;
};

struct ResultColumn {
  std::string_view name;
  // The cell of a solved row; unsolved rows leave every cell but status empty.
  std::string (*cell)(const BatchAnswer&, const modRun::NumberFormat&);
};

const modRun::Solution& SolutionOf(const BatchAnswer& a) { return a.results->solution; }

// The table of result columns: names, order and cells in one place.
std::vector<ResultColumn> ColumnsFor(bool withMd, bool exact) {
  using F = const modRun::NumberFormat&;
  // status has no cell function: BatchWork writes the row's status in its place, whether the row
  // was solved or not.
  std::vector<ResultColumn> columns = {
      {"ro", [](const BatchAnswer& a, F) { return a.results->Ro; }},
      {"MRdx", [](const BatchAnswer& a, F) { return a.results->MRdx; }},
      {"x",
       [](const BatchAnswer& a, F f) { return modRun::FormatShortest(SolutionOf(a).stepX, f); }},
      {"NRd", [](const BatchAnswer& a,
                 F f) { return modRun::FormatShortest(SolutionOf(a).state.NRd, f); }},
      {"domain", [](const BatchAnswer& a,
                    F) { return std::string(modRun::DomainName(SolutionOf(a).domain)); }},
      {"status", nullptr},
  };
  if (withMd) {
    columns.push_back({"util", [](const BatchAnswer& a, F f) {
                         // The cell is empty when the row gave no Md or when Utilisation gives
                         // nullopt, as it does when MRd is zero.
                         const auto util = a.Md
                                               ? modRun::Utilisation(*a.Md, SolutionOf(a).state.MRd)
                                               : std::nullopt;
                         return util ? modRun::FormatPattern(*util, "0.#0", f) : std::string();
                       }});
  }
  if (exact) {
    columns.push_back({"x_exact", [](const BatchAnswer& a, F f) {
                         return a.exact ? modRun::FormatShortest(a.exact->x, f) : std::string();
                       }});
    columns.push_back({"MRd_exact", [](const BatchAnswer& a, F f) {
                         return a.exact ? modRun::FormatShortest(a.exact->MRd, f) : std::string();
                       }});
  }
  return columns;
}

BatchAnswer Solve(const RowCells& cells, bool exact, const modRun::NumberFormat& format) {
  BatchAnswer answer;
  // A problem already found in the row's cells comes first and skips the calculation.
  if (const auto problem = cells.problem()) {
    answer.status = *problem;
    return answer;
  }
  // A moment that is given but cannot be read makes the row bad input, as any field.
  if (const auto text = cells.given(Md)) {
    const auto read = modRun::ReadSingle(*text, format);
    if (const auto* error = std::get_if<modRun::ParseError>(&read)) {
      // The status quotes the typed text: an Md cell holding abc gives Md = “abc” followed by the
      // parse error's text.
      answer.status = "Md = “" + *text + "” " + std::string(modRun::ParseErrorText(*error));
      return answer;
    }
    answer.Md = std::get<float>(read);
  }
  // With no problem reported, the four required cells are taken to hold text; the three optional
  // ones are passed on as given or absent.
  const modRun::InputTexts texts =
      InputTextsOf({*cells.text(b), *cells.text(d), *cells.text(As1), *cells.text(Nd),
                    cells.given(fcd), cells.given(fyd), cells.given(dl)},
                   format);
  auto outcome = modRun::Calculate(texts, format);
  if (const auto* failure = std::get_if<modRun::Failure>(&outcome)) {
    answer.status = modRun::DescribeFailure(*failure, format);
    return answer;
  }
  answer.results = std::move(std::get<modRun::Results>(outcome));
  answer.status = "ok";
  // The exact root is sought only for a solved row, starting from its grid solution.
  if (exact) answer.exact = modRun::FindExactRoot(answer.results->solution);
  return answer;
}

}  // namespace

const std::vector<InputColumn>& BatchInputs() {
  // Built once on first use. The third field is true for the four required columns, and the order
  // of the entries must match Column.
  static const std::vector<InputColumn> kInputs = {
      {"b", "cm", true},     {"d", "cm", true},     {"As1", "cm²", true}, {"Nd", "kN", true},
      {"fcd", "MPa", false}, {"fyd", "MPa", false}, {"dl", "cm", false},  {"Md", "kN·cm", false},
  };
  return kInputs;
}

RowWork BatchWork(const TableHeader& header, const BatchSettings& settings,
                  const modRun::NumberFormat& format) {
  // The util column depends on the header having an Md column, not on any row filling it.
  const std::vector<ResultColumn> columns = ColumnsFor(header.at(Md).has_value(), settings.exact);
  RowWork work;
  for (const ResultColumn& column : columns) work.resultNames.emplace_back(column.name);
  // The closure copies the columns, the flag and the format, so it keeps no reference into
  // BatchWork's locals.
  work.compute = [columns, exact = settings.exact, format](const RowCells& cells) {
    const BatchAnswer answer = Solve(cells, exact, format);
    std::vector<std::string> texts;
    for (const ResultColumn& column : columns) {
      if (!column.cell) {
        texts.push_back(answer.status);
      } else {
        texts.push_back(answer.results ? column.cell(answer, format) : std::string());
      }
    }
    return RowResult{texts, {}};
  };
  return work;
}

}  // namespace cli
