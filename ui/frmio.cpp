/*
 * The main window: a layout-free form of captions and line edits placed in twips, a menu of
 * actions, and the child windows it opens. calculate reads the seven field texts and runs
 * modRun::Calculate. It then fills the two output fields, keeps the results in lastResults_ and
 * emits calculated, which the diagram window follows once it exists. print writes whatever
 * lastResults_ holds. The diagram, design, column and building windows are created on first
 * request with this window as parent and only shown again afterwards. All messages go through
 * presenter_, a message box unless replaced.
 */
#include "ui/frmio.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <array>
#include <vector>

#include "calc/formatsignificant.h"
#include "report/localenumberformat.h"
#include "report/writeresults.h"
#include "ui/appicon.h"
#include "ui/buildingwindow.h"
#include "ui/designdialog.h"
#include "ui/designinputs.h"
#include "ui/diagramwindow.h"
#include "ui/fieldbehaviour.h"
#include "ui/fonts.h"
#include "ui/infotexts.h"
#include "ui/memberdialog.h"
#include "ui/memberinputs.h"
#include "ui/sectionpicture.h"

namespace ui {

namespace {

// Positions are laid out in twips; 15 twips make one pixel at 96 dpi.
constexpr QRect Twips(int left, int top, int width, int height) {
  // Integer division truncates each value; for example, 1695 twips give 113 px and 255 give 17 px.
  return {left / 15, top / 15, width / 15, height / 15};
}

// The client area is 698 by 259 pixels; the window adds the menu bar's height to it.
constexpr QSize kClientArea(10470 / 15, 3885 / 15);
constexpr qreal kLabelPoints = 12;
constexpr qreal kBlockTitlePoints = 11.25;

// One caption: its object name, text, pixel geometry, tooltip and point size.
struct LabelSpec {
  const char* name;
  std::string_view text;
  QRect geometry;
  const char* tooltip;  // empty: none
  qreal points;
};

// Field captions come from the field's info, so these labels follow the field table.
std::string_view LabelOf(modRun::Field field) { return modRun::InfoOf(field).label; }

// The size 11 must equal the number of entries listed.
const std::array<LabelSpec, 11> kLabels = {{
    {"Label24", "Input", Twips(120, 120, 1695, 255), "", kBlockTitlePoints},
    {"Label3", LabelOf(modRun::Field::fcdMPa), Twips(840, 600, 1095, 375),
     "resistência de cálculo do concreto à compressão", kLabelPoints},
    {"Label5", LabelOf(modRun::Field::fydMPa), Twips(3720, 600, 1095, 375),
     "Resistência de cálculo do aço à tração", kLabelPoints},
    {"Label6", LabelOf(modRun::Field::b), Twips(1200, 1200, 735, 375), "Largura da seção",
     kLabelPoints},
    {"Label8", LabelOf(modRun::Field::d), Twips(4080, 1200, 735, 375), "Altura útil da seção",
     kLabelPoints},
    {"Label19", LabelOf(modRun::Field::dl), Twips(1080, 1800, 855, 375),
     "Distância da face ao cg da armadura", kLabelPoints},
    {"Label1", LabelOf(modRun::Field::As1), Twips(3720, 1800, 1095, 375),
     "Área de 1 barra de armadura", kLabelPoints},
    {"Label35", LabelOf(modRun::Field::Nd), Twips(1080, 2400, 855, 375),
     "Força normal de cálculo de compressão ", kLabelPoints},
    {"Label26", "Output", Twips(120, 2880, 1695, 255), "", kBlockTitlePoints},
    {"Label25_0", modRun::kLabelRo, Twips(1320, 3360, 735, 375), "Taxa de armadura", kLabelPoints},
    {"Label25_1", modRun::kLabelMRdx, Twips(3240, 3360, 1575, 375), "Momento resistente de cálculo",
     kLabelPoints},
}};

// Every field is 57 by 26 pixels.
constexpr QSize kFieldSize(855 / 15, 390 / 15);

// Its top 240 twips lie above the client area, so the drawing's top is cut off.
constexpr QRect kPicture = Twips(6000, -240, 4215, 3855);

// The size is passed explicitly because a string_view need not end in a null.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// format_ follows the locale, so numbers are read and shown as that locale writes them.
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

  // Actions come first, because createMenus adds them and createControls hands actions() to
  // ShortcutsFirst.
  createActions();
  createMenus();
  // No layout: resizing the window moves and scales nothing, it only shows more or less.
  auto* client = new QWidget(this);
  createControls(*client);
  setCentralWidget(client);

  // The window is sized to the client area plus the menu bar and centred on the screen's available
  // area.
  const QSize windowSize = kClientArea + QSize(0, menuBar()->sizeHint().height());
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, windowSize,
                                  screen()->availableGeometry()));
}

void frmIO::setMessagePresenter(MessagePresenter presenter) { presenter_ = std::move(presenter); }

void frmIO::createActions() {
  // Each action is also added to the window itself. Its shortcut then works with the menus closed,
  // and actions() returns it for ShortcutsFirst.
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
  // Ctrl+S ends the program here rather than saving anything.
  mnuExit = make("mnuExit", QStringLiteral("&Sair"), QKeySequence(Qt::CTRL | Qt::Key_S),
                 &frmIO::exitProgram);
  // Ctrl+C calculates; ShortcutsFirst keeps the line edits from claiming it for copying.
  mnuStart = make("mnuStart", QStringLiteral("&Calcula"), QKeySequence(Qt::CTRL | Qt::Key_C),
                  &frmIO::calculate);
  mnuContents =
      make("mnuContents", QStringLiteral("&Conteúdo"), QKeySequence(Qt::Key_F1), &frmIO::showHelp);
  mnuAbout =
      make("mnuAbout", QStringLiteral("&Sobre"), QKeySequence(Qt::Key_F2), &frmIO::showAbout);
  mnuDiagram = make("mnuDiagram", QStringLiteral("Diagrama N–M"),
                    QKeySequence(Qt::CTRL | Qt::Key_D), &frmIO::showDiagram);
  mnuDiagram->setToolTip(QStringLiteral("Mostra a curva de interação da última seção calculada"));
  mnuDesign = make("mnuDesign", QStringLiteral("Dimensionamento NBR 6118"),
                   QKeySequence(Qt::CTRL | Qt::Key_N), &frmIO::showDesign);
  mnuDesign->setToolTip(
      QStringLiteral("Dimensiona as barras da seção pelo modelo completo da NBR 6118"));
  mnuMember = make("mnuMember", QStringLiteral("Pilar NBR 6118"),
                   QKeySequence(Qt::CTRL | Qt::Key_P), &frmIO::showMember);
  mnuMember->setToolTip(QStringLiteral(
      "Verifica ou dimensiona o pilar com a esbeltez, a 2ª ordem e a envoltória mínima"));
  mnuBuilding = make("mnuBuilding", QStringLiteral("Edifício"), QKeySequence(Qt::CTRL | Qt::Key_B),
                     &frmIO::showBuilding);
  mnuBuilding->setToolTip(QStringLiteral(
      "Dimensiona os pilares de um edifício, lance a lance, em todas as combinações"));
}

void frmIO::createMenus() {
  QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("&Arquivo"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  mnuFile->addActions({mnuPrint, mnuExit});
  QMenu* mnuRun = menuBar()->addMenu(QStringLiteral("&Calcula"));
  mnuRun->setObjectName(QStringLiteral("mnuRun"));
  mnuRun->addActions({mnuStart, mnuDiagram, mnuDesign, mnuMember, mnuBuilding});
  QMenu* mnuHelp = menuBar()->addMenu(QStringLiteral("&Ajuda"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  mnuHelp->addActions({mnuContents, mnuAbout});
}

void frmIO::createControls(QWidget& client) {
  // Labels first: where a label and its field overlap, the field lies on top.
  for (const LabelSpec& entry : kLabels) {
    auto* label = new QLabel(FromUtf8(entry.text), &client);
    label->setObjectName(QLatin1String(entry.name));
    label->setGeometry(entry.geometry);
    label->setFont(LabelFont(entry.points));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setToolTip(QString::fromUtf8(entry.tooltip));
  }

  // In tab order; the fields the user types into take Tab, the fixed data and the
  // outputs are read-only.
  struct FieldSpec {
    // A pointer to member: the loop stores each new field into the member it names.
    QLineEdit* frmIO::*member;
    const char* name;
    QPoint position;
    // Empty for the two output fields, which then get no fixed text.
    std::optional<modRun::Field> input;
    bool typed;
  };
  using modRun::Field;
  const FieldSpec fields[] = {
      {&frmIO::txtfcdMPa, "txtfcdMPa", Twips(1920, 480, 0, 0).topLeft(), Field::fcdMPa, false},
      {&frmIO::txtfydMPa, "txtfydMPa", Twips(4800, 480, 0, 0).topLeft(), Field::fydMPa, false},
      {&frmIO::txtb, "txtb", Twips(1920, 1080, 0, 0).topLeft(), Field::b, true},
      {&frmIO::txtd, "txtd", Twips(4800, 1080, 0, 0).topLeft(), Field::d, true},
      {&frmIO::txtdl, "txtdl", Twips(1920, 1680, 0, 0).topLeft(), Field::dl, false},
      {&frmIO::txtAs1, "txtAs1", Twips(4800, 1680, 0, 0).topLeft(), Field::As1, true},
      {&frmIO::txtNd, "txtNd", Twips(1920, 2280, 0, 0).topLeft(), Field::Nd, true},
      {&frmIO::txtMRdx, "txtMRdx", Twips(4800, 3240, 0, 0).topLeft(), std::nullopt, false},
      {&frmIO::txtRo, "txtRo", Twips(1920, 3240, 0, 0).topLeft(), std::nullopt, false},
  };

  // Built with every action the window holds at this point, so all menu shortcuts win over the
  // fields.
  auto* shortcutsFirst = new ShortcutsFirst(actions(), this);
  QPalette blueText = client.palette();
  // Text is the palette role a line edit draws its contents in.
  blueText.setColor(QPalette::Text, QColor(0x00, 0x00, 0xFF));
  std::vector<QWidget*> typedFields;
  for (const FieldSpec& entry : fields) {
    auto* field = new QLineEdit(&client);
    this->*entry.member = field;
    field->setObjectName(QLatin1String(entry.name));
    field->setGeometry(QRect(entry.position, kFieldSize));
    field->setFont(FieldFont());
    field->setPalette(blueText);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Read-only fields can be clicked and their text selected, but Tab passes them by.
    field->setReadOnly(!entry.typed);
    field->setFocusPolicy(entry.typed ? Qt::StrongFocus : Qt::ClickFocus);
    // A field whose info has a fixed value is prefilled with it, written with significant digits
    // in the locale's format.
    const std::optional<float> fixed =
        entry.input ? modRun::InfoOf(*entry.input).fixed : std::nullopt;
    if (fixed) field->setText(FromUtf8(modRun::FormatSignificant(*fixed, format_)));
    shortcutsFirst->attach(*field);
    if (entry.typed) typedFields.push_back(field);
  }

  auto* picture = new SectionPicture(&client);
  picture->setObjectName(QStringLiteral("Picture1"));
  picture->setGeometry(kPicture);
  // The tab chain runs picture, each typed field in array order, then back to the picture.
  // Read-only fields take only ClickFocus and stay out of it.
  QWidget* previous = picture;
  for (QWidget* field : typedFields) {
    QWidget::setTabOrder(previous, field);
    previous = field;
  }
  QWidget::setTabOrder(previous, picture);
  // Focus starts on the width field, the first typed one.
  txtb->setFocus();
}

// The order must match InputTexts' members: Nd comes before As1 here, unlike in the field array.
modRun::InputTexts frmIO::inputTexts() const {
  return {
      txtfcdMPa->text().toStdString(), txtfydMPa->text().toStdString(), txtb->text().toStdString(),
      txtd->text().toStdString(),      txtdl->text().toStdString(),     txtNd->text().toStdString(),
      txtAs1->text().toStdString(),
  };
}

void frmIO::calculate() {
  // On failure, the output fields and lastResults_ keep the previous run's values.
  auto outcome = modRun::Calculate(inputTexts(), format_);
  if (const auto* failure = std::get_if<modRun::Failure>(&outcome)) {
    presenter_({FromUtf8(modRun::MessageText(failure->message)), MessageIcon::Critical});
    return;
  }
  auto& results = std::get<modRun::Results>(outcome);
  txtRo->setText(QString::fromStdString(results.Ro));
  txtMRdx->setText(QString::fromStdString(results.MRdx));
  // The output texts are copied before the move, and the signal passes a reference to the stored
  // results.
  lastResults_ = std::move(results);
  emit calculated(*lastResults_);
}

void frmIO::print() {
  // WriteResults takes the optional itself, so printing before any calculation is left to it to
  // answer. A failure text is shown as an error.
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

// Closing it ends the program, with no question and nothing saved: the other windows are
// its children, so they neither keep the program running nor outlive it.
void frmIO::exitProgram() { close(); }

void frmIO::showDiagram() {
  // Made once: the results already saved are drawn right away, and later calculations reach the
  // window through the single connection made here.
  if (!diagram_) {
    diagram_ = new DiagramWindow(format_, this);
    if (lastResults_) diagram_->showResults(*lastResults_);
    connect(this, &frmIO::calculated, diagram_, &DiagramWindow::showResults);
  }
  // show, raise and activateWindow together bring an existing window to the front with focus.
  diagram_->show();
  diagram_->raise();
  diagram_->activateWindow();
}

// A closed dialog opens again on the main window's section; an open one is only raised,
// as the user left it.
void frmIO::showDesign() {
  if (!design_) {
    // PrefillTexts starts from the fields' current texts, not lastResults_, so edits not yet
    // calculated carry over.
    design_ = new DesignDialog(format_, PrefillTexts(inputTexts(), format_), this);
  } else if (!design_->isVisible()) {
    design_->takeSection(PrefillTexts(inputTexts(), format_));
  }
  design_->show();
  design_->raise();
  design_->activateWindow();
}

// The column dialog keeps its own inputs between runs; the main window's section fills it
// only the first time, before there is anything to remember.
void frmIO::showMember() {
  if (!member_) {
    // The braces pass a default-constructed value as the third argument.
    member_ = new MemberDialog(format_, PrefillMemberTexts(inputTexts(), format_), {}, this);
  }
  member_->show();
  member_->raise();
  member_->activateWindow();
}

void frmIO::showBuilding() {
  // The building window is given an empty QString as its second argument.
  if (!building_) building_ = new BuildingWindow(format_, QString(), this);
  building_->show();
  building_->raise();
  building_->activateWindow();
}

}  // namespace ui
