// Calculate on seven arbitrary texts: the first byte picks the locale, the rest is
// split at line feeds into fcd, fyd, b, d, d', Nd and As1 (missing ones stay empty).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calc/calculate.h"
#include "calc/failuretext.h"
#include "calc/parsesingle.h"
#include "fuzz/properties.h"
#include "fuzz/readback.h"

namespace {

using fuzzing::Require;

// Fills the seven fields in order, one line each, so "1\n2" gives fcdMPa "1", fydMPa "2" and
// leaves the other five empty. Text after a seventh line feed is dropped.
modRun::InputTexts SplitTexts(std::string_view rest) {
  modRun::InputTexts texts;
  std::string* fields[] = {&texts.fcdMPa, &texts.fydMPa, &texts.b,  &texts.d,
                           &texts.dl,     &texts.Nd,     &texts.As1};
  for (std::string* field : fields) {
    // With no line feed left, find returns npos and substr(0, npos) takes the whole remaining
    // tail.
    const std::size_t end = rest.find('\n');
    *field = std::string(rest.substr(0, end));
    // The loop must stop here: npos + 1 wraps to 0, so remove_prefix would strip nothing and every
    // later field would get a copy of the same tail.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return texts;
}

// Uses exact == on the parsed values, so the solved record must carry the inputs unchanged.
bool SameInputs(const modRun::SectionState& s, const modRun::SectionInputs& in) {
  return s.fcdMPa == in.fcdMPa && s.fydMPa == in.fydMPa && s.b == in.b && s.d == in.d &&
         s.dl == in.dl && s.Nd == in.Nd && s.As1 == in.As1;
}

// The answer is the first step, in scan order, whose NRd reaches Nd. Checked against
// the full curve for sections small enough to trace quickly.
void RequireFirstStepReachingNd(const modRun::SectionInputs& in, const modRun::Solution& solved) {
  // The negated test also skips the trace when d or dl is NaN, because fabs(NaN) < 500 is false.
  if (!(std::fabs(in.d) < 500 && std::fabs(in.dl) < 500)) return;
  // The !first guard keeps only the earliest step in TraceScans' order. firstDomain records which
  // scan that step came from.
  std::optional<modRun::SectionState> first;
  modRun::Domain firstDomain{};
  modRun::TraceScans(in, [&](const modRun::SectionState& s, modRun::Domain scan) {
    if (!first && s.NRd >= in.Nd) {
      first = s;
      firstDomain = scan;
    }
  });
  Require(first.has_value(), "the curve reaches Nd somewhere");
  // The solver's step must match the traced step exactly, in its domain, x, NRd and MRd, with no
  // tolerance.
  Require(firstDomain == solved.domain && first->x == solved.stepX &&
              first->NRd == solved.state.NRd && first->MRd == solved.state.MRd,
          "the answer is the first step that reaches Nd");
}

void RequireSolvedResults(const modRun::Results& results, const modRun::SectionInputs& in,
                          const modRun::NumberFormat& format) {
  const modRun::Solution& solution = results.solution;
  const modRun::SectionState& s = solution.state;
  Require(solution.outcome == modRun::Outcome::Solved, "results come from a solved section");
  Require(SameInputs(s, in), "the record holds the texts' values");
  // Tension (Nd ≤ 0) must end as a Failure, never as Results.
  Require(s.Nd > 0, "only compression is solved");
  Require(s.NRd >= s.Nd, "NRd >= Nd");
  Require(std::isfinite(s.Ro) && std::isfinite(s.MRd) && std::isfinite(s.NRd), "finite results");
  Require(readback::IsRatioText(results.Ro, format.decimal), "ratio shape", results.Ro);
  // The shown ratio text, parsed in the same format, must equal s.Ro rounded to 2 places. For
  // example, 1.234 must display as 1.23 with the format's decimal mark.
  Require(readback::SameReading(modRun::ParseSingle(results.Ro, format),
                                readback::PatternReadBack(s.Ro, 2)),
          "ratio reads back rounded to 2 places", results.Ro);
  Require(readback::IsMomentText(results.MRdx), "moment shape", results.MRdx);
  Require(readback::SameReading(modRun::ParseSingle(results.MRdx, format),
                                readback::PatternReadBack(s.MRd, 0)),
          "moment reads back rounded to 0 places", results.MRdx);
  RequireFirstStepReachingNd(in, solution);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte is needed for the format. After this return, size - 1 cannot wrap.
  if (size == 0) return 0;
  const modRun::NumberFormat& format = fuzzing::FormatOfByte(data[0]);
  const modRun::InputTexts texts =
      SplitTexts(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

  const std::variant<modRun::Results, modRun::Failure> outcome = modRun::Calculate(texts, format);
  // Parsing is run again on its own so the failure kind can be compared with whether all seven
  // texts read as numbers.
  const auto parsed = modRun::ParseInputs(texts, format);
  const auto* inputs = std::get_if<modRun::SectionInputs>(&parsed);

  if (const auto* failure = std::get_if<modRun::Failure>(&outcome)) {
    const modRun::Message message = failure->message;
    Require(message == modRun::Message::NoSolution || message == modRun::Message::FillAllFields,
            "one of the two messages");
    // When parsing fails, the message must be FillAllFields and the problem must be Unreadable.
    // NoSolution is allowed only once every text parses.
    Require(inputs != nullptr || message == modRun::Message::FillAllFields,
            "a text that is not a number asks to fill the fields");
    Require(inputs != nullptr || std::holds_alternative<modRun::Unreadable>(failure->problem),
            "an unreadable text is named as such");
    Require(!modRun::DescribeFailure(*failure, format).empty(), "every failure is described");
    return 0;
  }
  // Results are accepted only when parsing alone also succeeded, so *inputs is valid below.
  Require(inputs != nullptr, "results only from seven numbers");
  RequireSolvedResults(std::get<modRun::Results>(outcome), *inputs, format);
  return 0;
}
