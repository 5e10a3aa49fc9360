// The host's "Add-In-Manager": the add-ins of the add-in list with how each
// is loaded, and for the one selected the check boxes "Geladen/Entladen"
// (loads or unloads it at once) and "Beim Start laden". Each change is
// written into the list at once; a failed write is shown in a message box
// naming the file and the reason. One the host cannot create offers no
// choice. A busy add-in (Qorvex during a run) cannot be unloaded: its box is
// disabled until the run has ended, which the open dialog notices by itself.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QTableView>
#include <QTimer>
#include <exception>
#include <functional>
#include <string>

#include "platform/qt/addin/addin_list_model.h"
#include "platform/qt/addin/addin_manager.h"

namespace qorvex::qt {

class AddInManagerDialog : public QDialog {
 public:
  // `manager` must outlive the dialog.
  AddInManagerDialog(AddInManager& manager, QWidget* parent = nullptr);

  // Shows the manager's rows as they are now, the selection kept.
  void Refresh();

  QTableView& List() const { return *list_; }
  QCheckBox& LoadedBox() const { return *loaded_; }
  QCheckBox& StartupBox() const { return *startup_; }

 private:
  // The identifier of the selected row; empty when none is.
  std::string SelectedId() const;
  void Select(const std::string& id);
  void ShowChoices();
  void Change(const std::function<void(const std::string& id)>& change);

  AddInManager& manager_;
  AddInListModel* model_;
  QTableView* list_;
  QCheckBox* loaded_;
  QCheckBox* startup_;
  // Looks again while the selected add-in is busy.
  QTimer busy_check_;
};

// A failure of the add-in list in a message box: `what` ("nicht gelesen",
// "nicht gespeichert") and the error, which names the file and the reason.
void ShowAddInListError(QWidget* parent, const QString& what, const std::exception& error);

}  // namespace qorvex::qt
