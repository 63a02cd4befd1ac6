#include "cli/nbrcommands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <variant>

#include "cli/columntexts.h"
#include "cli/commandstart.h"
#include "cli/inputfile.h"
#include "cli/nbrtable.h"
#include "cli/outputnames.h"
#include "cli/tablerunner.h"
#include "cli/usage.h"
#include "memorial/memorial.h"
#include "nbr/check.h"
#include "nbr/design.h"
#include "nbr/texts.h"
#include "report/answerlines.h"

namespace cli {
namespace {

enum class Kind { Check, Design };

OptionSpec OptionsOf(Kind kind) {
  OptionSpec accepted{{"b",     "d",   "dl",   "nd",      "md",      "fck",     "fcd",
                       "steel", "fyk", "fyd",  "gamma-c", "gamma-s", "diagram", "locale",
                       "table", "sep", "jobs", "pdf",     "title",   "author",  "id"},
                      {"help", "bom"}};
  if (kind == Kind::Check) accepted.valued.insert("as1");
  return accepted;
}

// The memorial of the sections at --pdf, when asked for; nullopt or the problem.
std::optional<std::string> WriteMemorialIfAsked(
    const ParsedOptions& options, const std::vector<memorial::MemorialSection>& sections,
    const modRun::NumberFormat& format, bool table = false) {
  const std::optional<std::string> path = options.value("pdf");
  if (!path) return std::nullopt;
  // Qt draws PDF text with the fonts a QGuiApplication brings; main makes one for --pdf.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    return "não foi possível escrever o memorial: falta a aplicação gráfica do Qt";
  }
  if (sections.empty()) return "nenhuma linha da tabela deu uma seção para o memorial";
  memorial::MemorialHeader header =
      memorial::TodaysHeader(options.value("title").value_or(std::string(memorial::kDefaultTitle)),
                             options.value("author").value_or(""), format);
  header.listing = table;
  return memorial::WriteMemorial(*path, sections, header);
}

// One section: the named values, then the failed rules and the warnings.
int RunSingle(Kind kind, const CommandStart& start, const CommandIo& io) {
  const modRun::NumberFormat& format = start.format;
  const auto parsed = ParseColumn(OptionTexts(start.options), format, kind == Kind::Check);
  if (const auto* problem = std::get_if<std::string>(&parsed)) {
    io.err << *problem << '\n';
    return kExitBadInput;
  }
  const ParsedColumn& column = std::get<ParsedColumn>(parsed);
  const auto refused = [&](const nbr::Refusal& refusal) {
    io.err << nbr::RefusalText(refusal, modPrint::ReadableNumbers(format)) << '\n';
    return kExitBadInput;
  };
  bool ok = false;
  std::optional<memorial::SectionResult> answer;
  if (kind == Kind::Check) {
    const auto result = nbr::Check(column.input, column.As1);
    if (const auto* refusal = std::get_if<nbr::Refusal>(&result)) return refused(*refusal);
    const auto& check = std::get<nbr::CheckResult>(result);
    io.out << modPrint::AnswerText(modPrint::CheckValues(check, format),
                                   modPrint::CheckNotes(check, format));
    ok = check.ok;
    answer = check;
  } else {
    const auto result = nbr::Design(column.input);
    if (const auto* refusal = std::get_if<nbr::Refusal>(&result)) return refused(*refusal);
    const auto& design = std::get<nbr::DesignResult>(result);
    io.out << modPrint::AnswerText(modPrint::DesignValues(design, format),
                                   modPrint::DesignNotes(design, format));
    ok = design.ok;
    answer = design;
  }
  if (const auto problem = WriteMemorialIfAsked(
          start.options, {memorial::MemorialSection{"", column.input, *answer}}, format)) {
    io.err << *problem << '\n';
    return kExitBadInput;
  }
  return ok ? kExitDone : kExitNoSolution;
}

int Run(Kind kind, const std::vector<std::string>& args, const CommandIo& io) {
  const CommandShape shape{kind == Kind::Check ? "check" : "design",
                           kind == Kind::Check ? CheckHelp : DesignHelp,
                           OptionsOf(kind),
                           {},
                           0};
  const auto started = StartCommand(args, shape, io);
  if (const int* exitCode = std::get_if<int>(&started)) return *exitCode;
  const CommandStart& start = std::get<CommandStart>(started);
  const ParsedOptions& options = start.options;

  const std::optional<std::string> table = options.value("table");
  if (!table) {
    if (options.has("bom")) return UsageError(io, shape.name, "--bom só vale com --table");
    if (options.value("id")) return UsageError(io, shape.name, "--id só vale com --table");
  }
  if (const auto problem = CheckOutputNames(options, table, io.err)) {
    return UsageError(io, shape.name, *problem);
  }
  if (!table) {
    std::vector<std::string> required = {"b", "d", "nd", "md"};
    if (kind == Kind::Check) required.insert(required.begin() + 2, "as1");
    for (const std::string& name : required) {
      if (!options.value(name)) return UsageError(io, shape.name, "falta --" + name);
    }
    return RunSingle(kind, start, io);
  }
  auto input = InputFile::Open(*table, io.in);
  if (const auto* problem = std::get_if<std::string>(&input)) {
    return UsageError(io, shape.name, *problem);
  }
  const ColumnTexts commandLine = OptionTexts(options);
  // A memorial of the whole table holds every section until the table ends.
  std::vector<memorial::MemorialSection> sections;
  std::vector<memorial::MemorialSection>* kept = options.value("pdf") ? &sections : nullptr;
  TableSettings settings = TableSettingsOf(start);
  settings.verdicts = true;
  const int code = RunTable(
      std::get<InputFile>(input).stream(), NbrInputs(kind == Kind::Check),
      [&](const TableHeader& header) {
        return kind == Kind::Check ? CheckWork(header, commandLine, start.format, kept)
                                   : DesignWork(header, commandLine, start.format, kept);
      },
      settings, shape.name, io);
  if (code == kExitBadInput) return code;
  if (const auto problem = WriteMemorialIfAsked(options, sections, start.format, true)) {
    io.err << *problem << '\n';
    return kExitBadInput;
  }
  return code;
}

}  // namespace

int RunCheck(const std::vector<std::string>& args, const CommandIo& io) {
  return Run(Kind::Check, args, io);
}

int RunDesign(const std::vector<std::string>& args, const CommandIo& io) {
  return Run(Kind::Design, args, io);
}

}  // namespace cli
