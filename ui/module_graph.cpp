// Tarjan's algorithm over the coupling cells, with an explicit stack.
#include "ui/module_graph.h"

#include <algorithm>
#include <limits>

namespace qorvex {

// Turns coupling cells into edges, groups the modules that reach each other, and flattens the
// groups into one order. The edges feed StronglyConnectedModules, whose result feeds
// ClusteredModuleOrder. Module numbers start at 1 throughout, so entry 0 of the per-module arrays
// is unused.
std::vector<CouplingEdge> CouplingEdges(const CouplingMatrix& matrix, int64_t n) {
  std::vector<CouplingEdge> edges;
  const int64_t rows = std::min(n, matrix.Size());
  for (int64_t i = 1; i <= rows; ++i) {
    for (const auto& [j, cell] : matrix.RowCells(i)) {
      if (j <= n && cell > 0) edges.push_back({i, j, cell});
    }
  }
  return edges;
}

ModuleComponents StronglyConnectedModules(int64_t n, std::span<const CouplingEdge> edges) {
  const auto count = static_cast<size_t>(std::max<int64_t>(n, 0));
  // Each module's successors, ascending (the edges come by row and column,
  // but any order is taken).
  std::vector<size_t> first(count + 2, 0);
  // Counting one place further on lets the running sum below leave each module's start in first[v]
  // and its end in first[v + 1]. With edges 1-2 and 2-1, first becomes 0, 0, 1, 2.
  for (const CouplingEdge& e : edges) ++first[static_cast<size_t>(e.from) + 1];
  for (size_t v = 1; v < first.size(); ++v) first[v] += first[v - 1];
  std::vector<size_t> successors(edges.size());
  {
    // A copy advances while filling, because the walk still needs the starts in first.
    std::vector<size_t> next(first.begin(), first.end() - 1);
    for (const CouplingEdge& e : edges) {
      successors[next[static_cast<size_t>(e.from)]++] = static_cast<size_t>(e.to);
    }
    for (size_t v = 1; v <= count; ++v) {
      std::sort(successors.begin() + static_cast<std::ptrdiff_t>(first[v]),
                successors.begin() + static_cast<std::ptrdiff_t>(first[v + 1]));
    }
  }

  constexpr size_t kUnvisited = std::numeric_limits<size_t>::max();
  std::vector<size_t> index(count + 1, kUnvisited);
  std::vector<size_t> low(count + 1, 0);
  std::vector<bool> on_stack(count + 1, false);
  std::vector<size_t> stack;  // modules of components not yet closed
  struct Frame {
    size_t module;
    size_t next;  // the next successor to look at, a position in `successors`
  };
  std::vector<Frame> walk;
  ModuleComponents result;
  result.component_of.assign(count + 1, 0);
  size_t counter = 0;

  for (size_t root = 1; root <= count; ++root) {
    if (index[root] != kUnvisited) continue;
    auto enter = [&](size_t v) {
      index[v] = low[v] = counter++;
      stack.push_back(v);
      on_stack[v] = true;
      walk.push_back({v, first[v]});
    };
    enter(root);
    while (!walk.empty()) {
      Frame& frame = walk.back();
      const size_t v = frame.module;
      if (frame.next < first[v + 1]) {
        const size_t w = successors[frame.next++];
        if (index[w] == kUnvisited) {
          enter(w);  // `frame` may dangle from here on
        } else if (on_stack[w]) {
          // A visited module off the stack belongs to a closed component and must not lower v, or
          // separate components would merge.
          low[v] = std::min(low[v], index[w]);
        }
        continue;
      }
      walk.pop_back();
      if (!walk.empty()) {
        const size_t parent = walk.back().module;
        // Hands the result up to the caller, as a return from recursion would.
        low[parent] = std::min(low[parent], low[v]);
      }
      // Equality means v was its component's first visited module, and the stack from v upwards is
      // that component. For 1-2-1, low[2] drops to 0 while index[2] is 1, so both wait and close
      // together at module 1.
      if (low[v] != index[v]) continue;
      std::vector<int64_t> members;
      size_t w = 0;
      do {
        w = stack.back();
        stack.pop_back();
        on_stack[w] = false;
        // The size is the position this component gets when pushed after the loop.
        result.component_of[w] = result.components.size();
        members.push_back(static_cast<int64_t>(w));
      } while (w != v);
      std::sort(members.begin(), members.end());
      result.components.push_back(std::move(members));
    }
  }
  return result;
}

// Used modules precede their users, except inside a cycle: components {2} and {1, 3} give 2, 1, 3.
std::vector<int64_t> ClusteredModuleOrder(const ModuleComponents& components) {
  std::vector<int64_t> order;
  for (const auto& members : components.components) {
    order.insert(order.end(), members.begin(), members.end());
  }
  return order;
}

}  // namespace qorvex
