/*
 * Runs the calc command on one section. StartCommand parses the options and the locale,
 * InputTextsOf gathers the typed entries, and Calculate gives either a failure or results, which
 * are printed as labelled lines in the chosen number format. --exact adds the exact root bracketed
 * from the steps, --trace adds the step lines, and --report also writes the results to a file.
 */
#include "cli/calccommand.h"

#include <optional>
#include <variant>

#include "calc/calculate.h"
#include "calc/exactroot.h"
#include "calc/failuretext.h"
#include "calc/formatshortest.h"
#include "cli/commandstart.h"
#include "cli/options.h"
#include "cli/sectiontexts.h"
#include "cli/tracereport.h"
#include "cli/usage.h"
#include "report/writeresults.h"

namespace cli {

int RunCalc(const std::vector<std::string>& args, const CommandIo& io) {
  // StartCommand refuses a run that lacks any of the four required options, so the values of b, d,
  // as1 and nd are read below without a check.
  const CommandShape kShape{
      "calc",
      CalcHelp,
      {{"b", "d", "as1", "nd", "fcd", "fyd", "dl", "locale", "report"}, {"trace", "exact", "help"}},
      {"b", "d", "as1", "nd"}};
  const auto started = StartCommand(args, kShape, io);
  // An int means StartCommand has already answered, with help or a usage error, and its exit code
  // is passed on.
  if (const int* exitCode = std::get_if<int>(&started)) return *exitCode;
  const ParsedOptions& options = std::get<CommandStart>(started).options;
  const modRun::NumberFormat& format = std::get<CommandStart>(started).format;

  const modRun::InputTexts texts = InputTextsOf(
      {*options.value("b"), *options.value("d"), *options.value("as1"), *options.value("nd"),
       options.value("fcd"), options.value("fyd"), options.value("dl")},
      format);
  const auto outcome = modRun::Calculate(texts, format);
  if (const auto* failure = std::get_if<modRun::Failure>(&outcome)) {
    io.err << modRun::DescribeFailure(*failure, format) << '\n';
    // A NotReached problem means the data has no solution and gives exit code 1; any other failure
    // is bad input and gives 2.
    return std::holds_alternative<modRun::NotReached>(failure->problem) ? kExitNoSolution
                                                                        : kExitBadInput;
  }
  const modRun::Results& results = std::get<modRun::Results>(outcome);
  const modRun::Solution& solution = results.solution;
  io.out << "ro: " << results.Ro << '\n'
         << "MRdx: " << results.MRdx << '\n'
         << "x: " << modRun::FormatShortest(solution.stepX, format) << '\n'
         << "NRd: " << modRun::FormatShortest(solution.state.NRd, format) << '\n'
         << "domain: " << modRun::DomainName(solution.domain) << '\n';
  if (options.has("exact")) {
    if (const auto root = modRun::FindExactRoot(solution)) {
      io.out << "x_exact: " << modRun::FormatShortest(root->x, format) << '\n'
             << "MRd_exact: " << modRun::FormatShortest(root->MRd, format) << '\n';
    } else {
      // A missing exact root is only reported; the exit code stays kExitDone.
      io.err << "não há passo abaixo de Nd para cercar a raiz exata\n";
    }
  }
  if (options.has("trace")) {
    for (const std::string& line : TraceLines(solution, format)) io.out << line << '\n';
  }
  if (const auto reportPath = options.value("report")) {
    // The results are already printed when the report fails, yet the run still ends as bad input.
    if (const auto problem = modPrint::WriteResults(results, format, *reportPath)) {
      io.err << *problem << '\n';
      return kExitBadInput;
    }
  }
  return kExitDone;
}

}  // namespace cli
