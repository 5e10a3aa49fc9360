#include "platform/qt/addin/coupling_view.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QPainter>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/name_header.h"

namespace qorvex::qt {
namespace {

constexpr int kLineColumn = 1;
constexpr int kNamesShown = 8;  // of a cycle in its list
// The size list's factors, before its last entry, "Einpassen".
constexpr double kZoomFactors[] = {1.0, 0.75, 0.5, 0.25};
constexpr int kSmallestCell = 3;   // pixels, however large the matrix
constexpr int kHeaderLetters = 18;  // a header's largest depth, in letters
const QColor kCycleFrame(30, 60, 160);

// Frames the cells of each cycle: a line on every side where the next cell
// belongs to another cycle or to none, so that a cycle whose modules stand
// together shows as one framed block.
class CycleFrames : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // A count too wide for its zoomed-out cell is left to the colour and
    // the tooltip.
    QStyleOptionViewItem shown(option);
    initStyleOption(&shown, index);
    if (shown.fontMetrics.horizontalAdvance(shown.text) + 2 > shown.rect.width() ||
        shown.fontMetrics.height() > shown.rect.height()) {
      shown.text.clear();
    }
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, widget);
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
      zoom_(new QComboBox(this)),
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
  for (const double factor : kZoomFactors) {
    zoom_->addItem(QStringLiteral("%1 %").arg(qRound(factor * 100)));
  }
  zoom_->addItem(QStringLiteral("Einpassen"));
  auto* size = new QLabel(QStringLiteral("Gr\u00f6\u00dfe:"), this);
  size->setBuddy(zoom_);
  top->addWidget(size);
  top->addWidget(zoom_);
  // One short line, so that the matrix keeps the height; the tooltip says
  // it in full.
  auto* axes = new QLabel(
      QStringLiteral("Zeile verwendet \u2192 Spalte wird verwendet; eine Zelle z\u00e4hlt Verweise."),
      this);
  axes->setToolTip(
      QStringLiteral("Zeile: verwendet \u2192 Spalte: wird verwendet; eine Zelle z\u00e4hlt die "
                     "Verweise des Codes der Zeile auf Namen der Spalte."));
  axes->setMinimumWidth(1);

  matrix_->setModel(model_);
  matrix_->setItemDelegate(new CycleFrames(matrix_));
  const int largest = fontMetrics().horizontalAdvance(QString(kHeaderLetters, u'n'));
  matrix_->setHorizontalHeader(new NameHeader(Qt::Horizontal, largest, matrix_));
  matrix_->setVerticalHeader(new NameHeader(Qt::Vertical, largest, matrix_));
  matrix_->installEventFilter(this);  // "Einpassen" follows the matrix's size
  matrix_->setSelectionMode(QAbstractItemView::SingleSelection);
  matrix_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  matrix_->setMouseTracking(true);  // the tooltips follow the pointer
  for (QHeaderView* header : {matrix_->horizontalHeader(), matrix_->verticalHeader()}) {
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(kSmallestCell);  // zoomed out, below a line of text
  }
  SetCellSize(1.0);
  matrix_->setToolTip(QStringLiteral("Zeilen: verwendet; Spalten: wird verwendet von"));

  list_->setColumnCount(4);
  list_->setHeaderLabels({QStringLiteral("Prozedur"), QStringLiteral("Zeile"),
                          QStringLiteral("Name"), QStringLiteral("Art")});
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  // Each part keeps a few lines however small the dock; below that the
  // dock scrolls the view.
  const int line = fontMetrics().height() + 6;
  list_->setMinimumHeight(2 * line);
  cycle_list_->setMinimumHeight(line);
  // One line, so that its part of the split keeps its height.
  cycles_->setMinimumWidth(1);
  // A long entry is cut: its tooltip names every module of the cycle.
  cycle_list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cycle_list_->setTextElideMode(Qt::ElideRight);

  // The matrix, a cell's references and the cycles share one split: no
  // part is ever laid over another.
  auto* below = new QWidget(this);
  auto* below_layout = new QVBoxLayout(below);
  below_layout->setContentsMargins(0, 0, 0, 0);
  below_layout->addWidget(cell_title_);
  below_layout->addWidget(list_, 1);
  cycles_pane_ = new QWidget(this);
  auto* cycles_layout = new QVBoxLayout(cycles_pane_);
  cycles_layout->setContentsMargins(0, 0, 0, 0);
  cycles_layout->addWidget(cycles_);
  cycles_layout->addWidget(cycle_list_, 1);
  splitter_ = new QSplitter(Qt::Vertical, this);
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(matrix_);
  splitter_->addWidget(below);
  splitter_->addWidget(cycles_pane_);
  splitter_->setStretchFactor(0, 3);
  splitter_->setStretchFactor(1, 1);
  splitter_->setStretchFactor(2, 0);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(top);
  layout->addWidget(axes);
  layout->addWidget(splitter_, 1);

  connect(splitter_, &QSplitter::splitterMoved, this, [this] { split_by_user_ = true; });
  splitter_->installEventFilter(this);  // the split follows its size until the user moves it
  connect(order_, &QComboBox::currentIndexChanged, this, [this] { ApplyOrder(); });
  connect(zoom_, &QComboBox::currentIndexChanged, this, [this] {
    FitSplit();
    ApplyZoom();
  });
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
    cycle_list_->setMaximumHeight(rows * cycle_list_->sizeHintForRow(0) +
                                  2 * cycle_list_->frameWidth());
  }
  if (model_->rowCount() == 0) {
    cycles_->setText(
        QStringLiteral("Noch keine Ergebnisse: \u201eAnalyse\u201c in Qorvex."));
  } else if (cycle_list_->count() == 0) {
    cycles_->setText(QStringLiteral("Keine Zyklen zwischen den Modulen."));
  } else {
    cycles_->setText(QStringLiteral("Zyklen (gerahmt): %1; ein Klick zeigt einen in der Matrix.")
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
  ApplyZoom();
  FitSplit();
}

void CouplingView::SetCellSize(double factor) {
  const QFontMetrics metrics = fontMetrics();
  const int width = metrics.horizontalAdvance(QStringLiteral("0000")) + 8;
  const int height = metrics.height() + 6;
  matrix_->horizontalHeader()->setDefaultSectionSize(
      std::max(kSmallestCell, qRound(width * factor)));
  matrix_->verticalHeader()->setDefaultSectionSize(
      std::max(kSmallestCell, qRound(height * factor)));
  // The headers are thin once their titles no longer fit.
  // (A header's depth changes with the names and their fonts too: it is
  // measured again each time.)
  QMetaObject::invokeMethod(matrix_, "updateGeometries");
  // The matrix keeps its header and two rows in sight.
  const auto* columns = static_cast<const NameHeader*>(matrix_->horizontalHeader());
  matrix_->setMinimumHeight(columns->Depth() + 2 * matrix_->verticalHeader()->defaultSectionSize() +
                            matrix_->horizontalScrollBar()->sizeHint().height() +
                            2 * matrix_->frameWidth());
  if (splitter_ != nullptr) splitter_->updateGeometry();  // the view's least height follows
}

void CouplingView::ApplyZoom() {
  const int chosen = zoom_->currentIndex();
  if (chosen != kFitToView) {
    SetCellSize(kZoomFactors[std::clamp(chosen, 0, kFitToView - 1)]);
    return;
  }
  const int n = model_->rowCount();
  if (n == 0) {
    SetCellSize(1.0);
    return;
  }
  // Tried with the headers' titles, then again with thin headers where
  // the cells come out too small for those.
  const QFontMetrics metrics = fontMetrics();
  const double width = metrics.horizontalAdvance(QStringLiteral("0000")) + 8;
  const double height = metrics.height() + 6;
  for (int pass = 0; pass < 2; ++pass) {
    const auto* columns = static_cast<const NameHeader*>(matrix_->horizontalHeader());
    const auto* rows = static_cast<const NameHeader*>(matrix_->verticalHeader());
    // Room left by the frame, the headers and a scroll bar's width, so
    // that no scroll bar comes.
    const int bar = matrix_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 1;
    const int room_x = matrix_->width() - 2 * matrix_->frameWidth() - rows->Depth() - bar;
    const int room_y = matrix_->height() - 2 * matrix_->frameWidth() - columns->Depth() - bar;
    const double factor =
        std::min({1.0, room_x / (width * n), room_y / (height * n)});
    SetCellSize(std::max(factor, 0.0));
  }
}

bool CouplingView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == matrix_ && zoom_->currentIndex() == kFitToView) ApplyZoom();
    if (watched == splitter_) FitSplit();
  }
  return QWidget::eventFilter(watched, event);
}

void CouplingView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitSplit();
}

void CouplingView::FitSplit() {
  if (split_by_user_) return;
  // The cycles as high as their list, a small matrix no higher than it
  // needs; the rest is the references'.
  const int total = std::max(splitter_->height() - 2 * splitter_->handleWidth(), 1);
  const int cycles = cycles_pane_->sizeHint().height();
  const int matrix = matrix_->horizontalHeader()->sizeHint().height() +
                     matrix_->verticalHeader()->length() + 2 * matrix_->frameWidth() + 4;
  const int least = matrix_->minimumHeight();
  const int most = std::max((total - cycles) * 3 / 4, least);
  // A matrix fitted to its room takes all it may: its need follows the room.
  const int shown = zoom_->currentIndex() == kFitToView ? most : std::clamp(matrix, least, most);
  splitter_->setSizes({shown, std::max(total - shown - cycles, 1), cycles});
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
