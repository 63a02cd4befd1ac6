// The building window's drawings: the chosen pilar's drawing painted in the window, zoomed
// by the wheel and the keys, and the drawings exported through the tool's own writers; an
// export that fails says why in a message box, as the tables' exports do.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "building/buildingdetail.h"
#include "memorial/pilardrawings.h"
#include "report/projectfile.h"
#include "tests/common/storeylance.h"
#include "ui/buildingwindow.h"
#include "ui/pilardrawingview.h"

namespace {

const modRun::NumberFormat kFormat{",", "."};

nbr::Combination Forces(double Nd, double mx) {
  return {"ELU1", Nd, mx, -mx, std::nullopt, 0, 0, std::nullopt};
}

building::Lance LanceOf(std::size_t floor, double hx, double hy, double Nd, double mx) {
  return testdata::StoreyLance(floor, hx, hy, {Forces(Nd, mx)});
}

// P1 over three floors, 40 × 20 bent about x; P2 on two, 25 × 25 lightly loaded.
building::Building Sample() {
  building::Building b;
  b.name = "Edifício de teste";
  b.floors = {{"Térreo", 0, 280}, {"1º Pavimento", 1, 280}, {"2º Pavimento", 2, 280}};
  building::Pilar p1{"P1", {}};
  for (std::size_t floor = 0; floor < 3; ++floor) {
    const double k = static_cast<double>(3 - floor);
    p1.lances.push_back(LanceOf(floor, 40, 20, 400 * k, 2000 * k));
  }
  building::Pilar p2{"P2", {}};
  p2.lances.push_back(LanceOf(0, 25, 25, 300, 0));
  p2.lances.push_back(LanceOf(1, 25, 25, 150, 0));
  b.pilares = {p1, p2};
  return b;
}

// The bars of pilar `p` as its design chose them: a layout of nx × ny bars along the faces
// holds 2·(nx + ny) − 4 of them (its four corners counted once).
int BarsOf(const building::Building& b, std::size_t p) {
  const auto results = building::DesignBuilding(b, {});
  const auto details = building::DetailBuilding(b, results);
  int bars = 0;
  for (std::size_t k = 0; k < details[p].input.lances.size(); ++k) {
    if (!details[p].lances[k].detailed) continue;
    const nbr::Layout layout = details[p].input.lances[k].layout;
    bars += 2 * (layout.nx + layout.ny) - 4;
  }
  return bars;
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One export of a designed window into the test's folder.
using Export = std::function<bool(ui::BuildingWindow&, const QDir&)>;

}  // namespace

Q_DECLARE_METATYPE(Export)

class BuildingDrawingTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  // The message boxes the windows asked for, none of them opened.
  std::shared_ptr<std::vector<ui::MessageRequest>> shown_;

  void collectMessages(ui::BuildingWindow& w) const {
    w.setMessagePresenter([shown = shown_](const ui::MessageRequest& r) { shown->push_back(r); });
  }

  std::unique_ptr<ui::BuildingWindow> designedWindow() const {
    auto w = std::make_unique<ui::BuildingWindow>(
        kFormat, folder_->filePath(QStringLiteral("settings.ini")), nullptr);
    collectMessages(*w);
    const QString project = folder_->filePath(QStringLiteral("edificio.json"));
    if (modPrint::WriteProjectFile(project.toStdString(), Sample())) return nullptr;
    if (!w->openProject(project)) return nullptr;
    w->designAll();
    if (!QTest::qWaitFor([&w] { return !w->designRunning(); }, 60000)) return nullptr;
    return w;
  }

  static ui::PilarDrawingView* view(const ui::BuildingWindow& w) {
    return w.findChild<ui::PilarDrawingView*>(QStringLiteral("pilarDrawing"));
  }

  static QString status(const ui::BuildingWindow& w) {
    return w.findChild<QLabel*>(QStringLiteral("lblStatus"))->text();
  }

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    shown_ = std::make_shared<std::vector<ui::MessageRequest>>();
  }

  // Before a design there is nothing to draw, and the view says why.
  void nothingBeforeTheDesign() {
    ui::BuildingWindow w(kFormat, folder_->filePath(QStringLiteral("settings.ini")), nullptr);
    collectMessages(w);
    QVERIFY(view(w));
    QVERIFY(view(w)->drawing().primitives.empty());
    QVERIFY(view(w)->message().contains(QStringLiteral("Dimensione")));
    QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("btnExportDxf"))->isEnabled());
    QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("btnExportMemorial"))->isEnabled());
    QVERIFY(!w.exportMemorial(folder_->filePath(QStringLiteral("memorial.pdf"))));
    QVERIFY(!w.exportDxfs(folder_->filePath(QStringLiteral("dxf"))));
    QVERIFY(status(w).contains(QStringLiteral("Dimensione")));
    QVERIFY(!QFileInfo::exists(folder_->filePath(QStringLiteral("dxf"))));
  }

  // The pilar of the selected cell is drawn: a filled circle for each of its bars.
  void drawsThePilarOfTheSelectedCell_data() {
    QTest::addColumn<int>("pilar");
    QTest::newRow("P1") << 0;
    QTest::newRow("P2") << 1;
  }
  void drawsThePilarOfTheSelectedCell() {
    QFETCH(int, pilar);
    const auto w = designedWindow();
    QVERIFY(w && w->designCurrent());
    auto* table = w->findChild<QTableWidget*>(QStringLiteral("tblLances"));
    table->setCurrentCell(2, pilar);
    ui::PilarDrawingView* v = view(*w);
    v->resize(500, 600);
    v->grab();
    const int bars = BarsOf(w->currentBuilding(), static_cast<std::size_t>(pilar));
    QVERIFY(bars >= 4);
    QCOMPARE(v->painted().circles, bars);
    QVERIFY(w->findChild<QLabel*>(QStringLiteral("lblDrawing"))
                ->text()
                .endsWith(pilar == 0 ? QStringLiteral("P1") : QStringLiteral("P2")));
  }

  // Changing the building takes the drawing away until it is designed again.
  void aChangeTakesTheDrawingAway() {
    const auto w = designedWindow();
    QVERIFY(w);
    QVERIFY(!view(*w)->drawing().primitives.empty());
    w->setLanceEditor([](QWidget*, const building::Lance& lance, const QString&) {
      building::Lance edited = lance;
      edited.input.column.hx += 5;
      return std::optional(edited);
    });
    w->editCell(2, 0);
    QVERIFY(!w->designCurrent());
    QVERIFY(view(*w)->drawing().primitives.empty());
    QVERIFY(view(*w)->message().contains(QStringLiteral("mudou")));
    QVERIFY(!w->exportSheets(folder_->filePath(QStringLiteral("x.pdf"))));
  }

  // Ctrl+= and Ctrl+- zoom about the middle, the wheel about the cursor, Ctrl+0 fits again.
  void zoomsByKeysAndWheel() {
    const auto w = designedWindow();
    QVERIFY(w);
    ui::PilarDrawingView* v = view(*w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    v->setFocus();
    QTest::keyClick(v, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(v->zoom(), 1.25);
    QTest::keyClick(v, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(v, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(v->zoom(), 0.8);
    QTest::keyClick(v, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(v->zoom(), 1.0);
    const QPointF at(v->width() / 4.0, v->height() / 4.0);
    QWheelEvent wheel(at, v->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(v, &wheel);
    QCOMPARE(v->zoom(), 1.25 * 1.25);
  }

  // One DXF per pilar, byte for byte what the tool writes of the same building, and the
  // PDF sheets.
  void exportsTheDrawings() {
    const auto w = designedWindow();
    QVERIFY(w);
    const QString dxf = folder_->filePath(QStringLiteral("desenhos"));
    QVERIFY(w->exportDxfs(dxf));
    QCOMPARE(QDir(dxf).entryList(QDir::Files),
             QStringList({QStringLiteral("P1.dxf"), QStringLiteral("P2.dxf")}));
    const building::Building b = w->currentBuilding();
    const auto results = building::DesignBuilding(b, {});
    const auto tool = folder_->filePath(QStringLiteral("tool"));
    QCOMPARE(memorial::WritePilarDxfs(tool.toStdString(), building::DetailBuilding(b, results)),
             std::nullopt);
    for (const char* name : {"P1.dxf", "P2.dxf"}) {
      QCOMPARE(Bytes(QDir(dxf).filePath(name)), Bytes(QDir(tool).filePath(name)));
    }
    const QString pdf = folder_->filePath(QStringLiteral("folhas.pdf"));
    QVERIFY(w->exportSheets(pdf));
    QVERIFY(Bytes(pdf).startsWith("%PDF-"));
    QVERIFY(status(*w).contains(QStringLiteral("folhas.pdf")));
  }

  // A folder that cannot be made (a file stands in its path) and a PDF in a folder that
  // does not exist: nothing written, and the status line says what and where.
  void unwritablePlacesAreNamed() {
    const auto w = designedWindow();
    QVERIFY(w);
    const QString file = folder_->filePath(QStringLiteral("arquivo"));
    QFile made(file);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.close();
    const QString dxf = file + QStringLiteral("/desenhos");
    QVERIFY(!w->exportDxfs(dxf));
    QVERIFY2(status(*w).startsWith(QStringLiteral("Não foi possível criar a pasta")),
             qPrintable(status(*w)));
    QVERIFY(status(*w).contains(dxf));
    const QString pdf = folder_->filePath(QStringLiteral("falta/folhas.pdf"));
    QVERIFY(!w->exportSheets(pdf));
    QVERIFY2(status(*w).startsWith(QStringLiteral("Não foi possível")), qPrintable(status(*w)));
    QVERIFY(status(*w).contains(pdf));
    QVERIFY(!QFileInfo::exists(pdf));
  }

  // The building's memorial as the tool writes it: its summary, then a chapter per pilar.
  // A missing folder and the project's own file are refused, nothing written.
  void exportsTheMemorial() {
    const auto w = designedWindow();
    QVERIFY(w);
    QVERIFY(w->findChild<QPushButton*>(QStringLiteral("btnExportMemorial"))->isEnabled());
    const QString pdf = folder_->filePath(QStringLiteral("memorial.pdf"));
    QVERIFY2(w->exportMemorial(pdf), qPrintable(status(*w)));
    QVERIFY(Bytes(pdf).startsWith("%PDF-"));
    QVERIFY(status(*w).contains(QStringLiteral("memorial.pdf")));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (text.waitForFinished(60000) && text.exitCode() == 0) {
      const QString read = QString::fromUtf8(text.readAllStandardOutput());
      QVERIFY(read.contains(QStringLiteral("Resumo do edifício")));
      for (const auto& pilar : w->currentBuilding().pilares) {
        QVERIFY(read.contains(QStringLiteral("Pilar ") + QString::fromStdString(pilar.name)));
      }
    }
    const QString missing = folder_->filePath(QStringLiteral("falta/memorial.pdf"));
    QVERIFY(!w->exportMemorial(missing));
    QVERIFY(status(*w).contains(missing));
    QVERIFY(!QFileInfo::exists(missing));
    const QString project = folder_->filePath(QStringLiteral("edificio.json"));
    const QByteArray before = Bytes(project);
    QVERIFY(!w->exportMemorial(project));
    QCOMPARE(Bytes(project), before);
  }

  // Each failed export opens one message box, the status line's words, as a failed CSV
  // export does.
  void failedExportsOpenAMessageBox_data() {
    QTest::addColumn<Export>("run");
    QTest::addColumn<QString>("named");
    const auto project = [](const QDir& dir) {
      return dir.filePath(QStringLiteral("edificio.json"));
    };
    QTest::newRow("DXF folder under a file")
        << Export([project](ui::BuildingWindow& w, const QDir& dir) {
             return w.exportDxfs(project(dir) + QStringLiteral("/desenhos"));
           })
        << QStringLiteral("Não foi possível criar a pasta");
    QTest::newRow("sheets in a missing folder")
        << Export([](ui::BuildingWindow& w, const QDir& dir) {
             return w.exportSheets(dir.filePath(QStringLiteral("falta/folhas.pdf")));
           })
        << QStringLiteral("falta/folhas.pdf");
    QTest::newRow("sheets over the project")
        << Export([project](ui::BuildingWindow& w, const QDir& dir) {
             return w.exportSheets(project(dir));
           })
        << QStringLiteral("próprio projeto");
    QTest::newRow("memorial in a missing folder")
        << Export([](ui::BuildingWindow& w, const QDir& dir) {
             return w.exportMemorial(dir.filePath(QStringLiteral("falta/memorial.pdf")));
           })
        << QStringLiteral("falta/memorial.pdf");
    QTest::newRow("memorial over the project")
        << Export([project](ui::BuildingWindow& w, const QDir& dir) {
             return w.exportMemorial(project(dir));
           })
        << QStringLiteral("próprio projeto");
  }
  void failedExportsOpenAMessageBox() {
    QFETCH(Export, run);
    QFETCH(QString, named);
    const auto w = designedWindow();
    QVERIFY(w);
    QVERIFY(shown_->empty());
    QVERIFY(!run(*w, QDir(folder_->path())));
    QCOMPARE(shown_->size(), std::size_t{1});
    const ui::MessageRequest& box = shown_->front();
    QVERIFY(box.icon == ui::MessageIcon::Critical);
    QVERIFY2(box.text.contains(named), qPrintable(box.text));
    QCOMPARE(box.text, status(*w));
  }

  // Before a design, an export is refused in a message box too.
  void exportBeforeTheDesignOpensAMessageBox() {
    ui::BuildingWindow w(kFormat, folder_->filePath(QStringLiteral("settings.ini")), nullptr);
    collectMessages(w);
    QVERIFY(!w.exportSheets(folder_->filePath(QStringLiteral("folhas.pdf"))));
    QCOMPARE(shown_->size(), std::size_t{1});
    QVERIFY(shown_->front().text.contains(QStringLiteral("Dimensione")));
  }

  // The project's own file is never written over by the sheets.
  void theProjectIsKept() {
    const auto w = designedWindow();
    QVERIFY(w);
    const QString project = folder_->filePath(QStringLiteral("edificio.json"));
    const QByteArray before = Bytes(project);
    QVERIFY(!w->exportSheets(project));
    QVERIFY(status(*w).contains(QStringLiteral("próprio projeto")));
    QCOMPARE(Bytes(project), before);
  }
};

QTEST_MAIN(BuildingDrawingTest)
#include "buildingdrawing_test.moc"
