/*
 * Runs the building command. It first checks every option that can stop the run, before anything
 * is designed or written. It then reads the building either from a load table, with command-line
 * defaults for materials, or from a project file, and can save it as a project. Next it designs
 * and details the building and builds only the tables that some requested output needs. It writes
 * the schedule, bar list, take-off, drawings and memorial in that order, stopping at the first
 * failing write. Usage and input problems give the bad-input code; otherwise the exit code tells
 * whether AllPass holds.
 */
#include "cli/buildingcommand.h"

#include <optional>
#include <variant>

#include "building/buildingdesign.h"
#include "building/buildingdetail.h"
#include "calc/parsesingle.h"
#include "cli/buildingdrawings.h"
#include "cli/buildingmemorialfile.h"
#include "cli/commandstart.h"
#include "cli/inputfile.h"
#include "cli/optiontexts.h"
#include "cli/outputfile.h"
#include "cli/outputnames.h"
#include "memorial/buildingtables.h"
#include "memorial/csvtable.h"
#include "report/projectfile.h"
#include "tables/buildingschedule.h"
#include "tables/buildingtable.h"

namespace cli {

using tables::AllPass;
using tables::ColumnTexts;
using tables::ReadBuildingTable;

namespace {

// The help text, in Portuguese, ignores the number format it is given; it lists the options, the
// table columns, the output columns and the exit codes.
std::string BuildingHelp(const modRun::NumberFormat&) {
  return R"(Uso: talpex24-cli building --table CARGAS.csv [OPÇÕES]
     talpex24-cli building --project EDIFICIO.json [OPÇÕES]

Dimensiona os pilares de um edifício: cada lance (o pilar entre um pavimento e
o de cima) pelo modelo completo da NBR 6118:2014 como pilar (esbeltez, segunda
ordem, as quatro situações), para todas as suas combinações de uma vez: o
arranjo de menor custo As + k·n que passa em todas, com a combinação e a
situação que governam. De cima para baixo, quando a seção não muda, o lance de
baixo é escolhido entre os arranjos que contêm as posições das barras do lance
de cima, com bitola não menor, para que cada barra de cima emende numa de
baixo; sem um que passe, o lance é dimensionado sozinho. Barras acima de
φ 32 não entram (não podem ser emendadas por traspasse). A emenda na base de
cada lance é de tração quando, em alguma combinação, o plano de ruptura da
situação de base deixa uma barra tracionada; senão, de compressão.

A tabela tem uma linha por pilar, pavimento e combinação, com as colunas de
design --table e mais:
  Pilar           o nome do pilar (obrigatória)
  Pavimento       o nome do pavimento (obrigatória)
  nivel           a ordem do pavimento, 0 embaixo; sem ela, a ordem em que os
                  pavimentos aparecem, o primeiro embaixo
  L (cm)          a altura do lance, de piso a piso (também altura,
                  pé-direito); lex e ley valem L quando não dados
  Combinação      o nome da combinação
As linhas de um mesmo pilar e pavimento são um lance e devem dar a mesma
seção, o mesmo L e os mesmos materiais.

Entrada:
  --table ARQ        a tabela de cargas ("-" para a entrada padrão)
  --project ARQ      o projeto do edifício em JSON (docs/project-file.md)
  --sep S            separador da tabela: ";", "," ou "tab" (padrão: achado
                     no cabeçalho; na saída, ";")
Materiais e cargas, para as linhas que não os dão (só com --table):
  --fck F            fck em MPa (padrão: 25)
  --steel AÇO        CA-25, CA-50 ou CA-60 (padrão: CA-50)
  --caa CLASSE       classe de agressividade I a IV: cobrimento e concreto
                     (padrão: II)
  --cover C          cobrimento nominal em cm, no lugar da classe
  --gamma-f G        multiplica Nd e os momentos (cargas características)
Projeto:
  --bar-cost K       custo por barra, em cm² (padrão: 0,5)
  --continuity MODO  top-down (padrão) ou none: cada lance sozinho
  --jobs N           pilares calculados ao mesmo tempo (o resultado é o mesmo)
  --name NOME        o nome do edifício, no projeto salvo
Saída ("-" é a saída padrão):
  --csv ARQ          o quadro de pilares; sem nenhuma saída pedida, ele vai
                     para a saída padrão
  --bars-list ARQ    a lista de barras: Pilar;marca;tipo;aço;phi (mm);
                     quantidade;comprimento (cm);total (m);massa (kg);
                     pavimentos (tipo: longitudinal, espera, estribo, grampo)
  --takeoff ARQ      o resumo de aço: aço;phi (mm);comprimento (m);massa (kg)
                     por aço e bitola, depois total, perdas, total com perdas,
                     concreto (m³), formas (m²) e taxa (kg/m³)
  --losses P         as perdas do resumo, em % (padrão: 10)
  --save-project ARQ salva o edifício lido da tabela como projeto JSON
  --dxf PASTA        um desenho DXF R12 por pilar na pasta (P1.dxf, ...): as
                     seções dos lances a 1:25 com as marcas, a elevação a 1:50
                     e a relação de barras, em cm
  --drawings ARQ     as mesmas folhas em PDF (A3, ou A1 num pilar alto), com
                     carimbo: edifício, pilar, escalas, data e --engineer
  --pdf ARQ          o memorial de cálculo do edifício em PDF (A4): o resumo
                     (pavimentos, quadro de pilares, resumo de aço), depois um
                     capítulo por pilar: cada lance com as suas combinações
                     numa tabela e o memorial completo da que governa; as
                     emendas com as fórmulas e os números; a lista de barras.
                     O título é o nome do edifício (--name ou o do projeto)
  --engineer NOME    o responsável, no carimbo das folhas e no cabeçalho do
                     memorial
  --locale NOME      localidade dos números (por exemplo pt_BR ou C)

O quadro tem uma linha por lance, de baixo para cima em cada pilar:
Pilar;Pavimento;hx (cm);hy (cm);L (cm);fck (MPa);layout;n;phi (mm);As (cm²);
As_calc (cm²);rho (%);stirrups;ties;lap (cm);splice;Nd (kN);util;situation;
combination;verdict;status. lap é a emenda na base do lance (cm) e splice o
seu tipo, compressão ou tração; no primeiro lance, vazios: as barras emendam
nas esperas da fundação, que a lista de barras traz como marca própria. Um
lance reprovado ou recusado (também por uma barra mais longa que 12 m) guarda
a sua linha com o motivo em status, e o resto do edifício é dimensionado.

As emendas e ancoragens tomam As,calc/As,ef = 1, a favor da segurança; a
ancoragem das esperas na fundação é a do concreto do primeiro lance, e cabe
ao projetista da fundação confirmá-la.

Códigos de saída: 0 todo lance passa; 1 algum lance reprovado ou recusado (o
quadro sai inteiro); 2 uso, arquivo ou dados inválidos.
)";
}

// The first list names the options that take a value, and the second names the flags.
OptionSpec Accepted() {
  return {{"table",  "project",  "save-project", "csv",      "bars-list",  "takeoff",
           "losses", "sep",      "jobs",         "locale",   "fck",        "steel",
           "caa",    "cover",    "gamma-f",      "bar-cost", "continuity", "name",
           "dxf",    "drawings", "engineer",     "pdf"},
          {"help"}};
}

// Any text ReadDouble cannot read gives nullopt, and its error is dropped, so each caller writes
// its own message naming the option and the typed text.
std::optional<double> Number(const std::string& text, const modRun::NumberFormat& format) {
  const auto value = modRun::ReadDouble(text, format);
  if (!std::holds_alternative<double>(value)) return std::nullopt;
  return std::get<double>(value);
}

}  // namespace

int RunBuilding(const std::vector<std::string>& args, const CommandIo& io) {
  const CommandShape shape{"building", BuildingHelp, Accepted(), {}, 0};
  const auto started = StartCommand(args, shape, io);
  if (const int* exitCode = std::get_if<int>(&started)) return *exitCode;
  const CommandStart& start = std::get<CommandStart>(started);
  const ParsedOptions& options = start.options;
  const auto table = options.value("table");
  const auto project = options.value("project");
  // Exactly one source is allowed: giving both or neither is a usage error.
  if (table.has_value() == project.has_value()) {
    return UsageError(io, shape.name, "dê --table ou --project, um deles");
  }
  if (project) {
    // These options only fill in or save a building read from a table, so with a project each of
    // them is refused rather than ignored.
    for (const char* name : {"fck", "steel", "caa", "cover", "gamma-f", "save-project"}) {
      if (options.value(name)) {
        return UsageError(
            io, shape.name,
            std::string("--") + name + " não vale com --project: o projeto dá o edifício");
      }
    }
  }
  // The building's own file is never written over, and nothing is written before this is
  // known.
  if (const auto pdf = options.value("pdf")) {
    // The PDF path is checked against whichever input was given; an absent input is skipped by the
    // path test.
    for (const auto& [input, path] : {std::pair{"table", table}, std::pair{"project", project}}) {
      if (path && WritesOverInput(*pdf, *path)) {
        return UsageError(io, shape.name,
                          "--pdf \"" + *pdf + "\" é o próprio arquivo de --" + input +
                              "; escolha outro nome para não apagá-lo");
      }
    }
    // A doubtful PDF name only prints a warning to the error stream, and the run goes on.
    if (const auto warning = PdfNameWarning(*pdf)) io.err << *warning << '\n';
  }
  building::BuildingOptions settings;
  settings.jobs = start.jobs;
  if (const auto cost = options.value("bar-cost")) {
    const auto k = Number(*cost, start.format);
    // !(*k >= 0) also turns away NaN, which fails every comparison; costs above 1e6 are refused
    // too, while zero is accepted.
    if (!k || !(*k >= 0) || *k > 1e6) {
      return UsageError(io, shape.name, "--bar-cost \"" + *cost + "\" não é um custo válido");
    }
    settings.barCost = *k;
  }
  if (const auto mode = options.value("continuity")) {
    // nenhuma is taken as a second name for none. top-down leaves settings.continuity as it was,
    // and any other word is a usage error.
    if (*mode == "none" || *mode == "nenhuma") {
      settings.continuity = building::Continuity::None;
    } else if (*mode != "top-down") {
      return UsageError(io, shape.name, "--continuity \"" + *mode + "\": use top-down ou none");
    }
  }

  // Starts at the library default, so a missing --losses still gives a value. From here on losses
  // is never empty, which the dereference in tableOf relies on.
  std::optional<double> losses = detailing::kDefaultLosses;
  if (const auto typed = options.value("losses")) {
    const auto percent = Number(*typed, start.format);
    // A percentage from 0 up to but not including 100 becomes a fraction: 10 gives 0.1, while 100
    // or NaN gives nullopt and a usage error.
    losses =
        percent && *percent >= 0 && *percent < 100 ? std::optional(*percent / 100) : std::nullopt;
    if (!losses) {
      return UsageError(
          io, shape.name,
          "--losses \"" + *typed + "\": as perdas vão de 0 a 100 (%), sem chegar a 100");
    }
  }
  const std::vector<std::optional<std::string>> outputs = {
      options.value("csv"), options.value("bars-list"), options.value("takeoff")};
  int toStandardOutput = 0;
  // An absent output compares unequal to "-", so only outputs actually sent to standard output are
  // counted, and two such outputs are refused.
  for (const auto& output : outputs) toStandardOutput += output == "-" ? 1 : 0;
  if (toStandardOutput > 1) {
    return UsageError(io, shape.name, "só uma das saídas pode ir para a saída padrão (\"-\")");
  }

  // Starts as an empty string only so that it holds a value; each branch below replaces it.
  std::variant<building::Building, std::string> read = std::string();
  if (table) {
    // The number options are checked only on this path, since with a project the ones that fill a
    // table's gaps were already refused.
    if (const auto problem = UnreadableNumberOption(options, start.format)) {
      return UsageError(io, shape.name, *problem);
    }
    auto input = InputFile::Open(*table, io.in);
    if (const auto* problem = std::get_if<std::string>(&input)) {
      return UsageError(io, shape.name, *problem);
    }
    ColumnTexts commandLine = OptionTexts(options);
    // A building's columns stand in an urban environment unless told otherwise.
    if (!commandLine.caa && !commandLine.cover) commandLine.caa = "II";
    // The separator is passed only when it was given on the command line, otherwise nullopt. Each
    // note the reader reports goes to the error stream with the command's prefix, while reading
    // continues.
    read = ReadBuildingTable(
        std::get<InputFile>(input).stream(), commandLine, start.format,
        start.separatorGiven ? std::optional(start.separator) : std::nullopt,
        [&](const std::string& note) { io.err << "talpex24-cli building: " << note << '\n'; });
  } else {
    read = modPrint::ReadProjectFile(*project);
  }
  // A read failure from either source ends the run with the bad-input code before anything is
  // written.
  if (const auto* problem = std::get_if<std::string>(&read)) {
    io.err << "talpex24-cli building: " << *problem << '\n';
    return kExitBadInput;
  }
  building::Building b = std::get<building::Building>(std::move(read));
  // --name replaces the name read from the table or project before the project is saved, so the
  // saved file carries it.
  if (const auto name = options.value("name")) b.name = *name;
  if (const auto path = options.value("save-project")) {
    // Saving happens before design; a failed save stops the run, and no other output is written.
    if (const auto problem = modPrint::WriteProjectFile(*path, b)) {
      io.err << "talpex24-cli building: " << *problem << '\n';
      return kExitBadInput;
    }
  }

  // Design comes first; detailing takes both the building and the design results, and every table
  // below reads both.
  const auto results = building::DesignBuilding(b, settings);
  const auto details = building::DetailBuilding(b, results);
  const char sep = start.separator;
  // Opens the path (with "-" meaning io.out), starts the table with the separator, writes the CSV
  // text and returns commit's problem, if any.
  const auto writeTable = [&](const std::string& path,
                              const memorial::CsvTable& table) -> std::optional<std::string> {
    auto opened = OutputFile::Open(path, io.out);
    if (const auto* problem = std::get_if<std::string>(&opened)) return *problem;
    OutputFile& file = std::get<OutputFile>(opened);
    file.startTable(sep);
    file.stream() << memorial::CsvText(table, sep);
    return file.commit();
  };
  const auto csv = options.value("csv");
  const auto barsList = options.value("bars-list");
  const auto takeoff = options.value("takeoff");
  const auto pdf = options.value("pdf");
  // The schedule is written when --csv is given, or when none of --bars-list, --takeoff and --pdf
  // is; --dxf or --drawings alone still send it to standard output.
  const bool scheduleAsked = csv || (!barsList && !takeoff && !pdf);
  // The memorial shows the tables as their files give them.
  using memorial::BuildingTableKind;
  const auto tableOf = [&](BuildingTableKind kind) {
    // *losses is always set here, since an unreadable --losses returned earlier.
    return memorial::BuildingTableOf(kind, b, results, details, start.format, *losses);
  };
  memorial::BuildingTables tables;
  // Each table is built only when its own file or the PDF needs it, since the memorial carries all
  // three.
  if (scheduleAsked || pdf) tables.schedule = tableOf(BuildingTableKind::Schedule);
  if (barsList || pdf) tables.bars = tableOf(BuildingTableKind::BarsList);
  if (takeoff || pdf) tables.takeOff = tableOf(BuildingTableKind::TakeOff);
  std::optional<std::string> problem;
  // Without --csv, the schedule goes to standard output.
  if (scheduleAsked) problem = writeTable(csv.value_or("-"), tables.schedule);
  // Each later write runs only if every earlier one succeeded, so the first problem stops the
  // rest.
  if (!problem && barsList) problem = writeTable(*barsList, tables.bars);
  if (!problem && takeoff) {
    // Every take-off has its rows of totals: none, and the losses gave no take-off.
    problem = tables.takeOff.rows.empty()
                  ? std::optional<std::string>("as perdas não dão um resumo de aço")
                  : writeTable(*takeoff, tables.takeOff);
  }
  // Drawings come after the tables and before the memorial; WriteBuildingDrawings is given the
  // options to see which drawings were asked for.
  if (!problem) problem = WriteBuildingDrawings(options, b, details);
  if (!problem) {
    // The memorial gets the same tables the files got, and the continuity mode used for design.
    const memorial::BuildingMemorial written{b, results, details, tables, settings.continuity};
    problem = WriteBuildingMemorialFile(options, written, start.format);
  }
  // A failed write anywhere gives the bad-input code, though earlier files may already have been
  // written.
  if (problem) {
    io.err << "talpex24-cli building: " << *problem << '\n';
    return kExitBadInput;
  }
  // Design failures do not stop the outputs: every requested table is written first, and then
  // kExitNoSolution marks that AllPass does not hold.
  return AllPass(results, details) ? kExitDone : kExitNoSolution;
}

}  // namespace cli
