/*
 * Builds the `name: value` lines and the notes for a column that was checked or designed as a
 * member. Each public function starts from the section's own lines or notes (CheckValues,
 * DesignValues, CheckNotes). It drops the section's util and verdict, then appends the slenderness
 * and second-order values of both axes, the utilisation of each situation, and the member's util,
 * governing situation and verdict. A value that is missing prints as empty, so the names and their
 * order stay the same whether or not a result exists.
 */
#include "report/memberlines.h"

#include <algorithm>
#include <optional>

#include "calc/formatshortest.h"
#include "nbr/code/texts.h"
#include "nbr/member/membertexts.h"
#include "nbr/member/situations.h"

namespace modPrint {
namespace {

// An absent value becomes an empty string, so its line keeps its name and shows no number.
std::string Raw(std::optional<double> value, const modRun::NumberFormat& format) {
  return value ? modRun::FormatShortest(*value, format) : std::string();
}

// The section's lines without util and verdict, which the member gives for itself.
std::vector<NamedValue> WithoutVerdict(std::vector<NamedValue> values) {
  // This uses erase-remove: every line named util or verdict goes, wherever it sits, and the other
  // lines keep their order.
  values.erase(
      std::remove_if(values.begin(), values.end(),
                     [](const NamedValue& v) { return v.name == "util" || v.name == "verdict"; }),
      values.end());
  return values;
}

void AppendDirection(std::vector<NamedValue>& values, const nbr::DirectionResult& d,
                     const std::string& axis, const modRun::NumberFormat& format) {
  // Each axis gets five lines, with the axis added to the name: for the x axis, "lambda_x" through
  // "Md_tot_x".
  values.push_back({"lambda_" + axis, Raw(d.lambda, format)});
  values.push_back({"lambda1_" + axis, Raw(d.lambda1, format)});
  values.push_back({"alpha_b_" + axis, Raw(d.alphaB, format)});
  values.push_back({"M2d_" + axis, Raw(d.M2d, format)});
  values.push_back({"Md_tot_" + axis, Raw(d.MdTot, format)});
}

void AppendMember(std::vector<NamedValue>& values, const nbr::PreparedMember& member,
                  const nbr::MemberResult* result, bool ok, const modRun::NumberFormat& format) {
  AppendDirection(values, member.x, "x", format);
  AppendDirection(values, member.y, "y", format);
  // There is one line per kind, in the order of kSituationKinds, and the kind's value is the index
  // into result->situations. With no result (a design that found no bars), each of these lines is
  // empty.
  for (const nbr::SituationKind kind : nbr::kSituationKinds) {
    std::optional<double> utilisation;
    if (result) utilisation = result->situations[static_cast<std::size_t>(kind)].utilisation;
    values.push_back({std::string(nbr::SituationKey(kind)), Raw(utilisation, format)});
  }
  values.push_back({"util", Raw(result ? result->utilisation : std::nullopt, format)});
  // The governing situation is named only when there is an overall utilisation; otherwise the line
  // stays empty.
  values.push_back({"situation", result && result->utilisation
                                     ? std::string(nbr::SituationName(result->governing))
                                     : std::string()});
  // The verdict comes from `ok`, not from `result`, so a design with no answer still gets "ok" or
  // "falha".
  values.push_back({"verdict", ok ? "ok" : "falha"});
}

void AppendEnvelopeNotes(std::vector<std::string>& notes, const nbr::PreparedMember& member,
                         const modRun::NumberFormat& format) {
  const nbr::NumberFormatter number = ReadableNumbers(format);
  for (const auto& [axis, d] :
       {std::pair{nbr::Axis::X, &member.x}, std::pair{nbr::Axis::Y, &member.y}}) {
    // An empty note means the envelope has nothing to say for that axis.
    const std::string note = nbr::EnvelopeNoteText(axis, *d, number);
    if (!note.empty()) notes.push_back("nota: " + note);
  }
}

}  // namespace

std::vector<NamedValue> MemberCheckValues(const nbr::MemberCheckResult& answer,
                                          const modRun::NumberFormat& format) {
  std::vector<NamedValue> values = WithoutVerdict(CheckValues(answer.section, format));
  AppendMember(values, answer.member.member, &answer.member, answer.ok, format);
  return values;
}

std::vector<NamedValue> MemberDesignValues(const nbr::MemberDesignResult& design,
                                           const modRun::NumberFormat& format) {
  // The member design's fields are copied into a section DesignResult, so that the section's lines
  // come out exactly as DesignValues prints them.
  nbr::DesignResult section;
  section.column = design.column;
  section.barCost = design.barCost;
  section.bars = design.bars;
  section.shortfall = design.shortfall;
  section.ok = design.ok;
  std::vector<NamedValue> values = WithoutVerdict(DesignValues(section, format));
  // `design.answer` is empty when no bars were found; the member's lines then show empty
  // utilisations.
  AppendMember(values, design.member, design.answer ? &design.answer->member : nullptr, design.ok,
               format);
  return values;
}

std::vector<std::string> MemberCheckNotes(const nbr::MemberCheckResult& answer,
                                          const modRun::NumberFormat& format) {
  std::vector<std::string> notes = CheckNotes(answer.section, format);
  AppendEnvelopeNotes(notes, answer.member.member, format);
  return notes;
}

std::vector<std::string> MemberDesignNotes(const nbr::MemberDesignResult& design,
                                           const modRun::NumberFormat& format) {
  std::vector<std::string> notes;
  // The reason there is no solution comes before any other note.
  if (design.shortfall) {
    notes.push_back("sem solução: " +
                    nbr::ShortfallText(*design.shortfall, ReadableNumbers(format)));
  }
  // With an answer, the section check's notes are used; without one, only the column's warnings
  // are listed, each marked "aviso: ".
  if (design.answer) {
    const std::vector<std::string> check = CheckNotes(design.answer->section, format);
    notes.insert(notes.end(), check.begin(), check.end());
  } else {
    for (const nbr::Warning& warning : design.column.warnings) {
      notes.push_back("aviso: " + nbr::WarningText(warning, ReadableNumbers(format)));
    }
  }
  AppendEnvelopeNotes(notes, design.member, format);
  return notes;
}

std::string MemberRefusalLine(const nbr::MemberRefusals& refusal,
                              const modRun::NumberFormat& format) {
  const nbr::NumberFormatter number = ReadableNumbers(format);
  // A section refusal is printed with the section's text; any other refusal is printed with the
  // member's text.
  if (const auto* section = std::get_if<nbr::Refusal>(&refusal)) {
    return nbr::RefusalText(*section, number);
  }
  return nbr::MemberRefusalText(std::get<nbr::MemberRefusal>(refusal), number);
}

}  // namespace modPrint
