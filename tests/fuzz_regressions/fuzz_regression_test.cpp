// Every input kept for a fuzz target, the seeds (as fuzz/seeds lists them)
// and the inputs that once made it fail, through the target's entry point. A fault ends the test
// process with the sanitizer's report or the broken invariant; the input's
// path is printed before it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>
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
    {"lsp_message", ReadLspMessages},
    {"limits_file", ReadLimitsText},
    {"baseline", ReadBaselineText},
    {"baseline_diff", DiffBaselineTexts},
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

// `path`'s extension, lower-cased, without its dot.
std::string ExtensionOf(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

// The seeds of `target`: the files of its corpus folder, and those of its
// extensions below the example and fixture folders.
std::vector<std::string> SeedsOf(const std::string& target) {
  const std::filesystem::path root = QORVEX_SOURCE_DIR;
  std::istringstream list(testing::ReadFile((root / "fuzz" / "seeds").string()));
  std::vector<std::string> folders;
  std::string corpus;
  std::vector<std::string> extensions;
  for (std::string line; std::getline(list, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first == "folders") {
      for (std::string folder; words >> folder;) folders.push_back(folder);
    } else if (first == target) {
      words >> corpus;
      for (std::string extension; words >> extension;) extensions.push_back(extension);
    }
  }
  std::vector<std::string> seeds =
      corpus.empty() ? std::vector<std::string>{} : InputsIn(root / "fuzz" / "corpus" / corpus);
  for (const std::string& folder : folders) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      if (entry.is_regular_file() && std::find(extensions.begin(), extensions.end(),
                                               ExtensionOf(entry.path())) != extensions.end()) {
        seeds.push_back(entry.path().string());
      }
    }
  }
  std::sort(seeds.begin(), seeds.end());
  return seeds;
}

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

class FuzzInputsTest : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzInputsTest, KeptInputsRunThrough) {
  const Target& target = GetParam();
  std::vector<std::string> inputs = SeedsOf(target.name);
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
