/*
 * Builds the building's schedule table. ScheduleRows walks each pilar's lances in order, and RowOf
 * fills one row of the Cell-indexed columns that ScheduleHeader names, from the lance's result
 * and, when present, its detailing. Which cells are filled depends on what the design holds: a
 * refusal text, a LanceRefusal, or a LanceDesignResult. The last is turned into the
 * MemberDesignResult that the single-column table reads, so both tables share the same values and
 * notes. AllPass answers whether every lance passed and none had its bars refused.
 */
#include "tables/buildingschedule.h"

#include <algorithm>

#include "calc/formatshortest.h"
#include "calc/roundednumber.h"
#include "detailing/detailingtexts.h"
#include "report/answerlines.h"
#include "tables/resultcolumns.h"

namespace tables {
namespace {

using modRun::RoundedNumber;
using modRun::Rounding;

// Each enumerator is a column index that must follow ScheduleHeader's order. Cells, the last, is
// the count of columns and sizes every row.
enum Cell : std::size_t {
  PilarCell,
  Floor,
  Hx,
  Hy,
  Length,
  Fck,
  Layout,
  N,
  Phi,
  As,
  AsCalc,
  Rho,
  Stirrups,
  Ties,
  Lap,
  SpliceCell,
  Nd,
  Util,
  Situation,
  CombinationCell,
  Verdict,
  Status,
  Cells
};

std::string Given(double value, const modRun::NumberFormat& format) {
  return modRun::FormatShortest(value, format);
}

// The first value with that name, or an empty cell when MemberDesignValues gave none.
std::string ValueOf(const std::vector<modPrint::NamedValue>& values, std::string_view name) {
  const auto found = std::find_if(values.begin(), values.end(),
                                  [&](const modPrint::NamedValue& v) { return v.name == name; });
  return found == values.end() ? std::string() : found->value;
}

std::string SpliceText(building::Splice splice) {
  switch (splice) {
    case building::Splice::Compression:
      return "compressão";
    case building::Splice::Tension:
      return "tração";
    case building::Splice::None:
      break;
  }
  return {};
}

// What design --table says of one column, for the lance's governing combination: the same
// values and notes, so the same cells.
nbr::MemberDesignResult AsMemberDesign(const nbr::LanceDesignResult& design) {
  nbr::MemberDesignResult member;
  // When the design failed there is no governing combination. The first prepared entry then
  // supplies the column and member, and the answer stays default, so prepared must not be empty.
  const std::size_t g = design.ok ? design.governing : 0;
  member.column = design.prepared[g].column;
  member.member = design.prepared[g].member;
  member.barCost = design.barCost;
  member.bars = design.bars;
  if (design.ok) member.answer = design.answers[g];
  member.shortfall = design.shortfall;
  member.candidatesChecked = design.candidatesChecked;
  member.ok = design.ok;
  return member;
}

std::string Joined(const std::vector<std::string>& notes) {
  std::string text;
  for (const std::string& note : notes) {
    // Warnings are left out: {"aviso: x", "a", "b"} gives "a | b".
    if (note.rfind("aviso: ", 0) == 0) continue;
    if (!text.empty()) text += " | ";
    text += note;
  }
  return text;
}

// A designed lance whose bars cannot be made.
bool BarsRefused(const detailing::LanceDetail* detail) {
  return detail && detail->designed && detail->refusal;
}

std::vector<std::string> RowOf(const std::string& pilar, const building::Building& b,
                               const building::Lance& lance, const building::LanceResult& result,
                               const detailing::LanceDetail* detail, bool first,
                               const modRun::NumberFormat& format) {
  std::vector<std::string> row(Cells);
  row[PilarCell] = pilar;
  // A floor index past the building's floors leaves the cell empty.
  row[Floor] = lance.floor < b.floors.size() ? b.floors[lance.floor].name : std::string();
  const nbr::ColumnInput& column = lance.input.column;
  // A lance with a problem shows no section or fck, but its length still shows. A column without
  // fck shows "25".
  if (!lance.problem) {
    row[Hx] = Given(column.hx, format);
    row[Hy] = Given(column.hy, format);
    row[Fck] = column.materials.fckMPa ? Given(*column.materials.fckMPa, format) : "25";
  }
  row[Length] = Given(lance.L, format);
  // Refusals end the row early. The design cells stay empty; only verdict and status are filled,
  // plus the combination name for a LanceRefusal whose index is in range.
  if (const auto* text = std::get_if<std::string>(&result.design)) {
    row[Verdict] = "recusado";
    row[Status] = *text;
    return row;
  }
  if (const auto* refusal = std::get_if<nbr::LanceRefusal>(&result.design)) {
    row[Verdict] = "recusado";
    row[CombinationCell] = refusal->combination < lance.input.combinations.size()
                               ? lance.input.combinations[refusal->combination].name
                               : std::string();
    row[Status] = modPrint::MemberRefusalLine(refusal->reason, format);
    return row;
  }
  const auto& design = std::get<nbr::LanceDesignResult>(result.design);
  const nbr::MemberDesignResult member = AsMemberDesign(design);
  const auto values = modPrint::MemberDesignValues(member, format);
  row[Layout] = ValueOf(values, "layout");
  row[N] = ValueOf(values, "n");
  row[Phi] = ValueOf(values, "phi");
  row[As] = ReadableCell("As", ValueOf(values, "As"), format);
  row[AsCalc] = ReadableCell("As_calc", ValueOf(values, "As_calc"), format);
  row[Rho] = ReadableCell("rho", ValueOf(values, "rho"), format);
  row[Stirrups] = ValueOf(values, "stirrups");
  row[Ties] = ValueOf(values, "ties");
  // The first lance of each pilar never shows splice or lap.
  if (!first) {
    row[SpliceCell] = SpliceText(result.splice);
    if (detail && detail->lap) row[Lap] = modRun::FormatShortest(detail->lap->length, format);
  }
  if (design.ok) {
    const std::size_t g = design.governing;
    // Nd of the governing combination is rounded to the nearest whole number: 1234.6 gives "1235".
    row[Nd] = RoundedNumber(lance.input.combinations[g].Nd, 0, Rounding::Nearest, format)
                  .value_or(std::string());
    row[Util] = ReadableCell("util", ValueOf(values, "util"), format);
    row[Situation] = ValueOf(values, "situation");
    row[CombinationCell] = lance.input.combinations[g].name;
  }
  // A bar refusal from detailing turns even a passing design into "recusado". The design cells are
  // already filled by this point.
  if (BarsRefused(detail)) {
    row[Verdict] = "recusado";
    row[Status] = detailing::RefusalText(*detail->refusal);
    return row;
  }
  row[Verdict] = result.ok ? "ok" : "falha";
  const std::string why = Joined(modPrint::MemberDesignNotes(member, format));
  // A failing lance shows its joined notes, or "falha" when every note was a warning or there were
  // none.
  row[Status] = result.ok ? "ok" : (why.empty() ? "falha" : why);
  return row;
}

}  // namespace

std::vector<std::string> ScheduleHeader() {
  return {"Pilar",     "Pavimento",   "hx (cm)",  "hy (cm)",  "L (cm)",        "fck (MPa)",
          "layout",    "n",           "phi (mm)", "As (cm²)", "As_calc (cm²)", "rho (%)",
          "stirrups",  "ties",        "lap (cm)", "splice",   "Nd (kN)",       "util",
          "situation", "combination", "verdict",  "status"};
}

std::vector<std::vector<std::string>> ScheduleRows(
    const building::Building& building, const std::vector<building::PilarResult>& results,
    const std::vector<detailing::PilarDetail>& details, const modRun::NumberFormat& format) {
  std::vector<std::vector<std::string>> rows;
  for (std::size_t i = 0; i < building.pilares.size(); ++i) {
    const building::Pilar& pilar = building.pilares[i];
    for (std::size_t k = 0; k < pilar.lances.size(); ++k) {
      // details may be shorter than the building, which leaves no detail for that lance. results
      // must have an entry for every pilar and lance, since it is indexed without a check.
      const detailing::LanceDetail* detail =
          i < details.size() && k < details[i].lances.size() ? &details[i].lances[k] : nullptr;
      rows.push_back(RowOf(pilar.name, building, pilar.lances[k], results[i].lances[k], detail,
                           k == 0, format));
    }
  }
  return rows;
}

bool AllPass(const std::vector<building::PilarResult>& results,
             const std::vector<detailing::PilarDetail>& details) {
  // Walks results, not the building: an empty results list passes. The first lance that failed or
  // had its bars refused ends the walk with false.
  for (std::size_t i = 0; i < results.size(); ++i) {
    for (std::size_t k = 0; k < results[i].lances.size(); ++k) {
      if (!results[i].lances[k].ok) return false;
      if (i < details.size() && k < details[i].lances.size() &&
          BarsRefused(&details[i].lances[k])) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace tables
