// Checks generated projects with a reader of its own (not the loader's):
// hidden headers are skipped by their rules, lines must end in CR LF, and
// block statements must pair with their end statements.
#include "bench/generator_check.h"

#include <array>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/project_generator.h"

namespace qorvex::bench {
namespace {

// Generates whole projects in memory and judges them by reading their text back. Run hashes every
// file and hands the component files to CheckCodeFile, which splits them into lines, skips the
// hidden header and tallies the block statements. CheckGenerator compares three runs, two with the
// same seed and one with the next. Problems are collected as text instead of ending the run, so
// one report can show several.
struct FileStats {
  int64_t code_lines = 0;
  std::vector<std::string> problems;
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string_view FirstWord(std::string_view s) { return s.substr(0, s.find(' ')); }

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The lines are views into `bytes`, which must outlive them.
std::vector<std::string_view> SplitCrLf(std::string_view bytes, std::vector<std::string>& problems) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) problems.push_back("lone LF");
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) problems.push_back("lone CR");
    if (bytes[i] == '\n') {
      // The length leaves out the CR as well: in "ab\r\n" the LF is at 3, so the line has 3 - 1 -
      // 0 = 2 characters.
      lines.push_back(bytes.substr(start, i - 1 - start));
      start = i + 1;
    }
  }
  // After a final CR LF `start` equals the size. An empty file therefore has no lines and no
  // problem.
  if (start != bytes.size()) problems.push_back("last line without CR LF");
  return lines;
}

// Counts the code-module lines and checks that blocks pair up.
FileStats CheckCodeFile(std::string_view bytes) {
  FileStats stats;
  const std::vector<std::string_view> lines = SplitCrLf(bytes, stats.problems);
  size_t i = 0;
  // Hidden header.
  while (i < lines.size()) {
    const std::string_view t = Trim(lines[i]);
    const std::string_view word = FirstWord(t);
    if (StartsWith(t, "VERSION ") || StartsWith(t, "Object =") || StartsWith(t, "Attribute ")) {
      ++i;
    } else if (word == "Begin" || word == "BEGIN") {
      int depth = 0;
      // The first pass reads the Begin line itself and raises the depth to 1, so the condition
      // must come last. Both kinds of block share one depth.
      do {
        const std::string_view w = FirstWord(Trim(lines[i]));
        if (w == "Begin" || w == "BEGIN" || w == "BeginProperty") ++depth;
        if (w == "End" || w == "END" || w == "EndProperty") --depth;
        ++i;
      } while (depth > 0 && i < lines.size());
      if (depth != 0) stats.problems.push_back("designer block not closed");
    } else {
      break;
    }
  }
  // Code: block statements against their end statements.
  std::map<std::string, int64_t> open;
  // A key starts at 0 on first use. Only the sum at the end of the file counts, not the order or
  // nesting of the blocks.
  auto count = [&](const char* key, int64_t delta) { open[key] += delta; };
  for (; i < lines.size(); ++i) {
    const std::string_view t = Trim(lines[i]);
    // Attribute lines can also stand inside the code; they are hidden there too and must not enter
    // the count.
    if (StartsWith(t, "Attribute ")) continue;
    ++stats.code_lines;
    if (lines[i].find('\t') != std::string_view::npos) stats.problems.push_back("tab in line");
    const std::string_view word = FirstWord(t);
    bool header = false;
    // The empty scope catches headers without a modifier. "End Sub" and "Exit Sub" match none of
    // the combinations, as the kind must follow the scope directly.
    for (std::string_view scope : {"", "Public ", "Private ", "Friend "}) {
      for (std::string_view kind : {"Sub ", "Function ", "Property Get ", "Property Let ", "Property Set "}) {
        if (StartsWith(t, std::string(scope) + std::string(kind))) header = true;
      }
    }
    if (header) count("procedure", 1);
    if (t == "End Sub" || t == "End Function" || t == "End Property") count("procedure", -1);
    // Only an If line that ends in "Then" opens a block; "If a Then b" is complete on its line and
    // has no End If.
    if (StartsWith(t, "If ") && EndsWith(t, " Then")) count("If", 1);
    if (t == "End If") count("If", -1);
    if (StartsWith(t, "Select Case ")) count("Select", 1);
    if (t == "End Select") count("Select", -1);
    if (StartsWith(t, "With ")) count("With", 1);
    if (t == "End With") count("With", -1);
    if (StartsWith(t, "For ")) count("For", 1);
    // Compared by first word, since a variable may follow, as in "Next i". Do and Loop are treated
    // alike because conditions can follow them.
    if (word == "Next") count("For", -1);
    if (word == "Do") count("Do", 1);
    if (word == "Loop") count("Do", -1);
    if (StartsWith(t, "While ")) count("While", 1);
    if (t == "Wend") count("While", -1);
    if (StartsWith(t, "#If ")) count("#If", 1);
    if (t == "#End If") count("#If", -1);
    if (StartsWith(t, "Private Type ")) count("Type", 1);
    if (t == "End Type") count("Type", -1);
  }
  for (const auto& [key, balance] : open) {
    if (balance != 0) stats.problems.push_back(key + " blocks unbalanced by " + std::to_string(balance));
  }
  return stats;
}

struct RunResult {
  uint64_t hash = 1469598103934665603ull;
  int64_t code_lines = 0;
  int64_t files = 0;
  std::map<std::string, int64_t> by_extension;
  std::vector<std::string> problems;
  GenerationSummary summary;
};

RunResult Run(int64_t lines, uint64_t seed, int64_t modules) {
  RunResult result;
  auto mix = [&](std::string_view bytes) {
    // The bytes are taken as unsigned, so that one above 127 is not sign-extended into the upper
    // bits of the hash. Overflow in the multiplication wraps, as defined for unsigned types.
    for (unsigned char c : bytes) result.hash = (result.hash ^ c) * 1099511628211ull;
  };
  result.summary = GenerateProject({lines, seed, modules}, [&](const std::string& path, std::string_view bytes) {
    // With the path in the hash, a renamed file or another order of files also counts as a
    // difference.
    mix(path);
    mix(bytes);
    ++result.files;
    const std::string extension = path.substr(path.rfind('.') + 1);
    ++result.by_extension[extension];
    // The project and resource files are hashed and counted but hold no code module, so they stay
    // out of the line count.
    if (extension == "vbp" || extension == "RES") return;
    FileStats stats = CheckCodeFile(bytes);
    result.code_lines += stats.code_lines;
    for (const std::string& problem : stats.problems) result.problems.push_back(path + ": " + problem);
  });
  return result;
}

}  // namespace

bool CheckGenerator(int64_t lines, uint64_t seed, int64_t modules, std::ostream& report) {
  bool ok = true;
  auto verdict = [&](bool passed, const std::string& what) {
    report << (passed ? "ok    " : "FAIL  ") << what << "\n";
    // One failure keeps `ok` false, while the later verdicts are still reported.
    ok = ok && passed;
  };
  const RunResult first = Run(lines, seed, modules);
  const RunResult again = Run(lines, seed, modules);
  const RunResult other = Run(lines, seed + 1, modules);
  verdict(first.hash == again.hash, "same seed gives identical bytes");
  verdict(first.hash != other.hash, "seed " + std::to_string(seed + 1) + " gives other bytes");
  // In percent of the requested lines, which must not be 0: 1020 lines for 1000 requested is 2 %
  // and passes, 1040 is 4 % and fails.
  const double deviation = static_cast<double>(first.code_lines - lines) / static_cast<double>(lines) * 100.0;
  verdict(std::abs(deviation) <= 3.0, "code lines " + std::to_string(first.code_lines) + " for " +
                                          std::to_string(lines) + " requested (" + std::to_string(deviation) + " %)");
  verdict(first.code_lines == first.summary.code_lines, "the writer's line count agrees with an independent count");
  std::string kinds;
  for (const auto& [extension, count] : first.by_extension) kinds += " " + extension + "=" + std::to_string(count);
  const bool all_kinds = first.by_extension.count("bas") && first.by_extension.count("cls") &&
                         first.by_extension.count("frm") && first.by_extension.count("ctl");
  // Below 200 requested lines a project may lack some component kinds and still pass.
  verdict(all_kinds || lines < 200, "component kinds:" + kinds + (first.summary.resource_present ? " (resource present)" : " (resource missing)"));
  verdict(first.problems.empty(), "files well formed (" + std::to_string(first.problems.size()) + " problems)");
  // At most 20 problems are listed; the verdict above gives their full number.
  for (size_t k = 0; k < first.problems.size() && k < 20; ++k) report << "      " << first.problems[k] << "\n";
  return ok;
}

}  // namespace qorvex::bench
