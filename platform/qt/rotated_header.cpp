/*
 * Measures and paints each title as if it lay flat, then turns it a quarter anticlockwise, so that
 * the text's length becomes the section's height and the font's height its width. Measuring and
 * painting take the font from the same place, so a bold title gets the room it needs.
 */
#include "platform/qt/rotated_header.h"

#include <QPainter>
#include <algorithm>

namespace qorvex::qt {
namespace {

constexpr int kPadding = 6;

}  // namespace

QFont RotatedHeader::FontOf(int logical_index) const {
  const QVariant given = model() != nullptr
                             ? model()->headerData(logical_index, orientation(), Qt::FontRole)
                             : QVariant();
  if (!given.isValid()) return font();
  QFont chosen = font();
  chosen.setBold(given.value<QFont>().bold());
  return chosen;
}

QSize RotatedHeader::sectionSizeFromContents(int logical_index) const {
  const QString title =
      model() != nullptr ? model()->headerData(logical_index, orientation()).toString() : QString();
  const QFontMetrics metrics(FontOf(logical_index));
  // A title 80 pixels long in a font 16 high gives a section 22 wide and 92 high.
  return {metrics.height() + kPadding, metrics.horizontalAdvance(title) + 2 * kPadding};
}

QSize RotatedHeader::sizeHint() const {
  int height = 0;
  // The longest title sets the height for the whole header; without columns one line of text and
  // its padding remain.
  for (int i = 0; i < count(); ++i) height = std::max(height, sectionSizeFromContents(i).height());
  return {QHeaderView::sizeHint().width(), std::max(height, fontMetrics().height() + kPadding)};
}

void RotatedHeader::paintSection(QPainter* painter, const QRect& rect, int logical_index) const {
  painter->save();
  QStyleOptionHeader option;
  initStyleOption(&option);
  option.rect = rect;
  option.section = logical_index;
  style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
  const QString title = model()->headerData(logical_index, orientation()).toString();
  // From the bottom left corner, after the turn, x runs up the section and y to the right. The
  // text's rectangle therefore takes its width from the section's height: 92 high leaves 80 for
  // the title.
  painter->translate(rect.left(), rect.bottom());
  painter->rotate(-90);
  const QRect turned(kPadding, 0, rect.height() - 2 * kPadding, rect.width());
  painter->setPen(palette().color(QPalette::ButtonText));
  painter->setFont(FontOf(logical_index));
  painter->drawText(turned, Qt::AlignLeft | Qt::AlignVCenter, title);
  painter->restore();
}

}  // namespace qorvex::qt
