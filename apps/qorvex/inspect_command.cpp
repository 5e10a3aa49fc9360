// `qorvex inspect`: prints the object model as the environment presents it,
// one tab-separated record per line (project, component, member, proc), so
// that the loader's reading of a project can be checked and compared.
#include <optional>
#include <string>
#include <vector>

#include "apps/qorvex/cli_common.h"
#include "apps/qorvex/commands.h"
#include "apps/qorvex/help_text.h"
#include "apps/qorvex/output_target.h"
#include "report/text/tsv_writer.h"

namespace qorvex::cli {
namespace {

// Walks projects, then components, then their members and procedures, so each record follows its
// parent's. Nested records carry the places pi and mi instead of names: a proc record with 1 and 2
// belongs to the second component of the first project, even where names repeat. Both collections
// count from 1, hence the loops' bounds.
std::string Render(const VBProjects& projects) {
  TsvWriter out;
  for (int64_t pi = 1; pi <= projects.Count(); ++pi) {
    VBProject& project = *projects.Item(pi);
    out.Cell("project");
    out.Cell(pi);
    out.Cell(project.Name());
    out.Cell(project.File());
    out.EndLine();
    for (int64_t mi = 1; mi <= project.VBComponents().Count(); ++mi) {
      const VBComponent& component = *project.VBComponents().Item(mi);
      const CodeModule& code = component.CodeModule();
      out.Cell("component");
      out.Cell(pi);
      out.Cell(mi);
      out.Cell(component.Name());
      // Type, like Scope and Kind below, is written as its number; the braces let the compiler
      // refuse a narrowing conversion.
      out.Cell(int64_t{component.Type()});
      out.Cell(component.File());
      out.Cell(code.CountOfLines());
      out.Cell(code.CountOfDeclarationLines());
      out.EndLine();
      for (const Member& m : code.Members()) {
        out.Cell("member");
        out.Cell(pi);
        out.Cell(mi);
        out.Cell(m.Name);
        out.Cell(int64_t{m.Type});
        out.Cell(int64_t{m.Scope});
        out.Cell(m.CodeLocation);
        out.EndLine();
      }
      // Each header with its own block, duplicates included.
      for (const Procedure& proc : code.Procedures()) {
        out.Cell("proc");
        out.Cell(pi);
        out.Cell(mi);
        out.Cell(proc.Name);
        out.Cell(int64_t{proc.Kind});
        out.Cell(proc.StartLine);
        out.Cell(proc.CountLines);
        out.Cell(proc.BodyLine);
        // The body line appears twice, as the object model holds it and as FileLineOf maps it, so
        // the two can be compared.
        out.Cell(code.FileLineOf(proc.BodyLine));
        out.EndLine();
      }
    }
  }
  return out.Take();
}

}  // namespace

std::string InspectHelp() {
  return CommandHelp("inspect",
                     "Prints the object model as the environment presents it, one tab-separated\n"
                     "record per line: project, component, member and proc records.\n",
                     CommonOptionSpecs(),
                     {
                         {0, "the records were written"},
                         {1, "the output could not be written"},
                         {2,
                          "wrong usage or nothing could be loaded; with --strict also an input or\n"
                          "a component file that could not be loaded"},
                         {130, "cancelled by Ctrl-C"},
                     });
}

// Loads, reports the load messages, then writes the records.
int RunInspect(const std::vector<std::string>& args) {
  CommonOptions options;
  // The command has no options besides the common ones, so the callback has nothing to store and
  // accepts what it gets.
  const ParseOutcome parsed = ParseCommand(args, CommonOptionSpecs(), "inspect", options,
                                           [](const GivenOption&) { return true; });
  // A value is the status to end with at once, before anything is loaded.
  if (const std::optional<int> end = EndBeforeRunning(parsed, InspectHelp)) return *end;
  ProgressLine progress(!options.quiet);
  int status = kExitOk;
  const std::optional<LoadedInputs> loaded = LoadEnvironment(options, progress, status);
  if (!loaded) return status;
  // The number of problems is kept for --strict, which does not hold back the records.
  const int load_problems = ReportLoadMessages(loaded->messages, options.warnings);
  status = WriteOutput(options.output, Render(loaded->vbe->VBProjects()));
  // Strictness counts only after a good write: one load problem then gives 2, but a failed write
  // keeps its own status.
  if (status == kExitOk && options.strict && load_problems > 0) return kExitUsage;
  return status;
}

}  // namespace qorvex::cli
