/*
 * Turns one numeric column of the bound table into a stacked bar chart, and clicks on its bars
 * back into a row filter on that table. Refresh rebuilds the list of columns and calls Draw, which
 * reads the cells, fills bins_, without_value_ and procedures_ and replaces the whole chart.
 * FilterBar decodes a bar index with those same bins, so an index has meaning only for the chart
 * drawn last. Column and Limit both follow the selection in the list, and ShowStatus relies on the
 * counts Draw has left.
 */
#include "platform/qt/addin/distribution_view.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

#include "platform/qt/addin/cell_number.h"
#include "platform/qt/combo_box_items.h"

namespace qorvex::qt {
namespace {

// The procedure table's first numeric column: Modul and Proc come first.
constexpr int kFirstNumericColumn = 2;
const QColor kWithinColour(70, 130, 180);
const QColor kAboveColour(200, 40, 40);

// A bin of one value shows just that value: 4 to 4 gives "4", 4 to 6 gives "4–6".
QString BarLabel(const HistogramBin& bin) {
  if (bin.low == bin.high) return QString::number(bin.low);
  return QStringLiteral("%1\u2013%2").arg(bin.low).arg(bin.high);
}

// Draw counts with this and FilterBar's conditions test with it, so a row is filtered into the bar
// it was counted in. Halves round away from zero: a cell of 2.5 counts as 3. A cell that yields no
// number gives nullopt, not 0.
std::optional<int64_t> WholeNumber(const QAbstractItemModel& model, int row, int column) {
  const std::optional<double> value = CellNumber(model.index(row, column).data().toString());
  if (!value) return std::nullopt;
  return std::llround(*value);
}

}  // namespace

DistributionView::DistributionView(QWidget* parent)
    : QWidget(parent),
      columns_(new QComboBox(this)),
      chart_(new QChartView(this)),
      status_(new QLabel(this)),
      clear_(new QPushButton(QStringLiteral("Filter aufheben"), this)) {
  auto* top = new QHBoxLayout;
  auto* label = new QLabel(QStringLiteral("Spalte:"), this);
  label->setBuddy(columns_);
  top->addWidget(label);
  top->addWidget(columns_, 1);
  top->addWidget(clear_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(chart_, 1);
  layout->addWidget(status_);
  chart_->setRenderHint(QPainter::Antialiasing);
  chart_->setMinimumSize(320, 240);
  status_->setWordWrap(true);
  clear_->setEnabled(false);
  // Another column only redraws the chart. A filter in force stays, as its condition holds the
  // column it was made for.
  connect(columns_, &QComboBox::currentIndexChanged, this, [this] { Draw(); });
  connect(clear_, &QPushButton::clicked, this, [this] {
    if (filter_) filter_->Clear();
  });
  Draw();
}

void DistributionView::Bind(ListViewTable* procedures) {
  // The old filter is cleared while its table is still the bound one. Deleting it sets the
  // QPointer to null, so binding null leaves no filter behind.
  if (filter_) {
    filter_->Clear();
    delete filter_.data();
  }
  table_ = procedures;
  if (procedures != nullptr) {
    filter_ = new TableRowFilter(*procedures);
    // The status is brought up to date before the outer callback runs. That callback is looked up
    // at each change, so it may be set after Bind.
    filter_->changed = [this] {
      ShowStatus();
      if (filter_changed) filter_changed();
    };
  }
  Refresh();
}

// Only stores the limits. Clicks and the status line read them directly, so a Refresh has to
// follow to bring the drawn bars into step.
void DistributionView::SetLimits(ProcedureLimits limits) { limits_ = std::move(limits); }

void DistributionView::Refresh() {
  if (filter_ && filter_->Active()) filter_->Clear();
  const QString chosen = columns_->currentText();
  QStringList titles;
  if (table_) {
    const QAbstractItemModel& model = *table_->model();
    for (int c = kFirstNumericColumn; c < model.columnCount(); ++c) {
      titles << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
  }
  // The list is rebuilt only when the titles differ; otherwise the user's selection stays
  // untouched.
  if (titles != ItemTexts(*columns_)) {
    // Clearing and refilling the list would each set off Draw through currentIndexChanged;
    // blocked, the one call below does it.
    const QSignalBlocker quiet(columns_);
    columns_->clear();
    columns_->addItems(titles);
    // McCabe first, where the table has it: the column most look at.
    const int start = titles.indexOf(chosen.isEmpty() ? QStringLiteral("McCabe") : chosen);
    // indexOf gives -1 for a title the table no longer has; the first column is taken then.
    columns_->setCurrentIndex(std::max(start, 0));
  }
  Draw();
}

// Entry 0 of the list is model column 2. The result is -1 without a table, also once the table has
// been destroyed, and while nothing is selected.
int DistributionView::Column() const {
  if (!table_ || columns_->currentIndex() < 0) return -1;
  return kFirstNumericColumn + columns_->currentIndex();
}

// Found by the exact title shown in the list; a column whose title is not a key has no limit.
std::optional<int64_t> DistributionView::Limit() const {
  const auto it = limits_.max.find(columns_->currentText());
  if (it == limits_.max.end()) return std::nullopt;
  return it->second;
}

void DistributionView::Draw() {
  bins_.clear();
  without_value_ = 0;
  procedures_ = 0;
  const int column = Column();
  std::vector<int64_t> values;
  if (column >= 0) {
    const QAbstractItemModel& model = *table_->model();
    procedures_ = model.rowCount();
    for (int r = 0; r < model.rowCount(); ++r) {
      if (const std::optional<int64_t> value = WholeNumber(model, r, column)) {
        values.push_back(*value);
      } else {
        ++without_value_;
      }
    }
  }
  const std::optional<int64_t> limit = Limit();
  // The bins get the limit too, since each one carries separate counts for its values up to the
  // limit and above it.
  bins_ = HistogramBins(values, limit);

  auto* chart = new QChart;
  chart->legend()->setVisible(limit.has_value());
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setMargins(QMargins(4, 4, 4, 4));
  auto* series = new QStackedBarSeries;
  auto* within =
      new QBarSet(limit ? QStringLiteral("bis %1").arg(*limit) : QStringLiteral("Prozeduren"));
  auto* above = new QBarSet(QStringLiteral("\u00fcber %1").arg(limit.value_or(0)));
  within->setColor(kWithinColour);
  above->setColor(kAboveColour);
  QStringList labels;
  int64_t highest = 0;
  for (const HistogramBin& bin : bins_) {
    *within << static_cast<qreal>(bin.within);
    *above << static_cast<qreal>(bin.above);
    labels << BarLabel(bin);
    highest = std::max(highest, bin.within + bin.above);
  }
  // This bar comes after all bins, so its index equals bins_.size(), which is how FilterBar knows
  // it. The 0 keeps both sets equally long.
  if (without_value_ > 0) {
    *within << static_cast<qreal>(without_value_);
    *above << 0;
    labels << QStringLiteral("ohne Wert");
    highest = std::max(highest, without_value_);
  }
  // The order counts: BarCentre reads set 0 as the part up to the limit and set 1 as the part
  // above.
  series->append(within);
  if (limit) {
    series->append(above);
  } else {
    // Only an appended set belongs to the series, so this one has to be deleted here.
    delete above;
  }
  series->setBarWidth(0.9);
  chart->addSeries(series);
  auto* x = new QBarCategoryAxis;
  x->append(labels);
  x->setTitleText(columns_->currentText());
  chart->addAxis(x, Qt::AlignBottom);
  series->attachAxis(x);
  auto* y = new QValueAxis;
  y->setLabelFormat(QStringLiteral("%d"));
  // Whole steps of 1, 2, 5, 10, ...: a count has no fractions.
  const int64_t step = RoundStep(highest, 8);
  // Rounds the highest count up to a whole step, at least one step even without data. For 23 and a
  // step of 5: (23 + 4) / 5 * 5 = 25, with 25 / 5 + 1 = 6 ticks.
  const int64_t top = (std::max<int64_t>(highest, 1) + step - 1) / step * step;
  y->setRange(0, static_cast<qreal>(top));
  y->setTickCount(static_cast<int>(top / step) + 1);
  y->setTitleText(QStringLiteral("Prozeduren"));
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(y);
  // Comes after the bars are added, because BarCentre takes the chart's first series for them. The
  // number of labels includes the "ohne Wert" bar, so the line's axis spans the same width as the
  // categories.
  if (limit && !bins_.empty()) DrawLimit(*chart, *y, *limit, static_cast<int>(labels.size()));
  connect(series, &QAbstractBarSeries::clicked, this,
          [this, above](int index, QBarSet* set) { FilterBar(index, set == above); });
  // setChart hands the previous chart back to the caller, so it is deleted here, after the view
  // has let go of it.
  QChart* old = chart_->chart();
  chart_->setChart(chart);
  delete old;
  ShowStatus();
}

void DistributionView::DrawLimit(QChart& chart, QValueAxis& y, int64_t limit, int bars) {
  // Where the limit falls in category units: bar k spans k - 0.5 to k + 0.5,
  // its values in equal parts.
  qreal at = -0.5;
  // Needs the bins in ascending order. With bins 1–5 and 6–10 and a limit of 7, the first pass
  // gives 0.5 and the second 1 - 0.5 + 2 / 5 = 0.9. A limit below the first bin stays at the left
  // edge, -0.5; one beyond the last bin stops at that bin's right edge.
  for (size_t k = 0; k < bins_.size(); ++k) {
    const HistogramBin& bin = bins_[k];
    if (limit < bin.low) break;
    const auto width = static_cast<qreal>(bin.high - bin.low + 1);
    at = static_cast<qreal>(k) - 0.5 +
         static_cast<qreal>(std::min(limit, bin.high) - bin.low + 1) / width;
  }
  auto* line = new QLineSeries;
  line->setName(QStringLiteral("Grenze %1").arg(limit));
  line->append(at, 0);
  line->append(at, y.max());
  QPen pen(kAboveColour, 2, Qt::DashLine);
  line->setPen(pen);
  chart.addSeries(line);
  // The line needs fractional positions, so it gets a hidden value axis of its own, laid exactly
  // over the categories.
  auto* x = new QValueAxis;
  x->setRange(-0.5, bars - 0.5);
  x->setVisible(false);
  chart.addAxis(x, Qt::AlignBottom);
  line->attachAxis(x);
  line->attachAxis(&y);
}

// The upper part is stacked on the lower one: with 6 within and 4 above, the centres lie at
// heights 3 and 8. Ask for the part above only while a limit is drawn, as the second set is
// missing otherwise.
QPoint DistributionView::BarCentre(int bar, bool above) const {
  QChart* chart = chart_->chart();
  auto* series = static_cast<QAbstractBarSeries*>(chart->series().front());
  const auto& sets = series->barSets();
  const qreal within = sets[0]->at(bar);
  const qreal upper = above ? sets[1]->at(bar) : 0;
  const QPointF at(bar, above ? within + upper / 2 : within / 2);
  return chart_->mapFromScene(chart->mapToPosition(at, series));
}

void DistributionView::FilterBar(int bar, bool above) {
  const int column = Column();
  if (!filter_ || column < 0 || bar < 0) return;
  const QString title = columns_->currentText();
  if (bar >= static_cast<int>(bins_.size())) {
    filter_->Set([column](const QAbstractItemModel& model,
                          int row) { return !WholeNumber(model, row, column).has_value(); },
                 QStringLiteral("%1 ohne Wert").arg(title));
    return;
  }
  // Bounds and column go into the condition by value, so a later Draw that replaces bins_ does not
  // change a filter in force.
  const HistogramBin bin = bins_[static_cast<size_t>(bar)];
  const std::optional<int64_t> limit = Limit();
  int64_t low = bin.low, high = bin.high;
  // For the bin 6–10 and a limit of 7, the lower part filters 6–7 and the upper part 8–10.
  if (limit) {
    // Only the part clicked: up to the limit, or above it.
    if (above) {
      low = std::max(low, *limit + 1);
    } else {
      high = std::min(high, *limit);
    }
  }
  const QString range =
      low == high ? QString::number(low) : QStringLiteral("%1\u2013%2").arg(low).arg(high);
  filter_->Set(
      [column, low, high](const QAbstractItemModel& model, int row) {
        const std::optional<int64_t> value = WholeNumber(model, row, column);
        return value && *value >= low && *value <= high;
      },
      QStringLiteral("%1 %2").arg(title, range));
}

void DistributionView::ShowStatus() {
  QString text;
  if (!table_ || procedures_ == 0) {
    text = QStringLiteral("Noch keine Ergebnisse: \u201eAnalyse\u201c im Fenster von Qorvex.");
  } else if (filter_ && filter_->Active()) {
    text = QStringLiteral("Tabelle gefiltert: %1 (%2 von %3 Prozeduren)")
               .arg(filter_->Description())
               .arg(filter_->Shown())
               .arg(procedures_);
  } else {
    text = QStringLiteral("%1 Prozeduren; ein Klick auf einen Balken filtert die Tabelle.")
               .arg(procedures_);
  }
  if (const std::optional<int64_t> limit = Limit()) {
    text += QStringLiteral(" Grenze %1: %2.").arg(columns_->currentText()).arg(*limit);
  }
  if (!limits_.problem.isEmpty()) text += QStringLiteral(" Grenzen: ") + limits_.problem;
  status_->setText(text);
  // Also disables the button when there is no filter object at all.
  clear_->setEnabled(filter_ && filter_->Active());
}

}  // namespace qorvex::qt
