// The module loader under arbitrary bytes, with what the engine relies on
// checked: every procedure's block and header among the module's lines, in
// header order, found again by its name, and each code line on a file line.
#include <cstdint>
#include <string>

#include "fuzz/broken_invariant.h"
#include "fuzz/fuzz_inputs.h"
#include "platform/vbfiles/code_module_reader.h"
#include "platform/vbfiles/conditional_compilation.h"
#include "platform/vbfiles/decoding.h"
#include "source/object_model.h"

namespace qorvex::fuzz {
namespace {

void CheckModule(const CodeModule& code) {
  const int64_t count = code.CountOfLines();
  Require(code.CountOfDeclarationLines() >= 0 && code.CountOfDeclarationLines() <= count,
          "declaration lines within the module");
  int64_t previous_header = 0;
  for (const Procedure& p : code.Procedures()) {
    Require(p.StartLine >= 1 && p.CountLines >= 1 && p.StartLine + p.CountLines - 1 <= count,
            "procedure block within the module");
    Require(p.BodyLine >= p.StartLine && p.BodyLine < p.StartLine + p.CountLines,
            "procedure header within its block");
    Require(p.BodyLine > previous_header, "procedures in header order");
    previous_header = p.BodyLine;
    Require(code.FindProcedure(p.Name, p.Kind) != nullptr, "procedure found by its name");
  }
  int64_t previous_file_line = 0;
  for (int64_t line = 1; line <= count; ++line) {
    const int64_t file_line = code.FileLineOf(line);
    Require(file_line > previous_file_line, "code lines on rising file lines");
    previous_file_line = file_line;
  }
}

}  // namespace

void ReadModuleFile(std::string_view bytes) {
  // Decoders are made once: building one takes milliseconds.
  static vbfiles::Decoder western("WINDOWS-1252");
  static vbfiles::Decoder japanese("CP932");
  static const vbfiles::CcConstants constants =
      vbfiles::ProjectConstants(u"DEBUG = 1 : Version = \"6.0\"");
  japanese.Decode(bytes);
  vbfiles::ModuleFile module = vbfiles::ReadCodeModule(western.Decode(bytes), constants);
  const CodeModule code(std::move(module.content));
  CheckModule(code);
}

}  // namespace qorvex::fuzz
