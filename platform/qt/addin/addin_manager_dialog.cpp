/*
 * Shows the add-in list with two check boxes for the selected row and applies each click at once
 * through the manager. A click runs through Change, which calls the manager, reports a failure and
 * then refreshes the whole dialog from the manager's actual state. ShowChoices sets the boxes from
 * the selected row, and a timer repeats it while that add-in is busy. View rows and manager rows
 * are matched by position, so the model must be refreshed after the manager's rows change.
 */
#include "platform/qt/addin/addin_manager_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qorvex::qt {
namespace {

const QString kTitle = QStringLiteral("Add-In-Manager");
constexpr int kBusyCheckMilliseconds = 200;

}  // namespace

// `what` completes the German sentence: "nicht gespeichert" gives "Die Add-In-Liste konnte nicht
// gespeichert werden." The error text is appended after arg() has run, so a percent sign in it is
// left alone.
void ShowAddInListError(QWidget* parent, const QString& what, const std::exception& error) {
  QMessageBox::critical(parent, kTitle,
                        QStringLiteral("Die Add-In-Liste konnte %1 werden.\n").arg(what) +
                            QString::fromUtf8(error.what()));
}

AddInManagerDialog::AddInManagerDialog(AddInManager& manager, QWidget* parent)
    : QDialog(parent),
      manager_(manager),
      model_(new AddInListModel(manager, this)),
      list_(new QTableView(this)),
      loaded_(new QCheckBox(QStringLiteral("Geladen/Entladen"), this)),
      startup_(new QCheckBox(QStringLiteral("Beim Start laden"), this)) {
  setWindowTitle(kTitle);
  list_->setModel(model_);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setShowGrid(false);
  list_->verticalHeader()->hide();
  list_->horizontalHeader()->setStretchLastSection(true);
  list_->horizontalHeader()->setHighlightSections(false);
  list_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Must come after setModel, which gives the view a new selection model; a connection made
  // earlier would watch the old one.
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { ShowChoices(); });

  auto* behaviour = new QGroupBox(QStringLiteral("Ladeverhalten"), this);
  auto* choices = new QVBoxLayout(behaviour);
  choices->addWidget(loaded_);
  choices->addWidget(startup_);
  // Only a user's click changes anything: showing a row sets the boxes too.
  connect(loaded_, &QCheckBox::clicked, this, [this](bool checked) {
    Change([this, checked](const std::string& id) { manager_.SetLoaded(id, checked); });
  });
  connect(startup_, &QCheckBox::clicked, this, [this](bool checked) {
    Change([this, checked](const std::string& id) { manager_.SetLoadedAtStartup(id, checked); });
  });

  // Busy can only be asked for, so the dialog polls it to notice the end of a run.
  busy_check_.setInterval(kBusyCheckMilliseconds);
  connect(&busy_check_, &QTimer::timeout, this, [this] {
    if (isVisible()) {
      ShowChoices();
    } else {
      busy_check_.stop();  // opening the dialog shows the choices anew
    }
  });

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* close =
      buttons->addButton(QStringLiteral("Schlie\u00dfen"), QDialogButtonBox::AcceptRole);
  close->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addWidget(behaviour);
  layout->addWidget(buttons);
  resize(560, 340);
  // Comes last because it uses the model, the view and both boxes, and selects the first row.
  Refresh();
}

void AddInManagerDialog::Refresh() {
  // Read before the model is reset, since the reset clears the view's selection.
  const std::string selected = SelectedId();
  model_->Refresh();
  // Each column as wide as its texts, with room to spare between them.
  list_->resizeColumnsToContents();
  const int room = list_->fontMetrics().horizontalAdvance(QLatin1Char('M'));
  // The last column is left out because it stretches to the edge; of three columns, only 0 and 1
  // get the extra room.
  for (int c = 0; c + 1 < model_->columnCount(); ++c) {
    list_->setColumnWidth(c, list_->columnWidth(c) + room);
  }
  if (!selected.empty() && manager_.Find(selected) != nullptr) {
    Select(selected);
  } else if (!manager_.Rows().empty()) {
    Select(manager_.Rows().front().id);
  }
  // Selecting a row already leads here through the selection signal, but with an empty list
  // nothing is selected and the boxes must still be cleared and disabled.
  ShowChoices();
}

std::string AddInManagerDialog::SelectedId() const {
  const QModelIndexList rows = list_->selectionModel()->selectedRows();
  // The manager may have re-read its list since the rows were shown.
  if (rows.isEmpty() || static_cast<size_t>(rows.front().row()) >= manager_.Rows().size())
    return {};
  return manager_.Rows()[static_cast<size_t>(rows.front().row())].id;
}

void AddInManagerDialog::Select(const std::string& id) {
  const AddInManager::Row* row = manager_.Find(id);
  if (row == nullptr) return;
  // Find returns a pointer into the vector behind Rows(), so the distance from its start is the
  // row number: the third row gives 2.
  list_->selectRow(static_cast<int>(row - manager_.Rows().data()));
}

void AddInManagerDialog::ShowChoices() {
  const std::string id = SelectedId();
  const AddInManager::Row* row = id.empty() ? nullptr : manager_.Find(id);
  const QSignalBlocker quiet_loaded(loaded_);
  const QSignalBlocker quiet_startup(startup_);
  const bool available = row != nullptr && row->Available();
  loaded_->setChecked(available && row->Loaded());
  startup_->setChecked(available && row->LoadedAtStartup());
  // A busy add-in cannot be unloaded; its box comes back once it is idle.
  const bool busy = available && row->Loaded() && row->connection->Busy();
  loaded_->setEnabled(available && !busy);
  loaded_->setToolTip(busy ? QStringLiteral("W\u00e4hrend einer Analyse kann das Add-In nicht "
                                            "entladen werden.")
                           : QString());
  // Stays usable during a run, because this choice only changes the stored value and unloads
  // nothing.
  startup_->setEnabled(available);
  if (busy) {
    busy_check_.start();
  } else {
    busy_check_.stop();
  }
}

void AddInManagerDialog::Change(const std::function<void(const std::string& id)>& change) {
  // A copy of the id is needed, as the change may rebuild the rows it was read from.
  const std::string id = SelectedId();
  if (id.empty()) return;
  try {
    change(id);
  } catch (const std::exception& error) {
    ShowAddInListError(this, QStringLiteral("nicht gespeichert"), error);
  }
  // Runs after a failure or a refusal too: the click has already flipped the box, so if the add-in
  // became busy and was not unloaded, this ticks it again.
  Refresh();
}

}  // namespace qorvex::qt
