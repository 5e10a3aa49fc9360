/*
 * Joins two result tables by module name into the tiles of a treemap. Refresh collects the column
 * titles of both tables as colour choices and then calls Draw, which also runs whenever the user
 * picks another choice. Draw takes names and areas from the module table and the colour value from
 * whichever table the choice belongs to. The tables are held by guarded pointers, so one that is
 * missing or destroyed just drops out.
 */
#include "platform/qt/addin/module_map_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <map>

#include "metrics/result_tables.h"
#include "platform/qt/addin/cell_number.h"
#include "platform/qt/combo_box_items.h"
#include "platform/qt/qt_text.h"

namespace qorvex::qt {
namespace {

// Refresh puts this before the titles of the averages table, and Draw tells by it which table a
// choice belongs to, so no title in the module table may begin with it.
const QString kAveragePrefix = QStringLiteral("\u00d8 ");
constexpr int kLocColumn = 1;  // of the module table

// The column of a model with that title, or -1.
int ColumnTitled(const QAbstractItemModel& model, const QString& title) {
  for (int c = 0; c < model.columnCount(); ++c) {
    if (model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == title) return c;
  }
  return -1;
}

// The rows of a model by the module named in their first cell.
std::map<QString, int> RowsByModule(const QAbstractItemModel& model) {
  // emplace keeps the first row when a name occurs twice.
  std::map<QString, int> rows;
  for (int r = 0; r < model.rowCount(); ++r) rows.emplace(model.index(r, 0).data().toString(), r);
  return rows;
}

}  // namespace

// Nothing is drawn here; the list and legend stay empty until Bind or Refresh.
ModuleMapView::ModuleMapView(QWidget* parent)
    : QWidget(parent),
      colours_(new QComboBox(this)),
      map_(new TreemapWidget(this)),
      legend_(new QLabel(this)) {
  auto* top = new QHBoxLayout;
  auto* label = new QLabel(QStringLiteral("Farbe:"), this);
  label->setBuddy(colours_);
  top->addWidget(label);
  top->addWidget(colours_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(map_, 1);
  layout->addWidget(legend_);
  legend_->setWordWrap(true);
  connect(colours_, &QComboBox::currentIndexChanged, this, [this] { Draw(); });
}

void ModuleMapView::Bind(ListViewTable* modules, ListViewTable* averages) {
  modules_ = modules;
  averages_ = averages;
  Refresh();
}

void ModuleMapView::Refresh() {
  QStringList choices;
  if (modules_) {
    const QAbstractItemModel& model = *modules_->model();
    for (int c = kLocColumn; c < model.columnCount(); ++c) {
      choices << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
  }
  if (averages_) {
    const QAbstractItemModel& model = *averages_->model();
    for (int c = 1; c < model.columnCount(); ++c) {
      choices << kAveragePrefix + model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
  }
  if (choices != ItemTexts(*colours_)) {
    // Keeps the refilling from setting off Draw at each step; it runs once at the end.
    const QSignalBlocker quiet(colours_);
    colours_->clear();
    colours_->addItems(choices);
    // Without that average, indexOf gives -1 and the first choice is taken.
    colours_->setCurrentIndex(std::max<int>(choices.indexOf(kAveragePrefix + "McCabe"), 0));
  }
  Draw();
}

void ModuleMapView::Draw() {
  std::vector<TreemapTile> tiles;
  const QString chosen = colours_->currentText();
  if (modules_) {
    const QAbstractItemModel& modules = *modules_->model();
    // If the averages table is gone, the prefixed title is looked up in the module table instead.
    const bool average = chosen.startsWith(kAveragePrefix) && averages_;
    const QAbstractItemModel& source = average ? *averages_->model() : modules;
    // "Ø McCabe" loses its two leading characters and is looked up as "McCabe".
    const int column = ColumnTitled(source, average ? chosen.mid(kAveragePrefix.size()) : chosen);
    const std::map<QString, int> source_rows = RowsByModule(source);
    for (int r = 0; r < modules.rowCount(); ++r) {
      const QString name = modules.index(r, 0).data().toString();
      // Left out because it is no module and would take up area beside the real ones.
      if (name == ToQString(kTotalRowName)) continue;
      TreemapTile tile;
      tile.name = name;
      // The area comes from the module table whatever the colour shows; a cell without a number
      // weighs 0.
      tile.weight = CellNumber(modules.index(r, kLocColumn).data().toString()).value_or(0);
      QString cell;
      const auto row = source_rows.find(name);
      // A module without a row in the source table still gets its tile, with no value and "-" in
      // the tooltip.
      if (column >= 0 && row != source_rows.end()) {
        cell = source.index(row->second, column).data().toString();
        tile.value = CellNumber(cell);
        tile.detail = cell;
      }
      tile.tooltip = QStringLiteral("%1\nLOC: %2\n%3: %4")
                         .arg(name)
                         .arg(tile.weight)
                         .arg(chosen, cell.isEmpty() ? QStringLiteral("-") : cell);
      tiles.push_back(std::move(tile));
    }
  }
  map_->SetTiles(std::move(tiles));
  // Asks the map, not the local vector, which has been moved from by now.
  legend_->setText(map_->Tiles().empty()
                       ? QStringLiteral("Noch keine Ergebnisse.")
                       : QStringLiteral("Fl\u00e4che: LOC; Farbe: %1, gr\u00fcn = wenig, "
                                        "rot = viel, grau = ohne Wert.")
                             .arg(chosen));
}

}  // namespace qorvex::qt
