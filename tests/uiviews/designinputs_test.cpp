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

const modRun::NumberFormat kComma{",", "."};
const modRun::NumberFormat kPoint{".", ","};

using Problems = std::vector<ui::FieldProblem>;

}  // namespace

Q_DECLARE_METATYPE(modRun::NumberFormat)
Q_DECLARE_METATYPE(ui::DesignTexts)
Q_DECLARE_METATYPE(modRun::InputTexts)

class DesignInputsTest : public QObject {
  Q_OBJECT

 private slots:
  // The details' own dialog: the three fields start from what is suggested, and OK gives
  // what they hold, trimmed.
  void memorialDetailsDialog() {
    std::optional<ui::MemorialDetails> answered;
    QTimer::singleShot(0, [] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box) return;
      const auto edit = [box](const char* name) {
        return box->findChild<QLineEdit*>(QLatin1String(name));
      };
      QCOMPARE(edit("txtTitle")->text(), QStringLiteral("Edifício Aurora"));
      edit("txtAuthor")->setText(QStringLiteral("  Eng. Joana Silva "));
      edit("txtColumn")->setText(QStringLiteral("P7"));
      box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    answered = ui::AskMemorialDetails(nullptr, {QStringLiteral("Edifício Aurora"), {}, {}});
    QVERIFY(answered.has_value());
    QCOMPARE(answered->title, QStringLiteral("Edifício Aurora"));
    QCOMPARE(answered->author, QStringLiteral("Eng. Joana Silva"));
    QCOMPARE(answered->column, QStringLiteral("P7"));
  }

  void readsTheColumn_data() {
    QTest::addColumn<modRun::NumberFormat>("format");
    QTest::addColumn<ui::DesignTexts>("texts");
    QTest::addColumn<QList<double>>("expected");  // b, d, d', Nd, Md
    QTest::newRow("whole numbers") << kComma << ui::DesignTexts{"20", "50", "5", "700", "9000"}
                                   << QList<double>{20, 45, 5, 700, 9000};
    // d = h − d' = 50,5 − 4,5 = 46
    QTest::newRow("decimal comma")
        << kComma << ui::DesignTexts{"19,5", "50,5", "4,5", "700", "9000"}
        << QList<double>{19.5, 46, 4.5, 700, 9000};
    QTest::newRow("decimal point")
        << kPoint << ui::DesignTexts{"19.5", "50.5", "4.5", "700", "9000"}
        << QList<double>{19.5, 46, 4.5, 700, 9000};
    QTest::newRow("grouped thousands")
        << kComma << ui::DesignTexts{"20", "50", "5", "1.200", "12.000"}
        << QList<double>{20, 45, 5, 1200, 12000};
    QTest::newRow("no moment typed reads 0")
        << kPoint << ui::DesignTexts{"20", "50", "5", "700", ""}
        << QList<double>{20, 45, 5, 700, 0};
    QTest::newRow("a negative moment stays negative")
        << kPoint << ui::DesignTexts{"20", "50", "5", "700", "-9000"}
        << QList<double>{20, 45, 5, 700, -9000};
  }

  void readsTheColumn() {
    QFETCH(modRun::NumberFormat, format);
    QFETCH(ui::DesignTexts, texts);
    QFETCH(QList<double>, expected);
    texts.fckMPa = 70;
    texts.steel = "CA-60";
    texts.diagram = "parábola-retângulo";
    const auto read = ui::ReadColumn(texts, format);
    QVERIFY(std::holds_alternative<nbr::ColumnInput>(read));
    const auto& input = std::get<nbr::ColumnInput>(read);
    QCOMPARE(input.hy, expected[0]);
    QCOMPARE(input.hx - *input.dl, expected[1]);
    QCOMPARE(*input.dl, expected[2]);
    QCOMPARE(input.Nd, expected[3]);
    QCOMPARE(input.Mx, expected[4]);
    QCOMPARE(input.materials.fckMPa, std::optional(70.0));
    QCOMPARE(input.materials.steel, std::string("CA-60"));
    QCOMPARE(input.materials.diagram, std::string("parábola-retângulo"));
    QVERIFY(!input.materials.fcdMPa && !input.materials.fydMPa && !input.materials.fykMPa);
  }

  void namesEveryUnreadableField_data() {
    QTest::addColumn<modRun::NumberFormat>("format");
    QTest::addColumn<ui::DesignTexts>("texts");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("all empty but the moment")
        << kComma << ui::DesignTexts{"", "", "", "", ""}
        << QStringList{"b: está vazio", "h: está vazio", "d': está vazio", "Nd: está vazio"};
    QTest::newRow("point under a comma locale")
        << kComma << ui::DesignTexts{"0.8", "50", "5", "700", ""}
        << QStringList{"b: “0.8” tem um separador de milhar fora do lugar"};
    QTest::newRow("comma under a point locale")
        << kPoint << ui::DesignTexts{"20", "50", "0,8", "700", ""}
        << QStringList{"d': “0,8” tem um separador de milhar fora do lugar"};
    QTest::newRow("two bad, in tab order")
        << kPoint << ui::DesignTexts{"20", "5O", "5", "700", "1e999"}
        << QStringList{"h: “5O” não é um número", "Md: “1e999” é grande demais"};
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

  void prefillsFromTheWindowsTexts_data() {
    QTest::addColumn<modRun::NumberFormat>("format");
    QTest::addColumn<modRun::InputTexts>("window");  // fcd, fyd, b, d, d', Nd, As1
    QTest::addColumn<QStringList>("expected");       // b, h, d', Nd
    QTest::newRow("worked example")
        << kComma << modRun::InputTexts{"10,7", "434,8", "20", "45", "5", "700", "2"}
        << QStringList{"20", "50", "5", "700"};
    // 45,3 + 5 in double is 50,300000000000004; typed decimals give a typed decimal.
    QTest::newRow("decimal sum") << kComma << modRun::InputTexts{"10,7", "434,8", "20", "45,3",
                                                                 "5",    "700",   "2"}
                                 << QStringList{"20", "50,3", "5", "700"};
    QTest::newRow("0.1 + 0.2") << kPoint << modRun::InputTexts{"10.7", "434.8", "20", "0.1",
                                                               "0.2",  "700",   "2"}
                               << QStringList{"20", "0.3", "0.2", "700"};
    QTest::newRow("blanks and grouping")
        << kPoint << modRun::InputTexts{"10.7", "434.8", " 20 ", "45", "5", "1,500.5", "2"}
        << QStringList{"20", "50", "5", "1500.5"};
    QTest::newRow("unreadable fields stay empty")
        << kComma << modRun::InputTexts{"10,7", "434,8", "vinte", "45", "5", "", "2"}
        << QStringList{"", "50", "5", ""};
    QTest::newRow("no h without d")
        << kComma << modRun::InputTexts{"10,7", "434,8", "20", "", "5", "700", "2"}
        << QStringList{"20", "", "5", "700"};
  }

  void prefillsFromTheWindowsTexts() {
    QFETCH(modRun::NumberFormat, format);
    QFETCH(modRun::InputTexts, window);
    QFETCH(QStringList, expected);
    const ui::DesignTexts texts = ui::PrefillTexts(window, format);
    QCOMPARE(QString::fromStdString(texts.b), expected[0]);
    QCOMPARE(QString::fromStdString(texts.h), expected[1]);
    QCOMPARE(QString::fromStdString(texts.dl), expected[2]);
    QCOMPARE(QString::fromStdString(texts.Nd), expected[3]);
    QCOMPARE(QString::fromStdString(texts.Md), QString());
    QCOMPARE(texts.fckMPa, 25);
    QCOMPARE(texts.steel, std::string("CA-50"));
    QCOMPARE(texts.diagram, std::string("retangular"));
  }
};

int RunDesignInputsTests(int argc, char** argv) {
  DesignInputsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "designinputs_test.moc"
