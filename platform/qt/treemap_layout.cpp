/*
 * Divides a rectangle among weights by filling it row by row, largest weight first. Each row runs
 * along the shorter side of the space left and grows while its worst aspect ratio does not get
 * worse; then it is fixed and cut off the remaining space.
 */
#include "platform/qt/treemap_layout.h"

#include <algorithm>
#include <numeric>

namespace qorvex::qt {
namespace {

// The worst aspect ratio of a row of these areas along a side of `side`.
double Worst(const std::vector<double>& row, double side) {
  // A row of areas 6 and 6 along a side of 4 is 3 thick, so each piece is 3 by 2 and the result is
  // 1.5. The areas must be positive and the row not empty.
  const double sum = std::accumulate(row.begin(), row.end(), 0.0);
  const auto [least, greatest] = std::minmax_element(row.begin(), row.end());
  const double s2 = side * side, sum2 = sum * sum;
  return std::max(s2 * *greatest / sum2, sum2 / (s2 * *least));
}

}  // namespace

std::vector<QRectF> TreemapLayout(const std::vector<double>& weights, const QRectF& area) {
  // Entries left out of the order keep their empty rectangle, so indices still match the weights.
  std::vector<QRectF> rects(weights.size());
  std::vector<size_t> order;
  for (size_t k = 0; k < weights.size(); ++k) {
    if (weights[k] > 0) order.push_back(k);
  }
  const double total = std::accumulate(order.begin(), order.end(), 0.0,
                                       [&](double s, size_t k) { return s + weights[k]; });
  if (order.empty() || area.isEmpty()) return rects;
  // Largest first, as the layout needs; the areas in pixels.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return weights[a] > weights[b]; });
  const double scale = area.width() * area.height() / total;
  QRectF rest = area;
  size_t next = 0;
  while (next < order.size()) {
    const double side = std::min(rest.width(), rest.height());
    std::vector<double> row{weights[order[next]] * scale};
    size_t end = next + 1;
    while (end < order.size()) {
      std::vector<double> longer = row;
      longer.push_back(weights[order[end]] * scale);
      // With weights 6, 6 and 4 in a 4 by 4 area, the ratio goes from 2.67 to 1.5 and would rise
      // to 4 with the third, so the first two form a column 3 wide.
      if (Worst(longer, side) > Worst(row, side)) break;
      row = std::move(longer);
      ++end;
    }
    const double sum = std::accumulate(row.begin(), row.end(), 0.0);
    const bool wide = rest.width() >= rest.height();  // the row fills a column at the left
    const double thickness = sum / side;
    double offset = 0;
    for (size_t k = next; k < end; ++k) {
      const double length = row[k - next] / thickness;
      rects[order[k]] = wide ? QRectF(rest.left(), rest.top() + offset, thickness, length)
                             : QRectF(rest.left() + offset, rest.top(), length, thickness);
      offset += length;
    }
    rest = wide ? rest.adjusted(thickness, 0, 0, 0) : rest.adjusted(0, thickness, 0, 0);
    next = end;
  }
  return rects;
}

}  // namespace qorvex::qt
