// talpex24-cli: the window's calculation for scripts and tables. Each command lives in
// its own file (calccommand, batchcommand, diagramcommand) and takes its streams as a
// CommandIo, so the tests run them without a process.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/batchcommand.h"
#include "cli/calccommand.h"
#include "cli/commandio.h"
#include "cli/diagramcommand.h"
#include "cli/usage.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const cli::CommandIo io{std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) == 1};
  if (args.empty()) {
    std::cerr << cli::kToolHelp;
    return cli::kExitBadInput;
  }
  const std::string& command = args.front();
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << cli::kToolHelp;
    return cli::kExitDone;
  }
  if (command == "--version") {
    std::cout << "talpex24-cli " << TALPEX24_VERSION << '\n';
    return cli::kExitDone;
  }
  if (command == "calc") return cli::RunCalc(rest, io);
  if (command == "batch") return cli::RunBatch(rest, io);
  if (command == "diagram") return cli::RunDiagram(rest, io);
  std::cerr << "talpex24-cli: unknown command \"" << command << "\"\nTry 'talpex24-cli --help'.\n";
  return cli::kExitBadInput;
}
