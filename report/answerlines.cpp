/*
 * Turns the result of a column check or design, for a plain section or a member with second-order
 * effects, into ordered name/value rows and Portuguese notes. Every number goes through Raw, which
 * leaves an absent value blank, so each row keeps its place even when a design found no bars. The
 * no-bars branches push blank rows of the same names, in the same order that AppendCapacity and
 * AppendDetailing use. Notes are built first as kind-tagged Note lists and become prefixed text
 * only in NoteLines, so a reader can filter them by kind. LinesOf picks the builder for each
 * alternative of a ColumnAnswer, and AnswerText joins rows and notes into the printed text.
 */
#include "report/answerlines.h"

#include <cmath>
#include <optional>

#include "calc/formatreadable.h"
#include "calc/formatshortest.h"
#include "calc/roundednumber.h"
#include "nbr/analysis/domain.h"
#include "nbr/code/texts.h"
#include "nbr/member/membertexts.h"

namespace modPrint {
namespace {

// An absent value prints as an empty string, not as zero, so a blank row means the answer has no
// such value.
std::string Raw(std::optional<double> value, const modRun::NumberFormat& format) {
  return value ? modRun::FormatShortest(*value, format) : std::string();
}

// One pair of words serves the verdict of checks, designs and members alike.
std::string Verdict(bool ok) { return ok ? "ok" : "falha"; }

// Turns a flag into absence: with `given` false, Raw prints the row blank. Used to blank Md_design
// when the column bends in both directions.
std::optional<double> Maybe(bool given, double value) {
  return given ? std::optional(value) : std::nullopt;
}

// The resisting moment's size: along an axis the plane's own MRd, bit for bit.
std::optional<double> ResistingMoment(const std::optional<nbr::PlaneResistance>& plane) {
  if (!plane) return std::nullopt;
  if (nbr::IsAlongAxis(plane->u)) return plane->MRd;
  // Off the axes the size comes from the components, e.g. Mx = 30 and My = 40 give 50.
  return std::hypot(plane->Mx, plane->My);
}

// The values a check and a design share, from MRd on.
void AppendCapacity(std::vector<NamedValue>& values, const nbr::CheckResult& check,
                    const modRun::NumberFormat& format) {
  const auto& capacity = check.capacity;
  const nbr::PreparedColumn& column = check.column;
  // Md_design is printed only for a column that does not bend in both directions; otherwise its
  // row stays blank.
  const bool both = nbr::BothDirections(column);
  // The order of these rows must match the blank rows that DesignValues pushes when no bars were
  // found, so that both kinds of output line up.
  values.push_back({"MRd", Raw(ResistingMoment(capacity), format)});
  values.push_back({"util", Raw(check.utilisation, format)});
  values.push_back({"MRd_x", Raw(capacity ? std::optional(capacity->Mx) : std::nullopt, format)});
  values.push_back({"MRd_y", Raw(capacity ? std::optional(capacity->My) : std::nullopt, format)});
  const nbr::UniaxialCapacities uniaxial = nbr::UniaxialOf(check);
  values.push_back({"MRd_xx", Raw(uniaxial.xx, format)});
  values.push_back({"MRd_yy", Raw(uniaxial.yy, format)});
  values.push_back({"util_aprox", Raw(check.approximateUtilisation, format)});
  // util_min exists only when the check carries an envelope; otherwise the row is blank.
  values.push_back(
      {"util_min",
       Raw(check.envelope ? std::optional(check.envelope->utilisation) : std::nullopt, format)});
  values.push_back({"Md_design", Raw(Maybe(!both, column.MdDesign), format)});
  values.push_back({"M1d_min_x", Raw(column.M1dMin, format)});
  values.push_back({"M1d_min_y", Raw(column.M1dMinY, format)});
  values.push_back({"gamma_n", Raw(column.gammaN, format)});
  // Without a capacity there is no strain domain, so the row is blank rather than a default code.
  values.push_back(
      {"domain", capacity ? std::string(nbr::DomainCode(capacity->domain)) : std::string()});
  // capacity->x is itself optional, so no extra wrapping is needed here.
  values.push_back({"x", Raw(capacity ? capacity->x : std::nullopt, format)});
}

void AppendDetailing(std::vector<NamedValue>& values, const nbr::CheckResult& check,
                     const modRun::NumberFormat& format) {
  values.push_back({"dl", Raw(check.column.section.dl, format)});
  // The stirrup text uses the readable formatter rather than Raw, because it is a sentence shown
  // to the user, not a raw value.
  values.push_back({"stirrups", nbr::StirrupText(check.stirrups.diameterMm, check.stirrups.spacing,
                                                 ReadableNumbers(format))});
  // The total is the sum of both directions, e.g. 2 along X and 1 along Y print as "3".
  values.push_back({"ties", std::to_string(check.ties.alongX + check.ties.alongY)});
  values.push_back({"ties_x", std::to_string(check.ties.alongX)});
  values.push_back({"ties_y", std::to_string(check.ties.alongY)});
}

}  // namespace

// Bundles a digit-counted number formatter, the default digit count and a utilisation formatter.
// The lambdas capture `format` by value, so the formatter stays usable after the caller's format
// object is gone.
nbr::NumberFormatter ReadableNumbers(const modRun::NumberFormat& format) {
  return {
      [format](double value, int digits) { return modRun::FormatReadable(value, format, digits); },
      modRun::kReadableDigits,
      [format](double value) { return modRun::UtilisationText(value, format); }};
}

// Order: the capacity block, the axial range, the steel areas, the detailing rows, then the
// verdict, as the header lists them.
std::vector<NamedValue> CheckValues(const nbr::CheckResult& check,
                                    const modRun::NumberFormat& format) {
  std::vector<NamedValue> values;
  AppendCapacity(values, check, format);
  values.push_back({"NRd_min", Raw(check.range.NRdMin, format)});
  values.push_back({"NRd_max", Raw(check.range.NRdMax, format)});
  values.push_back({"As", Raw(check.As, format)});
  values.push_back({"As_min", Raw(check.column.AsMin, format)});
  values.push_back({"As_max", Raw(check.column.AsMax, format)});
  AppendDetailing(values, check, format);
  values.push_back({"verdict", Verdict(check.ok)});
  return values;
}

// The bar rows come first and stay blank when no bar arrangement was found, so the row set is the
// same either way.
std::vector<NamedValue> DesignValues(const nbr::DesignResult& design,
                                     const modRun::NumberFormat& format) {
  const auto& bars = design.bars;
  // Prints the layout as "nx" then "x" then "ny", e.g. nx = 3 and ny = 2 give "3x2".
  const auto layout = [&] {
    if (!bars) return std::string();
    return std::to_string(bars->layout.nx) + "x" + std::to_string(bars->layout.ny);
  };
  std::vector<NamedValue> values = {
      {"layout", layout()},
      {"n", bars ? std::to_string(bars->count) : std::string()},
      {"phi", Raw(bars ? std::optional(bars->diameterMm) : std::nullopt, format)},
      {"As", Raw(bars ? std::optional(bars->As) : std::nullopt, format)},
      {"As_calc", Raw(bars ? std::optional(bars->AsCalc) : std::nullopt, format)},
      {"rho", Raw(bars ? std::optional(bars->rho) : std::nullopt, format)},
  };
  // With bars, the capacity rows come from the chosen bars' own check.
  if (bars) {
    AppendCapacity(values, bars->check, format);
  } else {
    const nbr::PreparedColumn& column = design.column;
    // These names mirror AppendCapacity from MRd through Md_design, in the same order; all of them
    // are blank because there is no resisting section.
    for (const char* name : {"MRd", "util", "MRd_x", "MRd_y", "MRd_xx", "MRd_yy", "util_aprox",
                             "util_min", "Md_design"}) {
      values.push_back({name, ""});
    }
    // Md_design is the last name pushed by the loop above, so values.back() is its row; it depends
    // only on the column, so it can still be filled. Adding a name after Md_design in that list
    // would break this.
    values.back().value = Raw(Maybe(!nbr::BothDirections(column), column.MdDesign), format);
    // The remaining capacity rows: the column's own values, which need no bars, and blank domain
    // and x.
    values.insert(values.end(), {{"M1d_min_x", Raw(column.M1dMin, format)},
                                 {"M1d_min_y", Raw(column.M1dMinY, format)},
                                 {"gamma_n", Raw(column.gammaN, format)},
                                 {"domain", ""},
                                 {"x", ""}});
  }
  // Both branches take the steel limits from the design's column, so they print even without bars.
  values.push_back({"As_min", Raw(design.column.AsMin, format)});
  values.push_back({"As_max", Raw(design.column.AsMax, format)});
  if (bars) {
    AppendDetailing(values, bars->check, format);
  } else {
    // Detailing needs bars, so without them the five detailing rows are blank.
    for (const char* name : {"dl", "stirrups", "ties", "ties_x", "ties_y"}) {
      values.push_back({name, ""});
    }
  }
  values.push_back({"verdict", Verdict(design.ok)});
  return values;
}

// Warning and StandingWarning print the same prefix; they differ only for readers that filter by
// kind.
std::string Note::line() const {
  switch (kind) {
    case NoteKind::Shortfall:
      return "sem solução: " + text;
    case NoteKind::FailedRule:
      return "regra não atendida: " + text;
    case NoteKind::Ties:
      return "grampos: " + text;
    case NoteKind::Warning:
    case NoteKind::StandingWarning:
      return "aviso: " + text;
  }
  // Reached only for a value outside the enumerators; the text then prints without a prefix.
  return text;
}

// Keeps the notes' order, one line per note.
std::vector<std::string> NoteLines(const std::vector<Note>& notes) {
  std::vector<std::string> lines;
  for (const Note& note : notes) lines.push_back(note.line());
  return lines;
}

namespace {

// The maximum-steel convention warning becomes a StandingWarning, because it repeats for every
// column and a reader may want to drop it.
Note WarningNote(const nbr::Warning& warning, const nbr::NumberFormatter& number) {
  return {warning.kind == nbr::WarningKind::MaximumSteelConvention ? NoteKind::StandingWarning
                                                                   : NoteKind::Warning,
          nbr::WarningText(warning, number)};
}

}  // namespace

// Order: each failed rule, then at most one ties note, then the check's warnings.
std::vector<Note> CheckNoteList(const nbr::CheckResult& check, const modRun::NumberFormat& format) {
  const nbr::NumberFormatter number = ReadableNumbers(format);
  std::vector<Note> notes;
  for (const nbr::FailedRule& failed : check.failed) {
    notes.push_back({NoteKind::FailedRule, nbr::FailedRuleText(failed, number)});
  }
  const int ties = check.ties.alongX + check.ties.alongY;
  // The ties note appears only when at least one bar needs a tie, e.g. alongX = 2 and alongY = 0
  // give "2 barras …" with "2 … 0" split by face.
  if (ties > 0) {
    notes.push_back(
        {NoteKind::Ties,
         std::to_string(ties) + " barras precisam de grampo suplementar contra a flambagem (" +
             std::to_string(check.ties.alongX) + " nas faces de hx, " +
             std::to_string(check.ties.alongY) + " nas faces de hy; NBR 6118:2014, 18.2.4)"});
  }
  for (const nbr::Warning& warning : check.warnings) notes.push_back(WarningNote(warning, number));
  return notes;
}

// The shortfall comes first. With bars, the chosen bars' check notes follow, and those already
// include its warnings. Without bars, the column's own warnings are added so they are not lost.
std::vector<Note> DesignNoteList(const nbr::DesignResult& design,
                                 const modRun::NumberFormat& format) {
  const nbr::NumberFormatter number = ReadableNumbers(format);
  std::vector<Note> notes;
  if (design.shortfall) {
    notes.push_back({NoteKind::Shortfall, nbr::ShortfallText(*design.shortfall, number)});
  }
  if (design.bars) {
    const std::vector<Note> check = CheckNoteList(design.bars->check, format);
    notes.insert(notes.end(), check.begin(), check.end());
  } else {
    for (const nbr::Warning& warning : design.column.warnings) {
      notes.push_back(WarningNote(warning, number));
    }
  }
  return notes;
}

// Each of these wrappers pairs one note list with NoteLines.
std::vector<std::string> CheckNotes(const nbr::CheckResult& check,
                                    const modRun::NumberFormat& format) {
  return NoteLines(CheckNoteList(check, format));
}

std::vector<std::string> DesignNotes(const nbr::DesignResult& design,
                                     const modRun::NumberFormat& format) {
  return NoteLines(DesignNoteList(design, format));
}

namespace {

// The section's values a member keeps: none that answers a single demand.
void AppendSectionOfMember(std::vector<NamedValue>& values, const nbr::CheckResult& check,
                           const modRun::NumberFormat& format) {
  // Leaves out MRd, util and the other rows that answer a single demand. What remains matches the
  // member row order the header lists.
  const nbr::PreparedColumn& column = check.column;
  const nbr::UniaxialCapacities uniaxial = nbr::UniaxialOf(check);
  values.push_back({"MRd_xx", Raw(uniaxial.xx, format)});
  values.push_back({"MRd_yy", Raw(uniaxial.yy, format)});
  values.push_back({"M1d_min_x", Raw(column.M1dMin, format)});
  values.push_back({"M1d_min_y", Raw(column.M1dMinY, format)});
  values.push_back({"gamma_n", Raw(column.gammaN, format)});
  values.push_back({"NRd_min", Raw(check.range.NRdMin, format)});
  values.push_back({"NRd_max", Raw(check.range.NRdMax, format)});
  values.push_back({"As", Raw(check.As, format)});
  values.push_back({"As_min", Raw(column.AsMin, format)});
  values.push_back({"As_max", Raw(column.AsMax, format)});
  AppendDetailing(values, check, format);
}

// Without second order (λ ≤ λ1) M2d is 0 and the total is the first-order M1d,A: numbers
// a hand calculation compares, not blanks.
void AppendDirection(std::vector<NamedValue>& values, const std::string& axis,
                     const nbr::DirectionResult& d, const modRun::NumberFormat& format) {
  values.push_back({"lambda_" + axis, Raw(d.lambda, format)});
  values.push_back({"lambda1_" + axis, Raw(d.lambda1, format)});
  values.push_back({"alpha_b_" + axis, Raw(d.alphaB, format)});
  values.push_back({"nu_" + axis, Raw(d.nu, format)});
  values.push_back({"e1_" + axis, Raw(d.e1, format)});
  values.push_back({"M2d_" + axis, Raw(d.M2d.value_or(0), format)});
  values.push_back({"Md_tot_" + axis, Raw(d.MdTot.value_or(d.M1dA), format)});
}

// A null `member` leaves every utilisation row and the situation blank, while the direction rows
// and the verdict still print.
void AppendMember(std::vector<NamedValue>& values, const nbr::PreparedMember& prepared,
                  const nbr::MemberResult* member, bool ok, const modRun::NumberFormat& format) {
  AppendDirection(values, "x", prepared.x, format);
  AppendDirection(values, "y", prepared.y, format);
  // The situations are indexed in step with kSituationKinds, so member->situations must hold one
  // entry per kind, at the same position.
  for (std::size_t i = 0; i < nbr::kSituationKinds.size(); ++i) {
    const nbr::SituationKind kind = nbr::kSituationKinds[i];
    values.push_back({std::string(nbr::SituationKey(kind)),
                      Raw(member ? member->situations[i].utilisation : std::nullopt, format)});
  }
  values.push_back({"util", Raw(member ? member->utilisation : std::nullopt, format)});
  values.push_back(
      {"situation", member ? std::string(nbr::SituationName(member->governing)) : std::string()});
  values.push_back({"verdict", Verdict(ok)});
}

}  // namespace

// The member pointer is always set here: a check always has its member result.
std::vector<NamedValue> MemberCheckValues(const nbr::MemberCheckResult& check,
                                          const modRun::NumberFormat& format) {
  std::vector<NamedValue> values;
  AppendSectionOfMember(values, check.section, format);
  AppendMember(values, check.member.member, &check.member, check.ok, format);
  return values;
}

// The bar rows differ from DesignValues: rho comes before As_calc, and As is left to the section
// block.
std::vector<NamedValue> MemberDesignValues(const nbr::MemberDesignResult& design,
                                           const modRun::NumberFormat& format) {
  const auto& bars = design.bars;
  std::vector<NamedValue> values = {
      {"layout", bars ? std::to_string(bars->layout.nx) + "x" + std::to_string(bars->layout.ny)
                      : std::string()},
      {"n", bars ? std::to_string(bars->count) : std::string()},
      {"phi", Raw(bars ? std::optional(bars->diameterMm) : std::nullopt, format)},
      {"rho", Raw(bars ? std::optional(bars->rho) : std::nullopt, format)},
      {"As_calc", Raw(bars ? std::optional(bars->AsCalc) : std::nullopt, format)},
  };
  // With an answer, the section rows come from its check. Otherwise blank rows follow the same
  // order, with the column-only values still filled.
  if (design.answer) {
    AppendSectionOfMember(values, design.answer->section, format);
  } else {
    for (const char* name : {"MRd_xx", "MRd_yy"}) values.push_back({name, ""});
    values.push_back({"M1d_min_x", Raw(design.column.M1dMin, format)});
    values.push_back({"M1d_min_y", Raw(design.column.M1dMinY, format)});
    values.push_back({"gamma_n", Raw(design.column.gammaN, format)});
    for (const char* name : {"NRd_min", "NRd_max", "As"}) values.push_back({name, ""});
    values.push_back({"As_min", Raw(design.column.AsMin, format)});
    values.push_back({"As_max", Raw(design.column.AsMax, format)});
    for (const char* name : {"dl", "stirrups", "ties", "ties_x", "ties_y"}) {
      values.push_back({name, ""});
    }
  }
  // The direction rows always print from design.member, because the prepared member exists even
  // when no bars were found.
  AppendMember(values, design.member, design.answer ? &design.answer->member : nullptr, design.ok,
               format);
  return values;
}

// The section's notes come first, then an envelope warning for each axis flagged as conservative,
// x before y.
std::vector<Note> MemberCheckNoteList(const nbr::MemberCheckResult& check,
                                      const modRun::NumberFormat& format) {
  std::vector<Note> notes = CheckNoteList(check.section, format);
  const nbr::NumberFormatter number = ReadableNumbers(format);
  const nbr::PreparedMember& m = check.member.member;
  // Pairs each axis with a pointer to its direction, so one loop body serves both.
  for (const auto& [axis, d] : {std::pair{nbr::Axis::X, &m.x}, std::pair{nbr::Axis::Y, &m.y}}) {
    if (d->envelopeConservative) {
      notes.push_back({NoteKind::Warning, nbr::EnvelopeNoteText(axis, *d, number)});
    }
  }
  return notes;
}

// Follows the same pattern as DesignNoteList: the shortfall, then the answer's notes, or else the
// column's warnings.
std::vector<Note> MemberDesignNoteList(const nbr::MemberDesignResult& design,
                                       const modRun::NumberFormat& format) {
  const nbr::NumberFormatter number = ReadableNumbers(format);
  std::vector<Note> notes;
  if (design.shortfall) {
    notes.push_back({NoteKind::Shortfall, nbr::ShortfallText(*design.shortfall, number)});
  }
  if (design.answer) {
    const std::vector<Note> more = MemberCheckNoteList(*design.answer, format);
    notes.insert(notes.end(), more.begin(), more.end());
  } else {
    for (const nbr::Warning& warning : design.column.warnings) {
      notes.push_back(WarningNote(warning, number));
    }
  }
  return notes;
}

std::vector<std::string> MemberCheckNotes(const nbr::MemberCheckResult& check,
                                          const modRun::NumberFormat& format) {
  return NoteLines(MemberCheckNoteList(check, format));
}

std::vector<std::string> MemberDesignNotes(const nbr::MemberDesignResult& design,
                                           const modRun::NumberFormat& format) {
  return NoteLines(MemberDesignNoteList(design, format));
}

// A member can be refused by its section's own rules or by the member's; each kind has its own
// text function.
std::string MemberRefusalLine(const nbr::MemberRefusals& refusal,
                              const modRun::NumberFormat& format) {
  const nbr::NumberFormatter number = ReadableNumbers(format);
  if (const auto* section = std::get_if<nbr::Refusal>(&refusal)) {
    return nbr::RefusalText(*section, number);
  }
  return nbr::MemberRefusalText(std::get<nbr::MemberRefusal>(refusal), number);
}

// A refusal of either kind becomes a single line; every other alternative becomes rows plus notes.
// The final std::get takes the one alternative left after the checks above.
std::variant<ValuesAndNotes, std::string> LinesOf(const nbr::ColumnAnswer& answer,
                                                  const modRun::NumberFormat& format) {
  if (const auto* refusal = std::get_if<nbr::Refusal>(&answer)) {
    return nbr::RefusalText(*refusal, ReadableNumbers(format));
  }
  if (const auto* refusal = std::get_if<nbr::MemberRefusals>(&answer)) {
    return MemberRefusalLine(*refusal, format);
  }
  if (const auto* check = std::get_if<nbr::CheckResult>(&answer)) {
    return ValuesAndNotes{CheckValues(*check, format), CheckNoteList(*check, format)};
  }
  if (const auto* design = std::get_if<nbr::DesignResult>(&answer)) {
    return ValuesAndNotes{DesignValues(*design, format), DesignNoteList(*design, format)};
  }
  if (const auto* check = std::get_if<nbr::MemberCheckResult>(&answer)) {
    return ValuesAndNotes{MemberCheckValues(*check, format), MemberCheckNoteList(*check, format)};
  }
  const auto& design = std::get<nbr::MemberDesignResult>(answer);
  return ValuesAndNotes{MemberDesignValues(design, format), MemberDesignNoteList(design, format)};
}

// A blank value still prints its row, e.g. "MRd: ". Each note follows on its own line, and each
// line ends with a newline.
std::string AnswerText(const std::vector<NamedValue>& values,
                       const std::vector<std::string>& notes) {
  std::string text;
  for (const NamedValue& v : values) text += v.name + ": " + v.value + "\n";
  for (const std::string& note : notes) text += note + "\n";
  return text;
}

}  // namespace modPrint
