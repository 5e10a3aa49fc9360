// "Verteilung": a histogram of one numeric column of the procedure table,
// chosen in a list, with the column's limit from the project's limits file
// drawn in: a dashed line, and the part of each bar above it red. A click on a bar
// (or on its red part) shows only those procedures in the table; "Filter
// aufheben" shows all again. A bar "ohne Wert" counts the empty cells, so
// that the bars add up to the procedures.
#pragma once

#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QValueAxis>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/qt/histogram_bins.h"
#include "platform/qt/list_view_table.h"
#include "platform/qt/table_row_filter.h"

namespace qorvex::qt {

// The limits of the procedure table's columns, by column title, and what
// was wrong with the limits file (empty when nothing was).
struct ProcedureLimits {
  std::map<QString, int64_t> max;
  QString problem;
};

class DistributionView : public QWidget {
 public:
  explicit DistributionView(QWidget* parent = nullptr);

  // The procedure table whose cells the histogram counts and whose rows a
  // click filters; null for none.
  void Bind(ListViewTable* procedures);
  // The limits drawn in from the next Refresh on.
  void SetLimits(ProcedureLimits limits);
  // Reads the table's cells again. New results end a filter: its bar was
  // one of the results before.
  void Refresh();
  // Called after each change of the rows the filter shows.
  std::function<void()> filter_changed;

  QComboBox& Columns() const { return *columns_; }
  QChartView& Chart() const { return *chart_; }
  QPushButton& ClearButton() const { return *clear_; }
  QLabel& Status() const { return *status_; }
  // The bars shown, and the count of empty cells (the last bar when above 0).
  const std::vector<HistogramBin>& Bins() const { return bins_; }
  int64_t WithoutValue() const { return without_value_; }
  // Where bar `bar` (its part above the limit when `above`) is drawn in the
  // chart view's viewport; a click there filters the table.
  QPoint BarCentre(int bar, bool above) const;
  TableRowFilter* Filter() const { return filter_; }

 private:
  void Draw();
  // The limit as a dashed line between the bars up to it and those above.
  void DrawLimit(QChart& chart, QValueAxis& y, int64_t limit, int bars);
  // A click on bar `bar`: the rows of that bar (above the limit or not).
  void FilterBar(int bar, bool above);
  void ShowStatus();
  int Column() const;  // of the model, or -1
  std::optional<int64_t> Limit() const;

  QComboBox* columns_;
  QChartView* chart_;
  QLabel* status_;
  QPushButton* clear_;
  QPointer<ListViewTable> table_;
  QPointer<TableRowFilter> filter_;
  ProcedureLimits limits_;
  std::vector<HistogramBin> bins_;
  int64_t without_value_ = 0;
  int64_t procedures_ = 0;
};

}  // namespace qorvex::qt
