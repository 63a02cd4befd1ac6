#include "calccommand.h"

#include <optional>
#include <variant>

#include "calculate.h"
#include "clilocale.h"
#include "exactroot.h"
#include "options.h"
#include "sectiontexts.h"
#include "shortestnumber.h"
#include "tracereport.h"
#include "usage.h"
#include "writeresults.h"

namespace cli {
namespace {

int UsageError(const CommandIo& io, const std::string& problem) {
  io.err << "talpex24-cli calc: " << problem << "\nTry 'talpex24-cli calc --help'.\n";
  return kExitBadInput;
}

}  // namespace

int RunCalc(const std::vector<std::string>& args, const CommandIo& io) {
  const OptionSpec accepted{{"b", "d", "as1", "nd", "fcd", "fyd", "dl", "locale", "report"},
                            {"trace", "exact", "help"}};
  const auto parsed = ParseOptions(args, accepted);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return UsageError(io, *problem);
  const ParsedOptions& options = std::get<ParsedOptions>(parsed);
  if (options.has("help")) {
    io.out << kCalcHelp;
    return kExitDone;
  }
  if (!options.positional.empty()) {
    return UsageError(io, "unexpected argument \"" + options.positional.front() + "\"");
  }
  for (const char* required : {"b", "d", "as1", "nd"}) {
    if (!options.value(required)) return UsageError(io, std::string("missing --") + required);
  }
  const auto localeFormat = NumberFormatFor(options.value("locale"));
  if (const auto* problem = std::get_if<std::string>(&localeFormat)) {
    return UsageError(io, *problem);
  }
  const modRun::NumberFormat& format = std::get<modRun::NumberFormat>(localeFormat);

  const modRun::InputTexts texts = InputTextsOf(
      {*options.value("b"), *options.value("d"), *options.value("as1"), *options.value("nd"),
       options.value("fcd"), options.value("fyd"), options.value("dl")},
      format);
  const auto outcome = modRun::Calculate(texts, format);
  if (const auto* message = std::get_if<modRun::Message>(&outcome)) {
    io.err << modRun::MessageText(*message);
    if (const auto unreadable = FirstUnreadable(texts, format)) io.err << ": " << *unreadable;
    io.err << '\n';
    return *message == modRun::Message::NoSolution ? kExitNoSolution : kExitBadInput;
  }
  const modRun::Results& results = std::get<modRun::Results>(outcome);
  const modRun::Solution& solution = results.solution;
  io.out << "ro: " << results.Ro << '\n'
         << "MRdx: " << results.MRdx << '\n'
         << "x: " << FormatShortest(solution.stepX, format) << '\n'
         << "NRd: " << FormatShortest(solution.state.NRd, format) << '\n'
         << "domain: " << modRun::DomainName(solution.domain) << '\n';
  if (options.has("exact")) {
    if (const auto root = modRun::FindExactRoot(solution)) {
      io.out << "x_exact: " << FormatShortest(root->x, format) << '\n'
             << "MRd_exact: " << FormatShortest(root->MRd, format) << '\n';
    } else {
      io.err << "no step below Nd to bracket the exact root\n";
    }
  }
  if (options.has("trace")) {
    for (const std::string& line : TraceLines(solution, format)) io.out << line << '\n';
  }
  if (const auto reportPath = options.value("report")) {
    if (const auto problem = modPrint::WriteResults(results, format, *reportPath)) {
      io.err << *problem << '\n';
      return kExitBadInput;
    }
  }
  return kExitDone;
}

}  // namespace cli
