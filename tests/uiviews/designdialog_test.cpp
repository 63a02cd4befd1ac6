/*
 * Tests the column design dialog through the main window it opens from, with the core called
 * directly as the reference. Each test gets a fresh fixture from init and opens the dialog with
 * Ctrl+N. It types inputs in the locale's notation and reads results only after
 * viewstest::Settled. It then compares labels, the check list, the utilisation bar, the plots, the
 * clipboard and exported PDFs with what nbr::Design or nbr::Check returns for the same inputs.
 * cleanup fails any test during which a real modal box opened.
 */
#include "ui/designdialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <optional>

#include "calc/formatreadable.h"
#include "calc/roundednumber.h"
#include "nbr/code/design.h"
#include "nbr/code/texts.h"
#include "nbr/input/columnfields.h"
#include "report/answerlines.h"
#include "report/localenumberformat.h"
#include "tests/common/smalldisk.h"
#include "tests/uiviews/viewsfixture.h"
#include "ui/checklist.h"
#include "ui/contourview.h"
#include "ui/designsummary.h"
#include "ui/formparts.h"
#include "ui/memorialdetails.h"
#include "ui/plotview.h"
#include "ui/sectionview.h"
#include "ui/statuscolours.h"
#include "ui/utilisationbar.h"

using ui::DesignDialog;
using ui::Mark;
using ui::UtilisationBar;
using viewstest::kComma;
using viewstest::kPoint;

namespace {

// What a row of the table must turn out to be, so that the table keeps covering each
// kind of answer.
enum class Expect { Designed, GammaN, Shortfall, Refused };

// A column of the table, as numbers; the test types them in the locale's notation. b is
// hy and h is hx; Md is Mx.
struct Column {
  // Sides and d' go into the dialog's hy, hx and d' fields; Md goes into Mx in whatever moment
  // unit the combo shows, kN·cm unless a test chooses otherwise.
  double b, h, dl, Nd, Md;
  // Absent, the My field is left empty; given, as in the oblique and corner cases, it is typed and
  // passed to the core.
  std::optional<double> My = std::nullopt;
};

// Without group separators, so 12000 is typed as "12000", never "12.000" in pt_BR. 'g' with 12
// digits keeps 4.5 as "4,5" and 1e6 as "1000000".
QString Typed(double value, const QLocale& locale) {
  QLocale plain(locale);
  plain.setNumberOptions(QLocale::OmitGroupSeparator);
  return plain.toString(value, 'g', 12);
}

// Expected strings go through the same formatter and NumberFormat as the dialog, so a comparison
// fails only when the content differs.
std::string Readable(double value, const modRun::NumberFormat& format) {
  return modRun::FormatReadable(value, format);
}

// The core's answer for the same column, called directly: d = h − d'.
nbr::ColumnInput InputOf(const Column& c, int fck, const QString& steel, const QString& diagram) {
  // Mirrors how the dialog maps its fields: h to hx, b to hy, Md to Mx; materials are the core's
  // own spellings, not the combo labels.
  nbr::ColumnInput input;
  input.hx = c.h;
  input.hy = c.b;
  input.dl = c.dl;
  input.Nd = c.Nd;
  input.Mx = c.Md;
  input.My = c.My;
  input.materials.fckMPa = fck;
  input.materials.steel = steel.toStdString();
  input.materials.diagram = diagram.toStdString();
  return input;
}

// Decodes as UTF-8, so symbols such as ✗, φ and γ in the core's texts survive the comparison.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The relative luminance contrast of two colours (WCAG 2).
double Contrast(const QColor& a, const QColor& b) {
  // Relative luminance: each sRGB channel is linearised, then weighted by the eye's sensitivity,
  // green counting most.
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) {
      // Dark channel values take the linear segment; above the threshold the gamma curve applies.
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  // Lighter over darker, each with 0.05 added, so the ratio runs from 1 for equal colours up to 21
  // for black against white.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Only the background roles get the near-black and only the text roles the light grey; every other
// role keeps QPalette's default.
QPalette DarkPalette() {
  QPalette dark;
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
    dark.setColor(role, QColor(0x20, 0x20, 0x24));
  }
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    dark.setColor(role, QColor(0xEE, 0xEE, 0xEE));
  }
  return dark;
}

}  // namespace

// QTest data columns and QFETCH need these types registered with the meta-type system.
Q_DECLARE_METATYPE(Expect)
Q_DECLARE_METATYPE(Column)
Q_DECLARE_METATYPE(ui::Mark)
Q_DECLARE_METATYPE(UtilisationBar::Level)

class DesignDialogTest : public QObject {
  Q_OBJECT

 private:
  // Rebuilt by init before each test function and each data row, and destroyed in cleanup, so no
  // window state leaks between rows.
  std::unique_ptr<viewstest::ViewsFixture> fixture_;

  // The dialog as the user opens it: Ctrl+N in the main window.
  DesignDialog& openDialog(const QLocale& locale = kComma) {
    // The main window opens in the given locale, and the dialog takes its notation from it.
    fixture_->open(locale);
    // The shortcut is pressed with a main-window field focused, as a user would be when pressing
    // it.
    fixture_->field("txtb")->setFocus();
    viewstest::ViewsFixture::press(QKeySequence(QStringLiteral("Ctrl+N")));
    auto* dialog = fixture_->window().findChild<DesignDialog*>();
    // Aborts the whole run; a reference cannot be returned for a missing dialog, so a soft test
    // failure is not possible here.
    if (!dialog) qFatal("Ctrl+N opened no design dialog");
    viewstest::ViewsFixture::activate(*dialog);
    return *dialog;
  }

  // Returns null for a name the dialog lacks; callers dereference it, so a renamed field crashes
  // the test.
  static QLineEdit* edit(const DesignDialog& dialog, const char* name) {
    return dialog.findChild<QLineEdit*>(QLatin1String(name));
  }

  static QString value(const DesignDialog& dialog, const char* name) {
    // Goes through viewstest::Settled first, as the tests do before reading any computed result,
    // so a design still in flight does not change the label after it is read.
    return viewstest::Settled(dialog).findChild<QLabel*>(QLatin1String(name))->text();
  }

  static void choose(const DesignDialog& dialog, const char* combo, const QString& text) {
    auto* box = dialog.findChild<QComboBox*>(QLatin1String(combo));
    // Matches the whole item text; a missing item records a failure naming the text instead of
    // choosing index -1.
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
  }

  static void typeColumn(const DesignDialog& dialog, const Column& c, const QLocale& locale) {
    // setText changes each field in one step, where keystrokes would change it once per character.
    // Note the crossing: b fills hy and h fills hx.
    edit(dialog, "txthy")->setText(Typed(c.b, locale));
    edit(dialog, "txthx")->setText(Typed(c.h, locale));
    edit(dialog, "txtdl")->setText(Typed(c.dl, locale));
    edit(dialog, "txtNd")->setText(Typed(c.Nd, locale));
    edit(dialog, "txtMx")->setText(Typed(c.Md, locale));
    // An empty My is a valid input meaning no moment about y, not an unreadable field.
    edit(dialog, "txtMy")->setText(c.My ? Typed(*c.My, locale) : QString());
  }

  // The dialog marks an unreadable field with the dynamic property "invalid"; an unset property
  // reads as false.
  static bool invalid(const QLineEdit* field) { return field->property("invalid").toBool(); }

 private slots:
  void init() { fixture_ = std::make_unique<viewstest::ViewsFixture>(); }

  void cleanup() {
    // Read before the fixture is reset, since the reset destroys what it records; the check comes
    // last so the fixture is torn down even when it fails.
    const QString modal = fixture_->unexpectedModal();
    fixture_.reset();
    QVERIFY2(modal.isEmpty(), qPrintable(QStringLiteral("a real modal box opened: ") + modal));
  }

  // At least one row for each Expect value, and each steel and diagram, so the test keeps reaching
  // every branch of the comparison below.
  void followsTheCore_data() {
    QTest::addColumn<Column>("column");
    QTest::addColumn<int>("fck");
    QTest::addColumn<QString>("steel");
    QTest::addColumn<QString>("diagramName");  // as the combo shows it
    QTest::addColumn<QString>("diagram");      // as the core takes it
    QTest::addColumn<Expect>("expect");
    const QString rect = QStringLiteral("retangular");
    // The core's name for the diagram differs from the combo's label in capitalisation, hence two
    // columns for it.
    const QString parabola = QStringLiteral("parábola-retângulo");
    QTest::newRow("C25 CA-50 rectangular, 20 × 50")
        << Column{20, 50, 5, 700, 12000} << 25 << "CA-50"
        << "Retangular" << rect << Expect::Designed;
    QTest::newRow("C70 CA-60 parabola-rectangle, 40 × 60")
        << Column{40, 60, 5, 4000, 90000} << 70 << "CA-60"
        << "Parábola-retângulo" << parabola << Expect::Designed;
    QTest::newRow("decimal comma in d', C40 CA-25")
        << Column{20, 50, 4.5, 800, 20000} << 40 << "CA-25"
        << "Retangular" << rect << Expect::Designed;
    // γn = 1.95 − 0.05·15 = 1.2 multiplies Nd and Md.
    QTest::newRow("b = 15 takes γn") << Column{15, 50, 5, 500, 6000} << 25 << "CA-50"
                                     << "Retangular" << rect << Expect::GammaN;
    // 1e6 kN·cm cannot be reached with the largest steel area, so the design returns a shortfall
    // instead of a refusal.
    QTest::newRow("Md beyond what As,max resists") << Column{20, 50, 5, 700, 1e6} << 25 << "CA-50"
                                                   << "Retangular" << rect << Expect::Shortfall;
    // The 12 cm side is under the 14 cm minimum, so the core refuses the section outright.
    QTest::newRow("refused: thinner than 14 cm") << Column{12, 40, 5, 300, 5000} << 25 << "CA-50"
                                                 << "Retangular" << rect << Expect::Refused;
  }

  // Every number shown is the core's, for the same inputs called directly.
  void followsTheCore() {
    QFETCH(Column, column);
    QFETCH(int, fck);
    QFETCH(QString, steel);
    QFETCH(QString, diagramName);
    QFETCH(QString, diagram);
    QFETCH(Expect, expect);
    // The dialog is opened in kComma, so every expected string is formatted with the same
    // notation.
    const modRun::NumberFormat format = modPrint::NumberFormatOf(kComma);
    DesignDialog& dialog = openDialog(kComma);
    choose(dialog, "cboConcrete", QStringLiteral("C%1").arg(fck));
    choose(dialog, "cboSteel", steel);
    choose(dialog, "cboDiagram", diagramName);
    typeColumn(dialog, column, kComma);

    // The reference answer is a variant: a Refusal, or a DesignResult whose bars may be absent.
    const auto core = nbr::Design(InputOf(column, fck, steel, diagram));
    const auto* bar = dialog.findChild<UtilisationBar*>();
    const auto* checks = dialog.findChild<ui::CheckList*>();
    QVERIFY(bar && checks);
    QVERIFY(viewstest::Settled(dialog).answer().has_value());
    // No message box may open for any row, a refusal included; problems appear only in the
    // dialog's labels.
    QVERIFY(fixture_->boxes().empty());

    // A refused section shows the core's refusal text after ✗, dashes for bars and ρ, an empty bar
    // and no check lines. The return skips the design checks, which have nothing to compare.
    if (const auto* refusal = std::get_if<nbr::Refusal>(&core)) {
      QCOMPARE(expect, Expect::Refused);
      QVERIFY(std::holds_alternative<nbr::Refusal>(*viewstest::Settled(dialog).answer()));
      QCOMPARE(
          value(dialog, "lblProblem"),
          QStringLiteral("✗ ") + Q(nbr::RefusalText(*refusal, modPrint::ReadableNumbers(format))));
      QCOMPARE(value(dialog, "lblBars"), QStringLiteral("—"));
      QCOMPARE(value(dialog, "lblRho"), QStringLiteral("—"));
      QCOMPARE(bar->level(), UtilisationBar::Level::None);
      QVERIFY(checks->lines().empty());
      return;
    }
    QVERIFY(expect != Expect::Refused);
    const auto& design = std::get<nbr::DesignResult>(core);
    QCOMPARE(value(dialog, "lblProblem"), QString());
    const auto& bars = design.bars;
    // A design without bars shows an em dash, not 0 %.
    QCOMPARE(value(dialog, "lblRho"), bars ? Q(Readable(bars->rho, format) + " %") : "—");
    // Built only when bars exist; for four 12.5 mm bars in two by two it reads "4 φ 12,5 mm (2×2)
    // = … cm²", the area in the same notation.
    const auto barsText = [&] {
      return std::to_string(bars->count) + " φ " + Readable(bars->diameterMm, format) + " mm (" +
             std::to_string(bars->layout.nx) + "×" + std::to_string(bars->layout.ny) +
             ") = " + Readable(bars->As, format) + " cm²";
    };
    QCOMPARE(value(dialog, "lblBars"), bars ? Q(barsText()) : QStringLiteral("—"));
    // Shown in every case, so a section that takes no γn shows whatever value the core gives.
    QCOMPARE(value(dialog, "lblGammaN"), Q(Readable(design.column.gammaN, format)));
    // The verdict's ✓ tracks design.ok exactly; any other start, such as ✗, must mean not ok.
    QCOMPARE(value(dialog, "lblVerdict").startsWith(QStringLiteral("✓")), design.ok);
    const std::optional<double> utilisation =
        bars ? bars->check.utilisation : std::optional<double>();
    // The utilisation and the capacity read as in the tool's tables and the memorial:
    // 0,001 rounded up, whole kN·cm rounded down.
    QCOMPARE(value(dialog, "lblUtilisation"),
             utilisation ? Q(modRun::UtilisationText(*utilisation, format)) : QStringLiteral("—"));
    // MRd is compared only when the capacity's direction is along an axis; for an oblique
    // direction the label is left unchecked.
    if (bars && bars->check.capacity && nbr::IsAlongAxis(bars->check.capacity->u)) {
      QCOMPARE(value(dialog, "lblMRd"),
               Q(modRun::ReadAs(bars->check.capacity->MRd, modRun::kCapacityReading, format) +
                 " kN·cm"));
    }
    // Exactly 1 still counts as within; 1.001 is beyond, and no utilisation at all gives no level.
    QCOMPARE(bar->level(), !utilisation        ? UtilisationBar::Level::None
                           : *utilisation <= 1 ? UtilisationBar::Level::Within
                                               : UtilisationBar::Level::Beyond);

    // Each failed rule in the core's words, the shortfall, every warning.
    const nbr::NumberFormatter number = modPrint::ReadableNumbers(format);
    // Matches a substring on a line with the given mark, so the list may add words around the
    // core's text.
    const auto shows = [checks](Mark mark, const std::string& text) {
      for (const ui::MarkedLine& line : checks->lines()) {
        if (line.mark == mark && line.text.find(text) != std::string::npos) return true;
      }
      return false;
    };
    if (bars) {
      // A met rule that is a utilisation reads it as the status line above does.
      for (const nbr::RuleOutcome& o : bars->check.outcomes) {
        // Infinite values have no readable utilisation, so only finite ones are looked for.
        if (o.holds && nbr::IsUtilisationRule(o.rule) && std::isfinite(o.value)) {
          QVERIFY(shows(Mark::Met, ": " + modRun::UtilisationText(o.value, format) + " (limite"));
        }
      }
      for (const nbr::FailedRule& failed : bars->check.failed) {
        QVERIFY(shows(Mark::Failed, nbr::FailedRuleText(failed, number)));
      }
      for (const nbr::Warning& warning : bars->check.warnings) {
        QVERIFY(shows(Mark::Warning, nbr::WarningText(warning, number)));
      }
      // Warnings and the shortfall carry other marks, so only met lines are counted. Five outcomes
      // with one failed rule need four met lines.
      const auto met = std::count_if(checks->lines().begin(), checks->lines().end(),
                                     [](const ui::MarkedLine& l) { return l.mark == Mark::Met; });
      // One line for every rule the check verified.
      QCOMPARE(met + static_cast<long>(bars->check.failed.size()),
               static_cast<long>(bars->check.outcomes.size()));
    }
    if (design.shortfall) {
      QVERIFY(shows(Mark::Failed, nbr::ShortfallText(*design.shortfall, number)));
    }

    // Checks that the row still produces the case it is there for, so a change in the core cannot
    // silently leave a kind of answer untested.
    switch (expect) {
      case Expect::Designed:
        QVERIFY(design.ok);
        QCOMPARE(bar->level(), UtilisationBar::Level::Within);
        break;
      case Expect::GammaN:
        QCOMPARE(design.column.gammaN, 1.95 - 0.05 * 15);
        // 1.95 − 0.05·15 = 1.2, shown with the comma of the kComma notation.
        QCOMPARE(value(dialog, "lblGammaN"), QStringLiteral("1,2"));
        break;
      case Expect::Shortfall:
        QVERIFY(design.shortfall.has_value());
        QVERIFY(!design.ok);
        QVERIFY(value(dialog, "lblVerdict").startsWith(QStringLiteral("✗")));
        break;
      case Expect::Refused:
        QFAIL("the core designed a column the row expects refused");
    }
    // The small plot shows the chosen bars and the design point (γn·Nd, Md,cálc).
    const auto* plot =
        dynamic_cast<const ui::PlotView*>(dialog.findChild<QWidget*>(QStringLiteral("plotDesign")));
    QVERIFY(plot);
    QVERIFY(plot->chart().design.has_value());
    // The plotted point carries the force with γn already applied and the design moment as its
    // MRd, not the typed Md.
    QCOMPARE(plot->chart().design->Nd, design.column.Nd);
    QCOMPARE(plot->chart().design->MRd, design.column.MdDesign);
    // The plot holds the curve of the chosen bars only.
    QCOMPARE(plot->chart().curves.size(), std::size_t{1});
  }

  // A large column is designed off the window's thread: while the user types into it, the
  // window keeps turning and says "calculando…", and what it shows at the end is the core's
  // answer to the last inputs typed.
  void keepsTurningWhileDesigning() {
    DesignDialog& dialog = openDialog(kComma);
    const auto* busy = dialog.findChild<QLabel*>(QStringLiteral("lblBusy"));
    QVERIFY(busy);
    // The timer and the clock measure the window's event loop. Each tick records the gap since the
    // last one, so a blocked loop shows up as a long gap.
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    // Ticking every 5 ms makes a stall of a few tens of milliseconds visible against the 250 ms
    // bound below.
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
      const qint64 now = clock.elapsed();
      longest = std::max(longest, now - last);
      last = now;
    });
    tick.start();
    bool saidBusy = false;
    const auto type = [&](const char* name, const QString& text) {
      QLineEdit* field = edit(dialog, name);
      field->setFocus();
      // Selecting all first makes the keystrokes replace the field's text instead of appending to
      // it.
      field->selectAll();
      // 20 ms between keys, so each keystroke arrives while the previous one's design may still be
      // running.
      QTest::keyClicks(field, text, Qt::NoModifier, 20);
      // Sampled after each field, because the busy text lasts only while a design runs.
      saidBusy = saidBusy || busy->text() == QStringLiteral("calculando…");
      // A rest past the delay: a design starts, and the next field is typed while it runs.
      QTest::qWait(300);
    };
    // Oblique bending of 200 × 200 with a small force: more layouts to try than the design's
    // budget allows.
    const Column column{200, 200, 5, 1000, 1000000, 1000000};
    type("txthx", QStringLiteral("200"));
    type("txthy", QStringLiteral("200"));
    type("txtdl", QStringLiteral("5"));
    type("txtNd", QStringLiteral("1000"));
    type("txtMy", QStringLiteral("1000000"));
    type("txtMx", QStringLiteral("1000000"));
    const qint64 typed = clock.elapsed();
    // Waits up to two minutes for the last design; the bound on the pause above is what the test
    // is about.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.busy(), 120000);
    const qint64 designed = clock.elapsed() - typed;
    tick.stop();
    QVERIFY(saidBusy);
    // The busy text clears once the last design is in.
    QCOMPARE(busy->text(), QString());
    // The candidate budget bounds the design (well under a second here), but every
    // keystroke started one: a window that designed on its own thread would have stood
    // still while the user typed.
    qInfo("the window's longest pause: %lld ms; the last design: %lld ms", longest, designed);
    // The loop must never have stalled for 250 ms, even though a design ran after each field.
    QVERIFY2(longest < 250, qPrintable(QStringLiteral("the window stood still for %1 ms "
                                                      "(the last design took %2 ms)")
                                           .arg(longest)
                                           .arg(designed)));

    // Same materials as the dialog's defaults, C25, CA-50 and rectangular, so both answers refer
    // to the same inputs.
    const auto core = nbr::Design(InputOf(column, 25, "CA-50", "retangular"));
    QVERIFY(dialog.answer().has_value());
    const auto* shown = std::get_if<nbr::DesignResult>(&*dialog.answer());
    const auto* expected = std::get_if<nbr::DesignResult>(&core);
    QVERIFY(shown && expected);
    QCOMPARE(shown->column.Nd, expected->column.Nd);
    // Checks the layout, bar size and area rather than the whole result, enough to tell the last
    // inputs' answer from an earlier one.
    QCOMPARE(shown->bars.has_value(), expected->bars.has_value());
    if (expected->bars) {
      QCOMPARE(shown->bars->layout.nx, expected->bars->layout.nx);
      QCOMPARE(shown->bars->layout.ny, expected->bars->layout.ny);
      QCOMPARE(shown->bars->diameterMm, expected->bars->diameterMm);
      QCOMPARE(shown->bars->As, expected->bars->As);
    }
    QCOMPARE(shown->ok, expected->ok);
  }

  // The answer shown is always of the inputs as they are: an answer that arrives after a
  // field changed is dropped, and a field that is not a number clears it at once.
  void dropsTheAnswersOfOldInputs() {
    DesignDialog& dialog = openDialog(kComma);
    // A first answer is settled, so a later one has something to replace.
    typeColumn(dialog, {20, 50, 5, 700, 9000}, kComma);
    viewstest::Settled(dialog);
    edit(dialog, "txtNd")->setText(QStringLiteral("1400"));
    // A changed field schedules a design at once, and the dialog reports being busy until it
    // lands.
    QVERIFY(dialog.busy());
    // Meanwhile nothing takes away the answer of the inputs before.
    QVERIFY(!dialog.findChild<QAction*>(QStringLiteral("actCopy"))->isEnabled());
    QVERIFY(!dialog.findChild<QAction*>(QStringLiteral("actExport"))->isEnabled());
    // An unreadable value cancels the pending design at once: the dialog is no longer busy, and
    // the answer is cleared rather than left stale.
    edit(dialog, "txtNd")->setText(QStringLiteral("x"));
    QVERIFY(!dialog.busy());
    QVERIFY(!dialog.answer().has_value());
    // Twice the design delay gives any design scheduled for 1400 time to land; the answer must
    // still be empty, so it was dropped.
    QTest::qWait(2 * ui::kDesignDelayMs);
    QVERIFY(!dialog.answer().has_value());
    edit(dialog, "txtNd")->setText(QStringLiteral("1400"));
    // Typing 1400 again starts a new design, and its answer carries that force.
    QCOMPARE(std::get<nbr::DesignResult>(*viewstest::Settled(dialog).answer()).column.Nd, 1400.0);
    QVERIFY(dialog.findChild<QAction*>(QStringLiteral("actCopy"))->isEnabled());
  }

  // Loads as they arrive: characteristic, times γf, and moments in kN·m; the design uses,
  // and the dialog shows, the design values. 1,4 × 700 = 980 kN; 1,4 × 90 kN·m × 100 =
  // 12600 kN·cm; 1,4 × 30 × 100 = 4200 kN·cm.
  void takesCharacteristicLoadsAndKilonewtonMetres() {
    DesignDialog& dialog = openDialog(kComma);
    // Md and My are typed as 90 and 30, to be read in kN·m once the unit is chosen.
    typeColumn(dialog, {20, 50, 5, 700, 90, 30}, kComma);
    choose(dialog, "cboMomentUnit", QStringLiteral("kN·m"));
    edit(dialog, "txtGammaF")->setText(QStringLiteral("1,4"));
    const auto& design = std::get<nbr::DesignResult>(*viewstest::Settled(dialog).answer());
    // The expected design values, computed by hand in the comment above, passed straight to the
    // core.
    const auto core =
        nbr::Design(InputOf({20, 50, 5, 980, 12600, 4200}, 25, "CA-50", "retangular"));
    const auto& expected = std::get<nbr::DesignResult>(core);
    QCOMPARE(design.column.Nd, expected.column.Nd);
    QCOMPARE(design.column.Mx, expected.column.Mx);
    QVERIFY(design.bars && expected.bars);
    QCOMPARE(design.bars->As, expected.bars->As);
    QCOMPARE(value(dialog, "lblLoads"),
             QStringLiteral("De cálculo, γf = 1,4: Nd = 980 kN; Mx = 12600; My = 4200 kN·cm"));
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("lblLoads"))->isVisible());
    // The unit chosen reaches the field's accessible name, so a screen reader says which unit it
    // expects.
    QCOMPARE(edit(dialog, "txtMx")->accessibleName(), QStringLiteral("Mx (kN·m)"));
    // γf below 1 is refused, as the tool refuses it.
    edit(dialog, "txtGammaF")->setText(QStringLiteral("0,9"));
    QVERIFY(invalid(edit(dialog, "txtGammaF")));
    // The reason quotes the text as typed, with its comma, and states the lower bound.
    QCOMPARE(value(dialog, "lblProblem"), QStringLiteral("γf: “0,9” deve ser ao menos 1"));
    // Empty, the loads typed are design values already.
    edit(dialog, "txtGammaF")->clear();
    choose(dialog, "cboMomentUnit", QStringLiteral("kN·cm"));
    // With γf empty and the unit back to kN·cm, the typed 700 is used as it stands.
    QCOMPARE(std::get<nbr::DesignResult>(*viewstest::Settled(dialog).answer()).column.Nd, 700.0);
    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("lblLoads"))->isVisible());
  }

  // The wheel over a combo box or a spin box passes it by until it has the focus.
  void wheelTurnsOnlyWhatHasTheFocus_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("concrete") << QStringLiteral("cboConcrete");
    QTest::newRow("steel") << QStringLiteral("cboSteel");
    QTest::newRow("nx") << QStringLiteral("spnNx");
  }

  void wheelTurnsOnlyWhatHasTheFocus() {
    QFETCH(QString, name);
    DesignDialog& dialog = openDialog(kComma);
    // Given bars enable the bar count spin box, which is disabled while the bars are automatic.
    choose(dialog, "cboBars", QStringLiteral("dadas"));
    auto* widget = dialog.findChild<QWidget*>(name);
    QVERIFY(widget);
    // Both kinds are read as an int, the combo's index or the spin box's value, so one comparison
    // serves every row.
    const auto current = [widget] {
      if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentIndex();
      return qobject_cast<QSpinBox*>(widget)->value();
    };
    const auto wheel = [widget] {
      const QPointF at = QRectF(widget->rect()).center();
      // One notch upward (an angle delta of 120), sent directly so that nothing else can take the
      // event first.
      QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(widget, &event);
    };
    // Focus goes to a field elsewhere, so the wheel must pass over the widget without changing it.
    edit(dialog, "txthx")->setFocus();
    const int before = current();
    wheel();
    QCOMPARE(current(), before);
    widget->setFocus();
    // Focus changes through events, so the test waits for it before turning the wheel again.
    QTRY_VERIFY(widget->hasFocus());
    wheel();
    QVERIFY(current() != before);
  }

  void marksUnreadableFields_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("pt_BR: a point is a thousands separator")
        << kComma << "txthy"
        << "0.8"
        << "hy: “0.8” tem um separador de milhar fora do lugar";
    QTest::newRow("en_US: a comma is a thousands separator")
        << kPoint << "txthy"
        << "0,8"
        << "hy: “0,8” tem um separador de milhar fora do lugar";
    QTest::newRow("empty hx") << kComma << "txthx"
                              << ""
                              << "hx: está vazio";
    // d' left blank takes the schema's 5 cm; a side has no default.
    QTest::newRow("blanks only in hy") << kComma << "txthy"
                                       << "  "
                                       << "hy: está vazio";
    QTest::newRow("letters in Nd") << kPoint << "txtNd"
                                   << "abc"
                                   << "Nd: “abc” não é um número";
    QTest::newRow("letters in Mx") << kComma << "txtMx"
                                   << "12kN"
                                   << "Mx: “12kN” não é um número";
    // In en_US a comma groups thousands, so "1,2,3" is read as misplaced grouping rather than as
    // letters.
    QTest::newRow("letters in My") << kPoint << "txtMy"
                                   << "1,2,3"
                                   << "My: “1,2,3” tem um separador de milhar fora do lugar";
  }

  // Marked on the field, named under the fields, and never a box while typing.
  void marksUnreadableFields() {
    QFETCH(QLocale, locale);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    DesignDialog& dialog = openDialog(locale);
    // A readable column first, so the test can see the answer go away.
    typeColumn(dialog, {20, 50, 5, 700, 9000}, locale);
    QVERIFY(viewstest::Settled(dialog).answer().has_value());
    QLineEdit* bad = edit(dialog, field.toLatin1().constData());
    bad->clear();
    bad->setFocus();
    // Typed key by key, so the field reaches its bad text through every intermediate state a user
    // would produce.
    QTest::keyClicks(bad, text);

    QCOMPARE(value(dialog, "lblProblem"), reason);
    // Exactly one field is framed, the bad one; d' and c, being readable, must stay unframed.
    for (const char* name : {"txthx", "txthy", "txtdl", "txtCover", "txtNd", "txtMx", "txtMy"}) {
      QCOMPARE(invalid(edit(dialog, name)), field == QLatin1String(name));
    }
    // The reason is also the field's accessible description, so a screen reader hears why it is
    // marked.
    QCOMPARE(bad->accessibleDescription(), reason);
    QVERIFY(!viewstest::Settled(dialog).answer().has_value());
    QCOMPARE(value(dialog, "lblBars"), QStringLiteral("—"));
    QVERIFY(
        !viewstest::Settled(dialog).findChild<QAction*>(QStringLiteral("actCopy"))->isEnabled());
    QVERIFY(fixture_->boxes().empty());
    QVERIFY(!QApplication::activeModalWidget());
    // No stale curve: a line in its place.
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("lblNoPlot"))->isVisible());

    // Mended, the frame and the line go.
    const double mended = field == QLatin1String("txtNd")   ? 700
                          : field == QLatin1String("txtdl") ? 5
                                                            : 20;
    bad->setText(Typed(mended, locale));
    QVERIFY(!invalid(bad));
    QCOMPARE(value(dialog, "lblProblem"), QString());
    QVERIFY(viewstest::Settled(dialog).answer().has_value());
    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("lblNoPlot"))->isVisible());
  }

  void staysOnTheScreenWhateverIsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");  // the start of the line under the fields
    // Each typed text is far longer than the line may get; the row gives how the problem line must
    // start.
    QTest::newRow("ten thousand digits") << QString(10000, QLatin1Char('9')) << "hy: “999";
    QTest::newRow("1e308") << "1e308"
                           << "✗ hy = 1e308 cm está fora da escala";
    QTest::newRow("a long word") << QString(3000, QLatin1Char('x')) << "hy: “xxx";
  }

  // A long reason wraps within the dialog, the typed text is cut, the dialog keeps its
  // width within the screen, and has it again once the field is mended.
  void staysOnTheScreenWhateverIsTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    DesignDialog& dialog = openDialog();
    typeColumn(dialog, {20, 50, 5, 700, 9000}, kComma);
    QApplication::processEvents();
    const int opened = dialog.width();
    // The screen's available width, which the dialog must not outgrow.
    const int screenWidth = dialog.screen()->availableGeometry().width();
    QVERIFY(opened <= screenWidth);

    edit(dialog, "txthy")->setText(typed);
    QApplication::processEvents();
    const QString problem = value(dialog, "lblProblem");
    // Up to 200 characters are printed on failure, enough to see the start without flooding the
    // log.
    QVERIFY2(problem.startsWith(shown), qPrintable(problem.left(200)));
    // The typed text is cut, so even ten thousand digits leave a line under 200 characters.
    QVERIFY2(problem.size() < 200, qPrintable(problem.left(200)));
    // The layout must not demand more than the opening width, or the window would widen to fit the
    // long text.
    QVERIFY(dialog.minimumSizeHint().width() <= opened);
    QCOMPARE(dialog.width(), opened);

    edit(dialog, "txthy")->setText(QStringLiteral("20"));
    QApplication::processEvents();
    QCOMPARE(value(dialog, "lblProblem"), QString());
    // The width after the mend is the one the dialog opened with, not one widened by the problem
    // line.
    QCOMPARE(dialog.width(), opened);
    QVERIFY(dialog.minimumSizeHint().width() <= opened);
  }

  // With no moment typed the minimum moment is the design moment: Mx reads as 0.
  void emptyMomentReadsAsZero() {
    DesignDialog& dialog = openDialog();
    typeColumn(dialog, {20, 50, 5, 700, 0}, kComma);
    // An empty Mx is read as 0, not marked as unreadable, unlike an empty side.
    edit(dialog, "txtMx")->clear();
    QVERIFY(!invalid(edit(dialog, "txtMx")));
    QVERIFY(viewstest::Settled(dialog).answer().has_value());
    const auto& design = std::get<nbr::DesignResult>(*viewstest::Settled(dialog).answer());
    // M1d,min = 700·(1.5 + 0.03·50) = 2100 kN·cm
    QCOMPARE(design.column.MdDesign, 2100.0);
    // Shows a single value here because My is empty; with both moments typed it shows one per
    // axis.
    QCOMPARE(value(dialog, "lblM1dMin"), QStringLiteral("2100 kN·cm"));
  }

  // The minimum moment's formula is the memorial's, in the user's notation.
  void minimumMomentTipFollowsTheNotation_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("formula");
    // The minimum moment's formula uses the locale's decimal mark: comma in pt_BR, point in en_US.
    QTest::newRow("comma") << kComma << QStringLiteral("Nd·(1,5 + 0,03·h)");
    QTest::newRow("point") << kPoint << QStringLiteral("Nd·(1.5 + 0.03·h)");
  }
  void minimumMomentTipFollowsTheNotation() {
    QFETCH(QLocale, locale);
    QFETCH(QString, formula);
    const DesignDialog& dialog = openDialog(locale);
    const auto* minimum = dialog.findChild<QLabel*>(QStringLiteral("lblM1dMin"));
    QVERIFY(minimum);
    QVERIFY2(minimum->toolTip().contains(formula), qPrintable(minimum->toolTip()));
  }

  void copiesTheToolsText_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Column>("column");
    QTest::addColumn<int>("fck");
    QTest::addColumn<QString>("diagramName");
    QTest::addColumn<QString>("diagram");
    QTest::newRow("designed, pt_BR")
        << kComma << Column{20, 50, 5, 700, 12000} << 25 << "Retangular"
        << "retangular";
    QTest::newRow("designed, en_US, parabola")
        << kPoint << Column{40, 60, 5, 4000, 90000} << 70 << "Parábola-retângulo"
        << "parábola-retângulo";
    // The same shortfall row as in followsTheCore, so the copy of a failed design is checked too.
    QTest::newRow("shortfall") << kComma << Column{20, 50, 5, 700, 1e6} << 25 << "Retangular"
                               << "retangular";
    QTest::newRow("refused") << kComma << Column{12, 40, 5, 300, 5000} << 25 << "Retangular"
                             << "retangular";
  }

  // Ctrl+Shift+C, even with the caret in a field, copies what talpex24-cli design prints.
  void copiesTheToolsText() {
    QFETCH(QLocale, locale);
    QFETCH(Column, column);
    QFETCH(int, fck);
    QFETCH(QString, diagramName);
    QFETCH(QString, diagram);
    const modRun::NumberFormat format = modPrint::NumberFormatOf(locale);
    DesignDialog& dialog = openDialog(locale);
    choose(dialog, "cboConcrete", QStringLiteral("C%1").arg(fck));
    choose(dialog, "cboDiagram", diagramName);
    typeColumn(dialog, column, locale);
    // A known text first, so a copy that writes nothing makes the comparison fail.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    edit(dialog, "txtNd")->setFocus();
    // Focus changes through events; the test waits, so the shortcut is known to fire with the
    // caret in a field.
    QTRY_COMPARE(QApplication::focusWidget(), edit(dialog, "txtNd"));
    QTest::keySequence(edit(viewstest::Settled(dialog), "txtNd"),
                       QKeySequence(QStringLiteral("Ctrl+Shift+C")));

    // The steel is CA-50 because that is the combo's default and this test never changes it.
    const auto core = nbr::Design(InputOf(column, fck, QStringLiteral("CA-50"), diagram));
    std::string expected;
    if (const auto* refusal = std::get_if<nbr::Refusal>(&core)) {
      // A refusal is copied as its text alone, ending in a newline.
      expected = nbr::RefusalText(*refusal, modPrint::ReadableNumbers(format)) + "\n";
    } else {
      const auto& design = std::get<nbr::DesignResult>(core);
      // A designed column copies its values and notes as the tool prints them.
      expected = modPrint::AnswerText(modPrint::DesignValues(design, format),
                                      modPrint::DesignNotes(design, format));
    }
    QCOMPARE(QApplication::clipboard()->text(), Q(expected));
  }

  // Bars are given by a two-way count and a diameter; the nx and ny spin boxes apply only once
  // "dadas" is chosen.
  static void giveBars(const DesignDialog& dialog, int nx, int ny, const QString& phi) {
    choose(dialog, "cboBars", QStringLiteral("dadas"));
    dialog.findChild<QSpinBox*>(QStringLiteral("spnNx"))->setValue(nx);
    dialog.findChild<QSpinBox*>(QStringLiteral("spnNy"))->setValue(ny);
    choose(dialog, "cboPhi", phi);
  }

  // A 20 × 55 column with corner bars only: 55 − 2·4 = 47 cm between the axes along hx,
  // more than min(2·20; 40) = 40 cm. Given, the bars are checked and the spacing rule
  // fails by name; left to the design, each face of hx takes at least
  // ⌈47/40⌉ + 1 = 3 bars.
  void givenBarsAreCheckedAndTheirDetailingShown() {
    const modRun::NumberFormat format = modPrint::NumberFormatOf(kComma);
    DesignDialog& dialog = openDialog(kComma);
    const Column column{20, 55, 4, 700, 9000};
    typeColumn(dialog, column, kComma);
    // Disabled while the bars are left to the design, so a count cannot be set by accident.
    QVERIFY(!dialog.findChild<QSpinBox*>(QStringLiteral("spnNx"))->isEnabled());
    const auto& design = std::get<nbr::DesignResult>(*viewstest::Settled(dialog).answer());
    QVERIFY(design.bars);
    // The automatic design meets the spacing rule that the given bars break.
    QVERIFY(design.bars->layout.nx >= 3);

    giveBars(dialog, 2, 2, QStringLiteral("16"));
    QVERIFY(dialog.findChild<QSpinBox*>(QStringLiteral("spnNx"))->isEnabled());
    // With given bars the dialog checks instead of designing, so its answer is a CheckResult.
    QVERIFY(std::holds_alternative<nbr::CheckResult>(*viewstest::Settled(dialog).answer()));
    nbr::ColumnInput input = InputOf(column, 25, "CA-50", "retangular");
    input.layout = {2, 2};
    // No stirrup size given, only the 16 mm main bars, as the dialog passes them.
    const auto core = nbr::Check(input, nbr::BarSize{std::nullopt, 16.0});
    const auto& check = std::get<nbr::CheckResult>(core);
    QVERIFY(!check.ok);
    const auto failed = std::find_if(check.failed.begin(), check.failed.end(), [](const auto& o) {
      return o.rule == nbr::Rule::AxisSpacingX;
    });
    QVERIFY(failed != check.failed.end());
    QCOMPARE(failed->value, 47.0);
    QCOMPARE(failed->limit, 40.0);
    QVERIFY(value(dialog, "lblVerdict").startsWith(QStringLiteral("✗")));
    const auto* checks = dialog.findChild<ui::CheckList*>();
    const std::string text = nbr::FailedRuleText(*failed, modPrint::ReadableNumbers(format));
    // Compared in full, not as a substring: the failed line is exactly the core's wording.
    QVERIFY(std::any_of(checks->lines().begin(), checks->lines().end(), [&](const auto& line) {
      return line.mark == Mark::Failed && line.text == text;
    }));
    // The met detailing rules are there too, with ✓.
    QVERIFY(std::any_of(checks->lines().begin(), checks->lines().end(), [](const auto& line) {
      // The met rule for spacing along hy shows with ✓, although the rule along hx failed.
      return line.mark == Mark::Met && line.text.starts_with("espaçamento livre ao longo de hy");
    }));
    // Four bars: one in each corner of the two by two layout.
    QCOMPARE(value(dialog, "lblBars"), QStringLiteral("4 φ 16 mm (2×2) = ") +
                                           Q(Readable(check.As, format)) + QStringLiteral(" cm²"));

    // The copy is what talpex24-cli check prints for these bars.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    edit(dialog, "txtNd")->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit(dialog, "txtNd"));
    QTest::keySequence(edit(viewstest::Settled(dialog), "txtNd"),
                       QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    // A check copies its own values and notes, not a design's.
    QCOMPARE(QApplication::clipboard()->text(),
             Q(modPrint::AnswerText(modPrint::CheckValues(check, format),
                                    modPrint::CheckNotes(check, format))));
  }

  // The corner column of a new user (20 × 40, Nd 600, Mx 4000, My 3000): the section drawn
  // with all its bars, the contour with the demand point and the first-order ellipse,
  // Nd·(1,5 + 0,03·h): 600·2,7 = 1620 kN·cm along x and 600·2,1 = 1260 kN·cm along y.
  void cornerColumnShowsItsSectionAndContour() {
    DesignDialog& dialog = openDialog(kComma);
    // Both moments typed, so the label and the contour deal with oblique bending.
    typeColumn(dialog, {20, 40, 4, 600, 4000, 3000.0}, kComma);
    QVERIFY(viewstest::Settled(dialog).answer());
    const auto& design = std::get<nbr::DesignResult>(*viewstest::Settled(dialog).answer());
    QVERIFY(design.bars);
    // One minimum per axis, because h differs in each direction: 40 along x, 20 along y.
    QCOMPARE(value(dialog, "lblM1dMin"), QStringLiteral("x 1620; y 1260 kN·cm"));
    const auto* contour = dynamic_cast<const ui::ContourView*>(
        dialog.findChild<QWidget*>(QStringLiteral("viewContour")));
    QVERIFY(contour);
    const plot::ContourChart& chart = contour->chart();
    QVERIFY(!chart.marks.empty());
    // The first mark sits at the typed moments, with no γ factor applied.
    QCOMPARE(chart.marks.front().at.Mx, 4000.0);
    QCOMPARE(chart.marks.front().at.My, 3000.0);
    const auto ellipse = std::find_if(chart.curves.begin(), chart.curves.end(), [](const auto& c) {
      return c.legend.starts_with("envoltória mínima");
    });
    QVERIFY(ellipse != chart.curves.end());
    // The ellipse's first point lies on the x axis, at the minimum moment along x.
    QCOMPARE(ellipse->points.front().Mx, 1620.0);
    const auto* section = dynamic_cast<const ui::SectionView*>(
        dialog.findChild<QWidget*>(QStringLiteral("viewSection")));
    QVERIFY(section && section->figure());
    // One drawn bar for each bar the design chose.
    QCOMPARE(static_cast<int>(section->figure()->bars.size()), design.bars->count);
    QVERIFY(section->figure()->cover.has_value());
    QVERIFY(!section->drawing().primitives.empty());
  }

  // A class of aggressiveness brings its cover: d' = c + φt + φ/2 with c = 3 cm for CAA II;
  // neither d' nor c is typed then.
  void environmentalClassGivesTheCover() {
    DesignDialog& dialog = openDialog(kComma);
    typeColumn(dialog, {20, 50, 5, 700, 9000}, kComma);
    // CAA II fixes c, so d' and c are both computed and their fields disabled.
    choose(dialog, "cboPlacement", QStringLiteral("CAA II"));
    QVERIFY(!edit(dialog, "txtdl")->isEnabled());
    QVERIFY(!edit(dialog, "txtCover")->isEnabled());
    // Text in a disabled field is not read, so even "?" leaves it unframed.
    edit(dialog, "txtdl")->setText(QStringLiteral("?"));
    QVERIFY(!invalid(edit(dialog, "txtdl")));
    const auto& design = std::get<nbr::DesignResult>(*viewstest::Settled(dialog).answer());
    QVERIFY(design.bars);
    const auto& check = design.bars->check;
    QCOMPARE(check.column.environmentalClass, std::optional(2));
    // Everything in cm: the stirrup diameter in mm divided by 10, and half the bar diameter in mm
    // divided by 20. With 5 mm stirrups and 12.5 mm bars, 3 + 0.5 + 0.625 = 4.125.
    QCOMPARE(check.column.section.dl,
             3.0 + check.stirrups.diameterMm / 10 + design.bars->diameterMm / 20);
    // Back to the cover typed: an empty c is framed and named.
    choose(dialog, "cboPlacement", QStringLiteral("cobrimento c"));
    QVERIFY(edit(dialog, "txtCover")->isEnabled());
    // Back to a typed cover with c still empty, so c is framed and named at once.
    QVERIFY(invalid(edit(dialog, "txtCover")));
    QCOMPARE(value(dialog, "lblProblem"), QStringLiteral("c: está vazio"));
    edit(dialog, "txtCover")->setText(QStringLiteral("2,5"));
    QCOMPARE(value(dialog, "lblProblem"), QString());
    // The typed 2,5 reaches the design as a cover of 2.5.
    QCOMPARE(std::get<nbr::DesignResult>(*viewstest::Settled(dialog).answer()).column.cover,
             std::optional(2.5));
  }

  void copiesNothingWithoutAnAnswer() {
    DesignDialog& dialog = openDialog();
    typeColumn(dialog, {20, 50, 5, 700, 9000}, kComma);
    // Makes hy unreadable, which clears the answer.
    edit(dialog, "txthy")->setText(QStringLiteral("x"));
    QApplication::clipboard()->setText(QStringLiteral("before"));
    edit(dialog, "txthy")->setFocus();
    QTest::keySequence(edit(viewstest::Settled(dialog), "txthy"),
                       QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    // With no answer the shortcut leaves the clipboard as it was.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
  }

  // Ctrl+E writes the memorial talpex24-cli design --pdf writes for the same inputs.
  void exportsTheToolsMemorial() {
#ifndef TALPEX24_CLI_PATH
    // The tool's path comes from the build; without it there is nothing to compare the memorial
    // with.
    QSKIP("this build has no command-line tool to compare with");
#else
    // A non-zero status means the shell found no pdftotext, which the comparison needs.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
      QSKIP("pdftotext is missing: install the Debian package poppler-utils");
    }
    QTemporaryDir folder;
    const QString fromWindow = folder.filePath(QStringLiteral("janela.pdf"));
    const QString fromTool = folder.filePath(QStringLiteral("ferramenta.pdf"));
    DesignDialog& dialog = openDialog();
    typeColumn(dialog, {20, 50, 5, 700, 9000}, kComma);
    // Empty details without asking, so no details dialog opens during the test.
    dialog.setMemorialDetailsProvider(
        [](QWidget*, const ui::MemorialDetails&) { return ui::MemorialDetails{}; });
    QString offered;
    // Records the suggested name and answers with a path inside the temporary folder, instead of
    // asking the user.
    dialog.setFileNameProvider([&](QWidget*, const QString& suggested) {
      offered = suggested;
      return fromWindow;
    });
    edit(dialog, "txtMx")->setFocus();
    QTest::keySequence(edit(viewstest::Settled(dialog), "txtMx"),
                       QKeySequence(QStringLiteral("Ctrl+E")));
    // Without a column name the suggestion is plain "memorial.pdf"; with one it becomes "memorial
    // P7.pdf" (see the test below).
    QCOMPARE(offered, QStringLiteral("memorial.pdf"));
    QVERIFY(QFile::exists(fromWindow));

    // The same column expressed in the tool's terms: b 20, d = 50 − 5 = 45, d' 5, Nd 700, Md 9000,
    // with the dialog's default materials.
    const QString tool =
        QStringLiteral("'" TALPEX24_CLI_PATH
                       "' design --locale pt_BR --b 20 --d 45 --dl 5 --nd 700 --md 9000 "
                       "--fck 25 --steel CA-50 --diagram rect --pdf '%1' >/dev/null")
            .arg(fromTool);
    QCOMPARE(std::system(tool.toLocal8Bit().constData()), 0);
    const auto text = [](const QString& pdf) {
      QProcess pdftotext;
      // -layout keeps the column arrangement, so both PDFs are compared line by line.
      pdftotext.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
      pdftotext.waitForFinished();
      return pdftotext.readAllStandardOutput();
    };
    const QByteArray windowText = text(fromWindow);
    // A first check that the text holds the chosen bars, before the whole texts are compared.
    QVERIFY(windowText.contains("4 φ 12,5 mm"));
    QCOMPARE(windowText, text(fromTool));
#endif
  }

  void exportFailureIsShownAndLeavesNothing() {
    QTemporaryDir folder;
    // The subfolder does not exist, so writing has to fail.
    const QString path = folder.filePath(QStringLiteral("falta/memorial.pdf"));
    DesignDialog& dialog = openDialog();
    typeColumn(dialog, {20, 50, 5, 700, 9000}, kComma);
    std::vector<ui::MessageRequest> boxes;
    // Boxes are recorded rather than shown, so the test can count them and no window blocks the
    // run.
    dialog.setMessagePresenter([&](const ui::MessageRequest& r) { boxes.push_back(r); });
    dialog.setMemorialDetailsProvider(
        [](QWidget*, const ui::MemorialDetails&) { return ui::MemorialDetails{}; });
    dialog.setFileNameProvider([&](QWidget*, const QString&) { return path; });
    viewstest::Settled(dialog).findChild<QAction*>(QStringLiteral("actExport"))->trigger();
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].icon, ui::MessageIcon::Critical);
    QVERIFY2(
        boxes[0].text.startsWith(QStringLiteral("Não foi possível escrever o arquivo ") + path),
        qPrintable(boxes[0].text));
    // The failed export does not create the missing folder.
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("falta"))));
  }

  // The title, the engineer and the column are asked for, reach every page's header, and
  // are offered again the next time, in this session or the next.
  void exportAsksForTheDetailsAndRemembersThem() {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
      QSKIP("pdftotext is missing: install the Debian package poppler-utils");
    }
    // Clears the remembered details, so the first offer has no title.
    ui::RememberMemorialDetails({});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p7.pdf"));
    DesignDialog& dialog = openDialog();
    typeColumn(dialog, {20, 50, 5, 700, 9000}, kComma);
    std::vector<ui::MemorialDetails> suggested;
    const ui::MemorialDetails given{QStringLiteral("Edifício Aurora"),
                                    QStringLiteral("Eng. Joana Silva"), QStringLiteral("P7")};
    // Records each offer and always answers with the same details.
    dialog.setMemorialDetailsProvider([&](QWidget*, const ui::MemorialDetails& offered) {
      suggested.push_back(offered);
      return given;
    });
    QString offeredName;
    dialog.setFileNameProvider([&](QWidget*, const QString& name) {
      offeredName = name;
      return path;
    });
    viewstest::Settled(dialog).findChild<QAction*>(QStringLiteral("actExport"))->trigger();
    QCOMPARE(suggested.size(), std::size_t{1});
    QCOMPARE(suggested[0].title, QString());
    // The column given in the details becomes part of the suggested file name.
    QCOMPARE(offeredName, QStringLiteral("memorial P7.pdf"));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    pdftotext.waitForFinished();
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The header joins the title and the column with a dash.
    QVERIFY2(text.contains(QStringLiteral("Edifício Aurora – P7")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Responsável: Eng. Joana Silva")));

    // Offered again, from the settings.
    viewstest::Settled(dialog).findChild<QAction*>(QStringLiteral("actExport"))->trigger();
    QCOMPARE(suggested.size(), std::size_t{2});
    QCOMPARE(suggested[1].title, given.title);
    QCOMPARE(suggested[1].author, given.author);
    QCOMPARE(suggested[1].column, given.column);
    // The details are also in the stored settings, which is how a later session gets them.
    QCOMPARE(ui::RememberedMemorialDetails().author, given.author);
  }

  // On a full disk: one critical box that says so, and the earlier memorial as it was.
  void exportOnAFullDisk() {
    const testdata::SmallDisk disk(64);
    // The small file system needs mount rights; without them the test is skipped.
    if (!disk.mounted()) QSKIP("mounting a small file system needs root");
    const QString path = QString::fromStdString((disk.folder() / "memorial.pdf").string());
    // Written before the disk is filled, so it can be checked afterwards for damage.
    const QByteArray earlier = "%PDF-1.4 o memorial de antes";
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(earlier);
    }
    // Filling leaves no room, so the export must fail as it writes.
    QVERIFY(disk.fill());
    DesignDialog& dialog = openDialog();
    typeColumn(dialog, {20, 50, 5, 700, 9000}, kComma);
    std::vector<ui::MessageRequest> boxes;
    dialog.setMessagePresenter([&](const ui::MessageRequest& r) { boxes.push_back(r); });
    dialog.setMemorialDetailsProvider(
        [](QWidget*, const ui::MemorialDetails&) { return ui::MemorialDetails{}; });
    dialog.setFileNameProvider([&](QWidget*, const QString&) { return path; });
    viewstest::Settled(dialog).findChild<QAction*>(QStringLiteral("actExport"))->trigger();
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].icon, ui::MessageIcon::Critical);
    // The reason names the file and says that the disk is full.
    QVERIFY2(boxes[0].text.endsWith(QStringLiteral("memorial.pdf: o disco está cheio")),
             qPrintable(boxes[0].text));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The failed export leaves the earlier file byte for byte as it was.
    QCOMPARE(file.readAll(), earlier);
  }

  // Giving up on the details writes nothing and asks for no file.
  void exportGivenUpWritesNothing() {
    DesignDialog& dialog = openDialog();
    typeColumn(dialog, {20, 50, 5, 700, 9000}, kComma);
    dialog.setMemorialDetailsProvider(
        [](QWidget*, const ui::MemorialDetails&) { return std::optional<ui::MemorialDetails>(); });
    bool asked = false;
    dialog.setFileNameProvider([&](QWidget*, const QString&) {
      asked = true;
      return QString();
    });
    viewstest::Settled(dialog).findChild<QAction*>(QStringLiteral("actExport"))->trigger();
    // Giving up at the details means the file name is never asked for.
    QVERIFY(!asked);
    QVERIFY(fixture_->boxes().empty());
  }

  // A refused section has no memorial, in the window as in the tool.
  void exportsNothingForARefusedSection() {
    DesignDialog& dialog = openDialog();
    // The 12 cm side is refused, and a refused section has no memorial to export.
    typeColumn(dialog, {12, 40, 5, 300, 5000}, kComma);
    QVERIFY(
        !viewstest::Settled(dialog).findChild<QAction*>(QStringLiteral("actExport"))->isEnabled());
    typeColumn(dialog, {20, 50, 5, 700, 9000}, kComma);
    QVERIFY(
        viewstest::Settled(dialog).findChild<QAction*>(QStringLiteral("actExport"))->isEnabled());
  }

  void prefillsFromTheMainWindow_data() {
    QTest::addColumn<QLocale>("locale");
    // In the main window d is the effective depth; the dialog's hx is d plus d'.
    QTest::addColumn<QStringList>("typed");     // b, d, As1, Nd in the main window
    QTest::addColumn<QStringList>("expected");  // hy, hx, d', Nd in the dialog
    // hx = 45 + 5 = 50, d' taking the default 5, with As1 not carried over.
    QTest::newRow("worked example")
        << kComma << QStringList{"20", "45", "2", "700"} << QStringList{"20", "50", "5", "700"};
    // h = 45,3 + 5 = 50,3; 1.000 is a thousand.
    QTest::newRow("pt_BR decimals and grouping")
        << kComma << QStringList{"19,5", "45,3", "2", "1.000"}
        << QStringList{"19,5", "50,3", "5", "1000"};
    QTest::newRow("en_US decimals and grouping")
        << kPoint << QStringList{"19.5", "45.3", "2", "1,000"}
        << QStringList{"19.5", "50.3", "5", "1000"};
    QTest::newRow("unreadable Nd stays empty")
        << kComma << QStringList{"20", "45", "2", "abc"} << QStringList{"20", "50", "5", ""};
    // "0.8" breaks pt_BR's grouping, so d is unreadable and hx is left empty instead of guessed.
    QTest::newRow("unreadable d leaves h empty")
        << kComma << QStringList{"20", "0.8", "2", "700"} << QStringList{"20", "", "5", "700"};
    QTest::newRow("empty b stays empty")
        << kPoint << QStringList{"", "45", "2", "700"} << QStringList{"", "50", "5", "700"};
  }

  void prefillsFromTheMainWindow() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);
    fixture_->open(locale);
    // The values go into the main window's fields before the dialog opens.
    fixture_->type(typed[0], typed[1], typed[2], typed[3]);
    fixture_->field("txtNd")->setFocus();
    viewstest::ViewsFixture::press(QKeySequence(QStringLiteral("Ctrl+N")));
    auto* dialog = fixture_->window().findChild<DesignDialog*>();
    QVERIFY(dialog);
    QCOMPARE(edit(*dialog, "txthy")->text(), expected[0]);
    QCOMPARE(edit(*dialog, "txthx")->text(), expected[1]);
    QCOMPARE(edit(*dialog, "txtdl")->text(), expected[2]);
    QCOMPARE(edit(*dialog, "txtNd")->text(), expected[3]);
    QCOMPARE(edit(*dialog, "txtMx")->text(), QString());
    QCOMPARE(edit(*dialog, "txtMy")->text(), QString());
    // An empty field is marked like any other the dialog cannot read, but no box opens.
    QCOMPARE(invalid(edit(*dialog, "txtNd")), expected[3].isEmpty());
    QVERIFY(fixture_->boxes().empty());
  }

  void opensOnceNonModalAndRaises() {
    DesignDialog& dialog = openDialog();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dimensionamento NBR 6118"));
    // Non-modal, so the main window stays usable while the dialog is open.
    QVERIFY(!dialog.isModal());
    // It fits the screen, small as the offscreen one is (800 × 600).
    const QRect room = dialog.screen()->availableGeometry();
    QVERIFY2(dialog.width() <= room.width() && dialog.height() <= room.height(),
             qPrintable(QStringLiteral("%1 × %2").arg(dialog.width()).arg(dialog.height())));
    // A change made in the dialog, which reopening must not undo.
    edit(dialog, "txthy")->setText(QStringLiteral("33"));
    viewstest::ViewsFixture::activate(fixture_->window());
    fixture_->field("txtb")->setFocus();
    viewstest::ViewsFixture::press(QKeySequence(QStringLiteral("Ctrl+N")));
    // Ctrl+N with the dialog open creates no second dialog; it brings the existing one forward.
    QCOMPARE(fixture_->window().findChildren<DesignDialog*>().size(), 1);
    // Activation goes through the window system, so the test waits for it.
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    // The same dialog, as the user left it.
    QCOMPARE(edit(dialog, "txthy")->text(), QStringLiteral("33"));
    dialog.close();
    // The menu entry reopens the same closed dialog instead of creating another.
    fixture_->window().findChild<QAction*>(QStringLiteral("mnuDesign"))->trigger();
    QCOMPARE(fixture_->window().findChildren<DesignDialog*>().size(), 1);
    QVERIFY(dialog.isVisible());
  }

  // Closed and opened again, the dialog takes the main window's section anew where it
  // is readable; Md and the materials stay as the user chose them.
  void reopensOnTheMainWindowsSection() {
    DesignDialog& dialog = openDialog();
    typeColumn(dialog, {20, 50, 5, 800, 9000}, kComma);
    auto* concrete = dialog.findChild<QComboBox*>(QStringLiteral("cboConcrete"));
    concrete->setCurrentIndex(concrete->findText(QStringLiteral("C30")));
    dialog.close();

    viewstest::ViewsFixture::activate(fixture_->window());
    // b 25, d 55, As1 2, and Nd unreadable.
    fixture_->type(QStringLiteral("25"), QStringLiteral("55"), QStringLiteral("2"),
                   QStringLiteral("abc"));
    fixture_->field("txtb")->setFocus();
    viewstest::ViewsFixture::press(QKeySequence(QStringLiteral("Ctrl+N")));
    QTRY_VERIFY(dialog.isVisible());
    QCOMPARE(edit(dialog, "txthy")->text(), QStringLiteral("25"));
    // 55 + 5 = 60, d' keeping 5.
    QCOMPARE(edit(dialog, "txthx")->text(), QStringLiteral("60"));
    QCOMPARE(edit(dialog, "txtdl")->text(), QStringLiteral("5"));
    // Nd is not readable in the main window: the dialog keeps its own.
    QCOMPARE(edit(dialog, "txtNd")->text(), QStringLiteral("800"));
    QCOMPARE(edit(dialog, "txtMx")->text(), QStringLiteral("9000"));
    // The material chosen before closing is kept.
    QCOMPARE(concrete->currentText(), QStringLiteral("C30"));
    QVERIFY(viewstest::Settled(dialog).answer().has_value());
  }

  void inputsInTabOrderWithTheirChoices() {
    DesignDialog& dialog = openDialog();
    // With d' typed and the bars automatic, c and the given bars are passed by.
    const QStringList order{"txthx",    "txthy",      "cboPlacement",  "txtdl",     "txtNd",
                            "txtMx",    "txtMy",      "cboMomentUnit", "txtGammaF", "cboConcrete",
                            "cboSteel", "cboDiagram", "cboBars"};
    edit(dialog, "txthx")->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit(dialog, "txthx"));
    // Starts at index 1, since order[0] already has the focus; each Tab must reach the next
    // control in the list.
    for (int i = 1; i < order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
    const auto items = [&dialog](const char* name) {
      const auto* box = dialog.findChild<QComboBox*>(QLatin1String(name));
      QStringList texts;
      for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
      // The items together with the current choice, so one comparison checks both the list and its
      // default.
      return std::pair{texts, box->currentText()};
    };
    QCOMPARE(items("cboConcrete"), std::pair(QStringList{"C20", "C25", "C30", "C35", "C40", "C45",
                                                         "C50", "C55", "C60", "C70", "C80", "C90"},
                                             QStringLiteral("C25")));
    QCOMPARE(items("cboSteel"),
             std::pair(QStringList{"CA-25", "CA-50", "CA-60"}, QStringLiteral("CA-50")));
    QCOMPARE(items("cboDiagram"), std::pair(QStringList{"Retangular", "Parábola-retângulo"},
                                            QStringLiteral("Retangular")));
  }

  // Each field's box says what the column's schema says of it, and the lists are its.
  void tooltipsAreTheSchemas_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("field");
    using nbr::FieldId;
    // One row for each widget that takes input, paired with the schema field it edits.
    for (const auto& [box, field] :
         {std::pair{"txthx", FieldId::Hx}, std::pair{"txthy", FieldId::Hy},
          std::pair{"txtdl", FieldId::Dl}, std::pair{"txtCover", FieldId::Cover},
          std::pair{"txtNd", FieldId::Nd}, std::pair{"txtMx", FieldId::Mx},
          std::pair{"txtMy", FieldId::My}, std::pair{"txtGammaF", FieldId::GammaF},
          std::pair{"cboConcrete", FieldId::Fck}, std::pair{"cboSteel", FieldId::Steel},
          std::pair{"cboDiagram", FieldId::Diagram}, std::pair{"cboBars", FieldId::Bars}}) {
      // The FieldId is carried as an int, since only int is registered for the data column.
      QTest::newRow(box) << QString::fromLatin1(box) << static_cast<int>(field);
    }
  }

  void tooltipsAreTheSchemas() {
    QFETCH(QString, box);
    QFETCH(int, field);
    DesignDialog& dialog = openDialog();
    const auto* widget = dialog.findChild<QWidget*>(box);
    QVERIFY(widget != nullptr);
    const std::string_view tip = nbr::FieldTip(static_cast<nbr::FieldId>(field));
    QVERIFY(!tip.empty());
    // Uses the view's explicit size, since a string_view need not end in a null.
    QCOMPARE(widget->toolTip(), QString::fromUtf8(tip.data(), static_cast<qsizetype>(tip.size())));
  }

  // Every control says what it is, to the eye (tooltip) and to a screen reader.
  void everyControlIsNamed() {
    DesignDialog& dialog = openDialog();
    typeColumn(dialog, {20, 50, 5, 700, 9000}, kComma);
    const QList<QWidget*> controls = dialog.findChildren<QWidget*>();
    int named = 0;
    for (QWidget* control : controls) {
      // The kinds a user can reach or a screen reader can read; labels and layout widgets are left
      // out.
      const bool interactive =
          qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
          qobject_cast<QToolButton*>(control) || qobject_cast<UtilisationBar*>(control) ||
          qobject_cast<QSpinBox*>(control) || dynamic_cast<ui::PlotView*>(control) ||
          dynamic_cast<ui::SectionView*>(control) || dynamic_cast<ui::ContourView*>(control) ||
          qobject_cast<ui::CheckList*>(control);
      // A spin box's own line edit is read as part of the spin box, which is named.
      if (qobject_cast<QSpinBox*>(control->parentWidget())) continue;
      // Hidden controls, such as those for given bars while the bars are automatic, are not
      // counted.
      if (!interactive || !control->isVisibleTo(&dialog)) continue;
      QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
      QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
      ++named;
    }
    // A floor on the controls found, so that a change making most of them invisible cannot pass
    // without checks.
    QVERIFY(named >= 12);
    const auto* copy = viewstest::Settled(dialog).findChild<QAction*>(QStringLiteral("actCopy"));
    // The copy action carries the same shortcut the copy tests press.
    QCOMPARE(copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QVERIFY(!copy->toolTip().isEmpty());
    const auto* exporting =
        viewstest::Settled(dialog).findChild<QAction*>(QStringLiteral("actExport"));
    QCOMPARE(exporting->text(), QStringLiteral("Exportar memorial (PDF)…"));
    QCOMPARE(exporting->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    QVERIFY(!exporting->toolTip().isEmpty());
  }

  void utilisationBar_data() {
    QTest::addColumn<std::optional<double>>("utilisation");
    QTest::addColumn<UtilisationBar::Level>("level");
    QTest::addColumn<double>("filledTo");  // fraction of the width painted
    QTest::newRow("none") << std::optional<double>() << UtilisationBar::Level::None << 0.0;
    QTest::newRow("half") << std::optional(0.5) << UtilisationBar::Level::Within << 0.5;
    QTest::newRow("exactly one") << std::optional(1.0) << UtilisationBar::Level::Within << 1.0;
    // Just past 1 is already red, and is drawn at full width like any value beyond.
    QTest::newRow("just beyond one")
        << std::optional(1.001) << UtilisationBar::Level::Beyond << 1.0;
    QTest::newRow("three times") << std::optional(3.0) << UtilisationBar::Level::Beyond << 1.0;
  }

  // Green up to 1, red beyond, in proportion up to the full width.
  void utilisationBar() {
    QFETCH(std::optional<double>, utilisation);
    QFETCH(UtilisationBar::Level, level);
    QFETCH(double, filledTo);
    UtilisationBar bar;
    // A fixed size, so the sampled pixels fall at known places.
    bar.resize(200, 16);
    bar.setUtilisation(utilisation);
    QCOMPARE(bar.level(), level);
    const QImage shot = bar.grab().toImage();
    // The fill is the same colour the check list uses: Met for within, Failed for beyond.
    const QColor fill = MarkColour(
        level == UtilisationBar::Level::Beyond ? Mark::Failed : Mark::Met, bar.palette());
    const auto at = [&shot](double fraction) {
      // Sampled at mid-height, at a fraction of the width from 0 to 1.
      return shot.pixelColor(static_cast<int>(fraction * (shot.width() - 1)), shot.height() / 2);
    };
    // A quarter of the filled length is inside the fill: 0.125 for half.
    if (filledTo > 0) QCOMPARE(at(0.25 * filledTo), fill);
    // Halfway between the fill's end and the right edge must be unfilled: 0.75 for half, 0.5 for
    // none.
    if (filledTo < 1) QVERIFY(at(0.5 * (1 + filledTo)) != fill);
  }

  void marksReadOnTheirBackground_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<Mark>("mark");
    for (const bool dark : {false, true}) {
      const char* palette = dark ? "dark" : "light";
      QTest::addRow("met, %s", palette) << dark << Mark::Met;
      QTest::addRow("failed, %s", palette) << dark << Mark::Failed;
      QTest::addRow("warning, %s", palette) << dark << Mark::Warning;
    }
  }

  // At least the 4.5:1 contrast WCAG asks of text, on the window's background.
  void marksReadOnTheirBackground() {
    QFETCH(bool, dark);
    QFETCH(Mark, mark);
    // Light: Fusion's grey window, darker than white and so the harder case.
    const QPalette palette = dark ? DarkPalette() : QPalette(QColor(0xEF, 0xEF, 0xEF));
    // Each mark's colour against the window background must reach 4.5:1.
    QVERIFY(Contrast(ui::MarkColour(mark, palette), palette.color(QPalette::Window)) >= 4.5);
  }
};

// Returns qExec's result, which is non-zero when any test failed.
int RunDesignDialogTests(int argc, char** argv) {
  DesignDialogTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "designdialog_test.moc"
