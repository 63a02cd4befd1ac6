// Columns as members: the check of given bars and the design. The first byte chooses:
//   bit 0     the parabola-rectangle instead of the rectangular block
//   bits 1-2  the steel: CA-25, CA-50, CA-60, CA-50
//   bit 3     the approximate stiffness instead of the approximate curvature
//   bit 4     the approximate interaction instead of the exact oblique bending
//   bit 5     design the column instead of checking the given bars
//   bit 6     the cover from an environmental class instead of d'
//   bit 7     each direction's length and moments are 8 raw bytes (NaN, infinities, absurd
//             sizes); otherwise 2 bytes scaled into what real columns use
// then hx, hy, d', the layout nx×ny, the bar φ, fck, Nd (a fraction of what the section
// carries), the environmental class, and per direction x, y: le, the support (its low bits;
// bit 2: a mid-height moment is given) and the moments at the top, the base and mid-height.
// Properties: no crash; every reported number is finite, in the core and in the answer's
// lines; a refusal is a value with a text; the verdict is ok exactly when every outcome
// holds; when ok every situation holds; the governing situation has the largest utilisation;
// a design's bars pass the check of the same layout and φ.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "fuzz/bytereader.h"
#include "fuzz/properties.h"
#include "nbr/code/rules.h"
#include "nbr/code/texts.h"
#include "nbr/member/membercolumn.h"
#include "nbr/member/membertexts.h"
#include "report/answerlines.h"

namespace {

using fuzzing::Require;

struct Case {
  nbr::MemberColumnInput input;
  nbr::BarSize bars;
  bool design = false;
};

nbr::DirectionInput DirectionOf(fuzzing::ByteReader& in, bool raw, double momentScale) {
  const auto length = [&] { return raw ? in.Raw() : in.Scaled(10, 1500); };
  const auto moment = [&] { return raw ? in.Raw() : in.Scaled(-1, 1) * momentScale; };
  nbr::DirectionInput d;
  d.le = length();
  const std::uint8_t support = in.Byte();
  static const nbr::Support kSupports[] = {nbr::Support::Pinned, nbr::Support::Cantilever,
                                           nbr::Support::TransverseLoads, nbr::Support::Pinned};
  d.support = kSupports[support & 3];
  d.top = moment();
  d.base = moment();
  const double mid = moment();
  if (support & 4) d.mid = mid;
  return d;
}

Case Decode(const std::uint8_t* data, std::size_t size) {
  fuzzing::ByteReader in(data, size);
  const std::uint8_t mode = in.Byte();
  Case c;
  c.design = mode & 32;
  nbr::ColumnInput& col = c.input.column;
  // Up to 8 to 1: some wall-like columns, refused, stay in.
  col.hx = in.Scaled(14, 120);
  col.hy = in.Scaled(14, 120);
  if (c.design) {
    // A design checks every situation of a candidate, the envelope's search included:
    // sides up to 40 cm keep a walk over all candidates to a fraction of a second.
    col.hx = std::min(col.hx, 40.0);
    col.hy = std::min(col.hy, 40.0);
  }
  const double dl = in.Scaled(0.5, 0.45 * std::min(col.hx, col.hy));
  col.layout = {2 + in.Byte() % 7, 2 + in.Byte() % 7};
  const double barMm = nbr::kCommercialDiameters[in.Byte() % nbr::kCommercialDiameters.size()];
  c.bars = nbr::BarSize{std::nullopt, barMm};
  col.materials = fuzzing::ChosenMaterials(in.Scaled(20, 90), mode >> 1, mode & 1);
  const double fcd = *col.materials.fckMPa / 14;
  // Up to what the concrete alone gives with 2 % of steel.
  col.Nd = 1 + in.Scaled(0, 1) * (0.85 * fcd + 0.02 * 42) * col.hx * col.hy;
  const int environmentalClass = 1 + in.Byte() % 4;
  if (mode & 64) {
    col.environmentalClass = environmentalClass;
  } else {
    col.dl = dl;
  }
  col.interaction = (mode & 16) ? nbr::Interaction::Approximate : nbr::Interaction::Exact;
  const bool raw = mode & 128;
  // Moments up to what a well reinforced section holds (0,15·0,85·fcd·Ac·h).
  const double concrete = 0.85 * fcd * col.hx * col.hy;
  c.input.x = DirectionOf(in, raw, 0.15 * concrete * col.hx);
  c.input.y = DirectionOf(in, raw, 0.15 * concrete * col.hy);
  c.input.method =
      (mode & 8) ? nbr::SecondOrderMethod::Stiffness : nbr::SecondOrderMethod::Curvature;
  return c;
}

const nbr::NumberFormatter Plain{[](double value, int) { return std::to_string(value); }};

void RequireFinite(double value, const char* what) { Require(std::isfinite(value), what); }

void RequireFinite(const std::optional<double>& value, const char* what) {
  Require(!value || std::isfinite(*value), what);
}

void RequireRefusal(const nbr::MemberRefusals& refusal) {
  if (const auto* section = std::get_if<nbr::Refusal>(&refusal)) {
    Require(!nbr::RefusalText(*section, Plain).empty(), "every refusal has a text");
    return;
  }
  const auto& member = std::get<nbr::MemberRefusal>(refusal);
  Require(!nbr::MemberRefusalText(member, Plain).empty(), "every member refusal has a text");
}

void RequireDirection(const nbr::DirectionResult& d) {
  for (const double value : {d.h, d.le, d.lambda, d.top, d.base, d.mid, d.M1dA, d.M1dOther, d.e1,
                             d.alphaB, d.lambda1, d.M1dMin, d.nu, d.M1dAStar, d.minTotal}) {
    RequireFinite(value, "a direction's quantities finite");
  }
  for (const std::optional<double>& value :
       {d.curvature, d.kappa, d.M2d, d.MdTot, d.minSecondOrder}) {
    RequireFinite(value, "a direction's second order finite or none");
  }
  Require(d.lambda1 >= 35 && d.lambda1 <= 90, "λ1 within 35 and 90");
  Require(d.secondOrder == (d.lambda > d.lambda1), "second order exactly when λ > λ1");
  Require(d.secondOrder == d.MdTot.has_value(), "Md,tot exactly with second order");
}

void RequireMember(const nbr::MemberResult& r) {
  const nbr::PreparedMember& m = r.member;
  RequireFinite(m.gammaN, "γn finite");
  RequireFinite(m.Nd, "Nd finite");
  RequireDirection(m.x);
  RequireDirection(m.y);
  RequireFinite(r.envelopeAngle, "the envelope's angle finite");
  bool answered = true;
  std::optional<double> largest;
  for (const nbr::SituationResult& s : r.situations) {
    RequireFinite(s.demand.Mx, "situation demands finite");
    RequireFinite(s.demand.My, "situation demands finite");
    Require(!s.utilisation || (std::isfinite(*s.utilisation) && *s.utilisation >= 0),
            "situation utilisations finite and not negative, or none");
    if (!s.checked) {
      Require(!s.utilisation, "a situation not checked has no utilisation");
      continue;
    }
    if (!s.utilisation) answered = false;
    if (s.utilisation && (!largest || *s.utilisation > *largest)) largest = s.utilisation;
  }
  const nbr::SituationResult& governing = r.situations[static_cast<std::size_t>(r.governing)];
  Require(governing.checked, "the governing situation was checked");
  if (answered) {
    Require(r.utilisation == largest, "the member's utilisation is the largest situation's");
    Require(governing.utilisation == largest, "the governing situation has the largest");
  } else {
    Require(!r.utilisation, "no utilisation when some situation has none");
    Require(!governing.utilisation, "an unanswered situation governs");
  }
  Require(r.ok == (r.utilisation && *r.utilisation <= 1), "the member holds when util ≤ 1");
}

bool HasNonFiniteText(const std::string& text) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

void RequireLines(const std::vector<modPrint::NamedValue>& values,
                  const std::vector<std::string>& notes) {
  for (const modPrint::NamedValue& v : values) {
    Require(!HasNonFiniteText(v.value), "no NaN or infinity in the answer",
            v.name + ": " + v.value);
  }
  for (const std::string& note : notes) {
    Require(!HasNonFiniteText(note), "no NaN or infinity in the notes", note);
  }
}

void RequireCheck(const nbr::MemberCheckResult& r) {
  RequireMember(r.member);
  const nbr::CheckResult& section = r.section;
  bool every = true;
  for (const nbr::RuleOutcome& o : section.outcomes) {
    Require(!std::isnan(o.value) && !std::isnan(o.limit), "no NaN in the rules");
    if (!o.holds) {
      every = false;
      Require(!nbr::FailedRuleText(o, Plain).empty(), "every failed rule has a text");
    }
  }
  Require(r.ok == every, "ok exactly when every outcome holds");
  Require(section.ok == r.ok, "the section's verdict is the member's");
  Require(section.utilisation == r.member.utilisation, "one utilisation for both");
  if (r.ok) {
    for (const nbr::SituationResult& s : r.member.situations) {
      if (s.checked) Require(s.utilisation && *s.utilisation <= 1, "ok: every situation holds");
    }
  }
  RequireLines(modPrint::MemberCheckValues(r, fuzzing::PointFormat()),
               modPrint::MemberCheckNotes(r, fuzzing::PointFormat()));
}

void RequireDesign(const Case& c, const nbr::MemberDesignResult& r) {
  RequireLines(modPrint::MemberDesignValues(r, fuzzing::CommaFormat()),
               modPrint::MemberDesignNotes(r, fuzzing::CommaFormat()));
  if (r.shortfall) {
    Require(!nbr::ShortfallText(*r.shortfall, Plain).empty(), "every shortfall has a text");
  }
  Require(r.ok == (r.bars.has_value() && r.answer.has_value()), "ok exactly with bars");
  Require(!r.ok || !r.shortfall, "no shortfall beside bars");
  if (!r.answer) return;
  RequireCheck(*r.answer);
  Require(r.answer->ok, "the design's own check passes");
  // The same bars checked from the user's side: the layout and φ typed in.
  nbr::MemberColumnInput again = c.input;
  again.column.layout = r.bars->layout;
  const auto rechecked =
      nbr::CheckMemberColumn(again, nbr::BarSize{std::nullopt, r.bars->diameterMm});
  const auto* check = std::get_if<nbr::MemberCheckResult>(&rechecked);
  Require(check != nullptr, "the designed bars are not refused");
  RequireCheck(*check);
  Require(check->ok, "the designed bars pass the check");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Case c = Decode(data, size);
  if (c.design) {
    const auto designed = nbr::DesignMemberColumn(c.input);
    if (const auto* refusal = std::get_if<nbr::MemberRefusals>(&designed)) {
      RequireRefusal(*refusal);
    } else {
      RequireDesign(c, std::get<nbr::MemberDesignResult>(designed));
    }
    return 0;
  }
  const auto checked = nbr::CheckMemberColumn(c.input, c.bars);
  if (const auto* refusal = std::get_if<nbr::MemberRefusals>(&checked)) {
    RequireRefusal(*refusal);
  } else {
    RequireCheck(std::get<nbr::MemberCheckResult>(checked));
  }
  return 0;
}
