#pragma once

#include <string>
#include <variant>
#include <vector>

#include "calc/numberformat.h"
#include "nbr/code/check.h"
#include "nbr/code/design.h"
#include "nbr/code/texts.h"
#include "nbr/member/columnanswer.h"
#include "nbr/member/membercolumn.h"

namespace modPrint {

// One result of a check or a design, by the name the tool and its tables use.
struct NamedValue {
  std::string name;
  std::string value;  // raw: shortest round-trip form, the locale's decimal separator;
                      // empty where the answer has none (MRd when Nd passes NRd,max)
};

// What `talpex24-cli check` prints, in its order: MRd, util, MRd_x, MRd_y, MRd_xx,
// MRd_yy, util_aprox, util_min, Md_design, M1d_min_x, M1d_min_y, gamma_n, domain, x,
// NRd_min, NRd_max, As, As_min, As_max, dl, stirrups, ties, ties_x, ties_y, verdict.
std::vector<NamedValue> CheckValues(const nbr::CheckResult& check,
                                    const modRun::NumberFormat& format);

// What `talpex24-cli design` prints: layout, n, phi, As, As_calc, rho, then as a check from MRd to
// x, As_min, As_max, dl, stirrups, ties, ties_x, ties_y, verdict.
std::vector<NamedValue> DesignValues(const nbr::DesignResult& design,
                                     const modRun::NumberFormat& format);

// What a note says, so that a reader takes the notes it needs by their kind, never by
// their words.
enum class NoteKind {
  Shortfall,        // "sem solução: …"
  FailedRule,       // "regra não atendida: …"
  Ties,             // "grampos: …"
  Warning,          // "aviso: …"
  StandingWarning,  // the program's As,max convention, the same for every column
};

struct Note {
  NoteKind kind = NoteKind::Warning;
  std::string text;  // the sentence, without the prefix of its kind

  std::string line() const;  // as printed: "aviso: " + text
};

std::vector<std::string> NoteLines(const std::vector<Note>& notes);

// The failed rules, the shortfall of a design and the warnings, as Portuguese sentences
// that start with what they are ("regra não atendida: …", "aviso: …").
std::vector<Note> CheckNoteList(const nbr::CheckResult& check, const modRun::NumberFormat& format);
std::vector<Note> DesignNoteList(const nbr::DesignResult& design,
                                 const modRun::NumberFormat& format);
std::vector<Note> MemberCheckNoteList(const nbr::MemberCheckResult& check,
                                      const modRun::NumberFormat& format);
std::vector<Note> MemberDesignNoteList(const nbr::MemberDesignResult& design,
                                       const modRun::NumberFormat& format);
// The same as lines.
std::vector<std::string> CheckNotes(const nbr::CheckResult& check,
                                    const modRun::NumberFormat& format);
std::vector<std::string> DesignNotes(const nbr::DesignResult& design,
                                     const modRun::NumberFormat& format);

// A column as a member: the section's values that do not depend on a demand (MRd_xx,
// MRd_yy, M1d_min_x, M1d_min_y, gamma_n, NRd_min, NRd_max, As, As_min, As_max, dl, stirrups,
// ties), then lambda_x, lambda1_x, alpha_b_x, nu_x, e1_x, M2d_x, Md_tot_x, the same for y,
// util_topo, util_base, util_int, util_min, util, situation, verdict. A design starts with layout,
// n, phi, rho, As_calc.
std::vector<NamedValue> MemberCheckValues(const nbr::MemberCheckResult& check,
                                          const modRun::NumberFormat& format);
std::vector<NamedValue> MemberDesignValues(const nbr::MemberDesignResult& design,
                                           const modRun::NumberFormat& format);
std::vector<std::string> MemberCheckNotes(const nbr::MemberCheckResult& check,
                                          const modRun::NumberFormat& format);
std::vector<std::string> MemberDesignNotes(const nbr::MemberDesignResult& design,
                                           const modRun::NumberFormat& format);

// Why a member was refused, in one line: the section's refusal or the member's own.
std::string MemberRefusalLine(const nbr::MemberRefusals& refusal,
                              const modRun::NumberFormat& format);

// What one answer says: a checked or designed column's named values and notes, in the
// order above, or a refused one's single line.
struct ValuesAndNotes {
  std::vector<NamedValue> values;
  std::vector<Note> notes;
};
std::variant<ValuesAndNotes, std::string> LinesOf(const nbr::ColumnAnswer& answer,
                                                  const modRun::NumberFormat& format);

// "name: value" lines, then the notes: the tool's output and the window's copied text.
std::string AnswerText(const std::vector<NamedValue>& values,
                       const std::vector<std::string>& notes);

// Numbers inside the sentences: four significant digits in the user's notation.
nbr::NumberFormatter ReadableNumbers(const modRun::NumberFormat& format);

}  // namespace modPrint
