#pragma once

// The pieces the design dialog and the column dialog build their forms from, so that both
// look and behave alike: captions that name their field to a screen reader, read-only
// values, the red frame of a field that is not a number, and the choices of where the bars
// lie and which bars.

#include <QString>
#include <QVariant>
#include <optional>
#include <string>
#include <string_view>

#include "calc/numberformat.h"
#include "nbr/input/columnfields.h"
#include "ui/designinputs.h"

class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QPalette;
class QSpinBox;
class QWidget;

namespace ui {

// The property that frames a field whose text is not a number.
inline constexpr char kInvalidProperty[] = "invalid";

// A caption for a field or value, with the tooltip and accessible name of what it labels.
QLabel* Caption(const QString& text, QWidget* buddy, const QString& tip, QWidget* parent);

// A value shown as plain, selectable text, wrapped when narrow; "—" until there is one.
QLabel* ValueLabel(const char* name, QWidget* parent);

void SetColour(QLabel& label, const QColor& colour);

// How long a dialog waits after the last change before it designs: a typed number is
// designed once, not once a key.
inline constexpr int kDesignDelayMs = 200;

// The place that says "calculando…" while a design runs, empty otherwise.
QLabel* BusyLabel(QWidget* parent);
void ShowBusy(QLabel& label, bool busy);

// The style sheet that draws the red frame, in a red that reads on the palette.
QString InvalidFieldSheet(const QPalette& palette);

// Frames the field and says why to a screen reader, or takes the frame away.
void MarkField(QLineEdit& field, const std::optional<QString>& problem);

// Lets a combo box narrow below its longest item (eliding it) on a small screen.
void LetShrink(QComboBox& combo);

// A combo box of the values the schema offers for a field, in its order, shown as
// OfferedValues shows them; each item's data is its value, a number's as an int (the
// concrete's fck in MPa), or what `dataOf` makes of the value.
QComboBox* SchemaCombo(nbr::FieldId field, const char* name, QWidget* parent,
                       QVariant (*dataOf)(std::string_view value) = nullptr);

// Where the bars lie: "d' informado", "cobrimento c", "CAA I" … "CAA IV" (each class's
// cover in its tooltip), with its tooltip.
QComboBox* PlacementCombo(const modRun::NumberFormat& format, QWidget* parent);
Placement PlacementOf(const QComboBox& combo);
int EnvironmentalClassOf(const QComboBox& combo);  // 1 to 4; 0 when none is chosen
void SelectPlacement(QComboBox& combo, Placement placement, int environmentalClass);

// The unit the moments are typed in: "kN·cm" or "kN·m".
QComboBox* MomentUnitCombo(QWidget* parent);
MomentUnit MomentUnitOf(const QComboBox& combo);
QString MomentUnitText(MomentUnit unit);

// The line of the design forces, shown when they differ from those typed.
QLabel* LoadsLabel(QWidget* parent);
void ShowLoads(QLabel& label, const std::string& line);

// The bars: automatic or given, the layout nx × ny and the diameter.
struct BarsWidgets {
  QComboBox* mode = nullptr;
  QSpinBox* nx = nullptr;
  QSpinBox* ny = nullptr;
  QComboBox* diameter = nullptr;
};
BarsWidgets MakeBarsWidgets(const modRun::NumberFormat& format, QWidget* parent);
BarsChoice BarsOf(const BarsWidgets& widgets);
void SetBars(const BarsWidgets& widgets, const BarsChoice& bars);
// The layout and the diameter only mean something for given bars.
void EnableBars(const BarsWidgets& widgets);

}  // namespace ui
