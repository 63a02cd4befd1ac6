// talpex24-cli: the window's calculation for scripts and tables. Each command lives in
// its own file (calccommand, batchcommand, diagramcommand) and takes its streams as a
// CommandIo, so the tests run them without a process.
#include <unistd.h>

#include <QGuiApplication>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/batchcommand.h"
#include "cli/buildingcommand.h"
#include "cli/calccommand.h"
#include "cli/commandio.h"
#include "cli/diagramcommand.h"
#include "cli/nbrcommands.h"
#include "cli/usage.h"
#include "report/fileproblems.h"

namespace {

using Command = int (*)(const std::vector<std::string>&, const cli::CommandIo&);

Command CommandNamed(const std::string& name) {
  if (name == "calc") return cli::RunCalc;
  if (name == "batch") return cli::RunBatch;
  if (name == "diagram") return cli::RunDiagram;
  if (name == "check") return cli::RunCheck;
  if (name == "design") return cli::RunDesign;
  if (name == "building") return cli::RunBuilding;
  return nullptr;
}

int UnknownCommand(const std::string& name) {
  std::cerr << "talpex24-cli: comando desconhecido \"" << name
            << "\"\nUse 'talpex24-cli --help' para ver os comandos.\n";
  return cli::kExitBadInput;
}

// What reaches standard output only when it is flushed (a full disk, /dev/full, a closed
// pipe) fails there: a command that could not say its answer has not done its work.
int CheckedStandardOutput(int code) {
  errno = 0;
  std::cout.flush();
  int error = errno;
  bool failed = !std::cout;
  if (std::fflush(stdout) != 0) {
    failed = true;
    error = errno;
  }
  if (std::ferror(stdout) != 0) failed = true;
  // A command that ends in error has said why already, its output's failure included.
  if (!failed || code == cli::kExitBadInput) return code;
  std::cerr << "talpex24-cli: não foi possível escrever na saída padrão: "
            << modPrint::SystemErrorText(error) << '\n';
  return cli::kExitBadInput;
}

// Runs the command the arguments name and returns its exit code.
int Run(int argc, char* argv[]) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The PDF memorial draws its text with Qt's fonts, which come with a QGuiApplication;
  // the tool needs no display for it.
  std::unique_ptr<QGuiApplication> gui;
  if (std::find(args.begin(), args.end(), "--pdf") != args.end() ||
      std::any_of(args.begin(), args.end(),
                  [](const std::string& a) { return a.rfind("--pdf=", 0) == 0; })) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes on its own set-up (no XDG_RUNTIME_DIR, say) are nothing the user can act
    // on, and not in the tool's language; its errors still go through.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
      if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << text.toStdString() << '\n';
    });
    gui = std::make_unique<QGuiApplication>(argc, argv);
  }
  const cli::CommandIo io{std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) == 1};
  if (args.empty()) {
    std::cerr << cli::ToolHelp();
    return cli::kExitBadInput;
  }
  const std::string& command = args.front();
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "--help" || command == "-h" || (command == "help" && rest.empty())) {
    std::cout << cli::ToolHelp();
    return cli::kExitDone;
  }
  if (command == "--version") {
    std::cout << "talpex24-cli " << TALPEX24_VERSION << '\n';
    return cli::kExitDone;
  }
  // "help calc" is "calc --help", in the locale the rest of the line asks for.
  if (command == "help") {
    const Command helped = CommandNamed(rest.front());
    if (!helped) return UnknownCommand(rest.front());
    rest.erase(rest.begin());
    rest.push_back("--help");
    return helped(rest, io);
  }
  if (const Command run = CommandNamed(command)) return run(rest, io);
  return UnknownCommand(command);
}

}  // namespace

int main(int argc, char* argv[]) { return CheckedStandardOutput(Run(argc, argv)); }
