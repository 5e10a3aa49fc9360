// A horizontal header whose titles run upwards, so that a column as narrow
// as its numbers still shows a long name in full.
#pragma once

#include <QHeaderView>

namespace qorvex::qt {

class RotatedHeader : public QHeaderView {
 public:
  explicit RotatedHeader(QWidget* parent = nullptr) : QHeaderView(Qt::Horizontal, parent) {}

 protected:
  QSize sizeHint() const override;
  QSize sectionSizeFromContents(int logical_index) const override;
  void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override;

 private:
  // The header's font, bold where the model's title is.
  QFont FontOf(int logical_index) const;
};

}  // namespace qorvex::qt
