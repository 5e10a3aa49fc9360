// Prints the coupling matrix of a run in the command's formats: a record for
// each non-empty cell (the module whose code refers, the module declaring
// the names, the number of references), or, dense, a row for each module
// with its references to each module, the columns in the same order. A
// project of thousands of modules has millions of cells, nearly all empty.
#pragma once

#include <string>
#include <vector>

#include "metrics/coupling_matrix.h"
#include "report/text/printout_heading.h"
#include "report/text/text_sink.h"
#include "ui/module_graph.h"

namespace qorvex::cli {

struct MatrixPrintout : PrintoutHeading {
  std::vector<std::u16string> modules;  // module i's name at i - 1
  const CouplingMatrix* matrix = nullptr;
  ModuleComponents components;  // of the modules above
  bool dense = false;            // every cell, a row for each module
};

// text, tsv and csv: a title record ("module", "target", "references"), then
// a record for each non-empty cell, by row and column; dense, a title record
// of "module" and the modules' names, then per module its name and its row's
// cells.
void FormatMatrixText(const MatrixPrintout& printout, TextSink& sink);
void FormatMatrixTsv(const MatrixPrintout& printout, TextSink& sink);
void FormatMatrixCsv(const MatrixPrintout& printout, TextSink& sink);
// The heading's members, "modules" (the names), "cells" (an array of objects
// with "module", "target" and "references" for each non-empty cell; dense,
// an array of rows of numbers) and "cycles" (the names of each group of
// modules that use each other, in the components' order).
void FormatMatrixJson(const MatrixPrintout& printout, TextSink& sink);

}  // namespace qorvex::cli
