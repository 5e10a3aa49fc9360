// A squarified treemap: rectangles whose areas are in proportion to the
// weights, filling a given rectangle, laid out in rows that keep each
// rectangle as near to a square as the order allows.
#pragma once

#include <QRectF>
#include <vector>

namespace qorvex::qt {

// One rectangle per weight, in the order of the weights; weights at or
// below 0 get an empty one.
std::vector<QRectF> TreemapLayout(const std::vector<double>& weights, const QRectF& area);

}  // namespace qorvex::qt
