#include "platform/qt/addin/coupling_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/rotated_header.h"

namespace qorvex::qt {
namespace {

constexpr int kLineColumn = 1;
constexpr int kNamesShown = 8;  // of a cycle in its list
const QColor kCycleFrame(30, 60, 160);

// Frames the cells of each cycle: a line on every side where the next cell
// belongs to another cycle or to none, so that a cycle whose modules stand
// together shows as one framed block.
class CycleFrames : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    const int cycle = index.data(CouplingMatrixModel::kCycleRole).toInt();
    if (cycle < 0) return;
    auto other = [&](int row, int column) {
      const QModelIndex next = index.sibling(row, column);
      return !next.isValid() || next.data(CouplingMatrixModel::kCycleRole).toInt() != cycle;
    };
    const QRect r = option.rect.adjusted(0, 0, -1, -1);
    painter->save();
    painter->setPen(QPen(kCycleFrame, 2));
    if (other(index.row() - 1, index.column())) painter->drawLine(r.topLeft(), r.topRight());
    if (other(index.row() + 1, index.column())) painter->drawLine(r.bottomLeft(), r.bottomRight());
    if (other(index.row(), index.column() - 1)) painter->drawLine(r.topLeft(), r.bottomLeft());
    if (other(index.row(), index.column() + 1)) painter->drawLine(r.topRight(), r.bottomRight());
    painter->restore();
  }
};

}  // namespace

CouplingView::CouplingView(QWidget* parent)
    : QWidget(parent),
      order_(new QComboBox(this)),
      matrix_(new QTableView(this)),
      model_(new CouplingMatrixModel(this)),
      cycles_(new QLabel(this)),
      cycle_list_(new QListWidget(this)),
      cell_title_(new QLabel(this)),
      list_(new QTreeWidget(this)) {
  order_->addItem(QStringLiteral("Komponentenreihenfolge"));
  order_->addItem(QStringLiteral("Gruppiert (Zyklen als Bl\u00f6cke)"));
  // Grouped first: it shows which modules belong together.
  order_->setCurrentIndex(kClusteredOrder);
  auto* top = new QHBoxLayout;
  auto* label = new QLabel(QStringLiteral("Reihenfolge:"), this);
  label->setBuddy(order_);
  top->addWidget(label);
  top->addWidget(order_, 1);
  auto* axes = new QLabel(
      QStringLiteral("Zeile: verwendet \u2192 Spalte: wird verwendet; eine Zelle z\u00e4hlt die "
                     "Verweise des Codes der Zeile auf Namen der Spalte."),
      this);
  axes->setWordWrap(true);

  matrix_->setModel(model_);
  matrix_->setItemDelegate(new CycleFrames(matrix_));
  matrix_->setHorizontalHeader(new RotatedHeader(matrix_));
  matrix_->setSelectionMode(QAbstractItemView::SingleSelection);
  matrix_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  matrix_->setMouseTracking(true);  // the tooltips follow the pointer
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
  // Room for a few references however small the dock.
  list_->setMinimumHeight(6 * (fontMetrics().height() + 4));
  matrix_->setMinimumHeight(8 * (fontMetrics().height() + 6));
  cycles_->setWordWrap(true);
  // A long entry is cut: its tooltip names every module of the cycle.
  cycle_list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cycle_list_->setTextElideMode(Qt::ElideRight);

  auto* below = new QWidget(this);
  auto* below_layout = new QVBoxLayout(below);
  below_layout->setContentsMargins(0, 0, 0, 0);
  below_layout->addWidget(cell_title_);
  below_layout->addWidget(list_, 1);
  splitter_ = new QSplitter(Qt::Vertical, this);
  splitter_->addWidget(matrix_);
  splitter_->addWidget(below);
  splitter_->setStretchFactor(0, 3);
  splitter_->setStretchFactor(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(axes);
  layout->addWidget(splitter_, 1);
  layout->addWidget(cycles_);
  layout->addWidget(cycle_list_);

  connect(splitter_, &QSplitter::splitterMoved, this, [this] { split_by_user_ = true; });
  connect(order_, &QComboBox::currentIndexChanged, this, [this] { ApplyOrder(); });
  connect(matrix_, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) { ListCell(index); });
  connect(cycle_list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The cell of the cycle's first module with itself: the block's corner.
    const int section = model_->SectionOf(item->data(Qt::UserRole).toLongLong());
    if (section < 0) return;
    const QModelIndex corner = model_->index(section, section);
    matrix_->scrollTo(corner, QAbstractItemView::PositionAtTop);
    matrix_->setCurrentIndex(corner);
  });
  connect(list_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { OpenReference(item); });
  Show({}, {});
}

void CouplingView::Show(CouplingCells cells, ModuleComponents components) {
  components_ = std::move(components);
  model_->SetCells(std::move(cells));
  std::vector<int> cycle_of(model_->Cells().modules.size(), -1);
  cycle_list_->clear();
  for (size_t c = 0; c < components_.components.size(); ++c) {
    if (!components_.IsCycle(c)) continue;
    const int number = cycle_list_->count();
    QStringList names;
    for (const int64_t module : components_.components[c]) {
      if (module > static_cast<int64_t>(cycle_of.size())) continue;
      cycle_of[static_cast<size_t>(module - 1)] = number;
      names << model_->Cells().modules[static_cast<size_t>(module - 1)];
    }
    if (names.isEmpty()) continue;
    // A long cycle is named by its first modules; the tooltip has them all.
    const QString shown =
        names.size() > kNamesShown
            ? QStringList(names.mid(0, kNamesShown)).join(", ") + QStringLiteral(", \u2026")
            : names.join(", ");
    auto* item = new QListWidgetItem(
        QStringLiteral("%1: %2 Module \u2013 %3").arg(number + 1).arg(names.size()).arg(shown),
        cycle_list_);
    item->setToolTip(names.join(", "));
    item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(components_.components[c].front()));
  }
  model_->SetCycles(std::move(cycle_of));
  cycle_list_->setVisible(cycle_list_->count() > 0);
  // As high as its entries, at most four.
  const int rows = std::min(cycle_list_->count(), 4);
  if (rows > 0) {
    cycle_list_->setFixedHeight(rows * cycle_list_->sizeHintForRow(0) +
                                2 * cycle_list_->frameWidth());
  }
  if (model_->rowCount() == 0) {
    cycles_->setText(
        QStringLiteral("Noch keine Ergebnisse: \u201eAnalyse\u201c im Fenster von Qorvex."));
  } else if (cycle_list_->count() == 0) {
    cycles_->setText(QStringLiteral("Keine Zyklen zwischen den Modulen."));
  } else {
    cycles_->setText(QStringLiteral("Zyklen (Module, die einander verwenden, gerahmt): %1; ein "
                                    "Klick zeigt einen in der Matrix.")
                         .arg(cycle_list_->count()));
  }
  ApplyOrder();
}

void CouplingView::ApplyOrder() {
  std::vector<int64_t> order;
  if (order_->currentIndex() == kClusteredOrder && !components_.components.empty()) {
    for (const int64_t module : ClusteredModuleOrder(components_)) {
      if (module <= static_cast<int64_t>(model_->Cells().modules.size())) order.push_back(module);
    }
  } else {
    for (size_t k = 1; k <= model_->Cells().modules.size(); ++k) {
      order.push_back(static_cast<int64_t>(k));
    }
  }
  model_->SetOrder(std::move(order));
  ListCell({});
  FitSplit();
}

void CouplingView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitSplit();
}

void CouplingView::FitSplit() {
  if (split_by_user_) return;
  // A small matrix leaves the rest of the height to its references.
  const int total = std::max(splitter_->height(), 1);
  const int matrix = matrix_->horizontalHeader()->sizeHint().height() +
                     matrix_->verticalHeader()->length() + 2 * matrix_->frameWidth() + 4;
  const int least = matrix_->minimumHeight();
  const int shown = std::clamp(matrix, least, std::max(total * 3 / 4, least));
  splitter_->setSizes({shown, std::max(total - shown, 1)});
}

bool CouplingView::SelectCell(const QString& from, const QString& to) {
  int row = -1, column = -1;
  for (int s = 0; s < model_->rowCount(); ++s) {
    const QString name = model_->headerData(s, Qt::Vertical, Qt::DisplayRole).toString();
    if (name == from && row < 0) row = s;
    if (name == to && column < 0) column = s;
  }
  if (row < 0 || column < 0) return false;
  const QModelIndex cell = model_->index(row, column);
  matrix_->setCurrentIndex(cell);
  ListCell(cell);
  return true;
}

void CouplingView::ListCell(const QModelIndex& cell) {
  list_->clear();
  listed_from_ = listed_to_ = 0;
  if (!cell.isValid()) {
    cell_title_->setText(QStringLiteral("Ein Klick auf eine Zelle zeigt ihre Verweise."));
    return;
  }
  const int64_t count = model_->Count(cell);
  listed_from_ = model_->ModuleAt(cell.row());
  listed_to_ = model_->ModuleAt(cell.column());
  const auto& names = model_->Cells().modules;
  cell_title_->setText(
      QStringLiteral("%1 \u2192 %2: %3 %4")
          .arg(names[static_cast<size_t>(listed_from_ - 1)],
               names[static_cast<size_t>(listed_to_ - 1)])
          .arg(count)
          .arg(count == 1 ? QStringLiteral("Verweis") : QStringLiteral("Verweise")));
  if (!references) return;
  for (const CellReference& reference : references(listed_from_, listed_to_)) {
    auto* item = new QTreeWidgetItem(list_, {reference.procedure, QString::number(reference.line),
                                             reference.name, reference.kind});
    item->setTextAlignment(kLineColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setData(kLineColumn, Qt::UserRole, QVariant::fromValue<qlonglong>(reference.line));
  }
  for (int c = 0; c < list_->columnCount(); ++c) list_->resizeColumnToContents(c);
}

void CouplingView::OpenReference(QTreeWidgetItem* item) {
  if (item == nullptr || !open_code || listed_from_ == 0) return;
  open_code(listed_from_, item->data(kLineColumn, Qt::UserRole).toLongLong());
}

}  // namespace qorvex::qt
