// The modules' graph of a run in Graphviz's DOT language: a node per module,
// an edge per non-zero coupling cell labelled and weighted with the cell,
// the modules of each cycle and the edges between them in a colour of their
// own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/coupling/matrix_printout.h"

namespace qorvex::cli {

// `text` between double quotes as DOT reads it: quotes and backslashes
// escaped, so that a label shows it as it is; control characters become
// U+FFFD.
std::string DotString(std::u16string_view text);

// The graph, named after the project.
std::string FormatCouplingGraphDot(const MatrixPrintout& printout);

}  // namespace qorvex::cli
