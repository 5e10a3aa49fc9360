// `qorvex inspect`: prints the object model as the environment presents it,
// one tab-separated record per line (project, component, member, proc), so
// that the loader's reading of a project can be checked and compared.
#include <optional>
#include <string>
#include <vector>

#include "apps/qorvex/cli_common.h"
#include "apps/qorvex/commands.h"
#include "source/utf.h"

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

class Records {
 public:
  void Field(const std::string& value) {
    text_ += '\t';
    text_ += value;
  }
  void Field(const std::u16string& value) { Field(ToUtf8(value)); }
  void Field(int64_t value) { Field(std::to_string(value)); }
  void Begin(const char* kind) { text_ += kind; }
  void End() { text_ += '\n'; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

std::string Render(const std::vector<std::shared_ptr<VBProject>>& projects) {
  Records out;
  for (size_t p = 0; p < projects.size(); ++p) {
    VBProject& project = *projects[p];
    const int64_t pi = static_cast<int64_t>(p) + 1;
    out.Begin("project");
    out.Field(pi);
    out.Field(project.Name());
    out.Field(project.File());
    out.End();
    for (int64_t mi = 1; mi <= project.VBComponents().Count(); ++mi) {
      const VBComponent& component = *project.VBComponents().Item(mi);
      const CodeModule& code = component.CodeModule();
      out.Begin("component");
      out.Field(pi);
      out.Field(mi);
      out.Field(component.Name());
      out.Field(int64_t{component.Type()});
      out.Field(component.File());
      out.Field(code.CountOfLines());
      out.Field(code.CountOfDeclarationLines());
      out.End();
      for (const Member& m : code.Members()) {
        out.Begin("member");
        out.Field(pi);
        out.Field(mi);
        out.Field(m.Name);
        out.Field(int64_t{m.Type});
        out.Field(int64_t{m.Scope});
        out.Field(m.CodeLocation);
        out.End();
      }
      // Each header with its own block, duplicates included.
      for (const Procedure& proc : code.Procedures()) {
        out.Begin("proc");
        out.Field(pi);
        out.Field(mi);
        out.Field(proc.Name);
        out.Field(int64_t{proc.Kind});
        out.Field(proc.StartLine);
        out.Field(proc.CountLines);
        out.Field(proc.BodyLine);
        out.Field(code.FileLineOf(proc.BodyLine));
        out.End();
      }
    }
  }
  return out.Text();
}

}  // namespace

int RunInspect(const std::vector<std::string>& args) {
  const std::optional<CommonOptions> options = ParseOptions(args);
  if (!options) return kExitUsage;
  LoadOptions load_options;
  load_options.encoding = options->encoding;
  const LoadResult loaded = LoadInputs(options->paths, load_options);
  PrintLoadMessages(loaded.messages);
  if (loaded.projects.empty()) {
    PrintError("no project could be loaded");
    return kExitUsage;
  }
  if (!WriteOutput(options->output, Render(loaded.projects))) return kExitFailed;
  return kExitOk;
}

}  // namespace qorvex::cli
