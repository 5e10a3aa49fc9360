// `qorvex inspect`: prints the object model as the environment presents it,
// one tab-separated record per line (project, component, member, proc), so
// that the loader's reading of a project can be checked and compared.
#include <optional>
#include <string>
#include <vector>

#include "apps/qorvex/cli_common.h"
#include "apps/qorvex/commands.h"
#include "apps/qorvex/tsv_writer.h"

namespace qorvex::cli {
namespace {

std::optional<CommonOptions> ParseOptions(const std::vector<std::string>& args) {
  CommonOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    if (!ReadCommonArgument(args, i, o)) return std::nullopt;
  }
  if (!HasPaths(o, "inspect")) return std::nullopt;
  return o;
}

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
        out.Cell(code.FileLineOf(proc.BodyLine));
        out.EndLine();
      }
    }
  }
  return out.Take();
}

}  // namespace

int RunInspect(const std::vector<std::string>& args) {
  const std::optional<CommonOptions> options = ParseOptions(args);
  if (!options) return kExitUsage;
  const std::shared_ptr<VBE> vbe = LoadEnvironment(*options);
  if (!vbe) return kExitUsage;
  return WriteOutput(options->output, Render(vbe->VBProjects()));
}

}  // namespace qorvex::cli
