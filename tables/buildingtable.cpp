/*
 * Turns a building's loads table into a building. Each row is read through the same columns as
 * design --table, merged with the command line and parsed as a member column. Rows that share a
 * pilar and floor become one lance, and each row adds its factored loads to that lance as a
 * combination. A row's problem does not stop the reading; it marks its lance with the first reason
 * found. A missing pilar or floor, an unusable header or stream, or an empty table returns a
 * message instead of a building. After reading, the floors are ordered, their heights are taken
 * from their lances, and each pilar's lances are sorted by floor.
 */
#include "tables/buildingtable.h"

#include <algorithm>
#include <map>

#include "calc/blanks.h"
#include "calc/parsesingle.h"
#include "nbr/input/headermeaning.h"
#include "tables/headernames.h"
#include "tables/nbrinputs.h"
#include "tables/rowcells.h"
#include "tables/tablestart.h"

namespace tables {
namespace {

// The building's own columns, after those of design --table.
enum BuildingColumn : std::size_t { Pilar, Pavimento, Nivel, Length, CombinationName, Count };

// The building's columns are appended after every column of NbrInputs(false), so each one sits at
// that count plus its BuildingColumn value, which is how the reader finds it with own + Pilar and
// the like.
std::vector<InputColumn> BuildingInputs() {
  std::vector<InputColumn> inputs = NbrInputs(false);
  for (const InputColumn& own : {InputColumn{"Pilar", "", true}, InputColumn{"Pavimento", "", true},
                                 InputColumn{"nivel", "", false}, InputColumn{"L", "cm", true},
                                 InputColumn{"Combinação", "", false}}) {
    inputs.push_back(own);
  }
  return inputs;
}

// An absent cell and a cell of blanks both give the empty string, which the reader treats as not
// given.
std::string Trimmed(const std::optional<std::string>& text) {
  return text ? std::string(modRun::TrimBlanks(*text)) : std::string();
}

// A lance as its rows give it, before the floors are ordered.
struct LanceRows {
  std::string pilar;
  std::string floor;
  building::Lance lance;
};

// The lance's section, lengths and materials from its first row; the others must agree.
bool SameLance(const nbr::LanceInput& a, double La, const nbr::LanceInput& b, double Lb) {
  // Values are compared exactly, so any difference in a length or strength counts as another
  // lance; the loads and the second-order method are not compared, since each row brings its own
  // combination.
  return a.column.hx == b.column.hx && a.column.hy == b.column.hy && a.lex == b.lex &&
         a.ley == b.ley && La == Lb && a.column.materials.fckMPa == b.column.materials.fckMPa &&
         a.column.materials.steel == b.column.materials.steel && a.column.cover == b.column.cover &&
         a.column.dl == b.column.dl && a.column.environmentalClass == b.column.environmentalClass &&
         a.supportX == b.supportX && a.supportY == b.supportY;
}

}  // namespace

std::variant<building::Building, std::string> ReadBuildingTable(
    std::istream& in, const ColumnTexts& commandLine, const modRun::NumberFormat& format,
    std::optional<char> separator, const std::function<void(const std::string&)>& note) {
  const std::vector<InputColumn> inputs = BuildingInputs();
  // The offset of the building's own columns: the count of design columns only.
  const std::size_t own = NbrInputs(false).size();
  auto started = ReadTableStart(in, inputs, {separator, {}, format}, note);
  if (auto* problem = std::get_if<TableStartProblem>(&started)) return std::move(problem->text);
  TableStart& start = std::get<TableStart>(started);
  TableDecoding& decoding = start.decoding;
  CsvReader& reader = start.reader;
  const TableHeader& header = start.header;
  // This is checked on the header alone, before any row is read.
  if (auto problem = CharacteristicWithoutGammaF(header, commandLine)) return *std::move(problem);
  // A column the building does not read may only be a label: one that looks like a field
  // (a misspelt moment, a field this command does not take) would be designed as absent.
  for (std::size_t i = 0; i < header.names.size(); ++i) {
    // A header column counts as read when any header position points at it; every other column
    // must be a plain label.
    const bool read = std::any_of(header.positions.begin(), header.positions.end(),
                                  [&](const auto& at) { return at == i; });
    if (read) continue;
    const nbr::HeaderMeaning meaning = nbr::RecogniseHeader(header.names[i]);
    if (const auto* refused = std::get_if<nbr::HeaderRefused>(&meaning)) return refused->text;
    if (std::holds_alternative<nbr::HeaderField>(meaning)) {
      return "a coluna \"" + header.names[i] + "\" não é lida por building";
    }
  }

  const std::optional<std::string> characteristicNd = CharacteristicNdName(header);
  std::vector<LanceRows> lances;
  std::map<std::pair<std::string, std::string>, std::size_t> lanceAt;
  std::vector<std::string> floorNames;  // as they first appear
  std::map<std::string, std::optional<double>> floorLevels;
  while (auto row = reader.next()) {
    if (row->blank) continue;
    if (const auto said = decoding.decode(row->fields, row->line)) note(*said);
    // Short rows are padded with empty fields, so any column index below the header's size can be
    // asked for.
    row->fields.resize(header.names.size());
    const RowCells cells(header, row->fields, format, row->line);
    const std::string pilar = Trimmed(cells.given(own + Pilar));
    const std::string floor = Trimmed(cells.given(own + Pavimento));
    const std::string where = "linha " + std::to_string(row->line);
    // A row without its pilar or floor cannot be placed in any lance, so the whole table is
    // refused rather than one lance.
    if (pilar.empty()) return where + ": falta o pilar";
    if (floor.empty()) return where + ": falta o pavimento";
    if (std::find(floorNames.begin(), floorNames.end(), floor) == floorNames.end()) {
      floorNames.push_back(floor);
      // Every floor gets an entry, even one never given a nivel, so the later all_of sees each
      // floor.
      floorLevels[floor] = std::nullopt;
    }
    // Only a row's first problem is kept; each check below gives way to an earlier one.
    std::optional<std::string> problem;
    if (row->problem != CsvRecord::Problem::None) problem = where + ": a linha não pôde ser lida";
    if (const auto unreadable = cells.problem(); unreadable && !problem) {
      problem = where + ": " + *unreadable;
    }
    // A floor's level comes from the first row that gives a readable one; rows of that floor that
    // come later are not checked against it.
    if (const auto level = cells.given(own + Nivel); level && !floorLevels[floor]) {
      const auto value = modRun::ReadDouble(*level, format);
      if (std::holds_alternative<double>(value)) {
        floorLevels[floor] = std::get<double>(value);
      } else if (!problem) {
        problem = where + ": nivel \"" + *level + "\" não é um número";
      }
    }
    // L stays 0 when missing or not positive, and the row is then refused.
    double L = 0;
    const auto lengthText = cells.given(own + Length);
    const auto length = modRun::ReadDouble(lengthText.value_or(""), format);
    if (std::holds_alternative<double>(length) && std::get<double>(length) > 0) {
      L = std::get<double>(length);
    } else if (!problem) {
      problem = where + ": L \"" + lengthText.value_or("") + "\" não é um comprimento positivo";
    }
    ColumnTexts texts = RowTexts(cells, false, characteristicNd);
    // lex and ley default to the row's L before the merge, so a command-line lex or ley reaches
    // only rows with no L.
    if (!texts.lex) texts.lex = lengthText;
    if (!texts.ley) texts.ley = lengthText;
    const ColumnTexts merged = Over(texts, commandLine);
    // Parsed in design mode: phi and the layout become bounds, and As1 is refused.
    const auto parsed = ParseColumn(merged, format, false);
    if (!problem) {
      if (const auto* text = std::get_if<std::string>(&parsed)) problem = where + ": " + *text;
    }
    nbr::LanceInput input;
    nbr::Combination combination;
    // The lance input has its section loads zeroed, because each row's factored Nd and end moments
    // go into its combination instead. A row whose parse failed leaves both at their defaults and
    // is still counted as a combination of its refused lance.
    if (const auto* column = std::get_if<ParsedColumn>(&parsed); column && column->member) {
      const nbr::MemberColumnInput& member = *column->member;
      input.column = member.column;
      input.column.Nd = 0;
      input.column.Mx = 0;
      input.column.My = 0.0;
      input.lex = member.x.le;
      input.ley = member.y.le;
      input.supportX = member.x.support;
      input.supportY = member.y.support;
      input.method = member.method;
      combination = {Trimmed(cells.given(own + CombinationName)),
                     member.column.Nd,
                     member.x.top,
                     member.x.base,
                     member.x.mid,
                     member.y.top,
                     member.y.base,
                     member.y.mid};
    }
    // The first row of a pilar and floor fixes the lance's L and input; later rows only add
    // combinations and must agree with it.
    const auto key = std::pair{pilar, floor};
    auto found = lanceAt.find(key);
    if (found == lanceAt.end()) {
      found = lanceAt.emplace(key, lances.size()).first;
      LanceRows fresh{pilar, floor, {}};
      fresh.lance.L = L;
      fresh.lance.input = input;
      lances.push_back(std::move(fresh));
    }
    building::Lance& lance = lances[found->second].lance;
    // The comparison starts with the second row, once combinations holds the first; a lance that
    // is already refused is not compared again.
    if (!problem && !lance.problem && !lance.input.combinations.empty() &&
        !SameLance(lance.input, lance.L, input, L)) {
      problem = where + ": o lance " + pilar + " – " + floor +
                " já tem outra seção, outro L ou outros materiais";
    }
    // An unnamed third row of a lance becomes "combinação 3", counting the combinations already
    // held.
    if (combination.name.empty()) {
      combination.name = "combinação " + std::to_string(lance.input.combinations.size() + 1);
    }
    if (problem && !lance.problem) lance.problem = problem;
    lance.input.combinations.push_back(std::move(combination));
  }
  if (reader.failed()) return std::string("a tabela não pôde ser lida até o fim");
  if (lances.empty()) return std::string("a tabela não tem nenhuma linha");

  // Floors by nivel where every floor has one, else bottom first as they appear.
  std::vector<std::string> ordered = floorNames;
  // Levels order the floors only when every floor has one; a single floor without nivel sends the
  // whole building back to appearance order.
  const bool levelled = std::all_of(floorLevels.begin(), floorLevels.end(),
                                    [](const auto& level) { return level.second.has_value(); });
  if (levelled) {
    // stable_sort keeps floors of equal nivel in their order of appearance.
    std::stable_sort(ordered.begin(), ordered.end(), [&](const auto& a, const auto& b) {
      return *floorLevels[a] < *floorLevels[b];
    });
  }
  building::Building result;
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    // A floor's index is its place in the ordered list, and its height starts at 0 until a lance
    // sets it.
    result.floors.push_back({ordered[i], static_cast<int>(i), 0});
  }
  // The name is always found, because ordered holds every floor a lance was read with.
  const auto floorIndex = [&](const std::string& name) {
    return static_cast<std::size_t>(std::find(ordered.begin(), ordered.end(), name) -
                                    ordered.begin());
  };
  for (LanceRows& rows : lances) {
    rows.lance.floor = floorIndex(rows.floor);
    building::Floor& floor = result.floors[rows.lance.floor];
    // The height is the L of the floor's first lance, in the order lances first appeared, with a
    // nonzero L. For example, rows of 280 then 300 on one floor give 280.
    if (floor.height == 0) floor.height = rows.lance.L;
    auto pilar = std::find_if(result.pilares.begin(), result.pilares.end(),
                              [&](const building::Pilar& p) { return p.name == rows.pilar; });
    // Pilares are kept in the order of their first row.
    if (pilar == result.pilares.end()) {
      result.pilares.push_back({rows.pilar, {}});
      pilar = result.pilares.end() - 1;
    }
    pilar->lances.push_back(std::move(rows.lance));
  }
  for (building::Pilar& pilar : result.pilares) {
    // A pilar's rows may come in any order of floors; sorting by floor index puts its lances
    // bottom first.
    std::stable_sort(
        pilar.lances.begin(), pilar.lances.end(),
        [](const building::Lance& a, const building::Lance& b) { return a.floor < b.floor; });
  }
  return result;
}

}  // namespace tables
