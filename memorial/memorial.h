#pragma once

// The calculation memorial ("memorial de cálculo"): an A4 PDF an engineer can file, with
// one or more pages per section and, for several sections, a first page listing them.
//
// How the parts fit:
//   sectioncontent, membercontent, listing   what the memorial says, as blocks
//               (memorial/document.h): headings, sentences, tables, the section and strain
//               figures, the N–M chart and the Mx–My contour
//   textlines   the same blocks as plain text lines, without layout
//   pagelayout  the blocks flowed onto A4 pages in points (plot::Drawing primitives), with
//               the header and "página N de M" on every page
//   pdfpages    the pages painted with QPainter (memorial/plotpainter.h) into a PDF
//   WriteMemorial   all of the above, one part at a time, straight into the file being
//               saved, so a table of any length takes the memory of one section
//
// Writing the PDF measures and draws text with Qt's fonts, so the caller needs a
// QGuiApplication; a program without a display creates one with QT_QPA_PLATFORM=offscreen.
// The text lines need none.

#include <QDate>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/numberformat.h"
#include "nbr/code/column.h"
#include "nbr/member/columnanswer.h"
#include "nbr/member/membercolumn.h"

namespace memorial {

// What every page's header says, and how numbers are written.
struct MemorialHeader {
  std::string title;    // of the whole document: the listing's header, and any untitled section's
  std::string author;   // the engineer responsible
  QDate date;           // shown as dd/mm/aaaa; left out when null
  std::string program;  // name and version, e.g. "talpex24 1.0.0"
  modRun::NumberFormat format;
  bool listing = false;  // the listing first even for one section, as a table's memorial has
};

// The title a memorial takes when the user gives none.
inline constexpr std::string_view kDefaultTitle = "Memorial de cálculo";

// The header the tool and the window write: today's date and this program's version.
MemorialHeader TodaysHeader(std::string title, std::string author, modRun::NumberFormat format);

// A table row that could not be read as a section: only the reason is known.
struct UnreadRow {
  std::string reason;  // e.g. "Nd = “abc” não é um número"
};

// The core's answer for the column, or a table row that could not be read, which the
// listing shows with its reason.
using SectionResult = std::variant<nbr::ColumnAnswer, UnreadRow>;

// What a member adds to the section's data: its directions and the second-order method.
struct MemberData {
  nbr::DirectionInput x;
  nbr::DirectionInput y;
  nbr::SecondOrderMethod method = nbr::SecondOrderMethod::Curvature;
};

// One section's memorial. For a member, `input` is its section and `member` the rest; an
// unread row's `input` is left at its defaults.
struct MemorialSection {
  std::string title;  // e.g. "Pilar P1 – térreo"
  nbr::ColumnInput input;
  SectionResult result;
  std::optional<MemberData> member = std::nullopt;
  std::string floor = {};  // the storey a table names it on ("Pavimento"), or empty
};

// The directions and the method of a member, as its memorial shows them.
MemberData MemberDataOf(const nbr::MemberColumnInput& input);

// A member's section, with the answer of nbr::CheckMemberColumn or nbr::DesignMemberColumn.
MemorialSection MemberSection(std::string title, const nbr::MemberColumnInput& input,
                              nbr::ColumnAnswer answer);

// Writes the memorial of the sections (at least one) to `path` as one PDF. The file is
// written beside the target and renamed over it when complete (modPrint::SaveFile), so a
// failure leaves any earlier file as it was; the message names the file and the reason.
// Each part's pages are made and painted in turn, none kept.
std::optional<std::string> WriteMemorial(const std::string& path,
                                         const std::vector<MemorialSection>& sections,
                                         const MemorialHeader& header);

// The memorial as PDF bytes, for a caller that stores or shows them itself.
std::string MemorialPdf(const std::vector<MemorialSection>& sections, const MemorialHeader& header);

// What the memorial says, line by line in its order, without page layout: the same
// inputs give the same lines.
std::vector<std::string> MemorialLines(const std::vector<MemorialSection>& sections,
                                       const MemorialHeader& header);

}  // namespace memorial
