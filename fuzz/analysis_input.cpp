// A whole measurement under an arbitrary module: the bytes as the one
// component of a project in a scratch folder, run by `qorvex analyse` in
// this process with limits, so that findings are written too. The input's
// size picks the component's kind and the output format, so that every
// pairing is reached and an input always gives the same run.
#include <array>
#include <string>
#include <vector>

#include "apps/qorvex/commands.h"
#include "fuzz/broken_invariant.h"
#include "fuzz/fuzz_inputs.h"
#include "tests/support/test_files.h"

namespace qorvex::fuzz {
namespace {

struct Component {
  const char* line;  // the project's line for it
  const char* file;
};
constexpr std::array<Component, 3> kComponents{{
    {"Module=M; M.bas", "M.bas"},
    {"Class=C; C.cls", "C.cls"},
    {"Form=F.frm", "F.frm"},
}};
constexpr std::array<const char*, 7> kFormats{"text",     "tsv",   "json",      "csv",
                                              "warnings", "sarif", "checkstyle"};

}  // namespace

void AnalyseModule(std::string_view bytes) {
  static const testing::ScratchDir folder;
  const Component& component = kComponents[bytes.size() % kComponents.size()];
  const char* const format = kFormats[bytes.size() / kComponents.size() % kFormats.size()];
  folder.Write(component.file, std::string(bytes));
  const std::string project = folder.Write(
      "P.vbp", std::string("Type=Exe\r\n") + component.line + "\r\nName=\"Fuzzed\"\r\n");
  const int status =
      cli::RunAnalyse({"--quiet", "--warnings", "all", "--format", format, "--limit",
                       "McCabe=2,LineLen=40", "-o", folder.path() + "/out", project});
  // Measured, over a limit, or failed with its reason; never a usage error,
  // which would mean the run was not reached.
  Require(status == cli::kExitOk || status == cli::kExitOverLimit || status == cli::kExitFailed,
          "the run reached");
}

}  // namespace qorvex::fuzz
