/*
 * Drives the N–M diagram window the way a user reaches it, through the main window of a fresh
 * viewstest::ViewsFixture. Ctrl+C calculates a worked example and Ctrl+D opens or raises the
 * diagram, which is then inspected through its named child widgets and its PlotView's chart. The
 * chart is checked against the core's own SolveSection and NbrCurve results. The saving tests
 * replace the file dialog and the message box with lambdas through setFileNameProvider and
 * setMessagePresenter, so nothing modal appears. QtTest calls init before each test function and
 * cleanup after it, and cleanup fails a test after which the fixture reports a real modal box.
 */
#include "ui/diagramwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QWindow>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>
#include <variant>

#include "calc/calculate.h"
#include "calc/solvesection.h"
#include "nbr/material/materials.h"
#include "plot/nbrcurve.h"
#include "tests/common/smalldisk.h"
#include "tests/common/workedexamples.h"
#include "tests/uiviews/viewsfixture.h"
#include "ui/plotview.h"

using ui::DiagramWindow;
using viewstest::kComma;

namespace {

// The exact text the hint label must show before any calculation. It is compared verbatim, so a
// change of wording in the window has to be repeated here.
const QString kHint =
    QStringLiteral("Calcule uma seção (Ctrl+C) na janela principal para ver o diagrama.");

// The worked example's section under the window's materials, typed with a point.
const testdata::WorkedExample& Example(const char* name) {
  // A linear search by name over kWorkedExamples that returns the first match, so of two examples
  // with the same name the earlier one always wins.
  for (const testdata::WorkedExample& example : testdata::kWorkedExamples) {
    if (std::string_view(example.name) == name) return example;
  }
  // qFatal ends the whole test run, so a misspelt name stops everything instead of falling off the
  // end of the function without a value.
  qFatal("no worked example %s", name);
}

// The worked examples store their numbers with a decimal point, and the fixture's window reads a
// comma, so every point becomes a comma: "10.7" becomes "10,7".
QString Text(const char* typed) { return QString::fromLatin1(typed).replace('.', ','); }

}  // namespace

// Each private slot is one QtTest case, and every case starts from a new main window created in
// init.
class DiagramWindowTest : public QObject {
  Q_OBJECT

 private:
  // Created in init and destroyed in cleanup, so no window, field or remembered state carries from
  // one test to the next.
  std::unique_ptr<viewstest::ViewsFixture> fixture_;

  // Types the example's four texts into the main window and presses Ctrl+C with focus on field
  // "txtb". The main window has to be active, with focus inside it, for the shortcut to reach its
  // Calcula action.
  void calculate(const testdata::WorkedExample& example) {
    const auto& t = example.texts;
    fixture_->type(Text(t[0]), Text(t[1]), Text(t[2]), Text(t[3]));
    viewstest::ViewsFixture::activate(fixture_->window());
    fixture_->field("txtb")->setFocus();
    viewstest::ViewsFixture::press(QKeySequence(QStringLiteral("Ctrl+C")));
  }

  // Ctrl+D in the main window, as the user opens it.
  DiagramWindow& openDiagram() {
    // Activation comes first because the diagram takes activation once it is open; without it a
    // second Ctrl+D would go to the diagram instead of the main window.
    viewstest::ViewsFixture::activate(fixture_->window());
    fixture_->field("txtb")->setFocus();
    viewstest::ViewsFixture::press(QKeySequence(QStringLiteral("Ctrl+D")));
    // The diagram is found as a child of the main window, which is also what ties its lifetime to
    // the main window. No child at all aborts the run, so callers never see a null reference.
    auto* diagram = fixture_->window().findChild<DiagramWindow*>();
    if (!diagram) qFatal("Ctrl+D opened no diagram window");
    return *diagram;
  }

  // Finds the widget named "plotDiagram" and casts it to PlotView. The cast is on a reference, so
  // a widget of another type throws std::bad_cast and fails the test.
  static const ui::PlotView& plotOf(const DiagramWindow& diagram) {
    return dynamic_cast<const ui::PlotView&>(
        *diagram.findChild<QWidget*>(QStringLiteral("plotDiagram")));
  }

 private slots:
  void init() { fixture_ = std::make_unique<viewstest::ViewsFixture>(); }

  // The fixture is asked about unexpected modal boxes before it is destroyed, and the check comes
  // only after the reset. That way a failing check cannot leave the old fixture alive for the next
  // test.
  void cleanup() {
    const QString modal = fixture_->unexpectedModal();
    fixture_.reset();
    QVERIFY2(modal.isEmpty(), qPrintable(QStringLiteral("a real modal box opened: ") + modal));
  }

  // The windows' items come after the existing one, in the same menu.
  void menuItems() {
    fixture_->open();
    // The actions are read in menu order, so the comparisons below check both the items and where
    // they sit.
    const QMenu* run = fixture_->window().findChild<QMenu*>(QStringLiteral("mnuRun"));
    QVERIFY(run);
    QStringList texts;
    QList<QKeySequence> keys;
    for (const QAction* item : run->actions()) {
      texts << item->text();
      keys << item->shortcut();
      // Every item of the menu must carry a tooltip, including the existing Calcula item.
      QVERIFY(!item->toolTip().isEmpty());
    }
    // "&Calcula" keeps its ampersand because QAction::text returns the mnemonic marker as well.
    QCOMPARE(texts, (QStringList{"&Calcula", "Diagrama N–M", "Dimensionamento NBR 6118",
                                 "Pilar NBR 6118", "Edifício"}));
    QCOMPARE(keys,
             (QList<QKeySequence>{
                 QKeySequence(QStringLiteral("Ctrl+C")), QKeySequence(QStringLiteral("Ctrl+D")),
                 QKeySequence(QStringLiteral("Ctrl+N")), QKeySequence(QStringLiteral("Ctrl+P")),
                 QKeySequence(QStringLiteral("Ctrl+B"))}));
  }

  void showsWhatToDoBeforeAnyCalculation() {
    fixture_->open();
    DiagramWindow& diagram = openDiagram();
    // Waiting for exposure makes the isVisible checks on the children meaningful; before the
    // window is shown they would all read false.
    QVERIFY(QTest::qWaitForWindowExposed(&diagram));
    QCOMPARE(diagram.windowTitle(), QStringLiteral("Diagrama N–M"));
    QVERIFY(diagram.isWindow());
    QVERIFY(!diagram.isModal());
    const auto* hint = diagram.findChild<QLabel*>(QStringLiteral("lblHint"));
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), kHint);
    // With nothing calculated the plot stays hidden and Save As is disabled, so there is no empty
    // picture to save.
    QVERIFY(!plotOf(diagram).isVisible());
    QVERIFY(!diagram.findChild<QAction*>(QStringLiteral("actSaveAs"))->isEnabled());
  }

  // The scan's curve and the full model's, the design point of the worked example, and a
  // new picture after each successful Calcula.
  void followsEachCalculation() {
    fixture_->open();
    const testdata::WorkedExample& first = Example("Nd700");
    calculate(first);
    DiagramWindow& diagram = openDiagram();
    const ui::PlotView& plot = plotOf(diagram);
    QVERIFY(plot.isVisible());
    QVERIFY(!diagram.findChild<QLabel*>(QStringLiteral("lblHint"))->isVisible());

    const plot::Chart& chart = plot.chart();
    // Two curves are expected: the scan's, and at index 1 the full model's, which is compared
    // below.
    QCOMPARE(chart.curves.size(), std::size_t{2});
    QVERIFY(chart.design.has_value());
    // The same section solved directly by the core with float material strengths. The window's
    // design point must carry this MRd and the example's Nd of 700.
    const modRun::SectionInputs inputs{10.7f, 434.8f, 20, 45, 5, 700, 2};
    QCOMPARE(chart.design->MRd, double{modRun::SolveSection(inputs).state.MRd});
    QCOMPARE(chart.design->Nd, 700.0);
    // The point's label must contain the example's MRdx text; on failure the label itself is
    // printed.
    QVERIFY2(chart.design->label.find(first.MRdx) != std::string::npos,
             chart.design->label.c_str());

    // The full model with the decimals the window shows: fcd 10.7 and fyd 434.8, not the
    // floats nearest them.
    nbr::MaterialChoices choices;
    choices.fcdMPa = 10.7;
    choices.fydMPa = 434.8;
    choices.diagram = "retangular";
    // std::get throws std::bad_variant_access if BuildMaterials returns its other alternative,
    // which fails the test with an exception.
    const auto materials = std::get<nbr::Materials>(nbr::BuildMaterials(choices));
    // hx = d + d' = 50, hy = b = 20, four corner bars of 2 cm².
    const plot::Curve full = plot::NbrCurve({50, 20, 5, {2, 2}, 2}, materials);
    // The curves are compared segment by segment and point by point, so a failure names the first
    // domain or point that differs instead of a single unequal whole.
    const plot::Curve& shown = chart.curves[1];
    QCOMPARE(shown.segments.size(), full.segments.size());
    for (std::size_t i = 0; i < full.segments.size(); ++i) {
      QCOMPARE(shown.segments[i].domain, full.segments[i].domain);
      QCOMPARE(shown.segments[i].points.size(), full.segments[i].points.size());
      for (std::size_t j = 0; j < full.segments[i].points.size(); ++j) {
        QCOMPARE(shown.segments[i].points[j].N, full.segments[i].points[j].N);
        QCOMPARE(shown.segments[i].points[j].M, full.segments[i].points[j].M);
      }
    }

    // Another calculation moves the point; a failed one leaves the picture as it was.
    const testdata::WorkedExample& second = Example("Nd150");
    // The diagram is not reopened: the same PlotView object, held by reference, must show the new
    // point.
    calculate(second);
    QCOMPARE(plot.chart().design->Nd, 150.0);
    QVERIFY(plot.chart().design->label.find(second.MRdx) != std::string::npos);
    // An empty fourth field makes Ctrl+C fail. The focus is still in the main window from
    // calculate, so no activation is needed. The single box comes through the fixture, and the
    // point keeps Nd 150.
    fixture_->type("20", "45", "2", "");
    viewstest::ViewsFixture::press(QKeySequence(QStringLiteral("Ctrl+C")));
    QCOMPARE(fixture_->boxes().size(), std::size_t{1});
    QCOMPARE(plot.chart().design->Nd, 150.0);
  }

  void raisesTheSameWindow() {
    fixture_->open();
    DiagramWindow& diagram = openDiagram();
    // QTRY_COMPARE polls because window activation arrives asynchronously from the window system.
    QTRY_COMPARE(QApplication::activeWindow(), &diagram);
    viewstest::ViewsFixture::activate(fixture_->window());
    // A second Ctrl+D from the main window must raise the existing diagram; the count of
    // DiagramWindow children shows none was added.
    openDiagram();
    QCOMPARE(fixture_->window().findChildren<DiagramWindow*>().size(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), &diagram);
    // Closing only hides the diagram. The next Ctrl+D returns the same object and shows it again,
    // so its chart survives a close.
    diagram.close();
    QVERIFY(!diagram.isVisible());
    QCOMPARE(&openDiagram(), &diagram);
    QVERIFY(diagram.isVisible());
  }

  // Exit still ends the program with the other windows open: they belong to the main
  // window, so once it closes no window is left that keeps the program running (Qt ends
  // it when the last visible window without a transient parent closes).
  void exitEndsTheProgramWithTheOtherWindowsOpen() {
    fixture_->open();
    openDiagram();
    // Opens a second window through the mnuDesign action, so two windows are open when Exit is
    // triggered.
    fixture_->window().findChild<QAction*>(QStringLiteral("mnuDesign"))->trigger();
    fixture_->window().findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    QVERIFY(!fixture_->window().isVisible());
    int others = 0;
    // Every window still visible after Exit must have the main window as its transient parent. The
    // count of 2 means both opened windows are still shown and nothing else is.
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
      if (!window->isVisible()) continue;
      QVERIFY2(window->transientParent() == fixture_->window().windowHandle(),
               qPrintable(window->title()));
      ++others;
    }
    QCOMPARE(others, 2);
  }

  // The last row checks that the extension is matched without regard to case.
  void saves_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("SVG") << "diagrama.svg";
    QTest::newRow("PNG") << "diagrama.png";
    QTest::newRow("PDF") << "diagrama.pdf";
    QTest::newRow("extension in capitals") << "DIAGRAMA.PNG";
  }

  // The type follows the extension, and each file is whole and valid.
  void saves() {
    QFETCH(QString, name);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    fixture_->open();
    calculate(Example("Nd700"));
    DiagramWindow& diagram = openDiagram();
    QString suggested;
    // Stands in for the file dialog: it records the name the window offers and answers with the
    // temporary path.
    diagram.setFileNameProvider([&](QWidget*, const QString& offered) {
      suggested = offered;
      return path;
    });
    std::vector<ui::MessageRequest> boxes;
    // Boxes are collected instead of shown, so an empty list afterwards means the save reported no
    // error.
    diagram.setMessagePresenter([&boxes](const ui::MessageRequest& r) { boxes.push_back(r); });
    // Ctrl+Shift+S is the diagram's own shortcut, so the diagram has to be the active window.
    viewstest::ViewsFixture::activate(diagram);
    viewstest::ViewsFixture::press(QKeySequence(QStringLiteral("Ctrl+Shift+S")));

    QVERIFY(boxes.empty());
    // The offered name ends in .svg whatever the row saves, so SVG is the window's default offer.
    QVERIFY(suggested.endsWith(QStringLiteral(".svg")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The last dot-separated part, lower-cased, picks the check: "DIAGRAMA.PNG" gives "png".
    const QString kind = name.section('.', -1).toLower();
    if (kind == QLatin1String("svg")) {
      QXmlStreamReader xml(bytes);
      QVERIFY(xml.readNextStartElement());
      QCOMPARE(xml.name(), QStringLiteral("svg"));
      while (!xml.atEnd()) xml.readNext();
      QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
      QVERIFY(bytes.contains("9668"));
    } else if (kind == QLatin1String("png")) {
      const QImage image = QImage::fromData(bytes, "PNG");
      QVERIFY(!image.isNull());
      // The tool's 960 × 700 page at twice the pixels.
      QCOMPARE(image.size(), QSize(1920, 1400));
    } else {
      // A PDF must start with its header and end with the %%EOF trailer; trimmed allows a trailing
      // newline.
      QVERIFY(bytes.startsWith("%PDF"));
      QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    }
    // Nothing left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
  }

  // On a full disk: one critical box that says so, and the earlier file as it was.
  void saveOnAFullDisk() {
    // A small file system mounted for this test, skipped when it cannot be mounted.
    const testdata::SmallDisk disk(64);
    if (!disk.mounted()) QSKIP("mounting a small file system needs root");
    const QString path = QString::fromStdString((disk.folder() / "diagrama.svg").string());
    const QByteArray earlier = "<svg>o diagrama de antes</svg>";
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(earlier);
    }
    QVERIFY(disk.fill());
    fixture_->open();
    calculate(Example("Nd700"));
    DiagramWindow& diagram = openDiagram();
    diagram.setFileNameProvider([&](QWidget*, const QString&) { return path; });
    std::vector<ui::MessageRequest> boxes;
    diagram.setMessagePresenter([&boxes](const ui::MessageRequest& r) { boxes.push_back(r); });
    viewstest::ViewsFixture::activate(diagram);
    viewstest::ViewsFixture::press(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    // One critical box ending with the file's name and the reason. The earlier bytes must still be
    // in the file, so a failed save leaves the target as it was.
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].icon, ui::MessageIcon::Critical);
    QVERIFY2(boxes[0].text.endsWith(QStringLiteral("diagrama.svg: o disco está cheio")),
             qPrintable(boxes[0].text));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
  }

  void saveFailures_data() {
    // "name" is the path the provider returns inside a fresh folder, and "named" is text the box
    // must contain.
    QTest::addColumn<QString>("name");  // in a fresh folder
    QTest::addColumn<QString>("named");
    QTest::newRow("folder missing") << "nenhuma/diagrama.pdf"
                                    << "diagrama.pdf";
    QTest::newRow("unknown extension") << "diagrama.jpg"
                                       << ".svg, .png ou .pdf";
  }

  // One critical box that says why, and no file.
  void saveFailures() {
    QFETCH(QString, name);
    QFETCH(QString, named);
    QTemporaryDir folder;
    fixture_->open();
    calculate(Example("Nd700"));
    DiagramWindow& diagram = openDiagram();
    diagram.setFileNameProvider([&](QWidget*, const QString&) { return folder.filePath(name); });
    std::vector<ui::MessageRequest> boxes;
    diagram.setMessagePresenter([&boxes](const ui::MessageRequest& r) { boxes.push_back(r); });
    // The action is triggered directly, so no window needs to be active.
    diagram.findChild<QAction*>(QStringLiteral("actSaveAs"))->trigger();
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].icon, ui::MessageIcon::Critical);
    QVERIFY2(boxes[0].text.contains(named), qPrintable(boxes[0].text));
    // Nothing may be created in the folder, not even a partial or temporary file.
    QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  }

  void cancelledSaveDoesNothing() {
    fixture_->open();
    calculate(Example("Nd700"));
    DiagramWindow& diagram = openDiagram();
    int asked = 0;
    // An empty string from the provider is a cancelled dialog. It must be asked exactly once and
    // produce no box.
    diagram.setFileNameProvider([&asked](QWidget*, const QString&) {
      ++asked;
      return QString();
    });
    std::vector<ui::MessageRequest> boxes;
    diagram.setMessagePresenter([&boxes](const ui::MessageRequest& r) { boxes.push_back(r); });
    diagram.findChild<QAction*>(QStringLiteral("actSaveAs"))->trigger();
    QCOMPARE(asked, 1);
    QVERIFY(boxes.empty());
  }

  // The plot is laid out afresh at the window's size.
  void resizesWithTheWindow() {
    fixture_->open();
    calculate(Example("Nd700"));
    DiagramWindow& diagram = openDiagram();
    // Sizes with room for every text: a smaller plot is laid out larger and scaled down.
    for (const QSize size : {QSize(1000, 760), QSize(1400, 1000)}) {
      diagram.resize(size);
      // QTRY_COMPARE waits because a resize of a shown window is applied asynchronously.
      QTRY_COMPARE(diagram.size(), size);
      const ui::PlotView& plot = plotOf(diagram);
      // The drawing's size equals the widget's size at each window size, so the plot is laid out
      // again rather than a fixed page being scaled.
      QCOMPARE(plot.drawing().width, double(plot.width()));
      QCOMPARE(plot.drawing().height, double(plot.height()));
    }
  }

  void everyControlIsNamed() {
    fixture_->open();
    DiagramWindow& diagram = openDiagram();
    const auto* save = diagram.findChild<QAction*>(QStringLiteral("actSaveAs"));
    QCOMPARE(save->text(), QStringLiteral("Salvar como…"));
    QCOMPARE(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    for (QWidget* control : diagram.findChildren<QWidget*>()) {
      // Widgets that take no focus are skipped, except the PlotView and labels, which must be
      // named anyway. Every other widget needs a tooltip and an accessible name, and a failure
      // prints its class name.
      if (control->focusPolicy() == Qt::NoFocus && !dynamic_cast<ui::PlotView*>(control) &&
          !qobject_cast<QLabel*>(control))
        continue;
      QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->metaObject()->className()));
      QVERIFY2(!control->accessibleName().isEmpty(),
               qPrintable(control->metaObject()->className()));
    }
  }
};

// Called from the shared test main. qExec runs each private slot between init and cleanup and
// returns zero only when every case passes.
int RunDiagramWindowTests(int argc, char** argv) {
  DiagramWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "diagramwindow_test.moc"
