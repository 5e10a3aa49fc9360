// "Modulkarte": the modules of the last run as a treemap, each tile's area
// its lines of code, its colour one column chosen in a list: a column of
// the module table or an average of the averages table ("Ø McCabe").
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPointer>

#include "platform/qt/list_view_table.h"
#include "platform/qt/treemap_widget.h"

namespace qorvex::qt {

class ModuleMapView : public QWidget {
 public:
  explicit ModuleMapView(QWidget* parent = nullptr);

  // The module table and the averages table; null for none.
  void Bind(ListViewTable* modules, ListViewTable* averages);
  // Reads the tables' cells again.
  void Refresh();

  QComboBox& Colours() const { return *colours_; }
  TreemapWidget& Map() const { return *map_; }

 private:
  void Draw();

  QComboBox* colours_;
  TreemapWidget* map_;
  QLabel* legend_;
  QPointer<ListViewTable> modules_;
  QPointer<ListViewTable> averages_;
};

}  // namespace qorvex::qt
