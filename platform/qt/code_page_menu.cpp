/*
 * Builds a menu of checkable entries, at most one checked at a time, from a fixed table of
 * encoding names. The constructor leaves out names the decoder does not know and checks the entry
 * matching the given name, adding one for it when none does. AddEntry stores the name in the
 * action's data, and Current() reads it back from the group's checked action.
 */
#include "platform/qt/code_page_menu.h"

#include <QActionGroup>

#include "platform/vbfiles/decoding.h"

namespace qorvex::qt {
namespace {

struct CodePage {
  const char* name;   // as iconv knows it
  const char* label;  // what the menu shows before the name
};

// Windows' ANSI code pages and the two DOS ones the IDE's users met most.
constexpr CodePage kCodePages[] = {
    {"WINDOWS-1252", "Westeurop\u00e4isch"},
    {"WINDOWS-1250", "Mitteleurop\u00e4isch"},
    {"WINDOWS-1251", "Kyrillisch"},
    {"WINDOWS-1253", "Griechisch"},
    {"WINDOWS-1254", "T\u00fcrkisch"},
    {"WINDOWS-1255", "Hebr\u00e4isch"},
    {"WINDOWS-1256", "Arabisch"},
    {"WINDOWS-1257", "Baltisch"},
    {"WINDOWS-1258", "Vietnamesisch"},
    {"WINDOWS-874", "Thail\u00e4ndisch"},
    {"CP932", "Japanisch"},
    {"CP936", "Chinesisch (vereinfacht)"},
    {"CP949", "Koreanisch"},
    {"CP950", "Chinesisch (traditionell)"},
    {"CP437", "DOS"},
    {"CP850", "DOS Westeurop\u00e4isch"},
};

}  // namespace

CodePageMenu::CodePageMenu(const std::string& current, Choice choice, QWidget* parent)
    : QMenu(QStringLiteral("&Codepage"), parent), choice_(std::move(choice)),
      group_(new QActionGroup(this)) {
  group_->setExclusive(true);
  bool listed = false;
  for (const CodePage& page : kCodePages) {
    if (!vbfiles::IsKnownEncoding(page.name)) continue;
    QAction* entry = AddEntry(QString::fromUtf8(page.label), page.name);
    // Case does not count, and the table's spelling wins: given windows-1252, Current() returns
    // WINDOWS-1252.
    if (QString::fromStdString(current).compare(QLatin1String(page.name), Qt::CaseInsensitive) ==
        0) {
      entry->setChecked(true);
      listed = true;
    }
  }
  // One given at start-up that the list does not hold, as it was written.
  if (!listed) {
    addSeparator();
    AddEntry(QString(), current)->setChecked(true);
  }
}

QAction* CodePageMenu::AddEntry(const QString& label, const std::string& name) {
  const QString shown = QString::fromStdString(name);
  QAction* entry = addAction(label.isEmpty() ? shown : label + QStringLiteral(" (") + shown + ')');
  entry->setCheckable(true);
  entry->setData(shown);
  group_->addAction(entry);
  // The name is captured by value, since for the table's entries the argument is a temporary
  // string. A pick emits triggered but setChecked does not, so checking the start-up entry does
  // not call back.
  connect(entry, &QAction::triggered, this, [this, name] { choice_(name); });
  return entry;
}

std::string CodePageMenu::Current() const {
  QAction* checked = group_->checkedAction();
  return checked != nullptr ? checked->data().toString().toStdString() : std::string();
}

}  // namespace qorvex::qt
