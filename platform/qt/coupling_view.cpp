/*
 * Shows a matrix of reference counts between modules and, below it, the references behind the
 * clicked cell. Show() hands new cells to the model, then refreshes the text at the bottom and
 * empties the list, whose module pair belonged to the old cells. A click runs ListCell, which
 * remembers the cell's two module numbers and fills the list through the references callback; a
 * double click runs OpenReference, which passes the remembered row module and the item's line to
 * open_code. Either callback may be unset.
 */
#include "platform/qt/coupling_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QVBoxLayout>

#include "platform/qt/rotated_header.h"

namespace qorvex::qt {
namespace {

// Index of the "Zeile" column; it must keep to the order of the header labels and of the texts
// given to each list item.
constexpr int kLineColumn = 1;

}  // namespace

CouplingView::CouplingView(QWidget* parent)
    : QWidget(parent),
      order_(new QComboBox(this)),
      matrix_(new QTableView(this)),
      model_(new CouplingMatrixModel(this)),
      cycles_(new QLabel(this)),
      cell_title_(new QLabel(this)),
      list_(new QTreeWidget(this)) {
  order_->addItem(QStringLiteral("Komponentenreihenfolge"));
  auto* top = new QHBoxLayout;
  auto* label = new QLabel(QStringLiteral("Reihenfolge:"), this);
  label->setBuddy(order_);
  top->addWidget(label);
  top->addWidget(order_, 1);

  matrix_->setModel(model_);
  // Installed before the sizing below, which applies to the header in place at that moment and
  // would be lost with a replaced one.
  matrix_->setHorizontalHeader(new RotatedHeader(matrix_));
  matrix_->setSelectionMode(QAbstractItemView::SingleSelection);
  matrix_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  matrix_->setMouseTracking(true);  // the tooltips follow the pointer
  // Room for four digits plus 8 pixels: with digits 7 pixels wide, a column is 4 * 7 + 8 = 36
  // pixels.
  const int cell = fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8;
  matrix_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  matrix_->horizontalHeader()->setDefaultSectionSize(cell);
  matrix_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  matrix_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  matrix_->setToolTip(QStringLiteral("Zeilen: verwendet; Spalten: wird verwendet von"));

  list_->setColumnCount(4);
  list_->setHeaderLabels({QStringLiteral("Prozedur"), QStringLiteral("Zeile"),
                          QStringLiteral("Name"), QStringLiteral("Art")});
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  cycles_->setWordWrap(true);
  cycles_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* below = new QWidget(this);
  auto* below_layout = new QVBoxLayout(below);
  below_layout->setContentsMargins(0, 0, 0, 0);
  below_layout->addWidget(cell_title_);
  below_layout->addWidget(list_, 1);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(matrix_);
  splitter->addWidget(below);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(splitter, 1);
  layout->addWidget(cycles_);

  // Connected after the first entry was added, so that entry's index change goes unheard; the
  // Show() call at the end runs ApplyOrder instead.
  connect(order_, &QComboBox::currentIndexChanged, this, [this] { ApplyOrder(); });
  connect(matrix_, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) { ListCell(index); });
  connect(list_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { OpenReference(item); });
  Show({});
}

void CouplingView::Show(CouplingCells cells) {
  // The model comes first, because ApplyOrder reads its row count to decide whether to show the
  // hint.
  model_->SetCells(std::move(cells));
  ApplyOrder();
  ListCell({});
}

void CouplingView::ApplyOrder() {
  // Only the component order until the module graph is known.
  cycles_->setText(model_->rowCount() == 0
                       ? QStringLiteral("Noch keine Ergebnisse: \u201eAnalyse\u201c im Fenster "
                                        "von Qorvex.")
                       : QString());
}

void CouplingView::ListCell(const QModelIndex& cell) {
  list_->clear();
  // Module numbers count from 1, so 0 means that no cell is listed; an invalid cell leaves both at
  // 0.
  listed_from_ = listed_to_ = 0;
  if (!cell.isValid()) {
    cell_title_->setText(QStringLiteral("Ein Klick auf eine Zelle zeigt ihre Verweise."));
    return;
  }
  // The numbers are kept for OpenReference, and one is taken off to index the names: module 3 is
  // names[2].
  listed_from_ = model_->ModuleAt(cell.row());
  listed_to_ = model_->ModuleAt(cell.column());
  const auto& names = model_->Cells().modules;
  cell_title_->setText(QStringLiteral("%1 \u2192 %2: %3 Verweise")
                           .arg(names[static_cast<size_t>(listed_from_ - 1)],
                                names[static_cast<size_t>(listed_to_ - 1)])
                           .arg(model_->Count(cell)));
  // Without the callback the title still gives the count, over an empty list.
  if (!references) return;
  for (const CellReference& reference : references(listed_from_, listed_to_)) {
    // The list as parent both appends the item and owns it, so clear() deletes it at the next
    // cell.
    auto* item = new QTreeWidgetItem(list_, {reference.procedure, QString::number(reference.line),
                                             reference.name, reference.kind});
    item->setTextAlignment(kLineColumn, Qt::AlignRight | Qt::AlignVCenter);
    // The line is also kept as a number, so OpenReference need not parse the displayed text.
    item->setData(kLineColumn, Qt::UserRole, QVariant::fromValue<qlonglong>(reference.line));
  }
  for (int c = 0; c < list_->columnCount(); ++c) list_->resizeColumnToContents(c);
}

void CouplingView::OpenReference(QTreeWidgetItem* item) {
  // An item holds only its line; the module comes from the listed cell, so nothing opens while
  // none is listed.
  if (item == nullptr || !open_code || listed_from_ == 0) return;
  open_code(listed_from_, item->data(kLineColumn, Qt::UserRole).toLongLong());
}

}  // namespace qorvex::qt
