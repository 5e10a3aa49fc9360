// The matrix, the references and the graph of the selected project's run.
#include "apps/qorvex/coupling_printouts.h"

#include <algorithm>
#include <cctype>

#include "apps/qorvex/cli_common.h"
#include "apps/qorvex/commands.h"
#include "apps/qorvex/graphviz.h"
#include "platform/system/interrupt.h"
#include "apps/qorvex/output_target.h"
#include "apps/qorvex/report_options.h"
#include "report/coupling/coupling_graph.h"

namespace qorvex::cli {
namespace {

// Past this many modules, drawing the graph may take long: dot's layout
// grows much faster than the graph (2,000 modules took over five minutes).
constexpr size_t kModulesDotDrawsQuickly = 500;

// Whether `path` ends in `extension`, in any case.
bool EndsIn(const std::string& path, std::string_view extension) {
  // Keeps the subtraction below within the path, and also refuses a path that is nothing but the
  // extension, such as ".svg".
  if (path.size() <= extension.size()) return false;
  // Only the path's letters are lowered, so `extension` must be given in lower case: "Graph.SVG"
  // ends in ".svg". The cast is needed because std::tolower is undefined for negative values,
  // which a plain char can have.
  return std::equal(
      extension.begin(), extension.end(), path.end() - extension.size(),
      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

bool IsStandardOutput(const std::string& target) {
  return target.empty() || target == "-" || target == "/dev/stdout";
}

VBProject& SelectedProject(QorvexDoc& doc) {
  // ListIndex counts from 0 and Item from 1, so the first entry, index 0, is Item(1). A project
  // must be selected.
  return *doc.VBInst->VBProjects().Item(doc.ComboProjekt.ListIndex() + 1);
}

}  // namespace

// Each of these four options replaces the tables, even a graph that is written to its own file.
bool PrintsTables(const AnalyseOptions& o) {
  return !o.coupling && !o.coupling_matrix && !o.references && !o.coupling_graph;
}

// A graph alone leaves nothing for the ordinary output. In every other case, the plain tables
// included, something is printed there.
bool PrintsToOutput(const AnalyseOptions& o) {
  return !o.coupling_graph || o.coupling || o.coupling_matrix || o.references;
}

// Gives the first problem found, or none. The printing functions below rely on these checks having
// passed.
std::optional<std::string> CouplingPrintoutProblem(const AnalyseOptions& o, bool limits_given) {
  // Comes before the early return, which would otherwise let --dense-matrix pass unnoticed when it
  // is given alone.
  if (o.dense_matrix && !o.coupling_matrix) {
    return std::string("--dense-matrix lays out --coupling-matrix: give both");
  }
  if (!o.coupling_matrix && !o.references && !o.coupling_graph) return std::nullopt;
  // The option that the messages name; with a matrix and a graph together it is the matrix.
  const char* const option = o.coupling_matrix ? "--coupling-matrix"
                             : o.references    ? "--references"
                                               : "--coupling-graph";
  // The graph is not counted, as it has its own file and may go along with any one of the three.
  if (int(o.coupling.has_value()) + int(o.coupling_matrix) + int(o.references) > 1) {
    return std::string(
        "--coupling, --coupling-matrix and --references each print instead of the tables: "
        "give one of them");
  }
  if (o.all_projects) {
    return std::string(option) +
           " is about the modules of one project: it takes no --all-projects; choose the "
           "project with --project";
  }
  if (o.table) return std::string(option) + " prints no tables: it takes no --table";
  if (limits_given) {
    return std::string(option) + " prints no tables to hold to limits: it takes no --limit";
  }
  // A format that cannot print a matrix or references has a null function there. PrintMatrix and
  // PrintReferences call it without asking, so it has to be refused here.
  if ((o.coupling_matrix && o.format->write_matrix == nullptr) ||
      (o.references && o.format->write_references == nullptr)) {
    return FormatTakesNo(option, *o.format);
  }
  if (o.coupling_graph) {
    const std::string& file = *o.coupling_graph;
    // "-" needs no extension and gets the dot text; an SVG is drawn only for a name ending in
    // .svg.
    if (file != "-" && !EndsIn(file, ".dot") && !EndsIn(file, ".svg")) {
      return "--coupling-graph writes FILE.dot, or FILE.svg drawn by Graphviz: '" + file +
             "' is neither";
    }
    if (!PrintsToOutput(o) && !o.output.empty()) {
      return std::string(
          "--coupling-graph writes to its own FILE and nothing else is printed: it takes no "
          "-o");
    }
    // An -o that is empty, "-" or "/dev/stdout" would mix the two texts in one stream.
    if (file == "-" && PrintsToOutput(o) && IsStandardOutput(o.output)) {
      return std::string(
          "--coupling-graph - and the printout would both go to standard output: give the "
          "printout -o FILE");
    }
  }
  if (const std::optional<std::string> report = GivenReportOption(o.report)) {
    return std::string(option) + " prints no tables: it takes no " + *report;
  }
  return std::nullopt;
}

MatrixPrintout MakeMatrixPrintout(QorvexDoc& doc, const PrintoutHeading& heading) {
  MatrixPrintout printout;
  // Assigns only the heading part of the printout and leaves its other members as they are.
  static_cast<PrintoutHeading&>(printout) = heading;
  for (const auto& component : SelectedProject(doc).VBComponents()) {
    printout.modules.push_back(component->Name());
  }
  // Points into the document, so the printout must not outlive it.
  printout.matrix = &doc.couplingMatrix;
  const auto n = static_cast<int64_t>(printout.modules.size());
  // The number of component names is the size used for the matrix, so both must describe the same
  // modules of the selected project.
  printout.components = StronglyConnectedModules(n, CouplingEdges(doc.couplingMatrix, n));
  return printout;
}

ReferencesPrintout MakeReferencesPrintout(QorvexDoc& doc, const PrintoutHeading& heading) {
  ReferencesPrintout printout;
  static_cast<PrintoutHeading&>(printout) = heading;
  printout.references = doc.References();
  printout.procedures = &doc.RecordedProcedures();
  for (const auto& component : SelectedProject(doc).VBComponents()) {
    // Plain pointers to components that the project keeps; like the procedures above, they are to
    // be used only while `doc` lives.
    printout.components.push_back(component.get());
  }
  return printout;
}

void PrintMatrix(QorvexDoc& doc, const PrintoutHeading& heading, const AnalyseOptions& options,
                 TextSink& sink) {
  MatrixPrintout printout = MakeMatrixPrintout(doc, heading);
  // Set here and not in MakeMatrixPrintout, which also serves the graph, where the layout of the
  // matrix has no meaning.
  printout.dense = options.dense_matrix;
  options.format->write_matrix(printout, sink);
}

void PrintReferences(QorvexDoc& doc, const PrintoutHeading& heading,
                     const AnalyseOptions& options, TextSink& sink) {
  options.format->write_references(MakeReferencesPrintout(doc, heading), sink);
}

int WriteCouplingGraph(QorvexDoc& doc, const PrintoutHeading& heading,
                       const AnalyseOptions& options) {
  // Must be called only when --coupling-graph was given, since the option is read without a test.
  const std::string& file = *options.coupling_graph;
  const MatrixPrintout printout = MakeMatrixPrintout(doc, heading);
  // The dot text is made in either case: it is written as it is, or it is what the SVG is drawn
  // from.
  std::string text = FormatCouplingGraphDot(printout);
  if (EndsIn(file, ".svg")) {
    // Says so and goes on drawing: 500 modules give no warning, 501 do.
    if (printout.modules.size() > kModulesDotDrawsQuickly) {
      PrintError("warning: " + std::to_string(printout.modules.size()) +
                 " modules: dot may take minutes to draw them; a .dot file is written at "
                 "once");
    }
    std::string svg, problem;
    // A failed drawing returns from inside this branch, so nothing is written to `file`. An
    // interrupt is looked for first, to end with kExitCancelled instead of reporting a drawing
    // error.
    if (!RenderSvg(text, svg, problem)) {
      // Ctrl-C reaches dot too.
      if (system::InterruptRequested()) {
        PrintError("cancelled");
        return kExitCancelled;
      }
      PrintError("cannot draw " + file + ": " + problem);
      return kExitFailed;
    }
    text = std::move(svg);
  }
  // "-" is passed on as the empty target, which stands for standard output.
  return WriteOutput(file == "-" ? std::string() : file, text);
}

}  // namespace qorvex::cli
