/*
 * Drives the main input window end to end through Qt Test, checking its widget layout, keyboard
 * focus, menus and shortcuts, calculation results, fixed help texts, report printing and generated
 * images. Each test builds a fresh window with open(), whose message presenter records every
 * requested box in boxes_ instead of showing it, so results are asserted on captured requests.
 * init() and cleanup() bracket every test: boxes are cleared, a timer closes any real modal box
 * that still appears, and the window is destroyed. Most tests are data-driven, so each _data
 * slot's rows feed the slot of the same name through QFETCH.
 */
#include "ui/frmio.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "tests/common/smalldisk.h"
#include "tests/common/workingdirectory.h"
#include "ui/appicon.h"
#include "ui/infotexts.h"
#include "ui/messagebox.h"
#include "ui/sectionpicture.h"

using ui::frmIO;
using ui::MessageIcon;
using ui::MessageRequest;

namespace {

// Which font check a controls row wants; None skips all font checks, as for the picture, which has
// no text.
enum class FontKind { None, Monospace, Sans };

// kComma reads and writes a comma decimal separator and kPoint a point, so the same inputs can be
// run under both notations.
const QLocale kComma(QLocale::Portuguese, QLocale::Brazil);
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);

// Exact box texts the calculation tests expect: one for missing or unreadable input, one for input
// with no solution.
const QString kFillAll = QStringLiteral("Preencha todas as caixas de texto");
const QString kNoSolution = QStringLiteral("Sem solução para as dimensões e armadura dadas");

}  // namespace

// Registration lets QTest::addColumn and QFETCH carry these enum types.
Q_DECLARE_METATYPE(FontKind)
Q_DECLARE_METATYPE(ui::MessageIcon)

class FrmIOTest : public QObject {
  Q_OBJECT

 private:
  // Rebuilt by every open() and destroyed in cleanup(), so no state passes from one test to the
  // next.
  std::unique_ptr<frmIO> window_;
  // Every message the window asked to show, in request order; tests check the count first, then
  // the fields of each entry.
  std::vector<MessageRequest> boxes_;
  // Polls for real modal widgets while a test runs; see init().
  QTimer modalGuard_;
  // Title of the last real modal box the guard closed; empty when none appeared.
  QString unexpectedModal_;

  // A shown, active window whose message boxes are captured instead of opened.
  frmIO& open(const QLocale& locale = kComma) {
    // Assigning a new window destroys any earlier one from the same test.
    window_ = std::make_unique<frmIO>(locale);
    // Installed before show() so that even boxes raised while the window starts up are captured.
    window_->setMessagePresenter(
        [this](const MessageRequest& request) { boxes_.push_back(request); });
    window_->show();
    window_->activateWindow();
    // qFatal ends the whole run, since key and focus tests would fail at random on an inactive
    // window.
    if (!QTest::qWaitForWindowActive(window_.get())) qFatal("the window never became active");
    return *window_;
  }

  // Looks up a line edit by object name; returns null if none has that name, so callers must use
  // names that exist.
  QLineEdit* field(const char* name) const {
    return window_->findChild<QLineEdit*>(QLatin1String(name));
  }

  QWidget* control(const QString& name) const { return window_->findChild<QWidget*>(name); }

  // Fills the four editable inputs in the order b, d, As1, Nd; the read-only preset fields are not
  // touched.
  void type(const QString& b, const QString& d, const QString& As1, const QString& Nd) {
    field("txtb")->setText(b);
    field("txtd")->setText(d);
    field("txtAs1")->setText(As1);
    field("txtNd")->setText(Nd);
  }

  QAction* action(const char* name) const {
    return window_->findChild<QAction*>(QLatin1String(name));
  }

 private slots:
  // The column dialog remembers its inputs: never in the user's own settings.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // Runs before every test function and every data row.
  void init() {
    boxes_.clear();
    unexpectedModal_.clear();
    // A test that accidentally opens a real modal box should fail instead of blocking
    // forever in its nested event loop.
    modalGuard_.setInterval(50);
    // connect() runs on every init(), so cleanup() has to disconnect the timer or each later test
    // would fire one more copy of this lambda.
    connect(&modalGuard_, &QTimer::timeout, this, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        unexpectedModal_ = modal->windowTitle();
        // Closing the box ends its nested event loop, so the blocked test can go on and then fail
        // in cleanup().
        modal->close();
      }
    });
    modalGuard_.start();
  }

  // Runs after every test and row, even after a failed check.
  void cleanup() {
    modalGuard_.stop();
    modalGuard_.disconnect();
    // The window is destroyed before the check below, because a failing QVERIFY2 returns at once
    // and would skip the teardown.
    window_.reset();
    QVERIFY2(unexpectedModal_.isEmpty(),
             qPrintable(QStringLiteral("a real modal box opened: ") + unexpectedModal_));
  }

  // One row per child of the central widget, giving the exact geometry, text, font, alignment,
  // read-only state and tooltip it must have.
  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<FontKind>("fontKind");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("toolTip");

    // Labels are top-left aligned, monospace and marked read-only; the readOnly column is only
    // checked for line edits.
    const int label = Qt::AlignLeft | Qt::AlignTop;
    const auto addLabel = [label](const char* name, QRect geometry, const char* text, qreal points,
                                  const char* toolTip) {
      QTest::newRow(name) << QString::fromLatin1(name) << geometry << QString::fromUtf8(text)
                          << FontKind::Monospace << points << label << true
                          << QString::fromUtf8(toolTip);
    };
    addLabel("Label24", {8, 8, 113, 17}, "Input", 11.25, "");
    addLabel("Label3", {56, 40, 73, 25}, "fcd(MPa)", 12,
             "resistência de cálculo do concreto à compressão");
    addLabel("Label5", {248, 40, 73, 25}, "fyd(MPa)", 12, "Resistência de cálculo do aço à tração");
    addLabel("Label6", {80, 80, 49, 25}, "b(cm)", 12, "Largura da seção");
    addLabel("Label8", {272, 80, 49, 25}, "d(cm)", 12, "Altura útil da seção");
    addLabel("Label19", {72, 120, 57, 25}, "d'(cm)", 12, "Distância da face ao cg da armadura");
    addLabel("Label1", {248, 120, 73, 25}, "As1(cm²)", 12, "Área de 1 barra de armadura");
    addLabel("Label35", {72, 160, 57, 25}, "Nd(kN)", 12, "Força normal de cálculo de compressão ");
    addLabel("Label26", {8, 192, 113, 17}, "Output", 11.25, "");
    addLabel("Label25_0", {88, 224, 49, 25}, "ρ(%)", 12, "Taxa de armadura");
    addLabel("Label25_1", {216, 224, 105, 25}, "MRdx(kN.cm)", 12, "Momento resistente de cálculo");

    const int field = Qt::AlignRight | Qt::AlignVCenter;
    // Every input field is 57 x 26 with right-aligned, vertically centred sans text at 12 points
    // and no tooltip; only the top-left corner differs.
    const auto addField = [field](const char* name, QPoint topLeft, const char* text,
                                  bool readOnly) {
      QTest::newRow(name) << QString::fromLatin1(name) << QRect(topLeft, QSize(57, 26))
                          << QString::fromUtf8(text) << FontKind::Sans << qreal(12) << field
                          << readOnly << QString();
    };
    // Preset values are shown in the comma notation because controls opens the window with kComma.
    addField("txtfcdMPa", {128, 32}, "10,7", true);
    addField("txtfydMPa", {320, 32}, "434,8", true);
    addField("txtb", {128, 72}, "", false);
    addField("txtd", {320, 72}, "", false);
    addField("txtdl", {128, 112}, "5", true);
    addField("txtAs1", {320, 112}, "", false);
    addField("txtNd", {128, 152}, "", false);
    addField("txtMRdx", {320, 216}, "", true);
    addField("txtRo", {128, 216}, "", true);

    // The picture starts 16 pixels above the client area; pictureTopIsCutOff checks what that
    // hides.
    QTest::newRow("Picture1") << QStringLiteral("Picture1") << QRect(400, -16, 281, 257)
                              << QString() << FontKind::None << qreal(0) << 0 << true << QString();
  }

  // Checks one widget from controls_data; which checks apply depends on whether it is a label, a
  // line edit or anything else.
  void controls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(FontKind, fontKind);
    QFETCH(qreal, points);
    QFETCH(int, alignment);
    QFETCH(bool, readOnly);
    QFETCH(QString, toolTip);

    open(kComma);
    QWidget* widget = control(name);
    QVERIFY(widget);
    // Every control must be a direct child of the central widget, so geometries are relative to
    // the client area below the menu bar.
    QCOMPARE(widget->parentWidget(), window_->centralWidget());
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->toolTip(), toolTip);
    if (fontKind != FontKind::None) {
      const QFontInfo font(widget->font());
      // Judged by the glyphs: fontconfig leaves the fixed-pitch flag unset on some
      // monospace families.
      const QFontMetricsF metrics(widget->font());
      // In a monospace font the narrow i and the wide W advance the same distance; in a
      // proportional font they differ.
      const bool monospace = metrics.horizontalAdvance(QLatin1Char('i')) ==
                             metrics.horizontalAdvance(QLatin1Char('W'));
      QCOMPARE(monospace, fontKind == FontKind::Monospace);
      QCOMPARE(widget->font().pointSizeF(), points);
      QVERIFY(!font.bold() && !font.italic() && !font.underline() && !font.strikeOut());
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      QCOMPARE(label->text(), text);
      QCOMPARE(int(label->alignment()), alignment);
      QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      QCOMPARE(edit->text(), text);
      QCOMPARE(int(edit->alignment()), alignment);
      QCOMPARE(edit->isReadOnly(), readOnly);
      // Both editable and read-only fields draw their text in pure blue.
      QCOMPARE(edit->palette().color(QPalette::Text), QColor(0, 0, 255));
      // Read-only fields can be clicked into but are never reached by Tab.
      QCOMPARE(edit->focusPolicy(), readOnly ? Qt::ClickFocus : Qt::StrongFocus);
    } else {
      // The only non-label, non-edit row is the picture, which must take Tab focus; tabCycle
      // relies on this.
      QCOMPARE(widget->focusPolicy(), Qt::StrongFocus);
    }
  }

  // Direct children are listed in stacking order, so a higher index is painted above a lower one;
  // each field must come after the label it overlaps.
  void fieldsLieOverTheirLabels() {
    open();
    const QList<QWidget*> children =
        window_->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const auto stackIndex = [&children](const QWidget* widget) {
      return children.indexOf(const_cast<QWidget*>(widget));
    };
    QVERIFY(stackIndex(control("Label3")) < stackIndex(field("txtfcdMPa")));
    QVERIFY(stackIndex(control("Label25_0")) < stackIndex(field("txtRo")));
    QVERIFY(stackIndex(control("Label25_1")) < stackIndex(field("txtMRdx")));
  }

  // Checks the title, a 698 x 259 client area under the menu bar, minimize and close buttons but
  // no maximize, and that the window stays resizable both ways from 698.
  void windowFrame() {
    frmIO& window = open();
    QCOMPARE(window.windowTitle(), QStringLiteral("TALPEX24"));
    QCOMPARE(window.centralWidget()->size(), QSize(698, 259));
    QCOMPARE(window.centralWidget()->y(), window.menuBar()->height());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(window.minimumSize().width() < 698 && window.maximumSize().width() > 698);
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    // Allows one pixel of rounding when halving the window and screen sizes to find their centres.
    QVERIFY((window.geometry().center() - screenCentre).manhattanLength() <= 1);
    QVERIFY(!window.windowIcon().isNull());
  }

  // One size below and one above the designed client size, so both shrinking and growing are
  // covered.
  void resizingMovesNothing_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("smaller") << QSize(300, 120);
    QTest::newRow("larger") << QSize(1000, 500);
  }

  void resizingMovesNothing() {
    QFETCH(QSize, size);
    frmIO& window = open();
    const QRect ro = field("txtRo")->geometry();
    const QRect picture = control("Picture1")->geometry();
    window.resize(size);
    // QTRY_COMPARE waits, because the window manager applies a resize asynchronously.
    QTRY_COMPARE(window.size(), size);
    // Controls keep their absolute geometry and font size whatever the window size; nothing is
    // anchored or scaled.
    QCOMPARE(field("txtRo")->geometry(), ro);
    QCOMPARE(control("Picture1")->geometry(), picture);
    QCOMPARE(field("txtRo")->font().pointSizeF(), 12.0);
  }

  // From txtb, Tab visits txtd, txtAs1, txtNd and the picture and wraps back to txtb, skipping
  // every read-only field; the final txtd proves the wrap continues. Shift+Tab walks the same ring
  // backwards, starting with a wrap from txtb to the picture.
  void tabCycle_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Tab") << Qt::Key_Tab
                         << QStringList{"txtd", "txtAs1", "txtNd", "Picture1", "txtb", "txtd"};
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab
                               << QStringList{"Picture1", "txtNd", "txtAs1", "txtd", "txtb"};
  }

  void tabCycle() {
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, order);
    open();
    field("txtb")->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field("txtb"));
    for (const QString& next : order) {
      // Each key goes to whatever has focus now, so one wrong step shows up at the row where the
      // order breaks.
      QTest::keyClick(QApplication::focusWidget(), key);
      QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
  }

  // A read-only field takes focus from a click and still allows selecting its text, but typed
  // characters and Backspace leave it unchanged.
  void readOnlyFieldTakesClicksNotTyping() {
    open();
    QLineEdit* fcd = field("txtfcdMPa");
    QTest::mouseClick(fcd, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), fcd);
    QTest::keyClicks(fcd, QStringLiteral("99"));
    QTest::keyClick(fcd, Qt::Key_Backspace);
    QCOMPARE(fcd->text(), QStringLiteral("10,7"));
    fcd->selectAll();
    QCOMPARE(fcd->selectedText(), QStringLiteral("10,7"));
  }

  // One row per menu action: the top-level menu it must belong to, its object name, its text and
  // its shortcut.
  void menus_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("mnuPrint") << "&Arquivo"
                              << "mnuPrint"
                              << "&Imprime" << QKeySequence("Ctrl+I");
    QTest::newRow("mnuExit") << "&Arquivo"
                             << "mnuExit"
                             << "&Sair" << QKeySequence("Ctrl+S");
    QTest::newRow("mnuStart") << "&Calcula"
                              << "mnuStart"
                              << "&Calcula" << QKeySequence("Ctrl+C");
    QTest::newRow("mnuDiagram") << "&Calcula"
                                << "mnuDiagram"
                                << "Diagrama N–M" << QKeySequence("Ctrl+D");
    QTest::newRow("mnuDesign") << "&Calcula"
                               << "mnuDesign"
                               << "Dimensionamento NBR 6118" << QKeySequence("Ctrl+N");
    QTest::newRow("mnuMember") << "&Calcula"
                               << "mnuMember"
                               << "Pilar NBR 6118" << QKeySequence("Ctrl+P");
    QTest::newRow("mnuBuilding") << "&Calcula"
                                 << "mnuBuilding"
                                 << "Edifício" << QKeySequence("Ctrl+B");
    QTest::newRow("mnuContents") << "&Ajuda"
                                 << "mnuContents"
                                 << "&Conteúdo" << QKeySequence("F1");
    QTest::newRow("mnuAbout") << "&Ajuda"
                              << "mnuAbout"
                              << "&Sobre" << QKeySequence("F2");
  }

  void menus() {
    QFETCH(QString, menu);
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    open();
    QStringList menuTitles;
    // Each row also checks that the three top-level menus exist in this order.
    for (QAction* entry : window_->menuBar()->actions()) menuTitles << entry->text();
    QCOMPARE(menuTitles, (QStringList{"&Arquivo", "&Calcula", "&Ajuda"}));
    auto* item = window_->findChild<QAction*>(action);
    QVERIFY(item);
    QCOMPARE(item->text(), text);
    QCOMPARE(item->shortcut(), shortcut);
    const QAction* owner = nullptr;
    // Finds the owner by scanning each top-level menu's actions, so an action that is in no menu
    // leaves owner null and fails.
    for (QAction* entry : window_->menuBar()->actions()) {
      if (entry->menu() && entry->menu()->actions().contains(item)) owner = entry;
    }
    QVERIFY(owner);
    QCOMPARE(owner->text(), menu);
  }

  // Every shortcut works wherever the focus is, a text field included.
  void shortcuts_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("title");  // of the box it shows; empty: it closes the window
    QTest::addColumn<MessageIcon>("icon");
    // Four focus targets times five keys make twenty rows, covering editable fields, a read-only
    // field and the picture.
    for (const char* focus : {"txtb", "txtNd", "txtRo", "Picture1"}) {
      const auto row = [focus](const char* keys) -> QTestData& {
        return QTest::addRow("%s in %s", keys, focus)
               << QString::fromLatin1(focus) << QKeySequence(QString::fromLatin1(keys));
      };
      // Empty fields: Calculate reports them.
      row("Ctrl+C") << ui::kAppTitle << MessageIcon::Critical;
      row("Ctrl+I") << ui::kAppTitle << MessageIcon::Information;
      // Help and About boxes have no icon and use their own titles.
      row("F1") << QStringLiteral("Ajuda") << MessageIcon::None;
      row("F2") << QStringLiteral("Sobre") << MessageIcon::None;
      // The empty title marks the exit shortcut, which shows no box and closes the window.
      row("Ctrl+S") << QString() << MessageIcon::None;
    }
  }

  void shortcuts() {
    QFETCH(QString, focus);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, title);
    QFETCH(MessageIcon, icon);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("D/ZEMPRA")));
    frmIO* window = nullptr;
    {
      // The window is opened and the keys sent while inFolder is alive; the checks after the block
      // run once it is destroyed.
      const testdata::WorkingDirectory inFolder(folder.path().toStdString());
      window = &open();
      QWidget* target = control(focus);
      target->setFocus();
      QTRY_COMPARE(QApplication::focusWidget(), target);
      // keySequence sends the keys to the focused widget itself, so a line edit gets the first
      // chance to handle them.
      QTest::keySequence(target, keys);
    }

    if (title.isEmpty()) {
      QVERIFY(boxes_.empty());
      QVERIFY(!window->isVisible());
      return;
    }
    // Exactly one box must come from one key sequence.
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].title, title);
    QCOMPARE(boxes_[0].icon, icon);
    QVERIFY(window->isVisible());
  }

  // Ctrl+C is both the Calculate shortcut and the line edit's copy key; with text selected in
  // txtb, the calculation must run and the clipboard must keep its seeded value "before" rather
  // than getting "20".
  void ctrlCInFieldCalculatesAndDoesNotCopy() {
    open();
    type("20", "45", "2", "700");
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QLineEdit* b = field("txtb");
    b->setFocus();
    b->selectAll();
    QTest::keyClick(b, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(field("txtRo")->text(), QStringLiteral("0,80"));
    QCOMPARE(field("txtMRdx")->text(), QStringLiteral("9668"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(b->text(), QStringLiteral("20"));
    QVERIFY(boxes_.empty());
  }

  // Each row gives a locale, the inputs b, d, As1 and Nd, and either an expected error text or the
  // two expected output texts.
  void calculate_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("inputs");  // b, d, As1, Nd
    QTest::addColumn<QString>("message");     // empty: solved
    QTest::addColumn<QString>("Ro");
    QTest::addColumn<QString>("MRdx");
    QTest::newRow("worked example, comma")
        << kComma << QStringList{"20", "45", "2", "700"} << QString() << "0,80"
        << "9668";
    // Only the decimal separator of the output follows the locale; the inputs 20, 45, 2 and 700
    // give the same numbers under kPoint.
    QTest::newRow("worked example, point")
        << kPoint << QStringList{"20", "45", "2", "700"} << QString() << "0.80"
        << "9668";
    QTest::newRow("decimal input, comma")
        << kComma << QStringList{"20", "45", "2", "700,0"} << QString() << "0,80"
        << "9668";
    QTest::newRow("Nd zero: no solution")
        << kComma << QStringList{"20", "45", "2", "0"} << kNoSolution << ""
        << "";
    QTest::newRow("Nd negative: no solution")
        << kComma << QStringList{"20", "45", "2", "-50"} << kNoSolution << ""
        << "";
    QTest::newRow("Nd beyond the section: no solution")
        << kComma << QStringList{"20", "45", "2", "100000"} << kNoSolution << ""
        << "";
    // An empty, unreadable or zero input gives the fill-all message, not the no-solution one.
    QTest::newRow("b empty") << kComma << QStringList{"", "45", "2", "700"} << kFillAll << ""
                             << "";
    QTest::newRow("Nd empty") << kComma << QStringList{"20", "45", "2", ""} << kFillAll << ""
                              << "";
    QTest::newRow("As1 not a number")
        << kComma << QStringList{"20", "45", "dois", "700"} << kFillAll << ""
        << "";
    QTest::newRow("d zero") << kComma << QStringList{"20", "0", "2", "700"} << kFillAll << ""
                            << "";
    // The other notation is no number: it once read 0.8 as 8 and 0,8 as 8 without a word.
    QTest::newRow("point decimal under a comma locale")
        << kComma << QStringList{"20", "45", "0.8", "700"} << kFillAll << ""
        << "";
    QTest::newRow("dotted number under a comma locale")
        << kComma << QStringList{"20", "45", "2", "1.2.3"} << kFillAll << ""
        << "";
    QTest::newRow("comma decimal under a point locale")
        << kPoint << QStringList{"20", "45", "0,8", "700"} << kFillAll << ""
        << "";
    // Group separators are accepted: under kComma "1.000" reads as 1000, so MRdx comes out 5312
    // instead of the 9668 given by Nd 700, while Ro stays 0,80.
    QTest::newRow("grouped thousands, comma")
        << kComma << QStringList{"20", "45", "2", "1.000"} << QString() << "0,80"
        << "5312";
    QTest::newRow("grouped thousands, point")
        << kPoint << QStringList{"20", "45", "2", "1,000"} << QString() << "0.80"
        << "5312";
  }

  // Runs Calculate through its menu action rather than its shortcut, so only the computation and
  // the box are under test.
  void calculate() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, inputs);
    QFETCH(QString, message);
    QFETCH(QString, Ro);
    QFETCH(QString, MRdx);
    open(locale);
    type(inputs[0], inputs[1], inputs[2], inputs[3]);
    action("mnuStart")->trigger();
    QCOMPARE(field("txtRo")->text(), Ro);
    QCOMPARE(field("txtMRdx")->text(), MRdx);
    // lastResults() holds a value after a successful run and is empty after a failed first run.
    QCOMPARE(window_->lastResults().has_value(), message.isEmpty());
    if (message.isEmpty()) {
      QVERIFY(boxes_.empty());
      return;
    }
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].text, message);
    // Calculation errors always use this box title and the Critical icon.
    QCOMPARE(boxes_[0].title, QStringLiteral("KARVEL"));
    QCOMPARE(boxes_[0].icon, MessageIcon::Critical);
  }

  void failedRunKeepsLastResults_data() {
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QString>("message");
    QTest::newRow("no solution") << QStringList{"20", "45", "2", "0"} << kNoSolution;
    QTest::newRow("bad input") << QStringList{"20", "", "2", "700"} << kFillAll;
  }

  // A successful run comes first and raises no box, so the single captured box belongs to the
  // failing second run.
  void failedRunKeepsLastResults() {
    QFETCH(QStringList, failing);
    QFETCH(QString, message);
    open();
    type("20", "45", "2", "700");
    action("mnuStart")->trigger();
    type(failing[0], failing[1], failing[2], failing[3]);
    action("mnuStart")->trigger();
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].text, message);
    // A failed run leaves the previous outputs on screen and in lastResults(), including the
    // state's Nd of 700.
    QCOMPARE(field("txtRo")->text(), QStringLiteral("0,80"));
    QCOMPARE(field("txtMRdx")->text(), QStringLiteral("9668"));
    QVERIFY(window_->lastResults());
    QCOMPARE(window_->lastResults()->MRdx, std::string("9668"));
    QCOMPARE(window_->lastResults()->solution.state.Nd, 700.0f);
  }

  // The fixed preset fields follow the decimal separator of the locale; German uses a comma like
  // pt_BR, and the C locale uses a point.
  void presets_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("fcd");
    QTest::addColumn<QString>("fyd");
    QTest::addColumn<QString>("dl");
    QTest::newRow("pt_BR") << kComma << "10,7"
                           << "434,8"
                           << "5";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "10,7"
                           << "434,8"
                           << "5";
    QTest::newRow("en_US") << kPoint << "10.7"
                           << "434.8"
                           << "5";
    QTest::newRow("C") << QLocale::c() << "10.7"
                       << "434.8"
                       << "5";
  }

  // The fixed fields must read back as 10.7, 434.8 and 5 in every locale.
  void presets() {
    QFETCH(QLocale, locale);
    QFETCH(QString, fcd);
    QFETCH(QString, fyd);
    QFETCH(QString, dl);
    open(locale);
    QCOMPARE(field("txtfcdMPa")->text(), fcd);
    QCOMPARE(field("txtfydMPa")->text(), fyd);
    QCOMPARE(field("txtdl")->text(), dl);
    type("20", "45", "2", "700");
    action("mnuStart")->trigger();
    QVERIFY(window_->lastResults());
    // Reading the presets back must give the same floats in every locale, which shows display and
    // parsing use the same notation.
    const modRun::SectionState& state = window_->lastResults()->solution.state;
    QCOMPARE(state.fcdMPa, 10.7f);
    QCOMPARE(state.fydMPa, 434.8f);
    QCOMPARE(state.dl, 5.0f);
  }

  // What matters of the fixed texts: their lines, the two blanks that indent some of
  // them (shown as typed), nothing trailing, and the support address.
  // F1 names the shortcut of each window the main window opens, as the menu gives it.
  void helpNamesTheWindowsShortcuts() {
    // Each action's shortcut text has its plus replaced by a blank, so Ctrl+D becomes "Ctrl D",
    // and the help text must contain "Tecle Ctrl D para".
    open();
    for (const char* name : {"mnuDiagram", "mnuDesign", "mnuMember", "mnuBuilding"}) {
      const QAction* action = window_->findChild<QAction*>(QLatin1String(name));
      QVERIFY(action);
      const QString keys =
          action->shortcut().toString().replace(QLatin1Char('+'), QLatin1Char(' '));
      QVERIFY2(ui::HelpText().contains(QStringLiteral("Tecle ") + keys + QStringLiteral(" para")),
               qPrintable(keys));
    }
  }

  // Each row gives the action that opens a fixed text, the box title, the line count, the 1-based
  // numbers of lines indented by two blanks, and the exact last line.
  void information_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QList<int>>("indented");  // 1-based
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("help") << "mnuContents"
                          << "Ajuda" << 13 << QList<int>{}
                          << QStringLiteral("Fale conosco pelo ") + ui::kSupportAddress +
                                 QStringLiteral(" para ajuda");
    QTest::newRow("about") << "mnuAbout"
                           << "Sobre" << 13 << QList<int>{3, 4, 6, 7, 8, 9, 10, 13}
                           << QStringLiteral("  fck<=50MPa");
  }

  void information() {
    QFETCH(QString, action);
    QFETCH(QString, title);
    QFETCH(int, lineCount);
    QFETCH(QList<int>, indented);
    QFETCH(QString, lastLine);
    open();
    // Inputs are typed first so the end can check that the box neither calculates nor clears a
    // field.
    type("20", "45", "2", "700");
    window_->findChild<QAction*>(action)->trigger();
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].title, title);
    QCOMPARE(boxes_[0].icon, MessageIcon::None);
    // Lines are split on the line feed alone, so a trailing empty line or a stray carriage return
    // would fail the checks below.
    const QStringList lines = boxes_[0].text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), lineCount);
    for (int i = 0; i < lines.size(); ++i) {
      const QString& line = lines[i];
      // This check runs first, so a line that passes it and starts with two blanks has a third
      // character and line[2] is in range.
      QVERIFY2(!line.isEmpty() && !line.endsWith(QLatin1Char(' ')), qPrintable(line));
      // Exactly two blanks count as indentation; three or more blanks make twoBlanks false and
      // then fail the no-leading-blank check.
      const bool twoBlanks = line.startsWith(QStringLiteral("  ")) && line[2] != QLatin1Char(' ');
      QCOMPARE(twoBlanks, indented.contains(i + 1));
      if (!twoBlanks) QVERIFY2(!line.startsWith(QLatin1Char(' ')), qPrintable(line));
    }
    QCOMPARE(lines.last(), lastLine);
    // Nothing in the window changes.
    QCOMPARE(field("txtRo")->text(), QString());
    QCOMPARE(field("txtb")->text(), QStringLiteral("20"));
  }

  // Maps each message icon to the Qt icon the real box must show.
  void messageBox_data() {
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<QMessageBox::Icon>("qtIcon");
    QTest::newRow("none") << MessageIcon::None << QMessageBox::NoIcon;
    QTest::newRow("information") << MessageIcon::Information << QMessageBox::Information;
    QTest::newRow("critical") << MessageIcon::Critical << QMessageBox::Critical;
  }

  // The real box, built but not shown: OK only, plain text so leading blanks and line
  // feeds stay as written.
  void messageBox() {
    QFETCH(MessageIcon, icon);
    QFETCH(QMessageBox::Icon, qtIcon);
    // Text with a two-blank indent, a line feed and a bold tag, which plain-text format must show
    // literally.
    const QString text = QStringLiteral("Versão 1\n  Es=210GPa\n<b>x</b>");
    // Built with no parent and never shown, so the modal guard has nothing to close.
    const auto box = ui::MakeMessageBox({text, icon}, nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("KARVEL"));
    QCOMPARE(box->icon(), qtIcon);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->buttons().size(), 1);
  }

  // Covers a normal print, a print before any calculation, and a print with the output folder
  // missing.
  void print_data() {
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<bool>("calculated");
    QTest::newRow("after a calculation") << true << true;
    QTest::newRow("before any calculation") << true << false;
    QTest::newRow("folder missing") << false << true;
  }

  void print() {
    QFETCH(bool, folderExists);
    QFETCH(bool, calculated);
    QTemporaryDir folder;
    // Only the folder is made, not the file; a successful print must create the file itself.
    if (folderExists) QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("D/ZEMPRA")));
    {
      const testdata::WorkingDirectory inFolder(folder.path().toStdString());
      open();
      if (calculated) {
        type("20", "45", "2", "700");
        action("mnuStart")->trigger();
      }
      action("mnuPrint")->trigger();
    }

    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].title, QStringLiteral("KARVEL"));
    QFile file(folder.filePath(QStringLiteral("D/ZEMPRA/ZEMPRA.TXT")));
    // A missing folder gives a Critical box that names the output file, and no file may be
    // created.
    if (!folderExists) {
      QCOMPARE(boxes_[0].icon, MessageIcon::Critical);
      QVERIFY(boxes_[0].text.contains(QStringLiteral("ZEMPRA.TXT")));
      QVERIFY(!file.exists());
      return;
    }
    QCOMPARE(boxes_[0].icon, MessageIcon::Information);
    QCOMPARE(boxes_[0].text, QStringLiteral("O arquivo ZEMPRA.TXT foi escrito no modo output"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // The report has 15 CRLF-ended lines whether or not a calculation ran; only the MRdx line
    // tells the two cases apart.
    QCOMPARE(content.count("\r\n"), 15);
    QCOMPARE(content.contains("MRdx(kN.cm)=9668\r\n"), calculated);
  }

  // Imprime on a full disk: the box says so, and the earlier results stay as they were.
  void printOnAFullDisk() {
    // QSKIP ends the test without failing when the small file system cannot be mounted.
    const testdata::SmallDisk disk(64);
    if (!disk.mounted()) QSKIP("mounting a small file system needs root");
    const QDir root(QString::fromStdString(disk.folder().string()));
    QVERIFY(root.mkpath(QStringLiteral("D/ZEMPRA")));
    const QString path = root.filePath(QStringLiteral("D/ZEMPRA/ZEMPRA.TXT"));
    // The earlier report is written before the disk is filled, so a failed print can be told apart
    // from one that truncated or replaced it.
    const QByteArray earlier = "fcd(MPa)=10,7\r\nresultado anterior\r\n";
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(earlier);
    }
    // Fills the remaining space, so any write the print attempts runs out of room.
    QVERIFY(disk.fill());
    {
      const testdata::WorkingDirectory inDisk(disk.folder());
      open();
      type("20", "45", "2", "700");
      action("mnuStart")->trigger();
      action("mnuPrint")->trigger();
    }
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].icon, MessageIcon::Critical);
    // Only the end of the text is fixed, since what comes before the file name may vary.
    QVERIFY2(boxes_[0].text.endsWith(QStringLiteral("ZEMPRA.TXT: o disco está cheio")),
             qPrintable(boxes_[0].text));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
    // Hidden files are listed too, so any leftover temporary or partial file beside the report
    // fails the test.
    QCOMPARE(QDir(root.filePath(QStringLiteral("D/ZEMPRA"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("ZEMPRA.TXT")});
  }

  // Pixels are given on a 32 x 32 grid and checked at 32 and 128 pixels, so the icon must scale in
  // whole-pixel blocks.
  void icon_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QPoint>("pixel");  // on the 32 x 32 grid
    QTest::addColumn<QColor>("colour");
    const QColor yellow(255, 255, 0), grey(192, 192, 192), red(255, 0, 0), black(0, 0, 0);
    for (int size : {32, 128}) {
      const auto row = [size](const char* what) -> QTestData& {
        return QTest::addRow("%s at %d px", what, size) << size;
      };
      row("outer border") << QPoint(0, 0) << black;
      row("yellow frame") << QPoint(1, 16) << yellow;
      row("yellow frame inner edge") << QPoint(16, 28) << yellow;
      row("black line") << QPoint(4, 16) << black;
      row("grey frame") << QPoint(16, 5) << grey;
      row("grey frame inner edge") << QPoint(24, 16) << grey;
      row("centre square") << QPoint(8, 8) << black;
      row("disc lower right") << QPoint(19, 19) << grey;
      row("disc right edge") << QPoint(21, 16) << grey;
      row("outside disc") << QPoint(22, 22) << black;
      row("cut quarter") << QPoint(14, 11) << black;
      row("red square") << QPoint(12, 12) << red;
      row("red square far corner") << QPoint(13, 13) << red;
    }
  }

  void icon() {
    QFETCH(int, size);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    const QImage image = ui::AppIconImage(size);
    QCOMPARE(image.size(), QSize(size, size));
    // Size 128 gives scale 4, so grid point (13, 13) checks image pixels (52, 52) and (55, 55),
    // the first and last of its 4 x 4 block.
    const int scale = size / 32;
    QCOMPARE(image.pixelColor(pixel * scale), colour);
    QCOMPARE(image.pixelColor(pixel * scale + QPoint(scale - 1, scale - 1)), colour);
  }

  // Sample pixels of the section drawing, each with the colour it must have.
  void drawing_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("background") << QPoint(0, 0) << QColor(Qt::black);
    QTest::newRow("background lower right") << QPoint(280, 262) << QColor(Qt::black);
    QTest::newRow("outline top left") << QPoint(100, 72) << QColor(255, 255, 0);
    QTest::newRow("outline bottom right") << QPoint(181, 180) << QColor(255, 255, 0);
    QTest::newRow("outline right face") << QPoint(181, 100) << QColor(255, 255, 0);
    QTest::newRow("centre line crossing") << QPoint(140, 126) << QColor(192, 192, 192);
    QTest::newRow("centre line past outline") << QPoint(140, 184) << QColor(192, 192, 192);
    QTest::newRow("stirrup left side") << QPoint(108, 126) << QColor(0, 255, 255);
    QTest::newRow("dimension b") << QPoint(140, 196) << QColor(255, 0, 0);
    QTest::newRow("dimension d") << QPoint(84, 110) << QColor(255, 0, 0);
  }

  void drawing() {
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    const QImage image = ui::SectionDrawing();
    // The image is 263 rows high, while the picture widget is 257 high and starts 16 rows above
    // the client area.
    QCOMPARE(image.size(), QSize(281, 263));
    QCOMPARE(image.pixelColor(pixel), colour);
  }

  // The drawing's top 16 rows lie above the client area and are not shown.
  void pictureTopIsCutOff() {
    open();
    // grab() renders only the visible client area, so drawing rows placed above it cannot appear
    // in the grabbed image.
    const QImage shown = window_->centralWidget()->grab().toImage();
    const QImage drawing = ui::SectionDrawing();
    for (const QPoint& at : {QPoint(100, 72), QPoint(140, 126), QPoint(140, 196)}) {
      // The picture sits at (400, -16), so drawing point (100, 72) must appear at (500, 56) in the
      // client area.
      QCOMPARE(shown.pixelColor(QPoint(400, -16) + at), drawing.pixelColor(at));
    }
  }
};

// QTEST_MAIN creates the QApplication the window and timers need, then runs every private slot in
// order.
QTEST_MAIN(FrmIOTest)
#include "frmio_test.moc"
