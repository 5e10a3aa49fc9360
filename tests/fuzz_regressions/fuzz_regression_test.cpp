// Every input kept for a fuzz target, the seeds and the inputs that once
// made it fail, through the target's entry point. A fault ends the test
// process with the sanitizer's report or the broken invariant; the input's
// path is printed before it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "fuzz/fuzz_inputs.h"
#include "tests/support/test_files.h"

namespace qorvex::fuzz {
namespace {

struct Target {
  const char* name;  // the folder of its inputs
  void (*run)(std::string_view bytes);
};

const Target kTargets[] = {
    {"project_files", LoadProjectFiles},
    {"module_file", ReadModuleFile},
    {"statement_scan", ScanStatements},
    {"analysis", AnalyseModule},
};

// The files in `folder`, in name order; none when it is not there.
std::vector<std::string> InputsIn(const std::filesystem::path& folder) {
  std::vector<std::string> inputs;
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
    if (entry.is_regular_file()) inputs.push_back(entry.path().string());
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

class FuzzInputsTest : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzInputsTest, KeptInputsRunThrough) {
  const Target& target = GetParam();
  std::vector<std::string> inputs =
      InputsIn(std::filesystem::path(QORVEX_FUZZ_CORPUS) / target.name);
  ASSERT_FALSE(inputs.empty()) << "no seed corpus for " << target.name;
  for (std::string& input :
       InputsIn(std::filesystem::path(QORVEX_FUZZ_REGRESSIONS) / target.name)) {
    inputs.push_back(std::move(input));
  }
  for (const std::string& input : inputs) {
    std::fprintf(stderr, "input %s\n", input.c_str());
    target.run(testing::ReadFile(input));
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputsTest, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qorvex::fuzz
