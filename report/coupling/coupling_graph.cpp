// Nodes m1 .. mN, labelled with the modules' names; edges in the order of the
// matrix's rows and columns.
#include "report/coupling/coupling_graph.h"

#include "source/visible_text.h"

namespace qorvex::cli {
namespace {

// Fill and line colours of the cycles, taken in turn.
struct CycleColours {
  const char* fill;
  const char* line;
};
constexpr CycleColours kCycleColours[] = {
    {"#f8cfcf", "#b22222"}, {"#cfe0f8", "#1f4e9c"}, {"#d6f0cf", "#2e7d32"},
    {"#f8e6c8", "#b8860b"}, {"#e6d3f2", "#6a3d9a"}, {"#cdeeee", "#00796b"},
};

}  // namespace

std::string DotString(std::u16string_view text) {
  std::string out = "\"";
  for (const char c : VisibleUtf8(text)) {
    // dot reads "&#27;" and "&amp;" in a string as the characters they name.
    if (c == '&') {
      out += "&amp;";
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string FormatCouplingGraphDot(const MatrixPrintout& printout) {
  const ModuleComponents& components = printout.components;
  // The colour of each cycle, by component; -1 for a module in none.
  std::vector<int> colour(components.components.size(), -1);
  int cycles = 0;
  for (size_t c = 0; c < components.components.size(); ++c) {
    if (components.IsCycle(c)) colour[c] = cycles++ % static_cast<int>(std::size(kCycleColours));
  }
  auto colour_of = [&](int64_t module) {
    return colour[components.component_of[static_cast<size_t>(module)]];
  };

  std::string out = "digraph " + DotString(printout.project) + " {\n";
  out += "  node [shape=box];\n";
  for (size_t k = 0; k < printout.modules.size(); ++k) {
    const auto module = static_cast<int64_t>(k) + 1;
    out += "  m" + std::to_string(module) + " [label=" + DotString(printout.modules[k]);
    if (const int c = colour_of(module); c >= 0) {
      out += std::string(", style=filled, fillcolor=\"") + kCycleColours[c].fill + "\", color=\"" +
             kCycleColours[c].line + "\"";
    }
    out += "];\n";
  }
  const auto n = static_cast<int64_t>(printout.modules.size());
  for (const CouplingEdge& e : CouplingEdges(*printout.matrix, n)) {
    const std::string count = std::to_string(e.count);
    out += "  m" + std::to_string(e.from) + " -> m" + std::to_string(e.to) + " [label=\"" + count +
           "\", weight=" + count;
    const int c = colour_of(e.from);
    if (c >= 0 && components.component_of[static_cast<size_t>(e.from)] ==
                      components.component_of[static_cast<size_t>(e.to)]) {
      out += std::string(", color=\"") + kCycleColours[c].line + "\", fontcolor=\"" +
             kCycleColours[c].line + "\"";
    }
    out += "];\n";
  }
  return out + "}\n";
}

}  // namespace qorvex::cli
