#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace ui {

// What the memorial's pages name besides the calculation: the document's title, the
// engineer responsible and the column.
struct MemorialDetails {
  QString title;
  QString author;
  QString column;
};

// Asks for the details, starting from `suggested`; none when the user gives up. The
// design dialog holds one, so tests answer instead of a real dialog.
using MemorialDetailsProvider = std::function<std::optional<MemorialDetails>(
    QWidget* parent, const MemorialDetails& suggested)>;

// A small modal dialog with the three fields.
std::optional<MemorialDetails> AskMemorialDetails(QWidget* parent,
                                                  const MemorialDetails& suggested);

// The details given last time, kept in the user's settings (QSettings) from one session
// to the next.
MemorialDetails RememberedMemorialDetails();
void RememberMemorialDetails(const MemorialDetails& details);

}  // namespace ui
