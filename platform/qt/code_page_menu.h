// The "Codepage" menu of "Datei": the code pages Visual Basic projects are
// usually saved in, and the one given at start-up when it is none of them,
// with the current one checked. Picking one calls back with its name.
#pragma once

#include <QMenu>
#include <functional>
#include <string>

namespace qorvex::qt {

class CodePageMenu : public QMenu {
 public:
  using Choice = std::function<void(const std::string& name)>;
  CodePageMenu(const std::string& current, Choice choice, QWidget* parent = nullptr);

  // The name of the checked entry.
  std::string Current() const;

 private:
  QAction* AddEntry(const QString& label, const std::string& name);

  Choice choice_;
  QActionGroup* group_;
};

}  // namespace qorvex::qt
