/*
 * Tests the column dialog, opened with Ctrl+P from the main window or constructed on its own over
 * a settings file in the test's temporary folder. A Member holds a column as plain numbers.
 * typeMember writes them into the fields in a locale's notation, and InputOf builds the same
 * column as the core's input, so what the dialog shows can be compared with
 * nbr::DesignMemberColumn or CheckMemberColumn called directly. Labels are read through value,
 * which calls viewstest::Settled on the dialog first, and the tests reach the answer and the
 * actions through Settled as well. Message boxes go to boxes_, and the file, memorial and
 * file-name dialogs are replaced by provider lambdas, so no modal window opens.
 */
#include "ui/memberdialog.h"

#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <optional>

#include "calc/formatreadable.h"
#include "calc/roundednumber.h"
#include "nbr/input/columnfields.h"
#include "nbr/member/membercolumn.h"
#include "nbr/member/situations.h"
#include "report/answerlines.h"
#include "report/columnfile.h"
#include "report/localenumberformat.h"
#include "tests/uiviews/viewsfixture.h"
#include "ui/checklist.h"
#include "ui/contourview.h"
#include "ui/memorialdetails.h"
#include "ui/sectionview.h"
#include "ui/utilisationbar.h"

using ui::MemberDialog;
using ui::MemberField;
using viewstest::kComma;
using viewstest::kPoint;

namespace {

// A column typed as the user would: every number in the locale's notation.
struct Member {
  // The six geometric and load values have no default and come first in aggregate order; the
  // moments default to zero. Member{50, 20, 4, 280, 280, 1000} is therefore a pinned column with
  // no first-order moments.
  double hx, hy, dl, lex, ley, Nd;
  double mxTop = 0, mxBase = 0, myTop = 0, myBase = 0;
  // Absent leaves the mid-height field empty. It is read only for a cantilever support.
  std::optional<double> myMid = std::nullopt;
  nbr::Support supportY = nbr::Support::Pinned;
};

QString Typed(double value, const QLocale& locale) {
  QLocale plain(locale);
  plain.setNumberOptions(QLocale::OmitGroupSeparator);
  return plain.toString(value, 'g', 12);
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The core's input for the same column: C25, CA-50, rectangular block.
nbr::MemberColumnInput InputOf(const Member& m) {
  // The materials are fixed at C25, CA-50 and the rectangular diagram, the dialog's choices when
  // nothing else is set, so the comparison holds only while the dialog keeps those values.
  nbr::MemberColumnInput input;
  input.column.hx = m.hx;
  input.column.hy = m.hy;
  input.column.dl = m.dl;
  input.column.Nd = m.Nd;
  input.column.materials.fckMPa = 25;
  input.column.materials.steel = "CA-50";
  input.column.materials.diagram = "retangular";
  // Direction x never has a mid-height moment here and is always pinned; only direction y takes
  // the Member's support.
  input.x = {m.lex, m.mxTop, m.mxBase, std::nullopt, nbr::Support::Pinned};
  input.y = {m.ley, m.myTop, m.myBase, m.myMid, m.supportY};
  return input;
}

}  // namespace

// Needed so Member can be a QtTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Member)

class MemberDialogTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<viewstest::ViewsFixture> fixture_;
  // Recreated in init, so every test gets an empty folder and a settings file no earlier test has
  // written.
  std::unique_ptr<QTemporaryDir> folder_;

  QString settingsPath() const { return folder_->filePath(QStringLiteral("talpex24.ini")); }

  // The dialog as the user opens it: Ctrl+P in the main window.
  MemberDialog& openDialog(const QLocale& locale = kComma) {
    // The main window is opened under the given locale, and focus is put in one of its fields so
    // that Ctrl+P reaches its action.
    fixture_->open(locale);
    fixture_->field("txtb")->setFocus();
    viewstest::ViewsFixture::press(QKeySequence(QStringLiteral("Ctrl+P")));
    auto* dialog = fixture_->window().findChild<MemberDialog*>();
    if (!dialog) qFatal("Ctrl+P opened no column dialog");
    // The dialog is activated so its own shortcuts, Ctrl+Shift+C and Ctrl+E, reach it.
    viewstest::ViewsFixture::activate(*dialog);
    return *dialog;
  }

  // A dialog of its own, on the test's settings file.
  std::unique_ptr<MemberDialog> ownDialog(const QLocale& locale = kComma) {
    // Built directly with the locale's number format, default texts and the test's settings path.
    // It is not shown unless the test shows it, and its boxes are collected in boxes_.
    auto dialog = std::make_unique<MemberDialog>(modPrint::NumberFormatOf(locale),
                                                 ui::MemberTexts{}, settingsPath());
    dialog->setMessagePresenter([this](const ui::MessageRequest& r) { boxes_.push_back(r); });
    return dialog;
  }

  // Cleared in init. The ownDialog presenter appends to it, so counts are per test.
  std::vector<ui::MessageRequest> boxes_;

  static QLineEdit* edit(const QWidget& dialog, const char* name) {
    return dialog.findChild<QLineEdit*>(QLatin1String(name));
  }
  static QString value(const QWidget& dialog, const char* name) {
    // Only a MemberDialog is settled before reading; any other widget's label is read as it
    // stands.
    if (const auto* member = qobject_cast<const MemberDialog*>(&dialog)) {
      viewstest::Settled(*member);
    }
    return dialog.findChild<QLabel*>(QLatin1String(name))->text();
  }
  // Picks an item by its visible text and fails the check when the combo does not offer that text.
  static void choose(const QWidget& dialog, const char* combo, const QString& text) {
    auto* box = dialog.findChild<QComboBox*>(QLatin1String(combo));
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
  }
  // Reads the dynamic property "invalid" that the dialog sets on a field it cannot read; a field
  // without the property reads as false.
  static bool invalid(const QLineEdit* field) { return field->property("invalid").toBool(); }

  static void typeMember(const QWidget& dialog, const Member& m, const QLocale& locale) {
    // The support is chosen before the fields because it decides whether the mid-height field is
    // enabled and read.
    choose(dialog, "cboSupportY",
           m.supportY == nbr::Support::Cantilever ? QStringLiteral("balanço")
                                                  : QStringLiteral("biapoiado"));
    const auto set = [&](const char* name, double v) {
      edit(dialog, name)->setText(Typed(v, locale));
    };
    set("txthx", m.hx);
    set("txthy", m.hy);
    set("txtdl", m.dl);
    set("txtLex", m.lex);
    set("txtLey", m.ley);
    set("txtNd", m.Nd);
    set("txtMxTop", m.mxTop);
    set("txtMxBase", m.mxBase);
    set("txtMyTop", m.myTop);
    set("txtMyBase", m.myBase);
    // The mid-height field is cleared when the Member has none, so a value typed earlier cannot
    // linger.
    edit(dialog, "txtMyMid")->setText(m.myMid ? Typed(*m.myMid, locale) : QString());
  }

 private slots:
  void init() {
    // The dialog opened from the main window remembers into the test-mode settings: each
    // test starts from none.
    QSettings(QStringLiteral("talpex24"), QStringLiteral("talpex24")).clear();
    fixture_ = std::make_unique<viewstest::ViewsFixture>();
    folder_ = std::make_unique<QTemporaryDir>();
    boxes_.clear();
  }

  // Reads the fixture's report of a real modal box before destroying it, and checks it only after
  // the reset.
  void cleanup() {
    const QString modal = fixture_->unexpectedModal();
    fixture_.reset();
    QVERIFY2(modal.isEmpty(), qPrintable(QStringLiteral("a real modal box opened: ") + modal));
  }

  void followsTheCore_data() {
    QTest::addColumn<Member>("member");
    // The worked anchor: an intermediate column with no first-order moments.
    QTest::newRow("intermediate 20 × 50, le 280, Nd 1000") << Member{50, 20, 4, 280, 280, 1000};
    // An edge column: moments in direction x only, double curvature.
    QTest::newRow("edge, Mx 3000 and −1500") << Member{50, 20, 4, 280, 280, 1000, 3000, -1500};
    // A corner column: both directions.
    QTest::newRow("corner 20 × 40, both moments")
        << Member{40, 20, 4, 280, 280, 600, 4000, 2000, 3000, 1500};
    // A cantilever in y, clamped at the base with its mid-height moment.
    QTest::newRow("cantilever in y")
        << Member{40, 25, 4, 300, 500, 500, 0, 0, 0, 2500, 1250.0, nbr::Support::Cantilever};
  }

  // Every number shown is the core's, for the same column called directly.
  void followsTheCore() {
    QFETCH(Member, member);
    const modRun::NumberFormat format = modPrint::NumberFormatOf(kComma);
    const auto readable = [&](double v) { return Q(modRun::FormatReadable(v, format)); };
    MemberDialog& dialog = openDialog(kComma);
    typeMember(dialog, member, kComma);
    // The dialog must reach an answer and report no problem before any number is compared.
    QVERIFY(viewstest::Settled(dialog).answer());
    QCOMPARE(value(dialog, "lblProblem"), QString());
    // std::get throws if the core refuses the column, so every data row has to be one the core can
    // design.
    const auto core = nbr::DesignMemberColumn(InputOf(member));
    const auto& design = std::get<nbr::MemberDesignResult>(core);
    QVERIFY(std::holds_alternative<nbr::MemberDesignResult>(*viewstest::Settled(dialog).answer()));
    QVERIFY(design.answer);
    const nbr::MemberResult& result = design.answer->member;
    // Each label must equal the core's value passed through FormatReadable with the same comma
    // format.
    QCOMPARE(value(dialog, "lblLambdaX"), readable(result.member.x.lambda));
    QCOMPARE(value(dialog, "lblLambdaY"), readable(result.member.y.lambda));
    QCOMPARE(value(dialog, "lblLambda1Y"), readable(result.member.y.lambda1));
    QCOMPARE(value(dialog, "lblAlphaBY"), readable(result.member.y.alphaB));
    // An absent total second-order moment shows as an em dash.
    QCOMPARE(value(dialog, "lblMdTotY"),
             result.member.y.MdTot ? readable(*result.member.y.MdTot) : QStringLiteral("—"));
    // The keys follow the order of result.situations, since index i reads both; labels are built
    // from them, as in "lblUtilTop".
    const char* keys[] = {"Top", "Base", "Intermediate", "Envelope"};
    for (std::size_t i = 0; i < 4; ++i) {
      const nbr::SituationResult& s = result.situations[i];
      const std::string key = keys[i];
      const QString shown = value(dialog, ("lblUtil" + key).c_str());
      // A utilisation reads as in the tool's tables and the memorial: 0,001, rounded up.
      QCOMPARE(shown, s.checked && s.utilisation
                          ? Q(modRun::UtilisationText(*s.utilisation, format))
                          : QStringLiteral("—"));
      const auto* bar = dialog.findChild<ui::UtilisationBar*>(Q("bar" + key));
      // An unchecked situation has no level; a utilisation up to and including 1 is Within, so 1.0
      // is still Within, and anything above 1 is Beyond.
      QCOMPARE(bar->level(), !s.checked            ? ui::UtilisationBar::Level::None
                             : *s.utilisation <= 1 ? ui::UtilisationBar::Level::Within
                                                   : ui::UtilisationBar::Level::Beyond);
      // The situation label ends in "governa" exactly when that situation was checked and is the
      // governing one.
      const bool governs = s.checked && result.governing == s.kind;
      QCOMPARE(value(dialog, ("lblSituation" + key).c_str()).endsWith(QStringLiteral("governa")),
               governs);
    }
    QCOMPARE(value(dialog, "lblGoverning"), Q(std::string(nbr::SituationName(result.governing))));
    // The verdict starts with a check mark exactly when the core's design is ok.
    QCOMPARE(value(dialog, "lblVerdict").startsWith(QStringLiteral("✓")), design.ok);
    // The chosen bars are drawn, and the contour shows the situations and the envelope.
    const auto* section = dynamic_cast<const ui::SectionView*>(
        dialog.findChild<QWidget*>(QStringLiteral("viewSection")));
    QVERIFY(section && section->figure());
    // The section view draws one bar for each bar the core chose.
    QCOMPARE(static_cast<int>(section->figure()->bars.size()), design.bars->count);
    const auto* contour = dynamic_cast<const ui::ContourView*>(
        dialog.findChild<QWidget*>(QStringLiteral("viewContour")));
    QVERIFY(contour);
    int checked = 0;
    for (const auto& s : result.situations) checked += s.checked ? 1 : 0;
    // The contour view carries one mark per checked situation, counted from the core's result.
    QCOMPARE(static_cast<int>(contour->chart().marks.size()), checked);
  }

  // The worked anchor's numbers as the reference gives them, by both methods:
  // λx = 280·√12/50 = 19,40 and λy = 280·√12/20 = 48,50 > λ1 = 35; Mx,min,tot = 3000;
  // by curvature M2d,y = 1849 and My,min,tot = 3949; by stiffness My,min,tot = 3186,3.
  void workedAnchorByBothMethods() {
    MemberDialog& dialog = openDialog(kComma);
    typeMember(dialog, Member{50, 20, 4, 280, 280, 1000}, kComma);
    QCOMPARE(value(dialog, "lblLambdaX"), QStringLiteral("19,4"));
    QCOMPARE(value(dialog, "lblLambdaY"), QStringLiteral("48,5"));
    QCOMPARE(value(dialog, "lblLambda1X"), QStringLiteral("35"));
    QCOMPARE(value(dialog, "lblM2dX"), QStringLiteral("—"));
    QCOMPARE(value(dialog, "lblM2dY"), QStringLiteral("1849"));
    QCOMPARE(value(dialog, "lblMinTotalX"), QStringLiteral("3000"));
    QCOMPARE(value(dialog, "lblMinTotalY"), QStringLiteral("3949"));
    // Changing the method alone recomputes the answer; value settles the dialog before the total
    // is read again.
    choose(dialog, "cboMethod", QStringLiteral("rigidez κ aproximada"));
    QCOMPARE(value(dialog, "lblMinTotalY"), QStringLiteral("3186"));
  }

  void marksUnreadableFields_data() {
    // Each row gives the locale, the field, the text typed into it and the whole problem text
    // expected, beginning with the field's label.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("pt_BR: a point is a thousands separator")
        << kComma << "txthx"
        << "0.8"
        << "hx: “0.8” tem um separador de milhar fora do lugar";
    QTest::newRow("en_US: a comma is a thousands separator")
        << kPoint << "txtLey"
        << "0,8"
        << "le,y: “0,8” tem um separador de milhar fora do lugar";
    QTest::newRow("empty le,x") << kComma << "txtLex"
                                << ""
                                << "le,x: está vazio";
    QTest::newRow("letters in Nd") << kPoint << "txtNd"
                                   << "abc"
                                   << "Nd: “abc” não é um número";
    QTest::newRow("letters in a moment") << kComma << "txtMyBase"
                                         << "12kN"
                                         << "My,base: “12kN” não é um número";
  }

  // Framed, named under the fields, no box; mended, all goes.
  void marksUnreadableFields() {
    QFETCH(QLocale, locale);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    MemberDialog& dialog = openDialog(locale);
    typeMember(dialog, Member{50, 20, 4, 280, 280, 1000}, locale);
    QVERIFY(viewstest::Settled(dialog).answer());
    // The field names are ASCII, so toLatin1 keeps them intact.
    QLineEdit* bad = edit(dialog, field.toLatin1().constData());
    const QString before = bad->text();
    // The field is cleared and then typed key by key, so the dialog sees the bad text as a user
    // would enter it.
    bad->clear();
    bad->setFocus();
    QTest::keyClicks(bad, text);
    QCOMPARE(value(dialog, "lblProblem"), reason);
    QVERIFY(invalid(bad));
    // The accessible description carries the same reason, so it is announced as well as shown.
    QCOMPARE(bad->accessibleDescription(), reason);
    // While a field is unreadable there is no answer, Copy and Save are disabled and derived
    // labels show an em dash; the fixture must have seen no box.
    QVERIFY(!viewstest::Settled(dialog).answer());
    QVERIFY(
        !viewstest::Settled(dialog).findChild<QAction*>(QStringLiteral("actCopy"))->isEnabled());
    QVERIFY(
        !viewstest::Settled(dialog).findChild<QAction*>(QStringLiteral("actSave"))->isEnabled());
    QCOMPARE(value(dialog, "lblLambdaX"), QStringLiteral("—"));
    QVERIFY(fixture_->boxes().empty());
    // Restoring the earlier text clears the mark, and the answer comes back.
    bad->setText(before);
    QVERIFY(!invalid(bad));
    QVERIFY(viewstest::Settled(dialog).answer());
  }

  // A mid-height moment is read only where the support uses it.
  void midMomentOnlyForACantilever() {
    MemberDialog& dialog = openDialog(kComma);
    typeMember(dialog, Member{50, 20, 4, 280, 280, 1000}, kComma);
    QLineEdit* mid = edit(dialog, "txtMyMid");
    // While the y support is pinned the mid-height field is disabled and its text is not read, so
    // "x" is not flagged and the answer stands.
    QVERIFY(!mid->isEnabled());
    mid->setText(QStringLiteral("x"));
    QVERIFY(!invalid(mid));
    QVERIFY(viewstest::Settled(dialog).answer());
    choose(dialog, "cboSupportY", QStringLiteral("balanço"));
    // Switching to a cantilever enables the field and reads it, so the same "x" is now flagged and
    // named as My,meio.
    QVERIFY(mid->isEnabled());
    QVERIFY(invalid(mid));
    QCOMPARE(value(dialog, "lblProblem"), QStringLiteral("My,meio: “x” não é um número"));
  }

  // λy = 600·√12/20 = 103,9: beyond 90 the approximate methods do not apply, and the
  // dialog says so in the core's words.
  void refusesBeyondTheApproximateMethods() {
    const modRun::NumberFormat format = modPrint::NumberFormatOf(kComma);
    MemberDialog& dialog = openDialog(kComma);
    typeMember(dialog, Member{50, 20, 4, 280, 600, 1000}, kComma);
    QVERIFY(viewstest::Settled(dialog).answer());
    // The answer is a refusal, not a design. The problem label shows "✗ " followed by the core's
    // own refusal line.
    const auto* refusal = std::get_if<nbr::MemberRefusals>(&*viewstest::Settled(dialog).answer());
    QVERIFY(refusal);
    QCOMPARE(value(dialog, "lblProblem"),
             QStringLiteral("✗ ") + Q(modPrint::MemberRefusalLine(*refusal, format)));
    // There is nothing to export from a refusal, so Export is disabled.
    QVERIFY(
        !viewstest::Settled(dialog).findChild<QAction*>(QStringLiteral("actExport"))->isEnabled());
  }

  void copiesTheToolsText_data() {
    QTest::addColumn<QLocale>("locale");
    // false lets the dialog design the bars; true gives the bars and checks them.
    QTest::addColumn<bool>("given");
    QTest::newRow("designed, pt_BR") << kComma << false;
    QTest::newRow("bars given, en_US") << kPoint << true;
  }

  // Ctrl+Shift+C copies the member's lines, the same the tool prints.
  void copiesTheToolsText() {
    QFETCH(QLocale, locale);
    QFETCH(bool, given);
    const modRun::NumberFormat format = modPrint::NumberFormatOf(locale);
    MemberDialog& dialog = openDialog(locale);
    const Member m{40, 20, 4, 280, 280, 600, 4000, 2000, 3000, 1500};
    typeMember(dialog, m, locale);
    nbr::MemberColumnInput input = InputOf(m);
    std::string expected;
    if (given) {
      // "dadas" selects given bars with 3 on each hx face and 16 mm bars. The core input mirrors
      // this as layout {3, 2}, the 2 being the spnNy value the dialog is expected to hold.
      choose(dialog, "cboBars", QStringLiteral("dadas"));
      dialog.findChild<QSpinBox*>(QStringLiteral("spnNx"))->setValue(3);
      choose(dialog, "cboPhi", QStringLiteral("16"));
      input.column.layout = {3, 2};
      const auto core = nbr::CheckMemberColumn(input, nbr::BarSize{std::nullopt, 16.0});
      const auto& answer = std::get<nbr::MemberCheckResult>(core);
      // The expected text is built from the core's result with the same functions the tool prints
      // with, for the same locale.
      expected = modPrint::AnswerText(modPrint::MemberCheckValues(answer, format),
                                      modPrint::MemberCheckNotes(answer, format));
    } else {
      const auto core = nbr::DesignMemberColumn(input);
      const auto& design = std::get<nbr::MemberDesignResult>(core);
      expected = modPrint::AnswerText(modPrint::MemberDesignValues(design, format),
                                      modPrint::MemberDesignNotes(design, format));
    }
    // The clipboard is seeded first, so a copy that writes nothing would still read "before".
    QApplication::clipboard()->setText(QStringLiteral("before"));
    edit(dialog, "txtNd")->setFocus();
    // The key sequence is sent only once focus has really moved, since focus changes arrive
    // asynchronously.
    QTRY_COMPARE(QApplication::focusWidget(), edit(dialog, "txtNd"));
    QTest::keySequence(edit(viewstest::Settled(dialog), "txtNd"),
                       QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(QApplication::clipboard()->text(), Q(expected));
  }

  // Saved with Ctrl+S, changed, opened with Ctrl+O: as it was; both listed as recent,
  // the last first, and a file gone since is dropped from the list with a box.
  void savesOpensAndListsRecentFiles() {
    auto dialog = ownDialog(kComma);
    // Shown and activated, because Ctrl+S and Ctrl+O act only in the active window.
    dialog->show();
    viewstest::ViewsFixture::activate(*dialog);
    const Member m{40, 25, 4, 300, 500, 500, 0, 0, 0, 2500, 1250.0, nbr::Support::Cantilever};
    typeMember(*dialog, m, kComma);
    edit(*dialog, "txtName")->setText(QStringLiteral("P9 – canto"));
    const QString first = folder_->filePath(QStringLiteral("p9.json"));
    const QString second = folder_->filePath(QStringLiteral("p10.json"));
    QString offered;
    QString target = first;
    // The first provider answers Save As questions: it records the offered name and returns
    // whatever target holds. The second answers Open and always returns the first file.
    dialog->setColumnFileProviders(
        [&](QWidget*, const QString& suggested) {
          offered = suggested;
          return target;
        },
        [&](QWidget*, const QString&) { return first; });
    edit(*dialog, "txtNd")->setFocus();
    QTest::keySequence(edit(*dialog, "txtNd"), QKeySequence(QStringLiteral("Ctrl+S")));
    // The offered name is the column's name with .json added.
    QCOMPARE(offered, QStringLiteral("P9 – canto.json"));
    QVERIFY(QFile::exists(first));
    // The saved file is read back by the core's reader, independently of the dialog.
    const auto read = modPrint::ReadColumnFile(first.toStdString());
    QVERIFY(std::holds_alternative<modPrint::ColumnFileData>(read));
    const auto& data = std::get<modPrint::ColumnFileData>(read);
    QCOMPARE(data.name, std::string("P9 – canto"));
    QCOMPARE(data.input.y.support, nbr::Support::Cantilever);
    QCOMPARE(data.input.y.mid, std::optional(1250.0));
    QCOMPARE(data.input.column.Nd, 500.0);

    // Saved again under another name, then the first opened back.
    target = second;
    edit(*dialog, "txtNd")->setText(QStringLiteral("777"));
    viewstest::Settled(*dialog).findChild<QAction*>(QStringLiteral("actSaveAs"))->trigger();
    QVERIFY(QFile::exists(second));
    // Recent entries are absolute paths, most recent first: p10, then p9.
    QCOMPARE(dialog->recentFiles(), (QStringList{QFileInfo(second).absoluteFilePath(),
                                                 QFileInfo(first).absoluteFilePath()}));
    // Ctrl+O opens p9, which restores Nd 500, the mid-height 1250 and the cantilever, and moves p9
    // to the front of the list.
    QTest::keySequence(edit(*dialog, "txtNd"), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(edit(*dialog, "txtNd")->text(), QStringLiteral("500"));
    QCOMPARE(edit(*dialog, "txtMyMid")->text(), QStringLiteral("1250"));
    QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("cboSupportY"))->currentText(),
             QStringLiteral("balanço"));
    QCOMPARE(dialog->recentFiles().first(), QFileInfo(first).absoluteFilePath());

    // The recent menu opens the other one.
    auto* menu = dialog->findChild<QMenu*>(QStringLiteral("mnuRecent"));
    // The list is now p9, then p10, so the second action opens p10 and its Nd of 777. That in turn
    // moves p10 to the front.
    QCOMPARE(menu->actions().size(), 2);
    menu->actions().at(1)->trigger();
    QCOMPARE(edit(*dialog, "txtNd")->text(), QStringLiteral("777"));

    // Gone: named in a box and dropped from the list.
    QVERIFY(QFile::remove(first));
    // The second entry is now the removed p9. Opening it brings one critical box naming the file,
    // drops it from the list and leaves the fields showing 777.
    dialog->findChild<QMenu*>(QStringLiteral("mnuRecent"))->actions().at(1)->trigger();
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].icon, ui::MessageIcon::Critical);
    QVERIFY2(boxes_[0].text.contains(QStringLiteral("p9.json")), qPrintable(boxes_[0].text));
    QCOMPARE(dialog->recentFiles(), QStringList{QFileInfo(second).absoluteFilePath()});
    QCOMPARE(edit(*dialog, "txtNd")->text(), QStringLiteral("777"));
  }

  // A file that is not a column: a box says why and the fields stay as they were.
  void refusesABadFile() {
    auto dialog = ownDialog(kComma);
    typeMember(*dialog, Member{50, 20, 4, 280, 280, 1000}, kComma);
    const QString path = folder_->filePath(QStringLiteral("ruim.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // "hx" is given as a string, which the reader rejects with a message the box must contain.
    file.write(R"({"format": "talpex24-pilar", "version": 1, "hx": "50"})");
    file.close();
    // openFile returns false on refusal. The fields keep what was typed and the refused file is
    // not added to the recent list.
    QVERIFY(!dialog->openFile(path));
    QCOMPARE(boxes_.size(), std::size_t{1});
    QVERIFY2(boxes_[0].text.contains(QStringLiteral("\"hx\" deve ser um número")),
             qPrintable(boxes_[0].text));
    QCOMPARE(edit(*dialog, "txthx")->text(), QStringLiteral("50"));
    QVERIFY(dialog->recentFiles().isEmpty());
  }

  // The name changes no number: typing it starts no design.
  void nameStartsNoDesign() {
    auto dialog = ownDialog(kComma);
    typeMember(*dialog, Member{50, 20, 4, 280, 280, 1000}, kComma);
    viewstest::Settled(*dialog);
    // Typing a name must not start a design: the dialog stays idle and keeps its answer.
    QTest::keyClicks(edit(*dialog, "txtName"), QStringLiteral("P12 pavimento tipo"));
    QVERIFY(!dialog->busy());
    QVERIFY(dialog->answer().has_value());
  }

  // A file the dialog cannot show as it is would be saved otherwise: it is refused, saying
  // why, and the fields stay as they were.
  void refusesAFileItCannotShow_data() {
    // Each row's keys are appended to a base column object, and the box must contain the row's
    // reason.
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QString>("why");
    // 45 bars a face is a layout the tool takes; the spin boxes stop at 40.
    QTest::newRow("45x3 bars") << QByteArray(R"("bars": "45x3", "phi": 16)")
                               << QStringLiteral("o arranjo 45x3 passa das 40 barras por face");
    QTest::newRow("a diameter not listed")
        << QByteArray(R"("bars": "3x2", "phi": 14)") << QStringLiteral("a bitola 14 mm");
    QTest::newRow("a diameter without its arrangement")
        << QByteArray(R"("phi": 16)") << QStringLiteral("a barra sem \"bars\"");
    QTest::newRow("two bars") << QByteArray(R"("bars": "3x2", "phi": 16, "as1": 2)")
                              << QStringLiteral("uma bitola só");
    QTest::newRow("a steel not listed")
        << QByteArray(R"("steel": "CA-999")") << QStringLiteral("\"steel\" = \"CA-999\"");
    QTest::newRow("a class between classes")
        << QByteArray(R"("fck": 27.5)") << QStringLiteral("\"fck\" = 27,5 MPa");
  }

  void refusesAFileItCannotShow() {
    QFETCH(QByteArray, keys);
    QFETCH(QString, why);
    auto dialog = ownDialog(kComma);
    typeMember(*dialog, Member{50, 20, 4, 280, 280, 1000}, kComma);
    const QString path = folder_->filePath(QStringLiteral("p.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The base object ends in ", " so the row's keys, which must not end in a comma, close it with
    // the brace.
    file.write(R"({"format": "talpex24-pilar", "version": 1, "hx": 60, "hy": 30, "nd": 900, )"
               R"("lex": 300, "ley": 300, )" +
               keys + "}");
    file.close();
    QVERIFY(!dialog->openFile(path));
    QCOMPARE(boxes_.size(), std::size_t{1});
    QVERIFY2(boxes_[0].text.contains(why), qPrintable(boxes_[0].text));
    QCOMPARE(edit(*dialog, "txthx")->text(), QStringLiteral("50"));
    // The refused file's name must not reach the window title, so the dialog has not taken it as
    // its file.
    QVERIFY(dialog->windowTitle().indexOf(QStringLiteral("p.json")) < 0);
  }

  // A key the dialog has no field for (a comment) goes back to the file when it is saved.
  void keepsTheCommentWhenSaving() {
    auto dialog = ownDialog(kComma);
    const QString path = folder_->filePath(QStringLiteral("canto.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // "comment" has no field in the dialog; saving after a change of Nd must write it back
    // unchanged, along with the 5 x 3 bars.
    file.write(R"({"format": "talpex24-pilar", "version": 1, "hx": 60, "hy": 30, "nd": 900,
      "lex": 300, "ley": 300, "bars": "5x3", "phi": 16, "comment": "um pilar de canto"})");
    file.close();
    QVERIFY(dialog->openFile(path));
    QCOMPARE(dialog->findChild<QSpinBox*>(QStringLiteral("spnNx"))->value(), 5);
    edit(*dialog, "txtNd")->setText(QStringLiteral("950"));
    viewstest::Settled(*dialog).findChild<QAction*>(QStringLiteral("actSave"))->trigger();
    const auto read = modPrint::ReadColumnFile(path.toStdString());
    QVERIFY(std::holds_alternative<modPrint::ColumnFileData>(read));
    const auto& data = std::get<modPrint::ColumnFileData>(read);
    QCOMPARE(data.comment, std::string("um pilar de canto"));
    QCOMPARE(data.input.column.Nd, 950.0);
    QCOMPARE(data.input.column.layout.nx, 5);
    QCOMPARE(data.input.column.layout.ny, 3);
  }

  // What is not a regular file neither freezes the window nor becomes its file: a FIFO
  // nobody writes to, /dev/zero, and a FIFO nobody reads as the target of Save As.
  void neverBlocksOnWhatIsNotAFile() {
    const QString fifo = folder_->filePath(QStringLiteral("fila.json"));
    // A named pipe with no writer, which would block a plain open for reading.
    QVERIFY(::mkfifo(fifo.toLocal8Bit().constData(), 0600) == 0);
    auto dialog = ownDialog(kComma);
    typeMember(*dialog, Member{50, 20, 4, 280, 280, 1000}, kComma);
    QElapsedTimer clock;
    clock.start();
    // Both the FIFO and /dev/zero are refused with a box, one naming a FIFO and the other a device
    // ("dispositivo").
    QVERIFY(!dialog->openFile(fifo));
    QVERIFY(!dialog->openFile(QStringLiteral("/dev/zero")));
    QCOMPARE(boxes_.size(), std::size_t{2});
    QVERIFY2(boxes_[0].text.contains(QStringLiteral("FIFO")), qPrintable(boxes_[0].text));
    QVERIFY2(boxes_[1].text.contains(QStringLiteral("dispositivo")), qPrintable(boxes_[1].text));
    // Save As is pointed at the same FIFO, which has no reader. It must be refused with a third
    // box rather than wait on the pipe.
    dialog->setColumnFileProviders([&](QWidget*, const QString&) { return fifo; },
                                   [&](QWidget*, const QString&) { return fifo; });
    dialog->findChild<QAction*>(QStringLiteral("actSaveAs"))->trigger();
    QCOMPARE(boxes_.size(), std::size_t{3});
    QVERIFY2(boxes_[2].text.contains(QStringLiteral("FIFO")), qPrintable(boxes_[2].text));
    // The whole sequence must finish within five seconds, which it could not do if any step had
    // blocked.
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(dialog->recentFiles().isEmpty());
    QVERIFY(!dialog->windowTitle().contains(QStringLiteral("fila.json")));
    QCOMPARE(edit(*dialog, "txthx")->text(), QStringLiteral("50"));
  }

  // Settings edited by hand or damaged are taken only where the dialog can show them, and
  // what it writes back reads back: no nan, no inf, no class or steel it does not list, a
  // recent list of at most 8 regular files.
  void takesOnlySoundSettings() {
    const QString fifo = folder_->filePath(QStringLiteral("fila.json"));
    QVERIFY(::mkfifo(fifo.toLocal8Bit().constData(), 0600) == 0);
    // An empty regular file, the only recent entry expected to survive.
    const QString real = folder_->filePath(QStringLiteral("real.json"));
    {
      QFile file(real);
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    {
      // The settings object lives only inside this scope, so its values are written before the
      // dialog reads the file.
      QSettings s(settingsPath(), QSettings::IniFormat);
      s.setValue(QStringLiteral("pilar/fields/hx"), QStringLiteral("50"));
      // Each key holds a value the dialog cannot show: not a number, infinite, out of range, or
      // not among its choices.
      for (const auto& [key, value] : {std::pair{"stirrup", "nan"},
                                       {"agg", "-inf"},
                                       {"fck", "2147483647"},
                                       {"steel", "CA-999"},
                                       {"diagram", "qualquer"},
                                       {"nx", "1000"},
                                       {"ny", "-3"},
                                       {"phi", "13"},
                                       {"bar-cost", "inf"},
                                       {"caa", "9"},
                                       {"placement", "7"}}) {
        s.setValue(QStringLiteral("pilar/") + QLatin1String(key), QLatin1String(value));
      }
      // A device, a FIFO and a relative path, followed by 10000 copies of the one regular file.
      QStringList recent{QStringLiteral("/dev/zero"), fifo, QStringLiteral("relativo.json")};
      for (int i = 0; i < 10000; ++i) recent << real;
      s.setValue(QStringLiteral("pilar/recent"), recent);
    }
    {
      auto dialog = ownDialog(kComma);
      QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("cboConcrete"))->currentText(),
               QStringLiteral("C25"));
      QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("cboSteel"))->currentText(),
               QStringLiteral("CA-50"));
      // An arrangement of 1000 is clamped to the spin box's 40, and -3 is replaced by 2.
      QCOMPARE(dialog->findChild<QSpinBox*>(QStringLiteral("spnNx"))->value(), 40);
      QCOMPARE(dialog->findChild<QSpinBox*>(QStringLiteral("spnNy"))->value(), 2);
      // The 10000 copies collapse into a single entry, and the device, FIFO and relative path are
      // dropped.
      QCOMPARE(dialog->recentFiles(), QStringList{real});
      const ui::MemberTexts texts = dialog->texts();
      QCOMPARE(texts.stirrupMm, nbr::kDefaultStirrup);
      QCOMPARE(texts.aggregateMm, nbr::kDefaultAggregate);
      QVERIFY(!texts.barCost);
      QCOMPARE(texts.bars.diameterMm, 16.0);
    }
    // The file is read after the dialog is gone, so it holds what the dialog wrote back; the
    // pattern catches an "=" followed by an optionally signed nan or inf, in any case.
    QFile ini(settingsPath());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(ini.readAll());
    const QRegularExpression notFinite(QStringLiteral("=\\s*[-+]?(nan|inf)"),
                                       QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!written.contains(notFinite), qPrintable(written));
  }

  // Loads as they arrive: γf 1,4 and kN·m give the member the design values, as the tool's
  // --gamma-f 1,4 --moment-unit kNm: Nd 1,4 × 1000 = 1400 kN; Mx,topo 1,4 × 20 × 100 =
  // 2800 kN·cm; Mx,base 1,4 × 10 × 100 = 1400 kN·cm.
  void takesCharacteristicLoadsAndKilonewtonMetres() {
    const modRun::NumberFormat format = modPrint::NumberFormatOf(kComma);
    auto dialog = ownDialog(kComma);
    // The moments 20 at the top and 10 at the base are typed in kN·m, and Nd 1000 is
    // characteristic.
    typeMember(*dialog, Member{50, 20, 4, 280, 280, 1000, 20, 10, 0, 0}, kComma);
    choose(*dialog, "cboMomentUnit", QStringLiteral("kN·m"));
    edit(*dialog, "txtGammaF")->setText(QStringLiteral("1,4"));
    ui::MemberRequest design;
    // The reference is the core's answer for the factored values, so the two answer texts must
    // match exactly.
    design.input = InputOf(Member{50, 20, 4, 280, 280, 1400, 2800, 1400, 0, 0});
    QCOMPARE(Q(ui::AnswerTextOf(*viewstest::Settled(*dialog).answer(), format)),
             Q(ui::AnswerTextOf(ui::AnswerOf(design), format)));
    QCOMPARE(value(*dialog, "lblLoads"),
             QStringLiteral("De cálculo, γf = 1,4: Nd = 1400 kN; Mx topo 2800, base 1400; "
                            "My topo 0, base 0 kN·cm"));
    QCOMPARE(value(*dialog, "lblMomentTop"), QStringLiteral("M topo (kN·m)"));
    // γf below 1 is rejected on the field, with the limit in the problem text.
    edit(*dialog, "txtGammaF")->setText(QStringLiteral("0,9"));
    QVERIFY(invalid(edit(*dialog, "txtGammaF")));
    QCOMPARE(value(*dialog, "lblProblem"), QStringLiteral("γf: “0,9” deve ser ao menos 1"));
  }

  // The wheel over the form scrolls it: a combo box or a spin box it passes over keeps its
  // value until it has the focus.
  void wheelTurnsOnlyWhatHasTheFocus() {
    auto dialog = ownDialog(kComma);
    dialog->show();
    viewstest::ViewsFixture::activate(*dialog);
    auto* concrete = dialog->findChild<QComboBox*>(QStringLiteral("cboConcrete"));
    // Sends one wheel notch (an angle delta of 120) at the combo's centre, as if the pointer
    // passed over it.
    const auto wheel = [concrete] {
      const QPointF at = QRectF(concrete->rect()).center();
      QWheelEvent event(at, concrete->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(concrete, &event);
    };
    edit(*dialog, "txthx")->setFocus();
    QCOMPARE(concrete->currentText(), QStringLiteral("C25"));
    // Without focus the wheel must leave C25 alone. With focus the same notch moves to the
    // previous item, C20.
    wheel();
    QCOMPARE(concrete->currentText(), QStringLiteral("C25"));
    concrete->setFocus();
    QTRY_VERIFY(concrete->hasFocus());
    wheel();
    QCOMPARE(concrete->currentText(), QStringLiteral("C20"));
  }

  // What the user typed and chose is there the next time, even a field being typed.
  void remembersBetweenRuns() {
    {
      // The dialog is destroyed at the end of this scope, so the second dialog reads only what the
      // first one kept.
      auto dialog = ownDialog(kComma);
      typeMember(*dialog,
                 Member{40, 25, 4, 300, 500, 500, 0, 0, 0, 2500, 1250.0, nbr::Support::Cantilever},
                 kComma);
      choose(*dialog, "cboMethod", QStringLiteral("rigidez κ aproximada"));
      choose(*dialog, "cboConcrete", QStringLiteral("C35"));
      // A field holding text it cannot read is still remembered exactly as typed.
      edit(*dialog, "txtMxTop")->setText(QStringLiteral("12,5x"));
    }
    auto again = ownDialog(kComma);
    QCOMPARE(edit(*again, "txtLey")->text(), QStringLiteral("500"));
    QCOMPARE(edit(*again, "txtMyMid")->text(), QStringLiteral("1250"));
    QCOMPARE(edit(*again, "txtMxTop")->text(), QStringLiteral("12,5x"));
    QCOMPARE(again->findChild<QComboBox*>(QStringLiteral("cboSupportY"))->currentText(),
             QStringLiteral("balanço"));
    QCOMPARE(again->findChild<QComboBox*>(QStringLiteral("cboMethod"))->currentText(),
             QStringLiteral("rigidez κ aproximada"));
    QCOMPARE(again->findChild<QComboBox*>(QStringLiteral("cboConcrete"))->currentText(),
             QStringLiteral("C35"));
    // Under a point locale the same numbers read with a point.
    again.reset();
    auto english = ownDialog(kPoint);
    QCOMPARE(edit(*english, "txtLey")->text(), QStringLiteral("500"));
    // Under the point locale 500 reads the same, and text that was not a number comes back exactly
    // as typed.
    QCOMPARE(edit(*english, "txtMxTop")->text(), QStringLiteral("12,5x"));
  }

  // Ctrl+E writes the member's memorial, named after the column.
  void exportsTheMemorial() {
    // Runs through the shell to find pdftotext on the PATH; without it the test is skipped.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
      QSKIP("pdftotext is missing: install the Debian package poppler-utils");
    }
    MemberDialog& dialog = openDialog(kComma);
    typeMember(dialog, Member{50, 20, 4, 280, 280, 1000}, kComma);
    edit(dialog, "txtName")->setText(QStringLiteral("P6"));
    const QString path = folder_->filePath(QStringLiteral("p6.pdf"));
    QString offered;
    dialog.setFileNameProvider([&](QWidget*, const QString& suggested) {
      offered = suggested;
      return path;
    });
    // The column's name comes to the question as the column; the title and the engineer
    // are the user's.
    std::optional<ui::MemorialDetails> asked;
    // Records the details the dialog suggests and returns a title and an author in their place,
    // keeping the suggested column.
    dialog.setMemorialDetailsProvider(
        [&](QWidget*, const ui::MemorialDetails& suggested) -> std::optional<ui::MemorialDetails> {
          asked = suggested;
          return ui::MemorialDetails{QStringLiteral("Edifício Aurora"),
                                     QStringLiteral("Eng.ª Ana Lima"), suggested.column};
        });
    edit(dialog, "txtNd")->setFocus();
    viewstest::Settled(dialog);
    QTest::keySequence(edit(viewstest::Settled(dialog), "txtNd"),
                       QKeySequence(QStringLiteral("Ctrl+E")));
    QVERIFY(asked);
    // The suggested column is the typed name, and the offered PDF name is that name with .pdf.
    QCOMPARE(asked->column, QStringLiteral("P6"));
    QCOMPARE(offered, QStringLiteral("P6.pdf"));
    // Remembered for the next memorial, of this dialog or the design dialog.
    QCOMPARE(ui::RememberedMemorialDetails().author, QStringLiteral("Eng.ª Ana Lima"));
    QVERIFY(QFile::exists(path));
    QProcess pdftotext;
    // pdftotext with "-" writes the PDF's text to standard output, which is searched for the
    // headings, the column and the title joined to the column by an en dash.
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished());
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY(text.contains(QStringLiteral("Memorial de cálculo – dimensionamento do pilar")));
    QVERIFY(text.contains(QStringLiteral("Efeitos de segunda ordem – direção y")));
    QVERIFY(text.contains(QStringLiteral("P6")));
    QVERIFY2(text.contains(QStringLiteral("Edifício Aurora – P6")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Responsável: Eng.ª Ana Lima")));
  }

  void inputsInTabOrder() {
    MemberDialog& dialog = openDialog();
    // With d' typed, both directions pinned and the bars automatic: c, the mid-height
    // moments and the given bars are passed by.
    // The grid of the directions is read row by row, x before y: le, then each moment.
    const QStringList order{
        "txtName",   "txthx",      "txthy",       "cboPlacement",  "txtdl",     "txtLex",
        "txtLey",    "txtNd",      "txtGammaF",   "cboMomentUnit", "txtMxTop",  "txtMyTop",
        "txtMxBase", "txtMyBase",  "cboSupportX", "cboSupportY",   "cboMethod", "cboConcrete",
        "cboSteel",  "cboDiagram", "cboBars"};
    // It opens ready for typing, at the first field.
    QTRY_COMPARE(QApplication::focusWidget(), edit(dialog, "txtName"));
    // The list starts at index 1 because the dialog opens with focus on its first entry; each Tab
    // must land on the next name.
    for (int i = 1; i < order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
  }

  // The supports and the methods are offered once each, by their labels, not their
  // spellings; the counts of bars say which faces they lie on.
  void choicesReadAsNamed_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("tip");
    const QStringList supports{"biapoiado", "balanço", "cargas transversais"};
    QTest::newRow("support x") << "cboSupportX" << supports << QString();
    QTest::newRow("support y") << "cboSupportY" << supports << QString();
    QTest::newRow("method") << "cboMethod"
                            << QStringList{"curvatura aproximada", "rigidez κ aproximada"}
                            << QString();
    // Spin boxes have no items; their rows compare only the tooltip.
    QTest::newRow("nx") << "spnNx" << QStringList()
                        << "Barras em cada face de comprimento hx, cantos incluídos";
    QTest::newRow("ny") << "spnNy" << QStringList()
                        << "Barras em cada face de comprimento hy, cantos incluídos";
  }

  void choicesReadAsNamed() {
    QFETCH(QString, box);
    QFETCH(QStringList, items);
    QFETCH(QString, tip);
    MemberDialog& dialog = openDialog();
    const auto* widget = dialog.findChild<QWidget*>(box);
    QVERIFY(widget != nullptr);
    // Items are compared only when the widget is a combo box, and the tip only when the row gives
    // one.
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
      QStringList shown;
      for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
      QCOMPARE(shown, items);
    }
    if (!tip.isEmpty()) QCOMPARE(widget->toolTip(), tip);
  }

  // Each field's box says what the column's schema says of it.
  void tooltipsAreTheSchemas_data() {
    QTest::addColumn<QString>("box");
    // The field id is stored as an int and cast back in the test, so the data column needs no
    // metatype for the enum.
    QTest::addColumn<int>("field");
    using nbr::FieldId;
    for (const auto& [box, field] :
         {std::pair{"txthx", FieldId::Hx}, std::pair{"txtLex", FieldId::Lex},
          std::pair{"txtNd", FieldId::Nd}, std::pair{"txtGammaF", FieldId::GammaF},
          std::pair{"txtMxTop", FieldId::MxTop}, std::pair{"txtMyMid", FieldId::MyMid},
          std::pair{"cboSupportX", FieldId::SupportX}, std::pair{"cboMethod", FieldId::SecondOrder},
          std::pair{"cboConcrete", FieldId::Fck}, std::pair{"cboSteel", FieldId::Steel},
          std::pair{"cboDiagram", FieldId::Diagram}}) {
      QTest::newRow(box) << QString::fromLatin1(box) << static_cast<int>(field);
    }
  }

  void tooltipsAreTheSchemas() {
    QFETCH(QString, box);
    QFETCH(int, field);
    MemberDialog& dialog = openDialog();
    const auto* widget = dialog.findChild<QWidget*>(box);
    QVERIFY(widget != nullptr);
    // The tooltip must equal the schema's tip for that field, which must not be empty, decoded
    // from UTF-8.
    const std::string_view tip = nbr::FieldTip(static_cast<nbr::FieldId>(field));
    QVERIFY(!tip.empty());
    QCOMPARE(widget->toolTip(), QString::fromUtf8(tip.data(), static_cast<qsizetype>(tip.size())));
  }

  void everyControlIsNamed() {
    MemberDialog& dialog = openDialog();
    typeMember(dialog, Member{50, 20, 4, 280, 280, 1000}, kComma);
    int named = 0;
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
      // The line edit inside a spin box is skipped; the spin box itself is checked.
      if (qobject_cast<QSpinBox*>(control->parentWidget())) continue;
      const bool interactive =
          qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
          qobject_cast<QToolButton*>(control) || qobject_cast<ui::UtilisationBar*>(control) ||
          qobject_cast<QSpinBox*>(control) || dynamic_cast<ui::SectionView*>(control) ||
          dynamic_cast<ui::ContourView*>(control) || qobject_cast<ui::CheckList*>(control);
      // Only interactive kinds are checked, and only those the dialog currently shows; the fields
      // hidden by the typed column are passed by.
      if (!interactive || !control->isVisibleTo(&dialog)) continue;
      QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
      QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
      ++named;
    }
    // At least 30 controls must have been checked, so the loop cannot pass by finding nothing.
    QVERIFY(named >= 30);
    // Open, Save, Copy and Export must each exist with their shortcuts.
    for (const auto& [name, keys] :
         {std::pair{"actOpen", "Ctrl+O"}, std::pair{"actSave", "Ctrl+S"},
          std::pair{"actCopy", "Ctrl+Shift+C"}, std::pair{"actExport", "Ctrl+E"}}) {
      const auto* action = viewstest::Settled(dialog).findChild<QAction*>(QLatin1String(name));
      QVERIFY(action);
      QCOMPARE(action->shortcut(), QKeySequence(QLatin1String(keys)));
    }
  }

  // It fits the small offscreen screen (800 × 800), scrolling its fields.
  void fitsTheScreenAndOpensOnce() {
    MemberDialog& dialog = openDialog();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Pilar NBR 6118"));
    QVERIFY(!dialog.isModal());
    const QRect room = dialog.screen()->availableGeometry();
    // The dialog must fit the screen's available area; on failure its size is printed.
    QVERIFY2(dialog.width() <= room.width() && dialog.height() <= room.height(),
             qPrintable(QStringLiteral("%1 × %2").arg(dialog.width()).arg(dialog.height())));
    viewstest::ViewsFixture::activate(fixture_->window());
    fixture_->field("txtb")->setFocus();
    // A second Ctrl+P from the main window must reuse the open dialog, not add another.
    viewstest::ViewsFixture::press(QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(fixture_->window().findChildren<MemberDialog*>().size(), 1);
  }
};

// Called from the shared test main. qExec returns zero only when every case of this class passes.
int RunMemberDialogTests(int argc, char** argv) {
  MemberDialogTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "memberdialog_test.moc"
