#include "platform/qt/list_view_table.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QToolTip>
#include <algorithm>

#include "platform/qt/twips.h"

namespace qorvex::qt {
namespace {

constexpr int kRowsMeasured = 100;
// The widest a text column grows by itself, in pixels.
constexpr int kTextColumnBound = 320;

}  // namespace

ListViewTable::ListViewTable(ListView& list, QWidget* parent)
    : QTableView(parent),
      model_(new ListViewModel(list, this)),
      binding_(list, *this, [this](const ControlChange& change) { Changed(change); }) {
  setModel(model_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSortingEnabled(false);
  setShowGrid(false);
  setWordWrap(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  verticalHeader()->hide();
  // Rows of one height: a table of 100,000 rows needs no row measured.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(false);
  // The first rows stand for the rest when the columns are fitted to their
  // cells: measuring every cell of 100,000 rows would take longer than the
  // run that made them.
  horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
  // Room for the sort indicator beside every title: any column may be sorted.
  horizontalHeader()->setSortIndicatorShown(true);
  SetColumnWidths(0, model_->columnCount() - 1);
  ShowSort();
  ShowSelection();

  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    if (auto* clicked = binding_.Bound<ListView>()) {
      RunUserAction(this, [clicked, section] { clicked->ClickColumn(section + 1); });
    }
  });
  // Tab moves on to the next control, as in the environment's tables.
  setTabKeyNavigation(false);
  // A double-click or Enter on a row: the list view's double-click, so that
  // the code and the module detail are reached by keyboard too.
  connect(this, &QAbstractItemView::activated, this, [this] {
    if (auto* clicked = binding_.Bound<ListView>()) {
      RunUserAction(this, [clicked] { clicked->DoubleClick(); });
    }
  });
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (!showing_) Selected();
  });
}

void ListViewTable::Changed(const ControlChange& change) {
  showing_ = true;  // what Qt does to the selection meanwhile is not the user's
  model_->Apply(change);
  showing_ = false;
  switch (change.kind) {
    case ControlChange::kColumnsInserted:
      if (!model_->Suspended()) {
        horizontalHeader()->setSortIndicatorShown(true);
        SetColumnWidths(change.first - 1, change.last - 1);
        ShowSort();
      }
      break;
    case ControlChange::kSort:
      ShowSort();
      break;
    case ControlChange::kRowsCleared:
      scrollToTop();  // the next rows start from the top
      break;
    case ControlChange::kSelection:
    case ControlChange::kRowsReordered:
      ShowSelection();
      break;
    case ControlChange::kRepaint:
      viewport()->update();
      break;
    default:
      break;
  }
}

// Needs a bound control, and columns the model has already told. A width of 1440 twips at 96 dpi
// is 96 pixels; if the title needs 110, the section gets 110.
void ListViewTable::SetColumnWidths(int first, int last) {
  const auto* list = binding_.Bound<ListView>();
  QHeaderView* header = horizontalHeader();
  for (int c = first; c <= last; ++c) {
    // The widths were chosen for a narrower font than most screens have:
    // a title is never cut.
    const int width = TwipsToPixels(list->Column(c + 1).Width, logicalDpiX());
    header->resizeSection(c, std::max(width, header->sectionSizeHint(c)));
  }
}

void ListViewTable::FitColumnsToCells() {
  const auto* list = binding_.Bound<ListView>();
  QHeaderView* header = horizontalHeader();
  const int rows = model_->rowCount();
  for (int c = 0; c < model_->columnCount(); ++c) {
    // The first rows stand for the rest, and the last one for itself: the
    // totals row, always last, holds a column's largest numbers.
    int width = sizeHintForColumn(c);
    if (rows > kRowsMeasured) {
      width = std::max(width, sizeHintForIndex(model_->index(rows - 1, c)).width());
    }
    // A long name cuts a text column at its bound (the tooltip shows all)
    // instead of pushing every number off the screen.
    if (list->Column(c + 1).Alignment == kAlignLeft) width = std::min(width, kTextColumnBound);
    if (width > header->sectionSize(c)) header->resizeSection(c, width);
  }
}

bool ListViewTable::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // A cut cell's whole text; none for a cell that shows it all.
    const QPoint at = static_cast<QHelpEvent*>(event)->pos();
    const QModelIndex index = indexAt(at);
    const QString text = index.data().toString();
    if (index.isValid() && sizeHintForIndex(index).width() > visualRect(index).width()) {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, viewport(),
                         visualRect(index));
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QTableView::viewportEvent(event);
}

void ListViewTable::ShowSort() {
  const auto* list = binding_.Bound<ListView>();
  QHeaderView* header = horizontalHeader();
  header->setSortIndicatorShown(list->Sorted());
  if (list->Sorted()) {
    // `SortKey` is passed on as it is, a zero-based column, unlike the one-based numbers `Column`
    // takes. Since sorting is disabled in the view, setting the indicator moves no rows.
    header->setSortIndicator(list->SortKey(),
                             list->SortOrder() == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
  }
}

void ListViewTable::ShowSelection() {
  const auto* list = binding_.Bound<ListView>();
  const ListItem* item = list->SelectedItem();
  showing_ = true;
  // During a suspension the control may have selected item 12 while the model still tells of 10
  // rows; the view then shows no selection.
  if (item == nullptr || item->Index() > model_->rowCount()) {
    clearSelection();
  } else {
    const int row = static_cast<int>(item->Index() - 1);
    selectionModel()->select(model_->index(row, 0),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // `NoUpdate` moves the current row without touching the selection just made.
    selectionModel()->setCurrentIndex(model_->index(row, 0), QItemSelectionModel::NoUpdate);
  }
  showing_ = false;
}

void ListViewTable::Selected() {
  auto* list = binding_.Bound<ListView>();
  if (list == nullptr) return;
  const QModelIndexList rows = selectionModel()->selectedRows();
  // One-based for the control, with 0 for no selection, which is passed on as null.
  const int64_t row = rows.isEmpty() ? 0 : rows.front().row() + 1;
  // The view may still show rows that the control has already lost.
  if (row > list->RowCount()) return;
  RunUserAction(this, [list, row] { list->SetSelectedItem(row == 0 ? nullptr : &list->Row(row)); });
}

void ListViewTable::SuspendUpdates() { model_->Suspend(); }

void ListViewTable::ResumeUpdates() {
  // Comes first: the reset supplies the rows to be measured and discards the view's selection,
  // which is then taken from the control again.
  model_->Resume();
  const auto* list = binding_.Bound<ListView>();
  if (list == nullptr) return;
  FitColumnsToCells();
  ShowSort();
  ShowSelection();
}

}  // namespace qorvex::qt
