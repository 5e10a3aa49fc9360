// The command `qorvex-genproject`: writes a synthetic Visual Basic 6 project
// for benchmarks, or checks the generator with --check.
#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "bench/generator_check.h"
#include "bench/project_generator.h"

namespace {

// Reads the command line, then either checks the generator or writes a project to a directory. The
// exit status is 0 for success, 1 for a failed check or an exception while writing, and 2 for
// wrong usage. Options that are not given keep the defaults of GeneratorOptions. Help and the
// check's report go to standard output, errors and the closing summary to standard error.
constexpr const char* kUsage =
    "usage: qorvex-genproject --lines N --seed S --out DIR [--modules M]\n"
    "       qorvex-genproject --check [--lines N] [--seed S] [--modules M]\n"
    "\n"
    "Writes DIR/Generated.vbp and its components, about N code lines in all,\n"
    "the same bytes for the same seed. --check generates in memory and checks\n"
    "determinism, the line count and the files' structure.\n";

bool ParseInt(std::string_view text, int64_t& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtoll needs a terminated string, which a view does not promise. The whole text must be
  // consumed: "12x" stops at the "x" and is refused.
  const std::string copy(text);
  value = std::strtoll(copy.c_str(), &end, 10);
  return end != nullptr && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  qorvex::bench::GeneratorOptions options;
  std::string out;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    int64_t number = 0;
    if (arg == "--check") {
      check = true;
    } else if (arg == "--out" && has_value) {
      out = argv[++i];
    } else if ((arg == "--lines" || arg == "--seed" || arg == "--modules") && has_value && ParseInt(argv[i + 1], number) &&
               number >= 0) {
      // The number was read by looking ahead, so the index passes it only now. A missing,
      // malformed or negative value fails the condition and ends in the error branch.
      ++i;
      if (arg == "--lines") options.lines = number;
      if (arg == "--seed") options.seed = static_cast<uint64_t>(number);
      if (arg == "--modules") options.modules = number;
    } else if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else {
      std::cerr << "qorvex-genproject: bad argument: " << arg << "\n" << kUsage;
      return 2;
    }
  }
  if (options.lines < 100) {
    std::cerr << "qorvex-genproject: --lines must be at least 100\n";
    return 2;
  }
  // Stands before the test of `out`, so a check needs no directory; given both, the check wins.
  if (check) return qorvex::bench::CheckGenerator(options.lines, options.seed, options.modules, std::cout) ? 0 : 1;
  if (out.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    const qorvex::bench::GenerationSummary summary = qorvex::bench::WriteProject(options, out);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cerr << "wrote " << summary.files << " files, " << summary.code_lines << " code lines, " << summary.bytes
              << " bytes to " << out << " in " << seconds << " s (resource file "
              << (summary.resource_present ? "present" : "missing") << ")\n";
  } catch (const std::exception& error) {
    std::cerr << "qorvex-genproject: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
