/*
 * Tests the design-input layer with Qt Test: the memorial-details dialog, ReadColumn turning the
 * dialog's texts into either a design request or a list of field problems, ProblemText's wording
 * of those problems, and PrefillTexts seeding the dialog from the main window's texts. Most checks
 * are data-driven: each slot ending in _data builds named rows, and the slot of the same name
 * without it QFETCHes one row at a time. The two number formats below are shared by all rows, and
 * RunDesignInputsTests runs the whole class.
 */
#include "ui/designinputs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <optional>
#include <variant>

#include "ui/memorialdetails.h"

namespace {

// First string is the decimal separator and second the grouping one, as the rows show: "50,5"
// reads as 50.5 and "1.200" as 1200 under this format.
const modRun::NumberFormat kComma{",", "."};
// Mirror of kComma: "50.5" reads as 50.5 and "1,500.5" prefills as 1500.5.
const modRun::NumberFormat kPoint{".", ","};

using Problems = std::vector<ui::FieldProblem>;

// The texts of the seven fields, in tab order; the choices as the dialog starts.
ui::DesignTexts Texts(std::string hx, std::string hy, std::string dl, std::string cover,
                      std::string Nd, std::string Mx, std::string My) {
  // Only the seven texts are set; every other member keeps its default, so tests needing a
  // placement, bars, γf or a moment unit set those after the call.
  ui::DesignTexts texts;
  texts.hx = std::move(hx);
  texts.hy = std::move(hy);
  texts.dl = std::move(dl);
  texts.cover = std::move(cover);
  texts.Nd = std::move(Nd);
  texts.Mx = std::move(Mx);
  texts.My = std::move(My);
  return texts;
}

}  // namespace

// These declarations let QTest::addColumn and QFETCH carry the project's own types through the
// data tables.
Q_DECLARE_METATYPE(modRun::NumberFormat)
Q_DECLARE_METATYPE(ui::DesignTexts)
Q_DECLARE_METATYPE(modRun::InputTexts)
Q_DECLARE_METATYPE(ui::Placement)

class DesignInputsTest : public QObject {
  Q_OBJECT

 private slots:
  // The details' own dialog: the three fields start from what is suggested, and OK gives
  // what they hold, trimmed.
  void memorialDetailsDialog() {
    std::optional<ui::MemorialDetails> answered;
    // The zero-delay timer fires only once the event loop runs, which happens inside the modal
    // dialog AskMemorialDetails opens, so the lambda can find that dialog; a failing QCOMPARE in
    // it returns from the lambda, not from the test slot.
    QTimer::singleShot(0, [] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box) return;
      // Looks up a line edit by object name; a name the dialog lacks gives null.
      const auto edit = [box](const char* name) {
        return box->findChild<QLineEdit*>(QLatin1String(name));
      };
      QCOMPARE(edit("txtTitle")->text(), QStringLiteral("Edifício Aurora"));
      // The surrounding spaces here are what the trimmed author at the end checks.
      edit("txtAuthor")->setText(QStringLiteral("  Eng. Joana Silva "));
      edit("txtColumn")->setText(QStringLiteral("P7"));
      // Clicking OK ends the modal dialog so AskMemorialDetails returns with the edited values.
      box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    // Only the title is suggested; author and column start empty, so the test also sees the title
    // kept as suggested.
    answered = ui::AskMemorialDetails(nullptr, {QStringLiteral("Edifício Aurora"), {}, {}});
    QVERIFY(answered.has_value());
    QCOMPARE(answered->title, QStringLiteral("Edifício Aurora"));
    QCOMPARE(answered->author, QStringLiteral("Eng. Joana Silva"));
    QCOMPARE(answered->column, QStringLiteral("P7"));
  }

  // The expected list holds five numbers because, with d' as the placement, the cover is never
  // read and My is compared separately as an optional.
  void readsTheColumn_data() {
    QTest::addColumn<modRun::NumberFormat>("format");
    QTest::addColumn<ui::DesignTexts>("texts");   // hx, hy, d', c, Nd, Mx, My
    QTest::addColumn<QList<double>>("expected");  // hx, hy, d', Nd, Mx
    QTest::addColumn<std::optional<double>>("My");
    QTest::newRow("whole numbers")
        << kComma << Texts("50", "20", "5", "", "700", "9000", "")
        << QList<double>{50, 20, 5, 700, 9000} << std::optional<double>();
    QTest::newRow("decimal comma")
        << kComma << Texts("50,5", "19,5", "4,5", "", "700", "9000", "")
        << QList<double>{50.5, 19.5, 4.5, 700, 9000} << std::optional<double>();
    QTest::newRow("decimal point")
        << kPoint << Texts("50.5", "19.5", "4.5", "", "700", "9000", "1200.5")
        << QList<double>{50.5, 19.5, 4.5, 700, 9000} << std::optional(1200.5);
    // Under kComma the point groups thousands, so "1.200" gives 1200 and "12.000" gives 12000.
    QTest::newRow("grouped thousands")
        << kComma << Texts("50", "20", "5", "", "1.200", "12.000", "3.000")
        << QList<double>{50, 20, 5, 1200, 12000} << std::optional(3000.0);
    // An empty Mx reads as 0, but an empty My leaves the optional unset rather than 0; the next
    // row shows a typed 0 does set it.
    QTest::newRow("no moment typed reads 0, no My leaves y unchecked")
        << kPoint << Texts("50", "20", "5", "", "700", "", "") << QList<double>{50, 20, 5, 700, 0}
        << std::optional<double>();
    QTest::newRow("My typed as 0 checks both directions")
        << kPoint << Texts("50", "20", "5", "", "700", "", "0") << QList<double>{50, 20, 5, 700, 0}
        << std::optional(0.0);
    QTest::newRow("a negative moment stays negative")
        << kPoint << Texts("50", "20", "5", "", "700", "-9000", "-100")
        << QList<double>{50, 20, 5, 700, -9000} << std::optional(-100.0);
    // The cover field is not read while d' is the choice, whatever it holds.
    QTest::newRow("the cover field is left alone")
        << kPoint << Texts("50", "20", "5", "x", "700", "9000", "")
        << QList<double>{50, 20, 5, 700, 9000} << std::optional<double>();
  }

  // Materials are set after the fetch since Texts leaves them at defaults; the check is that they
  // pass into the input unchanged.
  void readsTheColumn() {
    QFETCH(modRun::NumberFormat, format);
    QFETCH(ui::DesignTexts, texts);
    QFETCH(QList<double>, expected);
    QFETCH(std::optional<double>, My);
    texts.fckMPa = 70;
    texts.steel = "CA-60";
    texts.diagram = "parábola-retângulo";
    // ReadColumn returns a variant: a DesignRequest when every read field parses, otherwise the
    // Problems vector.
    const auto read = ui::ReadColumn(texts, format);
    QVERIFY(std::holds_alternative<ui::DesignRequest>(read));
    const auto& request = std::get<ui::DesignRequest>(read);
    const nbr::ColumnInput& input = request.input;
    QCOMPARE(input.hx, expected[0]);
    QCOMPARE(input.hy, expected[1]);
    // Dereferenced because the default placement is d', so dl must be set.
    QCOMPARE(*input.dl, expected[2]);
    // With d' chosen, neither cover nor environmental class is filled in.
    QVERIFY(!input.cover && !input.environmentalClass);
    QCOMPARE(input.Nd, expected[3]);
    QCOMPARE(input.Mx, expected[4]);
    QCOMPARE(input.My, My);
    QCOMPARE(input.materials.fckMPa, std::optional(70.0));
    QCOMPARE(input.materials.steel, std::string("CA-60"));
    QCOMPARE(input.materials.diagram, std::string("parábola-retângulo"));
    // Only fck is given, so fcd, fyd and fyk stay unset rather than being derived here.
    QVERIFY(!input.materials.fcdMPa && !input.materials.fydMPa && !input.materials.fykMPa);
    // Automatic bars: a design.
    QVERIFY(!request.bars);
  }

  // Every row passes an environmental class, but only the Caa row expects it in the input.
  void readsWhereTheBarsLieAndWhichBars_data() {
    QTest::addColumn<ui::Placement>("placement");
    QTest::addColumn<int>("environmentalClass");
    QTest::addColumn<bool>("given");
    QTest::addColumn<std::optional<double>>("dl");
    QTest::addColumn<std::optional<double>>("cover");
    QTest::addColumn<std::optional<int>>("caa");
    QTest::newRow("d' typed, bars searched")
        << ui::Placement::Dl << 2 << false << std::optional(4.5) << std::optional<double>()
        << std::optional<int>();
    QTest::newRow("cover typed, 3×2 φ 16 given")
        << ui::Placement::Cover << 2 << true << std::optional<double>() << std::optional(3.0)
        << std::optional<int>();
    QTest::newRow("CAA III, no field read")
        << ui::Placement::Caa << 3 << false << std::optional<double>() << std::optional<double>()
        << std::optional(3);
  }

  // Only the field the placement uses is read; given bars make a check.
  void readsWhereTheBarsLieAndWhichBars() {
    QFETCH(ui::Placement, placement);
    QFETCH(int, environmentalClass);
    QFETCH(bool, given);
    QFETCH(std::optional<double>, dl);
    QFETCH(std::optional<double>, cover);
    QFETCH(std::optional<int>, caa);
    // Under kComma, d' "4,5" reads as 4.5 and the cover "3" as 3.0, matching the rows.
    ui::DesignTexts texts = Texts("50", "20", "4,5", "3", "700", "9000", "");
    // The field not read may hold anything.
    if (placement != ui::Placement::Dl) texts.dl = "?";
    if (placement != ui::Placement::Cover) texts.cover = "?";
    texts.placement = placement;
    texts.environmentalClass = environmentalClass;
    // Layout 3 by 2 with a 16 mm diameter; the layout and diameter are checked only in the row
    // where the bars are given.
    texts.bars = ui::BarsChoice{given, {3, 2}, 16};
    const auto read = ui::ReadColumn(texts, kComma);
    QVERIFY(std::holds_alternative<ui::DesignRequest>(read));
    const auto& request = std::get<ui::DesignRequest>(read);
    QCOMPARE(request.input.dl, dl);
    QCOMPARE(request.input.cover, cover);
    QCOMPARE(request.input.environmentalClass, caa);
    // Bars present in the request means given bars to check; absent means bars to search.
    QCOMPARE(request.bars.has_value(), given);
    if (given) {
      QCOMPARE(request.bars->diameterMm, std::optional(16.0));
      QCOMPARE(request.input.layout.nx, 3);
      QCOMPARE(request.input.layout.ny, 2);
    }
  }

  // Each expected line is ProblemText's wording, in tab order; empty Mx and My are not named, nor
  // is the empty d'.
  void namesEveryUnreadableField_data() {
    QTest::addColumn<modRun::NumberFormat>("format");
    QTest::addColumn<ui::DesignTexts>("texts");
    QTest::addColumn<QStringList>("lines");
    // An empty d' takes the schema's 5 cm, as the tool takes it when none is typed.
    QTest::newRow("all empty but the moments and d'")
        << kComma << Texts("", "", "", "", "", "", "")
        << QStringList{"hx: está vazio", "hy: está vazio", "Nd: está vazio"};
    // The least value of a field is the schema's: a side is more than 0.
    QTest::newRow("a side of 0") << kComma << Texts("0", "20", "5", "", "700", "", "")
                                 << QStringList{"hx: “0” deve ser maior que 0"};
    // Under kComma the point is the grouping separator, so "0.8" is refused as misplaced grouping,
    // not read as 0.8.
    QTest::newRow("point under a comma locale")
        << kComma << Texts("50", "0.8", "5", "", "700", "", "")
        << QStringList{"hy: “0.8” tem um separador de milhar fora do lugar"};
    QTest::newRow("comma under a point locale")
        << kPoint << Texts("50", "20", "0,8", "", "700", "", "")
        << QStringList{"d': “0,8” tem um separador de milhar fora do lugar"};
    // "1e999" parses but overflows a double, so it is named too large rather than not a number;
    // all three bad fields are reported together.
    QTest::newRow("three bad, in tab order")
        << kPoint << Texts("5O", "20", "5", "", "700", "1e999", "x")
        << QStringList{"hx: “5O” não é um número", "Mx: “1e999” é grande demais",
                       "My: “x” não é um número"};
  }

  // γf and kN·m multiply what is typed: a product past a double is refused on its field,
  // never designed nor written as inf; γf below 1 is refused as the tool refuses it.
  void refusesScaledLoadsItCannotUse_data() {
    // Each row is read under kPoint in the slot, so "0.9" parses as a decimal.
    QTest::addColumn<ui::DesignTexts>("texts");
    QTest::addColumn<QStringList>("lines");
    // 10 × 1e308 passes the largest double, about 1.8e308, so Nd is refused even though 1e308
    // alone fits.
    ui::DesignTexts force = Texts("50", "20", "5", "", "1e308", "1", "");
    force.gammaF = "10";
    QTest::newRow("γf 10 × Nd 1e308") << force << QStringList{"Nd: “1e308” é grande demais"};
    ui::DesignTexts moment = Texts("50", "20", "5", "", "700", "1e307", "");
    // The row's name gives the kN·m factor as 100: 100 × 1e307 = 1e309, past a double.
    moment.momentUnit = ui::MomentUnit::kNm;
    QTest::newRow("100 × Mx 1e307 kN·m") << moment << QStringList{"Mx: “1e307” é grande demais"};
    ui::DesignTexts below = Texts("50", "20", "5", "", "700", "1", "");
    below.gammaF = "0.9";
    QTest::newRow("γf 0.9") << below << QStringList{"γf: “0.9” deve ser ao menos 1"};
  }

  void refusesScaledLoadsItCannotUse() {
    QFETCH(ui::DesignTexts, texts);
    QFETCH(QStringList, lines);
    const auto read = ui::ReadColumn(texts, kPoint);
    // get_if yields null if a request came back, which fails the QVERIFY before the dereference.
    const auto* problems = std::get_if<std::vector<ui::FieldProblem>>(&read);
    QVERIFY(problems);
    QStringList got;
    for (const auto& problem : *problems) got << QString::fromStdString(ui::ProblemText(problem));
    QCOMPARE(got, lines);
  }

  void namesEveryUnreadableField() {
    QFETCH(modRun::NumberFormat, format);
    QFETCH(ui::DesignTexts, texts);
    QFETCH(QStringList, lines);
    const auto read = ui::ReadColumn(texts, format);
    QVERIFY(std::holds_alternative<Problems>(read));
    QStringList shown;
    for (const ui::FieldProblem& problem : std::get<Problems>(read)) {
      shown << QString::fromStdString(ui::ProblemText(problem));
    }
    QCOMPARE(shown, lines);
  }

  // With the cover chosen, an empty c is named like any other field.
  void namesTheCoverWhenItIsRead() {
    // The empty d' is not named here because, with the cover chosen, that field is not read.
    ui::DesignTexts texts = Texts("50", "20", "", "", "700", "", "");
    texts.placement = ui::Placement::Cover;
    const auto read = ui::ReadColumn(texts, kComma);
    QVERIFY(std::holds_alternative<Problems>(read));
    QCOMPARE(std::get<Problems>(read).size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(ui::ProblemText(std::get<Problems>(read).front())),
             QStringLiteral("c: está vazio"));
  }

  // b becomes hy, d plus d' becomes hx, d' and Nd are copied; fcd, fyd and As1 are not carried
  // over.
  void prefillsFromTheWindowsTexts_data() {
    QTest::addColumn<modRun::NumberFormat>("format");
    QTest::addColumn<modRun::InputTexts>("window");  // fcd, fyd, b, d, d', Nd, As1
    QTest::addColumn<QStringList>("expected");       // hy, hx, d', Nd
    QTest::newRow("worked example")
        << kComma << modRun::InputTexts{"10,7", "434,8", "20", "45", "5", "700", "2"}
        << QStringList{"20", "50", "5", "700"};
    // 45,3 + 5 in double is 50,300000000000004; typed decimals give a typed decimal.
    QTest::newRow("decimal sum") << kComma << modRun::InputTexts{"10,7", "434,8", "20", "45,3",
                                                                 "5",    "700",   "2"}
                                 << QStringList{"20", "50,3", "5", "700"};
    // 0.1 + 0.2 must appear as "0.3", not the double sum 0.30000000000000004.
    QTest::newRow("0.1 + 0.2") << kPoint << modRun::InputTexts{"10.7", "434.8", "20", "0.1",
                                                               "0.2",  "700",   "2"}
                               << QStringList{"20", "0.3", "0.2", "700"};
    // Blanks around b are dropped and Nd's grouping removed, so "1,500.5" becomes "1500.5".
    QTest::newRow("blanks and grouping")
        << kPoint << modRun::InputTexts{"10.7", "434.8", " 20 ", "45", "5", "1,500.5", "2"}
        << QStringList{"20", "50", "5", "1500.5"};
    // An unreadable b leaves hy empty while hx is still 45 + 5 = 50; an empty Nd stays empty.
    QTest::newRow("unreadable fields stay empty")
        << kComma << modRun::InputTexts{"10,7", "434,8", "vinte", "45", "5", "", "2"}
        << QStringList{"", "50", "5", ""};
    // Without d no height can be summed, so hx stays empty while hy and d' are still filled.
    QTest::newRow("no h without d")
        << kComma << modRun::InputTexts{"10,7", "434,8", "20", "", "5", "700", "2"}
        << QStringList{"20", "", "5", "700"};
  }

  // Besides the four prefilled texts, checks that moments start empty, bars are not given, and the
  // materials start at fck 25, CA-50 and the rectangular diagram.
  void prefillsFromTheWindowsTexts() {
    QFETCH(modRun::NumberFormat, format);
    QFETCH(modRun::InputTexts, window);
    QFETCH(QStringList, expected);
    const ui::DesignTexts texts = ui::PrefillTexts(window, format);
    QCOMPARE(QString::fromStdString(texts.hy), expected[0]);
    QCOMPARE(QString::fromStdString(texts.hx), expected[1]);
    QCOMPARE(QString::fromStdString(texts.dl), expected[2]);
    QCOMPARE(QString::fromStdString(texts.Nd), expected[3]);
    QCOMPARE(QString::fromStdString(texts.Mx), QString());
    QCOMPARE(QString::fromStdString(texts.My), QString());
    QCOMPARE(texts.bars.given, false);
    QCOMPARE(texts.fckMPa, 25);
    QCOMPARE(texts.steel, std::string("CA-50"));
    QCOMPARE(texts.diagram, std::string("retangular"));
  }
};

// Runs every slot with the given command-line arguments; the result is QTest::qExec's count of
// failed tests, 0 when all pass.
int RunDesignInputsTests(int argc, char** argv) {
  DesignInputsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "designinputs_test.moc"
