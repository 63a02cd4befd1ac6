// The building's window: a project opened, designed off the window's thread and cancelled,
// saved and opened again, a lance edited, a loads table imported or refused; its cells and
// its tables are checked against the tool's schedule, bar list and take-off of the same
// building, so the window and the tool cannot tell two stories.
#include "ui/buildingwindow.h"

#include <sys/stat.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <tuple>

#include "building/buildingdetail.h"
#include "cli/buildingcommand.h"
#include "report/projectfile.h"
#include "report/savefile.h"
#include "tables/buildingschedule.h"
#include "tables/csvrecords.h"
#include "tests/common/storeylance.h"
#include "ui/buildingcells.h"

namespace {

const modRun::NumberFormat kFormat{",", "."};

nbr::Combination Forces(std::string name, double Nd, double mxTop, double mxBase) {
  return {std::move(name), Nd, mxTop, mxBase, std::nullopt, 0, 0, std::nullopt};
}

// Three floors. P1: 40 × 20, the load growing downward, with a wind combination. P2: 20 × 20
// under 5000 kN on its first floor, which no bars can carry: 0,85·fcd·Ac = 0,85·(2,5/1,4)·400
// = 607 kN, and the most steel allowed, 4 % of 400 cm² = 16 cm² at fyd 43,5 kN/cm², adds
// 696 kN; 1303 kN < 5000 kN. `copies` repeats P1 for a long design.
building::Building Sample(int copies = 0) {
  building::Building b;
  b.name = "Edifício de teste";
  b.floors = {{"Térreo", 0, 280}, {"1º Pavimento", 1, 280}, {"2º Pavimento", 2, 280}};
  building::Pilar p1{"P1", {}};
  for (std::size_t floor = 0; floor < 3; ++floor) {
    const double Nd = 300.0 * static_cast<double>(3 - floor);
    const double M = 1500.0 * static_cast<double>(3 - floor);
    p1.lances.push_back(testdata::StoreyLance(
        floor, 40, 20, {Forces("ELU1", Nd, 0, 0), Forces("ELU2 vento", 0.8 * Nd, M, -M)}));
  }
  building::Pilar p2{"P2", {}};
  p2.lances.push_back(testdata::StoreyLance(0, 20, 20, {Forces("ELU1", 5000, 0, 0)}));
  p2.lances.push_back(testdata::StoreyLance(1, 20, 20, {Forces("ELU1", 200, 0, 0)}));
  b.pilares = {p1, p2};
  for (int k = 0; k < copies; ++k) {
    b.pilares.push_back(p1);
    b.pilares.back().name = "P" + std::to_string(k + 3);
  }
  return b;
}

double Decimal(QString text) { return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }

const std::string kByteOrderMark = "\xEF\xBB\xBF";

// Two pilares over three floors as a frame program gives them, numbers in pt_BR: P1 with a
// gravity and a wind combination a floor, moments in kN·m.
const std::string kLoads =
    "Pilar;Pavimento;nivel;L (cm);hx;hy;Nd;Mx_topo (kN·m);Mx_base (kN·m);Combinação\n"
    "P1;Térreo;0;350;40;20;1200;0;0;ELU1\n"
    "P1;Térreo;0;350;40;20;950;30;-30;ELU2 vento\n"
    "P1;1º Pav;1;290;40;20;800;0;0;ELU1\n"
    "P1;1º Pav;1;290;40;20;600;25;-25;ELU2 vento\n"
    "P1;Cobertura;2;290;40;20;400;0;0;ELU1\n"
    "P1;Cobertura;2;290;40;20;300;20;-20;ELU2 vento\n"
    "P2;Térreo;0;350;30;30;1500,5;0;0;ELU1\n"
    "P2;1º Pav;1;290;30;30;1000;0;0;ELU1\n"
    "P2;Cobertura;2;290;30;30;500;0;0;ELU1\n";

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A tab's cells as the tool writes its lines.
std::string ShownCsv(const QTableWidget& table) {
  const auto line = [&](const std::function<QString(int)>& cell) {
    std::vector<std::string> fields;
    for (int c = 0; c < table.columnCount(); ++c) fields.push_back(cell(c).toStdString());
    return tables::CsvLine(fields, ';') + '\n';
  };
  std::string text = line([&](int c) { return table.horizontalHeaderItem(c)->text(); });
  for (int r = 0; r < table.rowCount(); ++r) {
    text += line([&](int c) { return table.item(r, c) ? table.item(r, c)->text() : QString(); });
  }
  return text;
}

}  // namespace

class BuildingWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> folder_;

  QString settingsPath() const { return folder_->filePath(QStringLiteral("settings.ini")); }

  QString saved(const building::Building& b, const QString& name) const {
    const QString path = folder_->filePath(name);
    const auto problem = modPrint::WriteProjectFile(path.toStdString(), b);
    if (problem) qWarning("%s", problem->c_str());
    return path;
  }

  std::unique_ptr<ui::BuildingWindow> window() const {
    return std::make_unique<ui::BuildingWindow>(kFormat, settingsPath(), nullptr);
  }

  static QTableWidget* table(const ui::BuildingWindow& w) {
    return w.findChild<QTableWidget*>(QStringLiteral("tblLances"));
  }

  static bool designed(ui::BuildingWindow& w) {
    w.designAll();
    return QTest::qWaitFor([&w] { return !w.designRunning(); }, 60000) && w.designCurrent();
  }

  // Every lance's cell says what the tool's schedule says of it: the same bars where it
  // passes, green or amber by its utilisation; red with a reason where it does not.
  static void compareWithTheTool(const ui::BuildingWindow& w) {
    const building::Building& b = w.currentBuilding();
    const auto results = building::DesignBuilding(b, {});
    const auto details = building::DetailBuilding(b, results);
    const auto rows = tables::ScheduleRows(b, results, details, kFormat);
    const auto header = tables::ScheduleHeader();
    const auto column = [&](const char* name) {
      return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) -
                                      header.begin());
    };
    std::size_t r = 0;
    for (std::size_t p = 0; p < b.pilares.size(); ++p) {
      for (const building::Lance& lance : b.pilares[p].lances) {
        QVERIFY(r < rows.size());
        const auto& row = rows[r++];
        const int tableRow = static_cast<int>(b.floors.size() - 1 - lance.floor);
        const QTableWidgetItem* item = table(w)->item(tableRow, static_cast<int>(p));
        QVERIFY(item);
        const auto state = static_cast<ui::CellState>(item->data(Qt::UserRole).toInt());
        const QString where = QString::fromStdString(row[0] + " " + row[1]);
        if (row[column("verdict")] == "ok") {
          QCOMPARE(item->text(),
                   QString::fromStdString(row[column("n")] + " φ " + row[column("phi (mm)")]));
          const double util = Decimal(QString::fromStdString(row[column("util")]));
          QVERIFY2(state == (util <= 0.9 ? ui::CellState::Good : ui::CellState::Near),
                   qPrintable(where));
        } else {
          QVERIFY2(state == ui::CellState::Failing, qPrintable(where));
          QVERIFY2(!item->toolTip().isEmpty(), qPrintable(where));
        }
      }
    }
    QCOMPARE(r, rows.size());
  }

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
  }

  void designAllAgreesWithTheTool() {
    const auto w = window();
    QVERIFY(w->openProject(saved(Sample(), QStringLiteral("a.json"))));
    QCOMPARE(table(*w)->rowCount(), 3);
    QCOMPARE(table(*w)->columnCount(), 2);
    // P2 has no lance on the top floor: its cell is empty.
    QVERIFY(!table(*w)->item(0, 1));
    QVERIFY(designed(*w));
    compareWithTheTool(*w);
    // P2's first floor cannot be carried (see Sample): red, with the reason.
    const QTableWidgetItem* heavy = table(*w)->item(2, 1);
    QCOMPARE(static_cast<ui::CellState>(heavy->data(Qt::UserRole).toInt()), ui::CellState::Failing);
    QVERIFY(!heavy->toolTip().isEmpty());
  }

  // A cancel stops the run between two pilares: nothing half-designed is shown, and the
  // window can design again. Meanwhile the window's own timer keeps its pace.
  void cancelStopsTheRun() {
    const auto w = window();
    QVERIFY(w->openProject(saved(Sample(400), QStringLiteral("big.json"))));
    auto* progress = w->findChild<QProgressBar*>(QStringLiteral("progress"));
    auto* cancel = w->findChild<QPushButton*>(QStringLiteral("btnCancel"));
    auto* design = w->findChild<QPushButton*>(QStringLiteral("btnDesign"));
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(5);
    connect(&tick, &QTimer::timeout, [&] {
      longest = std::max(longest, clock.elapsed() - last);
      last = clock.elapsed();
    });
    clock.start();
    tick.start();
    design->click();
    QVERIFY(w->designRunning());
    QVERIFY(cancel->isEnabled());
    QVERIFY(!design->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 30000);
    QVERIFY(w->designRunning());
    cancel->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->designRunning(), 30000);
    tick.stop();
    QVERIFY(progress->value() < 402);
    QVERIFY(!w->designCurrent());
    QVERIFY(w->findChild<QLabel*>(QStringLiteral("lblStatus"))->text().contains("cancelado"));
    for (int column = 0; column < table(*w)->columnCount(); ++column) {
      const QTableWidgetItem* item = table(*w)->item(2, column);
      QCOMPARE(static_cast<ui::CellState>(item->data(Qt::UserRole).toInt()),
               ui::CellState::NotDesigned);
    }
    QVERIFY(design->isEnabled());
    QVERIFY(!cancel->isEnabled());
    QVERIFY2(longest < 500, qPrintable(QString::number(longest)));
  }

  // Closing the window during a run neither crashes nor waits for the whole building.
  void destroyedWhileRunning() {
    auto w = window();
    QVERIFY(w->openProject(saved(Sample(400), QStringLiteral("big.json"))));
    w->designAll();
    QVERIFY(w->designRunning());
    QElapsedTimer clock;
    clock.start();
    w.reset();
    QVERIFY(clock.elapsed() < 5000);
  }

  // Saved and opened again, the building is the same file; the window opened later on the
  // same settings opens the last project by itself.
  void saveAndReopen() {
    const building::Building b = Sample();
    {
      const auto w = window();
      QVERIFY(w->openProject(saved(b, QStringLiteral("first.json"))));
      QVERIFY(w->saveProject(folder_->filePath(QStringLiteral("second.json"))));
      QCOMPARE(w->recentProjects().value(0), folder_->filePath(QStringLiteral("second.json")));
    }
    const auto again = window();
    QCOMPARE(again->recentProjects().size(), 2);
    QCOMPARE(modPrint::ProjectFileText(again->currentBuilding()), modPrint::ProjectFileText(b));
    QVERIFY(
        again->findChild<QLabel*>(QStringLiteral("lblProject"))->text().contains("second.json"));
  }

  void recentKeepsTheLastEight() {
    const building::Building b = Sample();
    const auto w = window();
    for (int k = 0; k < 10; ++k) {
      QVERIFY(w->openProject(saved(b, QStringLiteral("p%1.json").arg(k))));
    }
    QCOMPARE(w->recentProjects().size(), 8);
    QCOMPARE(w->recentProjects().front(), folder_->filePath(QStringLiteral("p9.json")));
    QCOMPARE(w->recentProjects().back(), folder_->filePath(QStringLiteral("p2.json")));
  }

  void badFileKeepsTheBuilding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not json") << QByteArray("Pilar;Pavimento\n");
    QTest::newRow("no format") << QByteArray("{}");
    QTest::newRow("unknown key") << QByteArray(
        R"({"format":"talpex24-edificio","version":1,"pilares":[],"x":1})");
  }
  void badFileKeepsTheBuilding() {
    QFETCH(QByteArray, bytes);
    const auto w = window();
    QVERIFY(w->openProject(saved(Sample(), QStringLiteral("good.json"))));
    QFile bad(folder_->filePath(QStringLiteral("bad.json")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(bytes);
    bad.close();
    QVERIFY(!w->openProject(bad.fileName()));
    QCOMPARE(modPrint::ProjectFileText(w->currentBuilding()), modPrint::ProjectFileText(Sample()));
    QVERIFY(!w->findChild<QLabel*>(QStringLiteral("lblStatus"))->text().isEmpty());
    QCOMPARE(w->recentProjects().size(), 1);
  }

  // A FIFO with no writer would block the window for ever: it is refused, as the recent
  // list's name of something that is no longer a file.
  void fifoIsRefusedWithoutBlocking() {
    const QString fifo = folder_->filePath(QStringLiteral("fifo.json"));
    QVERIFY(::mkfifo(fifo.toLocal8Bit().constData(), 0600) == 0);
    const auto w = window();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!w->openProject(fifo));
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(!w->findChild<QLabel*>(QStringLiteral("lblStatus"))->text().isEmpty());
    QVERIFY(!w->saveProject(fifo));
    QVERIFY(w->recentProjects().isEmpty());
  }

  // A lance edited from its cell: the design is out of date until designed again, and the
  // new design is the tool's for the edited building; the edit is saved with the project.
  void editedLanceRedesigns() {
    const auto w = window();
    QVERIFY(w->openProject(saved(Sample(), QStringLiteral("a.json"))));
    QVERIFY(designed(*w));
    w->setLanceEditor([](QWidget*, const building::Lance& lance, const QString& title) {
      [&] { QCOMPARE(title, QStringLiteral("P1, 2º Pavimento")); }();
      building::Lance edited = lance;
      edited.input.column.hx = 30;
      for (auto& c : edited.input.combinations) c.Nd *= 4;
      return std::optional(edited);
    });
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QRect cell = table(*w)->visualItemRect(table(*w)->item(0, 0));
    // A double click as the user makes it: a press and release, then the second press.
    QTest::mouseClick(table(*w)->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table(*w)->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(!w->designCurrent());
    QCOMPARE(w->currentBuilding().pilares[0].lances[2].input.column.hx, 30.0);
    QCOMPARE(w->currentBuilding().pilares[0].lances[2].input.combinations[0].Nd, 4 * 300.0);
    QCOMPARE(static_cast<ui::CellState>(table(*w)->item(0, 0)->data(Qt::UserRole).toInt()),
             ui::CellState::NotDesigned);
    QVERIFY(designed(*w));
    compareWithTheTool(*w);
    QVERIFY(w->saveProject(folder_->filePath(QStringLiteral("edited.json"))));
    const auto read =
        modPrint::ReadProjectFile(folder_->filePath(QStringLiteral("edited.json")).toStdString());
    QCOMPARE(std::get<building::Building>(read).pilares[0].lances[2].input.column.hx, 30.0);
  }

  // Enter or F2 on the current cell opens the same editor as a double click.
  void keyboardOpensTheEditor_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("F2") << int(Qt::Key_F2);
  }
  void keyboardOpensTheEditor() {
    QFETCH(int, key);
    const auto w = window();
    QVERIFY(w->openProject(saved(Sample(), QStringLiteral("a.json"))));
    QString opened;
    w->setLanceEditor([&opened](QWidget*, const building::Lance&, const QString& title) {
      opened = title;
      return std::optional<building::Lance>();
    });
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    table(*w)->setFocus();
    table(*w)->setCurrentCell(2, 1);
    QTest::keyClick(table(*w), static_cast<Qt::Key>(key));
    QCOMPARE(opened, QStringLiteral("P2, Térreo"));
    // Given up, the lance and its design are as they were.
    QCOMPARE(modPrint::ProjectFileText(w->currentBuilding()), modPrint::ProjectFileText(Sample()));
  }

  // The lance editor writes back what the user changed and nothing else: a load or a side
  // with more decimals than its box shows is kept as the project gave it.
  void editorKeepsWhatWasNotTouched() {
    building::Lance lance = testdata::StoreyLance(
        0, 40.04, 20, {Forces("ELU1", 500, 0, 0), Forces("ELU2", 1234.5678, 12.345, -6.789)});
    QTimer::singleShot(0, [] {
      QWidget* modal = QApplication::activeModalWidget();
      QVERIFY(modal);
      auto* table = modal->findChild<QTableWidget*>(QStringLiteral("tblCombinations"));
      QVERIFY(table);
      qobject_cast<QDoubleSpinBox*>(table->cellWidget(0, 1))->setValue(750);
      qobject_cast<QDialog*>(modal)->accept();
    });
    const auto edited = ui::EditLanceInDialog(nullptr, lance, QStringLiteral("P1, Térreo"));
    QVERIFY(edited);
    QCOMPARE(edited->input.combinations[0].Nd, 750.0);
    QCOMPARE(edited->input.combinations[1].Nd, 1234.5678);
    QCOMPARE(edited->input.combinations[1].MxTop, 12.345);
    QCOMPARE(edited->input.combinations[1].MxBase, -6.789);
    QCOMPARE(edited->input.column.hx, 40.04);
    QCOMPARE(edited->input.column.hy, 20.0);
    lance.input.combinations[0].Nd = 750;
    QCOMPARE(modPrint::ProjectFileText({"", {{"T", 0, 280}}, {{"P1", {*edited}}}}),
             modPrint::ProjectFileText({"", {{"T", 0, 280}}, {{"P1", {lance}}}}));
  }

  // The design's settings are kept for the next window.
  void settingsAreKept() {
    {
      const auto w = window();
      w->findChild<QCheckBox*>(QStringLiteral("chkContinuity"))->setChecked(false);
    }
    const auto again = window();
    QVERIFY(!again->findChild<QCheckBox*>(QStringLiteral("chkContinuity"))->isChecked());
  }

  // A loads table imported and designed: each tab shows the rows the tool writes for the
  // same table, and each export is the tool's file, byte for byte, byte-order mark first.
  void importedTableMatchesTheTool() {
    const QString loads = folder_->filePath(QStringLiteral("cargas.csv"));
    QVERIFY(!modPrint::SaveBytes(loads.toStdString(), kLoads));
    auto w = window();
    QVERIFY(w->importLoadsTable(loads));
    QCOMPARE(w->currentBuilding().pilares.size(), std::size_t{2});
    QCOMPARE(w->currentBuilding().floors.size(), std::size_t{3});
    QVERIFY(designed(*w));

    const std::string schedule = folder_->filePath(QStringLiteral("quadro.csv")).toStdString();
    const std::string bars = folder_->filePath(QStringLiteral("barras.csv")).toStdString();
    const std::string takeoff = folder_->filePath(QStringLiteral("resumo.csv")).toStdString();
    std::istringstream in;
    std::ostringstream out, err;
    const int code = cli::RunBuilding({"--table", loads.toStdString(), "--locale", "pt_BR", "--csv",
                                       schedule, "--bars-list", bars, "--takeoff", takeoff},
                                      {in, out, err});
    QVERIFY2(code == cli::kExitDone, err.str().c_str());

    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("tabsBuilding"));
    QVERIFY(tabs);
    using Kind = ui::BuildingWindow::SheetKind;
    const std::array<std::tuple<Kind, const char*, std::string>, 3> sheets = {
        std::tuple{Kind::Schedule, "tblSchedule", schedule},
        std::tuple{Kind::BarsList, "tblBarsList", bars},
        std::tuple{Kind::TakeOff, "tblTakeOff", takeoff}};
    for (const auto& [kind, name, toolFile] : sheets) {
      const std::string tool = FileBytes(toolFile);
      QVERIFY(tool.rfind(kByteOrderMark, 0) == 0);
      auto* sheet = w->findChild<QTableWidget*>(QString::fromLatin1(name));
      QVERIFY(sheet);
      tabs->setCurrentWidget(sheet);
      QCOMPARE(ShownCsv(*sheet), tool.substr(kByteOrderMark.size()));
      const QString exported = folder_->filePath(QStringLiteral("janela-%1.csv").arg(name));
      QVERIFY(w->exportSheet(kind, exported));
      QCOMPARE(FileBytes(exported.toStdString()), tool);
    }
    // Every lance that passes has its As,calc, never more than the bars' As.
    const auto rows = w->sheetOf(Kind::Schedule);
    const auto at = [&](const char* column) {
      return static_cast<std::size_t>(std::find(rows.header.begin(), rows.header.end(), column) -
                                      rows.header.begin());
    };
    for (const auto& row : rows.rows) {
      if (row[at("verdict")] != "ok") continue;
      const double asCalc = Decimal(QString::fromStdString(row[at("As_calc (cm²)")]));
      QVERIFY2(asCalc > 0, row[0].c_str());
      QVERIFY2(asCalc <= Decimal(QString::fromStdString(row[at("As (cm²)")])), row[0].c_str());
    }
    // The folder of the last table is where the next import starts.
    auto again = window();
    QString asked;
    again->setTableFileAsker([&asked](QWidget*, bool, const QString& start) {
      asked = start;
      return QString();
    });
    again->findChild<QPushButton*>(QStringLiteral("btnImport"))->click();
    QCOMPARE(asked, folder_->path());
  }

  void refusedImportSaysWhy_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("named");
    QTest::newRow("misspelt moment")
        << QStringLiteral("Pilar;Pavimento;L;hx;hy;Nd;Mx_tpo\nP1;T;280;40;20;500;900\n")
        << QStringLiteral("Mx_tpo");
    QTest::newRow("Nk without gamma_f")
        << QStringLiteral("Pilar;Pavimento;L;hx;hy;Nk\nP1;T;280;40;20;500\n")
        << QStringLiteral("gamma_f");
    QTest::newRow("row without its pilar")
        << QStringLiteral("Pilar;Pavimento;L;hx;hy;Nd\n;T;280;40;20;500\n")
        << QStringLiteral("falta o pilar");
    QTest::newRow("empty") << QString() << QStringLiteral("vazia");
  }

  // A refused table leaves the building shown, and a message box says why, in Portuguese.
  void refusedImportSaysWhy() {
    QFETCH(QString, table);
    QFETCH(QString, named);
    const QString project = saved(Sample(), QStringLiteral("edificio.json"));
    const QString loads = folder_->filePath(QStringLiteral("recusada.csv"));
    QVERIFY(!modPrint::SaveBytes(loads.toStdString(), table.toStdString()));
    auto w = window();
    QVERIFY(w->openProject(project));
    std::vector<ui::MessageRequest> shown;
    w->setMessagePresenter([&shown](const ui::MessageRequest& r) { shown.push_back(r); });
    QVERIFY(!w->importLoadsTable(loads));
    QCOMPARE(shown.size(), std::size_t{1});
    QVERIFY(shown[0].icon == ui::MessageIcon::Critical);
    QVERIFY2(shown[0].text.contains(QStringLiteral("recusada.csv")), qPrintable(shown[0].text));
    QVERIFY2(shown[0].text.contains(named), qPrintable(shown[0].text));
    QCOMPARE(w->currentBuilding().name, Sample().name);
  }

  // Nothing to export before a design: a message, and no file.
  // A table exported over the project's own file is refused and the project kept.
  void exportKeepsTheProject() {
    const QString loads = folder_->filePath(QStringLiteral("cargas.csv"));
    QVERIFY(!modPrint::SaveBytes(loads.toStdString(), kLoads));
    auto w = window();
    QVERIFY(w->importLoadsTable(loads));
    QVERIFY(designed(*w));
    const QString project = folder_->filePath(QStringLiteral("edificio.json"));
    QVERIFY(w->saveProject(project));
    const std::string before = FileBytes(project.toStdString());
    std::vector<ui::MessageRequest> shown;
    w->setMessagePresenter([&shown](const ui::MessageRequest& r) { shown.push_back(r); });
    QVERIFY(!w->exportSheet(ui::BuildingWindow::SheetKind::Schedule, project));
    QCOMPARE(FileBytes(project.toStdString()), before);
    QCOMPARE(shown.size(), std::size_t{1});
    QVERIFY2(shown[0].text.contains(QStringLiteral("próprio projeto")), qPrintable(shown[0].text));
  }

  void exportBeforeDesignIsRefused() {
    auto w = window();
    QVERIFY(w->openProject(saved(Sample(), QStringLiteral("edificio.json"))));
    std::vector<ui::MessageRequest> shown;
    w->setMessagePresenter([&shown](const ui::MessageRequest& r) { shown.push_back(r); });
    const QString path = folder_->filePath(QStringLiteral("cedo.csv"));
    QVERIFY(!w->exportSheet(ui::BuildingWindow::SheetKind::Schedule, path));
    QCOMPARE(shown.size(), std::size_t{1});
    QVERIFY(!QFileInfo::exists(path));
  }
};

QTEST_MAIN(BuildingWindowTest)
#include "buildingwindow_test.moc"
