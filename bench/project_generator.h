// Generates a synthetic Visual Basic 6 project of about a given number of
// code lines, deterministically from a seed: Generated.vbp and its component
// files, handed to a sink or written to a directory.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qorvex::bench {

struct GeneratorOptions {
  int64_t lines = 10000;  // code-module lines in total (hidden header lines not counted)
  uint64_t seed = 1;
  int64_t modules = 0;  // 0: chosen from the number of lines
};

struct GenerationSummary {
  int64_t code_lines = 0;  // lines the code modules will hold
  int64_t components = 0;  // entries in the .vbp, the resource file included
  int64_t files = 0;       // files handed to the sink
  int64_t bytes = 0;
  bool resource_present = false;
};

// Receives each file: its path relative to the project folder, with '/'
// separators, and its bytes.
using FileSink = std::function<void(const std::string& path, std::string_view bytes)>;

GenerationSummary GenerateProject(const GeneratorOptions& options, const FileSink& sink);

// Writes the project below `directory` (created when missing). Throws
// std::runtime_error when a file cannot be written.
GenerationSummary WriteProject(const GeneratorOptions& options, const std::string& directory);

}  // namespace qorvex::bench
