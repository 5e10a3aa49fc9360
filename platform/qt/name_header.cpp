/*
 * Computes and paints header sections whose depth follows their titles. TitleDepth measures one
 * title in the font paintSection draws it with, Depth takes the largest over the sections, and
 * sizeHint hands that to Qt as the height or width. Depth and paintSection both ask ShowsTitles,
 * so the thin strip and the missing titles go together.
 */
#include "platform/qt/name_header.h"

#include <QPainter>
#include <algorithm>

namespace qorvex::qt {
namespace {

constexpr int kPadding = 6;
constexpr int kThinDepth = 6;  // without titles

}  // namespace

// Only the boldness comes from the model; family and size stay the header's, whose text height
// ShowsTitles and Depth go by.
QFont NameHeader::FontOf(int logical_index) const {
  const QVariant given = model() != nullptr
                             ? model()->headerData(logical_index, orientation(), Qt::FontRole)
                             : QVariant();
  if (!given.isValid()) return font();
  QFont chosen = font();
  chosen.setBold(given.value<QFont>().bold());
  return chosen;
}

QString NameHeader::TitleOf(int logical_index) const {
  return model() != nullptr ? model()->headerData(logical_index, orientation()).toString()
                            : QString();
}

// A title 80 pixels wide asks for 80 + 12 + 2 = 94, or gets 90 when largest_depth_ is 90.
int NameHeader::TitleDepth(int logical_index) const {
  const QFontMetrics metrics(FontOf(logical_index));
  // A pixel or two over the rounded advance, so that a title that fits is never cut.
  return std::min(metrics.horizontalAdvance(TitleOf(logical_index)) + 2 * kPadding + 2,
                  largest_depth_);
}

// Goes by the default section size, so resizing a single section does not change the answer.
bool NameHeader::ShowsTitles() const { return defaultSectionSize() >= fontMetrics().height(); }

int NameHeader::Depth() const {
  if (!ShowsTitles()) return kThinDepth;
  int depth = fontMetrics().height() + kPadding;
  for (int i = 0; i < count(); ++i) depth = std::max(depth, TitleDepth(i));
  return depth;
}

QSize NameHeader::sectionSizeFromContents(int logical_index) const {
  const int across = fontMetrics().height() + kPadding;
  const int depth = TitleDepth(logical_index);
  return orientation() == Qt::Horizontal ? QSize(across, depth) : QSize(depth, across);
}

QSize NameHeader::sizeHint() const {
  // Qt's own hint measures only some sections of a long header.
  const QSize along = QHeaderView::sizeHint();
  return orientation() == Qt::Horizontal ? QSize(along.width(), Depth())
                                         : QSize(Depth(), along.height());
}

void NameHeader::paintSection(QPainter* painter, const QRect& rect, int logical_index) const {
  painter->save();
  QStyleOptionHeader option;
  initStyleOption(&option);
  option.rect = rect;
  option.section = logical_index;
  style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
  if (ShowsTitles()) {
    const QFont font = FontOf(logical_index);
    QRect line = rect.adjusted(kPadding, 0, -kPadding, 0);
    if (orientation() == Qt::Horizontal) {
      painter->translate(rect.left(), rect.bottom());
      painter->rotate(-90);
      line = QRect(kPadding, 0, rect.height() - 2 * kPadding, rect.width());
    }
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->setFont(font);
    painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(font).elidedText(TitleOf(logical_index), Qt::ElideMiddle,
                                                    line.width()));
  }
  painter->restore();
}

}  // namespace qorvex::qt
