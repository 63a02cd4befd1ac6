/*
 * Builds the building's calculation memorial as a numbered sequence of parts. Part 0 is a summary
 * drawn from the building and its schedule and take-off tables. Each pilar then gets an opening
 * part, one part per lance and a part for its laps and bars. BuildingParts walks the pilares once
 * to record where each pilar's parts, schedule rows and bar rows begin, and builds any part on
 * demand from its index. SourceOf hands that out as a count and a callback to WriteParts or
 * PartsLines. The schedule and bar tables are read as running pilar by pilar in the building's
 * order.
 */
#include "memorial/buildingmemorial.h"

#include <QDir>
#include <QString>
#include <algorithm>
#include <array>
#include <utility>

#include "memorial/lancecontent.h"
#include "memorial/outline.h"
#include "memorial/partswriter.h"
#include "memorial/pilarlaps.h"
#include "memorial/quantities.h"

namespace memorial {
namespace {

// "verdict" and "status" are column names in the schedule file, not displayed titles.
const std::string kVerdict = "verdict";
const std::string kStatus = "status";

// A lance that does not pass reads in red, as in a table's memorial.
void MarkFailures(Table& table, const CsvTable& schedule, std::size_t first) {
  // The loop stops at whichever ends first: the table's rows or the schedule's rows from first
  // onward.
  for (std::size_t r = 0; r < table.rows.size() && first + r < schedule.rows.size(); ++r) {
    // Any verdict other than "ok", including an empty or missing cell, marks the row as a failure.
    if (CellOf(schedule, schedule.rows[first + r], kVerdict) != "ok") {
      table.rows[r].style = RowStyle::Failure;
    }
  }
}

Table SectionsTable(const CsvTable& schedule) {
  // Each entry maps a schedule column name to its displayed title and alignment. The table covers
  // every schedule row, so table row r matches schedule row r.
  Table table = TableOf(schedule,
                        {{"Pilar", "pilar", Align::Left},
                         {"Pavimento", "pavimento", Align::Left},
                         {"hx (cm)", "hx", Align::Right},
                         {"hy (cm)", "hy", Align::Right},
                         {"L (cm)", "L", Align::Right},
                         {"fck (MPa)", "fck", Align::Right},
                         {"layout", "arranjo", Align::Right},
                         {"n", "n", Align::Right},
                         {"phi (mm)", "φ", Align::Right},
                         {"As (cm²)", "As", Align::Right},
                         {"As_calc (cm²)", "As,calc", Align::Right},
                         {"rho (%)", "ρ", Align::Right},
                         {"stirrups", "estribos", Align::Left},
                         {"ties", "grampos", Align::Right}},
                        0, schedule.rows.size());
  MarkFailures(table, schedule, 0);
  // As,calc stands in the file for what a lance's design needed; where no lance gives it, the
  // column is left out and the others fit the page.
  DropEmptyColumns(table, {"As,calc"});
  return table;
}

Table ResultsTable(const CsvTable& schedule) {
  Table table = TableOf(schedule,
                        {{"Pilar", "pilar", Align::Left},
                         {"Pavimento", "pavimento", Align::Left},
                         {"lap (cm)", "emenda", Align::Right},
                         {"splice", "tipo", Align::Left},
                         {"Nd (kN)", "Nd", Align::Right},
                         {"util", "util.", Align::Right},
                         {"situation", "situação", Align::Left},
                         {"combination", "combinação", Align::Left},
                         {kVerdict, "resultado", Align::Left}},
                        0, schedule.rows.size());
  MarkFailures(table, schedule, 0);
  return table;
}

// The take-off's lines per steel and φ, then its totals beside the concrete and forms, which
// the file gives in its last column.
std::pair<Table, Table> TakeOffTables(const CsvTable& takeOff) {
  Table steel = TableOf(takeOff,
                        {{"aço", "aço", Align::Left},
                         {"phi (mm)", "φ (mm)", Align::Right},
                         {"comprimento (m)", "comprimento (m)", Align::Right},
                         {"massa (kg)", "massa (kg)", Align::Right}},
                        0, takeOff.rows.size());
  Table totals{{}, {Align::Left, Align::Right}, {}};
  std::vector<Row> lines;
  for (std::size_t r = 0; r < takeOff.rows.size(); ++r) {
    const auto& row = takeOff.rows[r];
    // A row with a φ is a steel line. Any other row is a total, whose name is its first cell and
    // whose value is its last.
    if (!CellOf(takeOff, row, "phi (mm)").empty()) {
      lines.push_back(std::move(steel.rows[r]));
      continue;
    }
    // An empty row yields an empty name and value rather than calling front() or back() on it.
    const std::string name = row.empty() ? std::string() : row.front();
    totals.rows.push_back({{name, row.empty() ? std::string() : row.back()},
                           name == "total com perdas" ? RowStyle::Strong : RowStyle::Normal});
  }
  // The rows that were moved into totals' place stay behind in the old vector and are dropped
  // here.
  steel.rows = std::move(lines);
  return {std::move(steel), std::move(totals)};
}

std::string ContinuityText(building::Continuity continuity) {
  if (continuity == building::Continuity::None) {
    // Both texts start with a space because they are appended directly after the summary
    // paragraph's last sentence.
    return " Cada lance foi dimensionado sozinho (--continuity none); as barras de um lance "
           "que não têm uma de baixo no seu lugar nascem em esperas.";
  }
  return " De cima para baixo, quando a seção não muda, o lance de baixo foi escolhido entre "
         "os arranjos que contêm as posições das barras do lance de cima, de bitola não menor, "
         "para que cada barra de cima emende numa de baixo; sem um que passe, o lance foi "
         "dimensionado sozinho e as barras de cima sem uma de baixo nascem em esperas.";
}

Part SummaryPart(const BuildingMemorial& m, const MemorialHeader& header) {
  const modRun::NumberFormat& format = header.format;
  const building::Building& b = m.building;
  const CsvTable& schedule = m.tables.schedule;
  Part part{"Resumo do edifício", {}};
  auto& blocks = part.blocks;
  blocks.push_back(Heading{"Memorial de cálculo – pilares do edifício", HeadingLevel::Part});
  if (!b.name.empty()) blocks.push_back(Paragraph{b.name, TextStyle::Strong, false});
  // These are totals over the whole building. They count every lance and combination of the input,
  // not only those in the schedule.
  std::size_t lances = 0, combinations = 0;
  for (const building::Pilar& pilar : b.pilares) {
    lances += pilar.lances.size();
    for (const building::Lance& lance : pilar.lances) {
      combinations += lance.input.combinations.size();
    }
  }
  blocks.push_back(Paragraph{
      Plural(b.pilares.size(), "pilar", "pilares") + ", " + Plural(lances, "lance", "lances") +
          " em " + Plural(b.floors.size(), "pavimento", "pavimentos") + ", " +
          Plural(combinations, "combinação", "combinações") +
          " de carga ao todo. Cada lance (o pilar entre um pavimento e o de cima) foi dimensionado "
          "como "
          "pilar pelo modelo completo da NBR 6118:2014 (esbeltez, efeitos locais de 2ª ordem, "
          "as quatro situações) para todas as suas combinações de uma vez: o arranjo de menor "
          "custo que passa em todas, com a combinação e a situação que governam. Barras acima "
          "de φ 32 não entram, porque não se emendam por traspasse." +
          ContinuityText(m.continuity),
      TextStyle::Body, false});
  std::array<std::size_t, 3> counts{};
  std::vector<Block> reasons;
  for (const auto& row : schedule.rows) {
    const std::string verdict = CellOf(schedule, row, kVerdict);
    // Slot 0 counts "ok", slot 2 counts "recusado" and slot 1 counts any other verdict. For
    // example, the verdicts ok, ok, recusado and one other give counts {2, 1, 1}.
    ++counts[verdict == "ok" ? 0 : verdict == "recusado" ? 2 : 1];
    const std::string status = CellOf(schedule, row, kStatus);
    // Refused rows land here as well, so the reasons list covers both rows that do not pass and
    // rows without a calculation.
    if (verdict != "ok") {
      reasons.push_back(Paragraph{CellOf(schedule, row, "Pilar") + " – " +
                                      CellOf(schedule, row, "Pavimento") + ": " + status,
                                  TextStyle::Body, true});
    }
  }
  blocks.push_back(Paragraph{"Atendem: " + std::to_string(counts[0]) +
                                 "; não atendem: " + std::to_string(counts[1]) +
                                 "; recusados: " + std::to_string(counts[2]) + ".",
                             TextStyle::Strong, false});
  Outline outline(blocks);
  outline.heading("Pavimentos");
  Table floors{
      {"nível", "pavimento", "altura (cm)"}, {Align::Right, Align::Left, Align::Right}, {}};
  for (const building::Floor& floor : b.floors) {
    // A height of zero or less is shown as a dash instead of a number.
    floors.rows.push_back({{std::to_string(floor.order), floor.name,
                            floor.height > 0 ? Number(floor.height, format) : "—"},
                           RowStyle::Normal});
  }
  outline.add(std::move(floors));
  outline.heading("Quadro de pilares");
  outline.add(
      Paragraph{"Um lance por linha, de baixo para cima em cada pilar, como no arquivo "
                "do quadro (--csv).",
                TextStyle::Body, false});
  outline.add(Heading{"Seções e armaduras", HeadingLevel::Sub});
  Table sections = SectionsTable(schedule);
  // This is checked after SectionsTable may have dropped the As,calc column, so the note below
  // names As,calc only when the table shows it.
  const bool asCalc =
      std::find(sections.header.begin(), sections.header.end(), "As,calc") != sections.header.end();
  outline.add(std::move(sections));
  outline.add(Paragraph{std::string("hx, hy e L em cm; fck em MPa; arranjo nx×ny; φ em mm; ") +
                            (asCalc ? "As e As,calc" : "As") + " em cm²; ρ em %.",
                        TextStyle::Note, false});
  outline.add(Heading{"Emendas, esforços e resultado", HeadingLevel::Sub});
  outline.add(ResultsTable(schedule));
  outline.add(
      Paragraph{"emenda: o traspasse na base do lance, em cm, de compressão ou de "
                "tração (no primeiro lance as barras emendam nas esperas da fundação, "
                "uma marca da lista de barras); Nd em kN e util. da combinação que "
                "governa.",
                TextStyle::Note, false});
  // The subheading appears only when at least one row has a reason to show.
  if (!reasons.empty()) {
    outline.add(Heading{"Lances que não atendem ou sem cálculo, e por quê", HeadingLevel::Sub});
    outline.add(std::move(reasons));
  }
  outline.heading("Resumo de aço");
  auto [steel, totals] = TakeOffTables(m.tables.takeOff);
  outline.add(std::move(steel));
  outline.add(std::move(totals));
  outline.add(
      Paragraph{"Por aço e bitola, de todas as marcas da lista de barras; concreto e "
                "formas dos pilares de piso a piso; taxa: aço sem perdas por m³ de "
                "concreto.",
                TextStyle::Note, false});
  outline.heading("Hipóteses");
  for (const char* text :
       {"As emendas e ancoragens tomam As,calc/As,ef = 1, a favor da segurança.",
        "A ancoragem das esperas na fundação é tomada no concreto do primeiro lance; cabe ao "
        "projetista da fundação confirmá-la.",
        "Estribos e grampos de 5 mm são de CA-60, como vendidos; os de 6,3 mm ou mais, de CA-50.",
        "Cada pilar tem o seu capítulo nas páginas seguintes: os lances de baixo para cima, "
        "cada um com as suas combinações numa tabela e o memorial completo da que governa; as "
        "emendas com as fórmulas e os números; a lista de barras."}) {
    outline.add(Paragraph{text, TextStyle::Body, true});
  }
  return part;
}

// A pilar's opening: its lances as the schedule gives them.
Part PilarPart(const building::Pilar& pilar, const CsvTable& schedule, std::size_t first) {
  Part part{"Pilar " + pilar.name, {}};
  auto& blocks = part.blocks;
  blocks.push_back(Heading{"Pilar " + pilar.name, HeadingLevel::Part});
  std::string text = Plural(pilar.lances.size(), "lance", "lances");
  // The row count is clamped to the schedule rows left after first. The inner min keeps the
  // subtraction from wrapping when first lies past the end: with 10 rows and first 12 it gives 10
  // − 10 = 0.
  const std::size_t count =
      std::min(pilar.lances.size(), schedule.rows.size() - std::min(first, schedule.rows.size()));
  // With no rows, the floor range is omitted so that no schedule row is read.
  if (count > 0) {
    text += ", de " + CellOf(schedule, schedule.rows[first], "Pavimento") + " a " +
            CellOf(schedule, schedule.rows[first + count - 1], "Pavimento");
  }
  text +=
      ". Nas páginas seguintes, cada lance de baixo para cima com o memorial da combinação "
      "que governa; depois as emendas, os comprimentos e a lista de barras do pilar.";
  blocks.push_back(Paragraph{text, TextStyle::Body, false, true});
  Table table = TableOf(schedule,
                        {{"Pavimento", "pavimento", Align::Left},
                         {"L (cm)", "L", Align::Right},
                         {"layout", "arranjo", Align::Right},
                         {"n", "n", Align::Right},
                         {"phi (mm)", "φ", Align::Right},
                         {"stirrups", "estribos", Align::Left},
                         {"lap (cm)", "emenda", Align::Right},
                         {"splice", "tipo", Align::Left},
                         {"combination", "combinação", Align::Left},
                         {"util", "util.", Align::Right},
                         {kVerdict, "resultado", Align::Left}},
                        first, count);
  // The table's rows start at schedule row first, so failures are marked from the same offset.
  MarkFailures(table, schedule, first);
  blocks.push_back(std::move(table));
  blocks.push_back(
      Paragraph{"L e emenda em cm; φ em mm; combinação e util.: as que governam o "
                "lance. As seções estão no quadro do resumo e no memorial de cada "
                "lance.",
                TextStyle::Note, false});
  return part;
}

// The parts in order: the summary, then per pilar its opening, a part per lance and its
// laps and bars. Where each pilar starts is found once, so every part is found in time
// that does not grow with the building.
class BuildingParts {
 public:
  // Index 0 is the summary, so the first pilar starts at part 1, and each pilar takes lancesOf(i)
  // + 2 parts. For example, pilares with 3 and 2 lances start at parts 1 and 6, and the count is
  // 10.
  BuildingParts(const BuildingMemorial& memorial, const MemorialHeader& header)
      : m_(memorial), header_(header) {
    std::size_t part = 1, scheduleRow = 0, barRow = 0;
    for (std::size_t i = 0; i < pilares(); ++i) {
      starts_.push_back({part, scheduleRow, barRow});
      part += lancesOf(i) + 2;
      // Schedule rows advance by the building's lance count, not by lancesOf, because the schedule
      // keeps one row per building lance. Bar rows advance by the pilar's number of marks.
      scheduleRow += m_.building.pilares[i].lances.size();
      barRow += m_.details[i].marks.size();
    }
    count_ = part;
  }

  std::size_t count() const { return count_; }

  // index must be below count(). With no pilares, starts_ is empty and only index 0 is valid.
  Part at(std::size_t index) const {
    if (index == 0) return SummaryPart(m_, header_);
    // The last pilar that starts at or before the index.
    const auto next =
        std::upper_bound(starts_.begin(), starts_.end(), index,
                         [](std::size_t at, const Start& start) { return at < start.part; });
    // upper_bound finds the first pilar starting after index, and the one before it holds the
    // part. The first start is 1 and index is at least 1 here, so i never wraps. In the 3-and-2
    // example, index 7 gives i = 1 and offset 1, which is that pilar's first lance.
    const std::size_t i = static_cast<std::size_t>(next - starts_.begin()) - 1;
    const Start& start = starts_[i];
    const building::Pilar& pilar = m_.building.pilares[i];
    const std::size_t offset = index - start.part;
    if (offset == 0) return PilarPart(pilar, m_.tables.schedule, start.scheduleRow);
    if (offset <= lancesOf(i)) {
      const std::size_t k = offset - 1;
      const building::Lance& lance = pilar.lances[k];
      // A floor index outside the building's floors gives an empty floor name.
      const std::string floor = lance.floor < m_.building.floors.size()
                                    ? m_.building.floors[lance.floor].name
                                    : std::string();
      const auto& detailed = m_.details[i].lances;
      const auto refused =
          k < detailed.size() && detailed[k].designed ? detailed[k].refusal : std::nullopt;
      return LancePart(pilar.name, floor, lance, m_.results[i].lances[k], refused, header_);
    }
    // The offset here is lancesOf(i) + 1, the pilar's last part.
    return PilarLapsPart(m_.details[i], m_.tables.bars, start.barRow, m_.details[i].marks.size(),
                         header_);
  }

 private:
  struct Start {
    std::size_t part = 0;
    std::size_t scheduleRow = 0;
    std::size_t barRow = 0;
  };

  // Pilares designed and detailed alike; any beyond the shortest of the lists are left out.
  std::size_t pilares() const {
    // The building, results and details are indexed with the same i, so only the pilares present
    // in all three are walked.
    return std::min({m_.building.pilares.size(), m_.results.size(), m_.details.size()});
  }
  std::size_t lancesOf(std::size_t i) const {
    // The shorter of the building's lances and the results' lances, so pilar.lances[k] and
    // results[i].lances[k] both exist for every lance part.
    return std::min(m_.building.pilares[i].lances.size(), m_.results[i].lances.size());
  }

  const BuildingMemorial& m_;
  const MemorialHeader& header_;
  std::vector<Start> starts_;
  // The count starts at 1, for the summary, when there are no pilares.
  std::size_t count_ = 1;
};

PartSource SourceOf(const BuildingParts& parts) {
  // The callback holds parts by reference, so parts must outlive every use of the source. The two
  // callers below keep it on their stack for the whole call.
  return {parts.count(), [&parts](std::size_t i) { return parts.at(i); }};
}

}  // namespace

std::optional<std::string> WriteBuildingMemorial(const std::string& path,
                                                 const BuildingMemorial& memorial,
                                                 const MemorialHeader& header) {
  const BuildingParts parts(memorial, header);
  return WriteParts(path, SourceOf(parts), header);
}

std::vector<std::string> BuildingMemorialLines(const BuildingMemorial& memorial,
                                               const MemorialHeader& header) {
  const BuildingParts parts(memorial, header);
  return PartsLines(SourceOf(parts), header);
}

MemorialHeader BuildingMemorialHeader(const std::string& name, std::string author,
                                      modRun::NumberFormat format) {
  // An empty name falls back to kDefaultTitle.
  return TodaysHeader(name.empty() ? std::string(kDefaultTitle) : name, std::move(author),
                      std::move(format));
}

}  // namespace memorial
