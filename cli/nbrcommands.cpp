#include "cli/nbrcommands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <variant>

#include "calc/formatshortest.h"
#include "cli/columnanswer.h"
#include "cli/commandstart.h"
#include "cli/inputfile.h"
#include "cli/nbrtable.h"
#include "cli/optiontexts.h"
#include "cli/outputnames.h"
#include "cli/sectiondxf.h"
#include "cli/tablerunner.h"
#include "cli/usage.h"
#include "memorial/memorial.h"
#include "nbr/code/check.h"
#include "nbr/code/design.h"
#include "nbr/code/texts.h"
#include "report/answerlines.h"
#include "report/columnfile.h"

namespace cli {

using tables::ColumnTexts;
using tables::DesignLoads;
using tables::MemberEntryWithoutLength;
using tables::NbrInputs;
using tables::ParseColumn;
using tables::ParsedColumn;
using tables::PrecisionOf;
using tables::TableHeader;

namespace {

enum class Kind { Check, Design };

OptionSpec OptionsOf(Kind kind) {
  OptionSpec accepted{{"b", "h", "md", "locale", "table", "sep", "jobs", "pdf", "title", "author",
                       "id", "column", "precision", "pass", "dxf"},
                      {"help", "bom"}};
  accepted.repeatable.insert("pass");
  // Every field of the column is an option, but those of the other command's bars: a check
  // is given its bars, a design the costs and range it chooses within.
  for (const nbr::ColumnField& field : nbr::ColumnFields()) {
    if (field.option.empty()) continue;
    const bool checkOnly = field.id == nbr::FieldId::As1;
    const bool designOnly = field.id == nbr::FieldId::BarCost || field.id == nbr::FieldId::PhiMin ||
                            field.id == nbr::FieldId::PhiMax;
    if ((kind == Kind::Check && designOnly) || (kind == Kind::Design && checkOnly)) continue;
    accepted.valued.insert(std::string(field.option));
  }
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

// The column of a column file, as if its keys had been typed as options. A check needs
// the bars the file gives; a design keeps the arrangement and the diameter the file gives,
// as --bars and --phi, and chooses the rest.
std::variant<ParsedColumn, std::string> ColumnOfFile(Kind kind, const std::string& path,
                                                     std::string& title) {
  auto read = modPrint::ReadColumnFile(path);
  if (const auto* problem = std::get_if<std::string>(&read)) return *problem;
  const modPrint::ColumnFileData& data = std::get<modPrint::ColumnFileData>(read);
  ParsedColumn column;
  column.input = data.input.column;
  // The file's bars go by the rule of --bars, --phi and --as1, named by its keys.
  tables::BarEntries given;
  if (data.layoutGiven) given.layout = column.input.layout;
  if (data.bars) given = {given.layout, data.bars->diameterMm, data.bars->area};
  const tables::BarEntryNames keys{"\"phi\"", "\"as1\"",
                                   kind == Kind::Check ? "design --column" : "check --column"};
  if (auto problem =
          tables::PlaceBars(given, kind == Kind::Check, keys, column.input, column.bars)) {
    return path + ": " + *problem;
  }
  column.input.materials = nbr::WithDefaultMaterials(column.input.materials);
  column.barCost = data.barCost.value_or(column.barCost);
  if (data.member) {
    column.member = data.input;
    column.member->column = column.input;
  }
  title = data.name;
  return column;
}

// One section: the named values, then the failed rules and the warnings.
int RunSingle(Kind kind, const CommandStart& start, const CommandIo& io) {
  const modRun::NumberFormat& format = start.format;
  std::string title;
  const std::optional<std::string> file = start.options.value("column");
  const auto parsed = file ? ColumnOfFile(kind, *file, title)
                           : ParseColumn(OptionTexts(start.options), format, kind == Kind::Check);
  if (const auto* problem = std::get_if<std::string>(&parsed)) {
    io.err << *problem << '\n';
    return kExitBadInput;
  }
  const ParsedColumn& column = std::get<ParsedColumn>(parsed);
  // The column's name follows the document's title on its pages, as in the window.
  if (const auto documentTitle = start.options.value("title"); documentTitle && !title.empty()) {
    title = *documentTitle + " – " + title;
  }
  const auto answer =
      AnswerColumn(kind == Kind::Check ? Task::Check : Task::Design, column, format);
  if (const auto* refused = std::get_if<ColumnRefused>(&answer)) {
    // A column outside the standard's methods (λ > 90, a wall) is an answer about the
    // column; data that cannot be used keeps the code of usage and file errors.
    io.err << refused->text << '\n';
    return refused->outsideTheStandard ? kExitNoSolution : kExitBadInput;
  }
  const ColumnAnswer& answered = std::get<ColumnAnswer>(answer);
  // With γf, the loads the column was computed with come first, beside those typed.
  std::vector<modPrint::NamedValue> values;
  for (const auto& [name, load] : DesignLoads(column)) {
    values.push_back({name, modRun::FormatShortest(load, format)});
  }
  values.insert(values.end(), answered.values.begin(), answered.values.end());
  io.out << modPrint::AnswerText(values, modPrint::NoteLines(answered.notes));
  const bool ok = nbr::IsOk(answered.result);
  if (const auto problem =
          WriteMemorialIfAsked(start.options, {*MemorialOf(answer, title, column.input)}, format)) {
    io.err << *problem << '\n';
    return kExitBadInput;
  }
  if (const auto dxf = start.options.value("dxf")) {
    const DxfOutcome drawn = WriteSectionDxf(*dxf, answered.result);
    if (drawn.warning) io.err << *drawn.warning << '\n';
    if (drawn.error) {
      io.err << *drawn.error << '\n';
      return kExitBadInput;
    }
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
    if (options.value("precision")) {
      return UsageError(io, shape.name, "--precision só vale com --table");
    }
    if (options.value("pass")) return UsageError(io, shape.name, "--pass só vale com --table");
  } else if (options.value("dxf")) {
    return UsageError(io, shape.name, "--dxf desenha uma seção só; não vale com --table");
  }
  const auto precision = PrecisionOf(options.value("precision").value_or("readable"));
  if (!precision) {
    return UsageError(io, shape.name,
                      "--precision precisa de readable ou full, não \"" +
                          options.value("precision").value_or("") + "\"");
  }
  if (const auto problem = CheckOutputNames(options, table, io.err)) {
    return UsageError(io, shape.name, *problem);
  }
  if (const auto columnFile = options.value("column")) {
    if (const auto problem = OutputOverColumnFile(options, *columnFile)) {
      return UsageError(io, shape.name, *problem);
    }
    // The file is the whole column: nothing of it may also come from the command line.
    for (const std::string& name : OptionsOf(kind).valued) {
      if (name == "column" || name == "locale" || name == "pdf" || name == "dxf" ||
          name == "title" || name == "author" || name == "pass") {
        continue;
      }
      if (options.value(name)) {
        return UsageError(io, shape.name,
                          "--" + name + " não vale com --column: o arquivo dá o pilar");
      }
    }
    return RunSingle(kind, start, io);
  }
  if (!table) {
    // Each entry may be spelled in several ways; the first spelling names it.
    std::vector<std::vector<std::string>> required = {{"hy", "b"}, {"hx", "h", "d"}, {"nd"}};
    if (const auto problem = MemberEntryWithoutLength(OptionTexts(options))) {
      return UsageError(io, shape.name, *problem);
    }
    // A member's moments come by end; a section needs Mx.
    if (!options.value("lex") && !options.value("ley")) required.push_back({"mx", "md"});
    if (kind == Kind::Check) required.insert(required.begin() + 2, {"as1", "phi"});
    for (const auto& spellings : required) {
      const bool given = std::any_of(spellings.begin(), spellings.end(),
                                     [&](const std::string& n) { return options.value(n); });
      if (!given) {
        std::string names = "--" + spellings.front();
        for (std::size_t i = 1; i < spellings.size(); ++i) names += " (ou --" + spellings[i] + ")";
        return UsageError(io, shape.name, "falta " + names);
      }
    }
    return RunSingle(kind, start, io);
  }
  if (const auto problem = UnreadableNumberOption(options, start.format)) {
    return UsageError(io, shape.name, *problem);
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
  settings.passing.written = NbrResultNames();
  // A design chooses its own bars: the bar area of a table made for check goes through.
  if (kind == Kind::Design) settings.passing.named.push_back("As1");
  settings.tableNotation = true;
  const int code = RunTable(
      std::get<InputFile>(input).stream(), NbrInputs(kind == Kind::Check),
      [&](const TableHeader& header) {
        return kind == Kind::Check
                   ? CheckWork(header, commandLine, start.format, *precision, kept)
                   : DesignWork(header, commandLine, start.format, *precision, kept);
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
