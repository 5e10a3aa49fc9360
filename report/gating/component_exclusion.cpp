// Matching path globs.
#include "report/gating/component_exclusion.h"

#include <filesystem>

#include "source/utf.h"
#include "source/utf8_path.h"

namespace qorvex::cli {
namespace {

// Decides whether a component is excluded by cutting pattern and path at each slash and comparing
// them segment by segment. Excluded picks what each pattern is held against, GlobMatches splits
// both sides, SegmentsMatch recurses over whole segments and SegmentMatches compares the
// characters inside one. Nothing is kept between calls.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// One segment against one segment of the pattern: `*` and `?` only.
bool SegmentMatches(std::string_view pattern, std::string_view text) {
  size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
  while (t < text.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(text[t]))) {
      ++p;
      ++t;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = t;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last star takes one character more and the rest is tried again: "*ab" on
      // "aab" fails at the second "a", resumes at index 1 and matches.
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string_view> Segments(std::string_view path) {
  std::vector<std::string_view> segments;
  for (size_t begin = 0;;) {
    const size_t slash = path.find('/', begin);
    segments.push_back(path.substr(begin, slash - begin));
    if (slash == std::string_view::npos) return segments;
    begin = slash + 1;
  }
}

bool SegmentsMatch(const std::vector<std::string_view>& pattern, size_t p,
                   const std::vector<std::string_view>& text, size_t t) {
  if (p == pattern.size()) return t == text.size();
  if (pattern[p] == "**") {
    for (size_t skip = t; skip <= text.size(); ++skip) {
      if (SegmentsMatch(pattern, p + 1, text, skip)) return true;
    }
    return false;
  }
  return t < text.size() && SegmentMatches(pattern[p], text[t]) &&
         SegmentsMatch(pattern, p + 1, text, t + 1);
}

}  // namespace

bool GlobMatches(std::string_view pattern, std::string_view text) {
  return SegmentsMatch(Segments(pattern), 0, Segments(text), 0);
}

bool Excluded(const std::vector<std::string>& patterns, const VBComponent& component) {
  if (patterns.empty()) return false;
  // Normalized first, so that "./gen/../src/A.bas" is compared as "src/A.bas".
  const std::string file = GenericUtf8(Utf8Path(component.File()).lexically_normal());
  const std::string name = GenericUtf8(Utf8Path(file).filename());
  const std::string module = ToUtf8(component.Name());
  for (const std::string& pattern : patterns) {
    const bool by_path = pattern.find('/') != std::string::npos;
    if (by_path ? GlobMatches(pattern, file)
                : GlobMatches(pattern, name) || GlobMatches(pattern, module)) {
      return true;
    }
  }
  return false;
}

}  // namespace qorvex::cli
