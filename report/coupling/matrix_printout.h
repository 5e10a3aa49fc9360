// Prints the coupling matrix of a run: a row for each module with the number
// of its code's references to each module's names, the columns in the same
// order, in the command's formats.
#pragma once

#include <string>
#include <vector>

#include "metrics/coupling_matrix.h"
#include "report/text/printout_heading.h"
#include "ui/module_graph.h"

namespace qorvex::cli {

struct MatrixPrintout : PrintoutHeading {
  std::vector<std::u16string> modules;  // module i's name at i - 1
  const CouplingMatrix* matrix = nullptr;
  ModuleComponents components;  // of the modules above
};

// text, tsv and csv: a title record, "module" and the modules' names, then
// per module its name and its row's cells.
std::string FormatMatrixText(const MatrixPrintout& printout);
std::string FormatMatrixTsv(const MatrixPrintout& printout);
std::string FormatMatrixCsv(const MatrixPrintout& printout);
// The heading's members, "modules" (the names), "cells" (an array of rows of
// numbers) and "cycles" (the names of each group of modules that use each
// other, in the components' order).
std::string FormatMatrixJson(const MatrixPrintout& printout);

}  // namespace qorvex::cli
