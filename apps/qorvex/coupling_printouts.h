// What `analyse` prints instead of the tables besides a module's coupling:
// the coupling matrix, the references the run counted, and the modules'
// graph in its own file; which options go with them, and the printouts made
// from the document after a run.
#pragma once

#include <optional>
#include <string>

#include "apps/qorvex/analyse_options.h"
#include "ui/qorvex_doc.h"

namespace qorvex::cli {

// No option asks for something else than the tables.
bool PrintsTables(const AnalyseOptions& options);
// Whether something is printed to standard output or -o: the tables, or one
// of --coupling, --coupling-matrix and --references.
bool PrintsToOutput(const AnalyseOptions& options);

// What is wrong with the combination of --coupling-matrix, --references and
// --coupling-graph with the other options (`limits_given`: --limit or
// --limit-file; the sorting and baseline options); none when nothing is.
std::optional<std::string> CouplingPrintoutProblem(const AnalyseOptions& options,
                                                   bool limits_given);

// The coupling matrix and the recorded references of the run just ended.
MatrixPrintout MakeMatrixPrintout(QorvexDoc& doc, const PrintoutHeading& heading);
ReferencesPrintout MakeReferencesPrintout(QorvexDoc& doc, const PrintoutHeading& heading);

// After a run of the selected project, in the chosen format, into `sink`.
void PrintMatrix(QorvexDoc& doc, const PrintoutHeading& heading, const AnalyseOptions& options,
                 TextSink& sink);
void PrintReferences(QorvexDoc& doc, const PrintoutHeading& heading,
                     const AnalyseOptions& options, TextSink& sink);
// Writes the graph where --coupling-graph says; kExitOk, or the exit status
// after printing why not.
int WriteCouplingGraph(QorvexDoc& doc, const PrintoutHeading& heading,
                       const AnalyseOptions& options);

}  // namespace qorvex::cli
