/*
 * Builds the memorial's opening part. It contains a numbered table of every section with its
 * dimensions, forces, utilisation and verdict. It adds counts of how many sections hold, fail,
 * were refused or could not be read, and a list of reasons for rows without a calculation.
 * SummaryOf reduces each result variant to a utilisation, a verdict text and an Outcome. ColumnsOf
 * decides from all sections at once whether the floor and per-end moment columns appear, and
 * ListingTable and ForceCells follow that decision so each row has as many cells as the header.
 */
#include "memorial/listing.h"

#include <array>
#include <optional>
#include <string>

#include "memorial/quantities.h"
#include "memorial/sectioncontent.h"
#include "memorial/verdict.h"
#include "nbr/code/texts.h"
#include "report/answerlines.h"

namespace memorial {
namespace {

// The enumerator order indexes the counts array in ListingPart: Holds 0, Fails 1, Refused 2,
// Unread 3.
enum class Outcome { Holds, Fails, Refused, Unread };

struct Summary {
  std::optional<double> utilisation;
  std::string verdict;
  Outcome outcome = Outcome::Refused;
};

Summary SummaryOfCheck(const nbr::CheckResult& check) {
  Summary s;
  s.utilisation = check.utilisation;
  s.verdict = check.ok ? "atende" : "não atende";
  s.outcome = check.ok ? Outcome::Holds : Outcome::Fails;
  return s;
}

// For an unread row, `answer` is null, and std::get_if on a null pointer returns null. Every
// answer branch is therefore skipped and the last two lines decide.
Summary SummaryOf(const SectionResult& result, const modRun::NumberFormat& format) {
  const nbr::ColumnAnswer* answer = std::get_if<nbr::ColumnAnswer>(&result);
  if (const auto* check = std::get_if<nbr::CheckResult>(answer)) return SummaryOfCheck(*check);
  if (const auto* design = std::get_if<nbr::DesignResult>(answer)) {
    // A design without bars found no solution. It counts as failing and has no utilisation.
    if (!design->bars) return {{}, "sem solução", Outcome::Fails};
    Summary s = SummaryOfCheck(design->bars->check);
    s.verdict = BarsName(design->bars->count, design->bars->diameterMm, format) + ", " +
                (design->ok ? "atende" : "não atende");
    s.outcome = design->ok ? Outcome::Holds : Outcome::Fails;
    return s;
  }
  if (const auto* member = std::get_if<nbr::MemberCheckResult>(answer)) {
    Summary s = SummaryOfCheck(member->section);
    // For a member, the utilisation shown is the member's, while the verdict and outcome remain
    // those of the section check.
    s.utilisation = member->member.utilisation;
    return s;
  }
  if (const auto* design = std::get_if<nbr::MemberDesignResult>(answer)) {
    // A report needs both bars and an answer. If either is missing, the result counts as no
    // solution.
    if (!design->bars || !design->answer) return {{}, "sem solução", Outcome::Fails};
    Summary s = SummaryOfCheck(design->answer->section);
    s.utilisation = design->answer->member.utilisation;
    s.verdict = BarsName(design->bars->count, design->bars->diameterMm, format) + ", " +
                (design->ok ? "atende" : "não atende");
    s.outcome = design->ok ? Outcome::Holds : Outcome::Fails;
    return s;
  }
  if (std::holds_alternative<UnreadRow>(result)) return {{}, "não lida", Outcome::Unread};
  // Any other answer alternative is counted as refused.
  return {{}, "recusada", Outcome::Refused};
}

// Why a row has no calculation: the refusal or what kept it from being read.
std::optional<std::string> ReasonOf(const SectionResult& result,
                                    const modRun::NumberFormat& format) {
  if (const auto* unread = std::get_if<UnreadRow>(&result)) return unread->reason;
  // This is reached only for rows that are not unread.
  const auto& answer = std::get<nbr::ColumnAnswer>(result);
  if (const auto* refusal = std::get_if<nbr::Refusal>(&answer)) {
    return nbr::RefusalText(*refusal, modPrint::ReadableNumbers(format));
  }
  if (const auto* refusal = std::get_if<nbr::MemberRefusals>(&answer)) {
    return modPrint::MemberRefusalLine(*refusal, format);
  }
  // Checks, designs and member results give no reason, so they add nothing to the reasons list.
  return std::nullopt;
}

// The listing's columns: the floor when some row has one, and the moments of a member
// at both ends in both directions, of a section in both directions.
struct Columns {
  bool floor = false;
  bool member = false;
};

Columns ColumnsOf(const std::vector<MemorialSection>& sections) {
  Columns columns;
  for (const MemorialSection& section : sections) {
    // A single section with a floor or a member is enough to add that column for every row.
    columns.floor = columns.floor || !section.floor.empty();
    columns.member = columns.member || section.member.has_value();
  }
  return columns;
}

Table ListingTable(const Columns& columns) {
  Table table;
  const auto add = [&table](std::string name, Align align) {
    table.header.push_back(std::move(name));
    table.align.push_back(align);
  };
  add("nº", Align::Right);
  add("seção", Align::Left);
  if (columns.floor) add("pav.", Align::Left);
  add("hy × hx", Align::Right);
  using nbr::FieldId;
  add(FieldSymbol(FieldId::Nd), Align::Right);
  if (columns.member) {
    for (const FieldId field : {FieldId::MxTop, FieldId::MxBase, FieldId::MyTop, FieldId::MyBase}) {
      add(FieldSymbol(field), Align::Right);
    }
  } else {
    add(FieldSymbol(FieldId::Mx), Align::Right);
    add(FieldSymbol(FieldId::My), Align::Right);
  }
  add("util.", Align::Right);
  add("resultado", Align::Left);
  return table;
}

// A row's forces as given: Nd, then the moments in the listing's columns.
std::vector<std::string> ForceCells(const MemorialSection& section, const Columns& columns,
                                    bool read, const modRun::NumberFormat& format) {
  // Unread rows and absent values both print a dash.
  const auto number = [&](std::optional<double> value) {
    return read && value ? Number(*value, format) : std::string("—");
  };
  const nbr::ColumnInput& in = section.input;
  std::vector<std::string> cells{number(in.Nd)};
  if (section.member) {
    const MemberData& m = *section.member;
    for (const double value : {m.x.top, m.x.base, m.y.top, m.y.base})
      cells.push_back(number(value));
  } else if (columns.member) {
    // A section among members: its moments stand at both ends.
    for (const std::optional<double> value :
         {std::optional<double>(in.Mx), std::optional<double>(in.Mx), in.My, in.My}) {
      cells.push_back(number(value));
    }
  } else {
    cells.push_back(number(in.Mx));
    cells.push_back(number(in.My));
  }
  return cells;
}

}  // namespace

Part ListingPart(const std::vector<MemorialSection>& sections, const MemorialHeader& header) {
  const modRun::NumberFormat& format = header.format;
  Part part{header.title.empty() ? std::string(kDefaultTitle) : header.title, {}};
  const Columns columns = ColumnsOf(sections);
  Table table = ListingTable(columns);
  // Indexed by Outcome; the braces start every count at zero.
  std::array<int, 4> counts{};
  std::vector<Block> reasons;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const MemorialSection& section = sections[i];
    const nbr::ColumnInput& in = section.input;
    const Summary s = SummaryOf(section.result, format);
    ++counts[static_cast<std::size_t>(s.outcome)];
    // With a floor column the row uses SectionName, otherwise PartTitle. The same title also heads
    // the row's reason paragraph.
    const std::string title =
        columns.floor ? SectionName(section, header, i) : PartTitle(section, header, i);
    // An unread row has no numbers to show.
    const bool read = s.outcome != Outcome::Unread;
    std::vector<std::string> cells{std::to_string(i + 1), title};
    // When the floor column exists, rows without a floor show a dash there.
    if (columns.floor) cells.push_back(section.floor.empty() ? "—" : section.floor);
    // hy is written before hx, matching the header "hy × hx".
    cells.push_back(read ? Number(in.hy, format) + " × " + Number(in.hx, format) : "—");
    for (std::string& cell : ForceCells(section, columns, read, format)) {
      cells.push_back(std::move(cell));
    }
    cells.push_back(s.utilisation ? Utilisation(*s.utilisation, format) : "—");
    cells.push_back(s.verdict);
    table.rows.push_back(
        {std::move(cells), s.outcome == Outcome::Holds ? RowStyle::Normal : RowStyle::Failure});
    if (const auto reason = ReasonOf(section.result, format)) {
      reasons.push_back(
          Paragraph{std::to_string(i + 1) + ". " + title + ": " + *reason, TextStyle::Body, true});
    }
  }
  auto& blocks = part.blocks;
  blocks.push_back(Heading{"Memorial de cálculo – lista das seções", HeadingLevel::Part});
  // The unread count changes the sentence's wording and adds a fourth count, but only when it is
  // nonzero.
  const bool anyUnread = counts[3] > 0;
  blocks.push_back(
      Paragraph{std::to_string(sections.size()) + (sections.size() == 1 ? " seção" : " seções") +
                    " de pilares retangulares de concreto armado sob flexo-compressão, "
                    "NBR 6118:2014. " +
                    (anyUnread ? "Cada uma que pôde ser lida tem" : "Cada uma tem") +
                    " o seu memorial nas páginas seguintes, na ordem desta lista.",
                TextStyle::Body, false});
  std::string counted = "Atendem: " + std::to_string(counts[0]) +
                        "; não atendem: " + std::to_string(counts[1]) +
                        "; recusadas: " + std::to_string(counts[2]);
  if (anyUnread) counted += "; não lidas: " + std::to_string(counts[3]);
  blocks.push_back(Paragraph{counted + ".", TextStyle::Strong, false});
  blocks.push_back(std::move(table));
  blocks.push_back(Paragraph{
      std::string(columns.floor ? "pav.: pavimento; " : "") +
          "hy × hx em cm; Nd (kN) e os momentos (kN·cm) como informados" +
          (columns.member ? ", nas extremidades do pilar (topo e base)" : "") +
          "; util.: a maior utilização das verificações à força de cálculo γn·Nd — "
          "Md,cálc/MRd numa só direção, |M|/|MR| e a envoltória mínima em flexão oblíqua, a "
          "maior das situações num pilar.",
      TextStyle::Note, false});
  // The reasons follow the table under their own heading, each numbered with its row's nº so it
  // can be matched to the row.
  if (!reasons.empty()) {
    blocks.push_back(Heading{"Seções sem cálculo e por quê", HeadingLevel::Sub});
    for (Block& reason : reasons) blocks.push_back(std::move(reason));
  }
  return part;
}

}  // namespace memorial
