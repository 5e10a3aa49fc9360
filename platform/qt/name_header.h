// A header of names along either axis of a matrix. A horizontal one writes
// its titles upwards, so that a column as narrow as its numbers still shows
// a long name. Either is as deep as its longest title (all of them
// measured), up to a largest depth; a longer title is cut with "…", and
// the model's tooltip has it whole. Sections too thin for a line of text
// show no title, and the header is then a thin strip.
#pragma once

#include <QHeaderView>

namespace qorvex::qt {

class NameHeader : public QHeaderView {
 public:
  NameHeader(Qt::Orientation orientation, int largest_depth, QWidget* parent = nullptr)
      : QHeaderView(orientation, parent), largest_depth_(largest_depth) {}

  // Whether the sections are thick enough for their titles.
  bool ShowsTitles() const;
  // The depth (a horizontal header's height, a vertical one's width) it
  // asks for.
  int Depth() const;

 protected:
  QSize sizeHint() const override;
  QSize sectionSizeFromContents(int logical_index) const override;
  void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override;

 private:
  // The header's font, bold where the model's title is.
  QFont FontOf(int logical_index) const;
  QString TitleOf(int logical_index) const;
  // The depth the title needs, at most the largest.
  int TitleDepth(int logical_index) const;

  int largest_depth_;
};

}  // namespace qorvex::qt
