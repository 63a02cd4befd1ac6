/*
 * Builders and readers for the form widgets of both dialogs. Each builder creates a widget
 * parented to the given widget and sets its object name, tooltip and accessibility text. Each "Of"
 * reader decodes the item data its builder stored. Placement combos encode the choice as an int:
 * 0, -1, or a class number. In the bar widgets, the spin boxes and diameter combo are enabled only
 * when the mode combo says the bars are given. Invalid fields are marked through a dynamic
 * property that the style sheet from InvalidFieldSheet matches.
 */
#include "ui/formparts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSpinBox>
#include <QStyle>

#include "calc/formatreadable.h"
#include "nbr/code/detailing.h"
#include "nbr/code/rules.h"
#include "ui/schemafield.h"
#include "ui/statuscolours.h"

namespace ui {
namespace {

// Indexed by class minus one, so it must hold at least nbr::kEnvironmentalClasses names.
const char* const kClassNames[] = {"I", "II", "III", "IV"};

}  // namespace

// The buddy is dereferenced and must not be null. It gets the same tooltip, with the caption as
// its accessible name and the tip as its description, so a screen reader names the field by its
// caption.
QLabel* Caption(const QString& text, QWidget* buddy, const QString& tip, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  label->setToolTip(tip);
  buddy->setToolTip(tip);
  buddy->setAccessibleName(text);
  buddy->setAccessibleDescription(tip);
  return label;
}

// The name must be a null-terminated string, since QLatin1String reads it up to its end.
QLabel* ValueLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(QStringLiteral("—"), parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Long values wrap at their spaces rather than widen the dialog past a small screen.
  label->setWordWrap(true);
  return label;
}

QLabel* BusyLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("lblBusy"));
  label->setTextFormat(Qt::PlainText);
  label->setToolTip(QStringLiteral("O dimensionamento dos dados novos ainda corre"));
  label->setAccessibleName(QStringLiteral("Cálculo em andamento"));
  // As wide when empty as when it speaks, so the verdict beside it does not move.
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("calculando…")));
  return label;
}

// Emptying the text instead of hiding the label keeps its minimum width in the layout.
void ShowBusy(QLabel& label, bool busy) {
  label.setText(busy ? QStringLiteral("calculando…") : QString());
}

// WindowText is the palette role a QLabel draws its text in.
void SetColour(QLabel& label, const QColor& colour) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
}

// The selector matches only line edits whose kInvalidProperty is true. The frame colour is the
// Failed mark colour chosen for the given palette.
QString InvalidFieldSheet(const QPalette& palette) {
  return QStringLiteral("QLineEdit[%1=\"true\"] { border: 2px solid %2; border-radius: 3px; }")
      .arg(QLatin1String(kInvalidProperty), MarkColour(Mark::Failed, palette).name());
}

// The accessible description always updates, falling back to the tooltip when there is no problem.
// The property and the re-polish only change when the invalid state flips, so repeated calls with
// the same state skip the polish.
void MarkField(QLineEdit& field, const std::optional<QString>& problem) {
  field.setAccessibleDescription(problem ? *problem : field.toolTip());
  const bool invalid = problem.has_value();
  if (field.property(kInvalidProperty).toBool() == invalid) return;
  field.setProperty(kInvalidProperty, invalid);
  // A dynamic property changes what the style sheet matches only on a fresh polish.
  field.style()->unpolish(&field);
  field.style()->polish(&field);
}

void LetShrink(QComboBox& combo) {
  // With this policy the size hint counts at least three characters of content rather than the
  // longest item.
  combo.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo.setMinimumContentsLength(3);
}

QComboBox* PlacementCombo(const modRun::NumberFormat& format, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setToolTip(
      QStringLiteral("Onde ficam os eixos das barras: d' informado, d' = c + φt + φ/2 com o "
                     "cobrimento c, ou o cobrimento da classe de agressividade (NBR 6118:2014, "
                     "Tabela 7.2)"));
  // Item data encodes the choice: 0 for d' given, -1 for cover c, and 1 to kEnvironmentalClasses
  // for a class. PlacementOf, EnvironmentalClassOf and SelectPlacement all rely on this encoding.
  combo->addItem(QStringLiteral("d' informado"), 0);
  combo->addItem(QStringLiteral("cobrimento c"), -1);
  for (int caa = 1; caa <= nbr::kEnvironmentalClasses; ++caa) {
    combo->addItem(QStringLiteral("CAA %1").arg(QLatin1String(kClassNames[caa - 1])), caa);
    // The class's nominal cover from NominalCover, formatted with the given format, goes in that
    // item's tooltip role.
    combo->setItemData(
        combo->count() - 1,
        QStringLiteral("Classe de agressividade %1: cobrimento nominal c = %2 cm")
            .arg(QLatin1String(kClassNames[caa - 1]),
                 QString::fromStdString(modRun::FormatReadable(nbr::NominalCover(caa), format))),
        Qt::ToolTipRole);
  }
  return combo;
}

// Data 0 gives Dl, any negative value Cover, and any positive one Caa; for example, 3 reads as
// Caa.
Placement PlacementOf(const QComboBox& combo) {
  const int data = combo.currentData().toInt();
  return data == 0 ? Placement::Dl : data < 0 ? Placement::Cover : Placement::Caa;
}

int EnvironmentalClassOf(const QComboBox& combo) {
  // The max turns the cover item's -1 into 0, so only class items yield a nonzero class.
  return std::max(0, combo.currentData().toInt());
}

// environmentalClass only counts for Caa. A class with no item, such as 0 or 5, makes findData
// return -1, and the current selection stays.
void SelectPlacement(QComboBox& combo, Placement placement, int environmentalClass) {
  const int data = placement == Placement::Dl      ? 0
                   : placement == Placement::Cover ? -1
                                                   : environmentalClass;
  const int index = combo.findData(data);
  if (index >= 0) combo.setCurrentIndex(index);
}

QComboBox* SchemaCombo(nbr::FieldId field, const char* name, QWidget* parent,
                       QVariant (*dataOf)(std::string_view value)) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QLatin1String(name));
  // The item data is chosen in this order: dataOf when given, else an int for number fields, else
  // the text itself. A number text of "25" becomes 25, and one that does not parse becomes 0.
  const bool number = nbr::FieldOf(field).kind == nbr::FieldKind::Number;
  for (const OfferedValue& value : OfferedValues(field)) {
    const QString data = QString::fromStdString(value.value);
    combo->addItem(QString::fromStdString(value.shown), dataOf   ? dataOf(value.value)
                                                        : number ? QVariant(data.toInt())
                                                                 : QVariant(data));
  }
  return combo;
}

QComboBox* MomentUnitCombo(QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QStringLiteral("cboMomentUnit"));
  combo->addItem(MomentUnitText(MomentUnit::kNcm), static_cast<int>(MomentUnit::kNcm));
  combo->addItem(MomentUnitText(MomentUnit::kNm), static_cast<int>(MomentUnit::kNm));
  combo->setToolTip(
      QStringLiteral("A unidade dos momentos digitados; os resultados saem sempre em kN·cm"));
  combo->setAccessibleName(QStringLiteral("Unidade dos momentos"));
  combo->setAccessibleDescription(combo->toolTip());
  return combo;
}

// Any data other than kNm's, including none, reads as kN·cm.
MomentUnit MomentUnitOf(const QComboBox& combo) {
  return combo.currentData().toInt() == static_cast<int>(MomentUnit::kNm) ? MomentUnit::kNm
                                                                          : MomentUnit::kNcm;
}

QString MomentUnitText(MomentUnit unit) {
  return unit == MomentUnit::kNm ? QStringLiteral("kN·m") : QStringLiteral("kN·cm");
}

QLabel* LoadsLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("lblLoads"));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setToolTip(
      QStringLiteral("As forças de cálculo: as digitadas vezes γf, os momentos em kN·cm"));
  label->setAccessibleName(QStringLiteral("Forças de cálculo"));
  label->setVisible(false);
  return label;
}

// An empty line hides the label, so it takes no room in the form.
void ShowLoads(QLabel& label, const std::string& line) {
  label.setText(QString::fromStdString(line));
  label.setVisible(!line.empty());
}

BarsWidgets MakeBarsWidgets(const modRun::NumberFormat& format, QWidget* parent) {
  BarsWidgets w;
  w.mode = new QComboBox(parent);
  w.mode->setObjectName(QStringLiteral("cboBars"));
  // The mode's data is the bool "given": false for automatic bars, true for given ones. BarsOf and
  // EnableBars read it from there.
  w.mode->addItem(QStringLiteral("automáticas"), false);
  w.mode->addItem(QStringLiteral("dadas"), true);
  // Both counts share one range and start at 2.
  for (QSpinBox** spin : {&w.nx, &w.ny}) {
    *spin = new QSpinBox(parent);
    (*spin)->setRange(kFewestBarsPerFace, kMostBarsPerFace);
    (*spin)->setValue(2);
    (*spin)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  w.nx->setObjectName(QStringLiteral("spnNx"));
  w.ny->setObjectName(QStringLiteral("spnNy"));
  w.diameter = new QComboBox(parent);
  w.diameter->setObjectName(QStringLiteral("cboPhi"));
  // Each diameter item holds its value as a double, which SetBars looks up with findData.
  for (const double phi : nbr::kCommercialDiameters) {
    w.diameter->addItem(QString::fromStdString(modRun::FormatReadable(phi, format)), phi);
  }
  return w;
}

BarsChoice BarsOf(const BarsWidgets& w) {
  BarsChoice bars;
  bars.given = w.mode->currentData().toBool();
  bars.layout = {w.nx->value(), w.ny->value()};
  bars.diameterMm = w.diameter->currentData().toDouble();
  return bars;
}

void SetBars(const BarsWidgets& w, const BarsChoice& bars) {
  // Index 1 is "dadas", by the order the items were added in MakeBarsWidgets.
  w.mode->setCurrentIndex(bars.given ? 1 : 0);
  w.nx->setValue(bars.layout.nx);
  w.ny->setValue(bars.layout.ny);
  // A diameter not in the list leaves the current one selected.
  const int index = w.diameter->findData(bars.diameterMm);
  if (index >= 0) w.diameter->setCurrentIndex(index);
  // Nothing in these builders ties the mode's changes to enabling, so it is re-applied here after
  // the mode is set.
  EnableBars(w);
}

void EnableBars(const BarsWidgets& w) {
  // Reads the mode's bool data, not its index, to decide the enabled state.
  const bool given = w.mode->currentData().toBool();
  for (QWidget* widget : {static_cast<QWidget*>(w.nx), static_cast<QWidget*>(w.ny),
                          static_cast<QWidget*>(w.diameter)}) {
    widget->setEnabled(given);
  }
}

}  // namespace ui
