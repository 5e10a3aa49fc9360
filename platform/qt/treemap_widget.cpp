/*
 * Draws weighted tiles as a treemap and shows a tooltip for the one under the pointer. SetTiles
 * stores the tiles and the range of their values, which ColourOf later uses to place a value on
 * the colour scale. Painting and hit testing both compute the rectangles afresh from the current
 * widget size, so they agree after a resize without any stored layout.
 */
#include "platform/qt/treemap_widget.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "platform/qt/treemap_layout.h"

namespace qorvex::qt {

TreemapWidget::TreemapWidget(QWidget* parent) : QWidget(parent) {
  setMinimumSize(160, 120);
  setMouseTracking(true);
}

void TreemapWidget::SetTiles(std::vector<TreemapTile> tiles) {
  tiles_ = std::move(tiles);
  bool first = true;
  // Tiles without a value take no part in the range; the first value found starts it, so the range
  // of earlier tiles does not leak in.
  for (const TreemapTile& tile : tiles_) {
    if (!tile.value) continue;
    least_ = first ? *tile.value : std::min(least_, *tile.value);
    greatest_ = first ? *tile.value : std::max(greatest_, *tile.value);
    first = false;
  }
  update();
}

std::vector<QRectF> TreemapWidget::TileRects() const {
  std::vector<double> weights;
  for (const TreemapTile& tile : tiles_) weights.push_back(tile.weight);
  // The margin of one pixel leaves room for the outer half of the outline, which is drawn 2 wide.
  return TreemapLayout(weights, QRectF(rect()).adjusted(1, 1, -1, -1));
}

int TreemapWidget::TileAt(const QPointF& point) const {
  const std::vector<QRectF> rects = TileRects();
  for (size_t k = 0; k < rects.size(); ++k) {
    // On an edge shared by two tiles the one with the lower index wins.
    if (rects[k].contains(point)) return static_cast<int>(k);
  }
  return -1;
}

QColor TreemapWidget::ColourOf(const std::optional<double>& value) const {
  if (!value) return QColor(200, 200, 200);
  // When all values are equal the share is 0, which gives green and avoids dividing by zero. A
  // value halfway gives 0.5, hence hue 1/6, which is yellow.
  const double share = greatest_ > least_ ? (*value - least_) / (greatest_ - least_) : 0.0;
  // Hue from green (120) over yellow to red (0).
  return QColor::fromHsvF(static_cast<float>((1.0 - share) / 3.0), 0.55f, 0.95f);
}

void TreemapWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const std::vector<QRectF> rects = TileRects();
  const QFontMetrics metrics(font());
  for (size_t k = 0; k < rects.size(); ++k) {
    if (rects[k].isEmpty()) continue;
    painter.setPen(QPen(palette().color(QPalette::Base), 2));
    painter.setBrush(ColourOf(tiles_[k].value));
    painter.drawRect(rects[k]);
    const QRectF inside = rects[k].adjusted(4, 2, -4, -2);
    // A name that does not fit is left out rather than cut; the detail needs room for two lines as
    // well as its own width.
    if (inside.width() < metrics.horizontalAdvance(tiles_[k].name) ||
        inside.height() < metrics.height()) {
      continue;
    }
    painter.setPen(Qt::black);
    const bool detail = !tiles_[k].detail.isEmpty() && inside.height() >= 2 * metrics.height() &&
                        inside.width() >= metrics.horizontalAdvance(tiles_[k].detail);
    painter.drawText(inside, Qt::AlignCenter,
                     detail ? tiles_[k].name + u'\n' + tiles_[k].detail : tiles_[k].name);
  }
}

bool TreemapWidget::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int tile = TileAt(help->pos());
    if (tile >= 0) {
      QToolTip::showText(help->globalPos(), tiles_[static_cast<size_t>(tile)].tooltip, this);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(event);
}

}  // namespace qorvex::qt
