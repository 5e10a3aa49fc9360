// The files a run is held to, written by someone else: a limits file's text
// through its reader, a baseline's text through its reader and back through
// its writer, and two baselines through `qorvex diff` in this process.
#include <cstdint>
#include <string>
#include <vector>

#include "apps/qorvex/commands.h"
#include "fuzz/broken_invariant.h"
#include "fuzz/fuzz_inputs.h"
#include "report/baselines/baseline.h"
#include "report/gating/column_limits.h"
#include "report/text/json_document.h"
#include "source/visible_text.h"
#include "tests/support/test_files.h"

namespace qorvex::fuzz {

void ReadLimitsText(std::string_view bytes) {
  std::vector<cli::ColumnLimit> limits;
  std::string problem;
  if (cli::AddLimitText("L", bytes, limits, problem)) {
    for (const cli::ColumnLimit& limit : limits) Require(limit.max >= 0, "a limit is not negative");
  } else {
    Require(problem.rfind("L:", 0) == 0, "a problem names the file and its line");
  }
}

void ReadBaselineText(std::string_view bytes) {
  cli::Baseline baseline;
  std::string problem;
  if (!cli::ParseBaseline("B", bytes, baseline, problem)) {
    Require(problem.rfind("B:", 0) == 0, "a problem names the file and its line");
    return;
  }
  // What was read is written as it reads again.
  const std::string written = cli::BaselineJson(baseline);
  cli::Baseline again;
  Require(cli::ParseBaseline("B", written, again, problem), "a written baseline reads");
  Require(cli::BaselineJson(again) == written, "a baseline reads as it was written");
}

void DiffBaselineTexts(std::string_view bytes) {
  static const testing::ScratchDir folder;
  // The first byte splits the rest into the old and the new baseline and
  // picks the format.
  if (bytes.empty()) return;
  const size_t split = static_cast<unsigned char>(bytes[0]) * (bytes.size() - 1) / 255;
  const std::string_view rest = bytes.substr(1);
  const std::string old_file = folder.Write("old.json", std::string(rest.substr(0, split)));
  const std::string new_file = folder.Write("new.json", std::string(rest.substr(split)));
  const char* const formats[] = {"text", "tsv", "json"};
  const char* const format = formats[bytes.size() % 3];
  const std::string out = folder.path() + "/out";
  const int status = cli::RunDiff({"--format", format, "-o", out, old_file, new_file});
  // Compared, or a baseline refused with its reason (status 2).
  Require(status == cli::kExitOk || status == cli::kExitUsage, "the comparison reached");
  if (status == cli::kExitOk && std::string_view(format) == "json") {
    std::string problem;
    int64_t line = 0;
    Require(cli::ReadJsonDocument(testing::ReadFile(out), problem, line).has_value(),
            "the json comparison is json");
  }
}

}  // namespace qorvex::fuzz
