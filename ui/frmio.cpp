#include "ui/frmio.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <array>

#include "calc/formatsignificant.h"
#include "report/localenumberformat.h"
#include "report/writeresults.h"
#include "ui/appicon.h"
#include "ui/fieldbehaviour.h"
#include "ui/fonts.h"
#include "ui/infotexts.h"
#include "ui/sectionpicture.h"

namespace ui {

namespace {

// Positions are laid out in twips; 15 twips make one pixel at 96 dpi.
constexpr QRect Twips(int left, int top, int width, int height) {
  return {left / 15, top / 15, width / 15, height / 15};
}

constexpr QSize kClientArea(10470 / 15, 3885 / 15);
constexpr qreal kLabelPoints = 12;
constexpr qreal kBlockTitlePoints = 11.25;

struct LabelSpec {
  const char* name;
  const char* text;
  QRect geometry;
  const char* tooltip;  // empty: none
  qreal points;
};

const std::array<LabelSpec, 11> kLabels = {{
    {"Label24", "Input", Twips(120, 120, 1695, 255), "", kBlockTitlePoints},
    {"Label3", "fcd(MPa)", Twips(840, 600, 1095, 375),
     "resistência de cálculo do concreto à compressão", kLabelPoints},
    {"Label5", "fyd(MPa)", Twips(3720, 600, 1095, 375), "Resistência de cálculo do aço à tração",
     kLabelPoints},
    {"Label6", "b(cm)", Twips(1200, 1200, 735, 375), "Largura da seção", kLabelPoints},
    {"Label8", "d(cm)", Twips(4080, 1200, 735, 375), "Altura útil da seção", kLabelPoints},
    {"Label19", "d'(cm)", Twips(1080, 1800, 855, 375), "Distância da face ao cg da armadura",
     kLabelPoints},
    {"Label1", "As1(cm²)", Twips(3720, 1800, 1095, 375), "Área de 1 barra de armadura",
     kLabelPoints},
    {"Label35", "Nd(kN)", Twips(1080, 2400, 855, 375), "Força normal de cálculo de compressão ",
     kLabelPoints},
    {"Label26", "Output", Twips(120, 2880, 1695, 255), "", kBlockTitlePoints},
    {"Label25_0", "ρ(%)", Twips(1320, 3360, 735, 375), "Taxa de armadura", kLabelPoints},
    {"Label25_1", "MRdx(kN.cm)", Twips(3240, 3360, 1575, 375), "Momento resistente de cálculo",
     kLabelPoints},
}};

struct FieldSpec {
  const char* name;
  QPoint position;
  std::optional<float> preset;  // the fixed material data, shown in the user's format
};

// In tab order; the fields with a preset and the outputs are read-only.
const std::array<FieldSpec, 9> kFields = {{
    {"txtfcdMPa", Twips(1920, 480, 0, 0).topLeft(), 10.7f},
    {"txtfydMPa", Twips(4800, 480, 0, 0).topLeft(), 434.8f},
    {"txtb", Twips(1920, 1080, 0, 0).topLeft(), std::nullopt},
    {"txtd", Twips(4800, 1080, 0, 0).topLeft(), std::nullopt},
    {"txtdl", Twips(1920, 1680, 0, 0).topLeft(), 5.0f},
    {"txtAs1", Twips(4800, 1680, 0, 0).topLeft(), std::nullopt},
    {"txtNd", Twips(1920, 2280, 0, 0).topLeft(), std::nullopt},
    {"txtMRdx", Twips(4800, 3240, 0, 0).topLeft(), std::nullopt},
    {"txtRo", Twips(1920, 3240, 0, 0).topLeft(), std::nullopt},
}};

constexpr QSize kFieldSize(855 / 15, 390 / 15);
const std::array<const char*, 4> kTypedFields = {"txtb", "txtd", "txtAs1", "txtNd"};

// Its top 240 twips lie above the client area, so the drawing's top is cut off.
constexpr QRect kPicture = Twips(6000, -240, 4215, 3855);

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

frmIO::frmIO(const QLocale& locale, QWidget* parent)
    : QMainWindow(parent),
      format_(modPrint::NumberFormatOf(locale)),
      presenter_([this](const MessageRequest& request) { ShowMessageBox(request, this); }) {
  // A minimise button and a resizable frame, but no maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("TALPEX24"));
  setWindowIcon(QIcon(QPixmap::fromImage(AppIconImage())));

  createActions();
  createMenus();
  // No layout: resizing the window moves and scales nothing, it only shows more or less.
  auto* client = new QWidget(this);
  createControls(*client);
  setCentralWidget(client);

  const QSize windowSize = kClientArea + QSize(0, menuBar()->sizeHint().height());
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, windowSize,
                                  screen()->availableGeometry()));
}

void frmIO::setMessagePresenter(MessagePresenter presenter) { presenter_ = std::move(presenter); }

void frmIO::createActions() {
  const auto make = [this](const char* name, const QString& text, const QKeySequence& keys,
                           void (frmIO::*slot)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
    return action;
  };
  mnuPrint = make("mnuPrint", QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_I),
                  &frmIO::print);
  mnuExit = make("mnuExit", QStringLiteral("&Sair"), QKeySequence(Qt::CTRL | Qt::Key_S),
                 &frmIO::exitProgram);
  mnuStart = make("mnuStart", QStringLiteral("&Calcula"), QKeySequence(Qt::CTRL | Qt::Key_C),
                  &frmIO::calculate);
  mnuContents =
      make("mnuContents", QStringLiteral("&Conteúdo"), QKeySequence(Qt::Key_F1), &frmIO::showHelp);
  mnuAbout =
      make("mnuAbout", QStringLiteral("&Sobre"), QKeySequence(Qt::Key_F2), &frmIO::showAbout);
}

void frmIO::createMenus() {
  QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("&Arquivo"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  mnuFile->addActions({mnuPrint, mnuExit});
  QMenu* mnuRun = menuBar()->addMenu(QStringLiteral("&Calcula"));
  mnuRun->setObjectName(QStringLiteral("mnuRun"));
  mnuRun->addAction(mnuStart);
  QMenu* mnuHelp = menuBar()->addMenu(QStringLiteral("&Ajuda"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  mnuHelp->addActions({mnuContents, mnuAbout});
}

void frmIO::createControls(QWidget& client) {
  // Labels first: where a label and its field overlap, the field lies on top.
  for (const LabelSpec& entry : kLabels) {
    auto* label = new QLabel(QString::fromUtf8(entry.text), &client);
    label->setObjectName(QLatin1String(entry.name));
    label->setGeometry(entry.geometry);
    label->setFont(LabelFont(entry.points));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setToolTip(QString::fromUtf8(entry.tooltip));
  }

  auto* shortcutsFirst = new ShortcutsFirst(actions(), this);
  QPalette blueText = client.palette();
  blueText.setColor(QPalette::Text, QColor(0x00, 0x00, 0xFF));
  for (const FieldSpec& entry : kFields) {
    auto* field = new QLineEdit(&client);
    field->setObjectName(QLatin1String(entry.name));
    field->setGeometry(QRect(entry.position, kFieldSize));
    field->setFont(FieldFont());
    field->setPalette(blueText);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const bool typed = std::find(kTypedFields.begin(), kTypedFields.end(),
                                 std::string_view(entry.name)) != kTypedFields.end();
    // Read-only fields can be clicked and their text selected, but Tab passes them by.
    field->setReadOnly(!typed);
    field->setFocusPolicy(typed ? Qt::StrongFocus : Qt::ClickFocus);
    if (entry.preset) field->setText(FromUtf8(modRun::FormatSignificant(*entry.preset, format_)));
    shortcutsFirst->attach(*field);
  }

  auto* picture = new SectionPicture(&client);
  picture->setObjectName(QStringLiteral("Picture1"));
  picture->setGeometry(kPicture);

  QWidget* previous = picture;
  for (const char* name : kTypedFields) {
    QWidget::setTabOrder(previous, field(name));
    previous = field(name);
  }
  QWidget::setTabOrder(previous, picture);
  field("txtb")->setFocus();
}

QLineEdit* frmIO::field(const char* name) const {
  return findChild<QLineEdit*>(QLatin1String(name));
}

void frmIO::calculate() {
  const modRun::InputTexts texts{
      field("txtfcdMPa")->text().toStdString(), field("txtfydMPa")->text().toStdString(),
      field("txtb")->text().toStdString(),      field("txtd")->text().toStdString(),
      field("txtdl")->text().toStdString(),     field("txtNd")->text().toStdString(),
      field("txtAs1")->text().toStdString(),
  };
  auto outcome = modRun::Calculate(texts, format_);
  if (const auto* message = std::get_if<modRun::Message>(&outcome)) {
    presenter_({FromUtf8(modRun::MessageText(*message)), MessageIcon::Critical});
    return;
  }
  auto& results = std::get<modRun::Results>(outcome);
  field("txtRo")->setText(QString::fromStdString(results.Ro));
  field("txtMRdx")->setText(QString::fromStdString(results.MRdx));
  lastResults_ = std::move(results);
}

void frmIO::print() {
  const std::optional<std::string> failure = modPrint::WriteResults(lastResults_, format_);
  if (failure) {
    presenter_({QString::fromStdString(*failure), MessageIcon::Critical});
    return;
  }
  presenter_({QStringLiteral("O arquivo ZEMPRA.TXT foi escrito no modo output"),
              MessageIcon::Information});
}

void frmIO::showHelp() { presenter_({HelpText(), MessageIcon::None, QStringLiteral("Ajuda")}); }

void frmIO::showAbout() { presenter_({AboutText(), MessageIcon::None, QStringLiteral("Sobre")}); }

// The only window: closing it ends the program, with no question and nothing saved.
void frmIO::exitProgram() { close(); }

}  // namespace ui
