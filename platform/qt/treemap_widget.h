// A treemap drawn on a widget: one tile per entry, its area in proportion
// to the entry's weight, its colour from green (the least value) through
// yellow to red (the greatest); an entry without a value is grey. A tile
// shows its name (and below it its detail) where it fits; its tooltip is
// its text.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

namespace qorvex::qt {

struct TreemapTile {
  QString name;
  double weight = 0;
  std::optional<double> value;  // what the colour shows
  QString detail;               // shown below the name where there is room
  QString tooltip;
};

class TreemapWidget : public QWidget {
 public:
  explicit TreemapWidget(QWidget* parent = nullptr);

  void SetTiles(std::vector<TreemapTile> tiles);
  const std::vector<TreemapTile>& Tiles() const { return tiles_; }
  // Where each tile lies now, in the order of the tiles.
  std::vector<QRectF> TileRects() const;
  // The tile at a point, or -1.
  int TileAt(const QPointF& point) const;
  // The colour of a value between the least and greatest of the tiles.
  QColor ColourOf(const std::optional<double>& value) const;

  QSize sizeHint() const override { return {480, 360}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  std::vector<TreemapTile> tiles_;
  double least_ = 0;
  double greatest_ = 0;
};

}  // namespace qorvex::qt
