// Bounds on what the loader reads, so that no input, however small or
// strange, can take the machine's memory or time: each is far beyond what
// any project saved by the IDE holds. The bounds of conditional compilation
// expressions are in cc_expression.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qorvex::vbfiles {

// Physical lines of one file: a file with more is not loaded.
inline constexpr size_t kMaxLinesPerFile = size_t{1} << 20;
// Code units of one physical line: the rest of a longer line is ignored.
inline constexpr size_t kMaxLineLength = size_t{1} << 20;
// Code units of a project's, component's, procedure's or member's name
// (the language's own limit for identifiers): a longer one is cut.
inline constexpr size_t kMaxNameLength = 255;
// Open #If blocks: a block nested deeper is not compiled.
inline constexpr size_t kMaxIfNesting = 256;
// Component lines of one project (the module index is 16 bits): a project
// with more is not loaded.
inline constexpr size_t kMaxComponents = 32767;
// Projects of one group file or directory: the rest are not loaded.
inline constexpr size_t kMaxProjectsPerInput = 32767;

// The length of `name` within kMaxNameLength, not splitting a surrogate pair.
inline size_t BoundedNameLength(std::u16string_view name) {
  if (name.size() <= kMaxNameLength) return name.size();
  const char16_t last = name[kMaxNameLength - 1];
  return (last >= 0xD800 && last <= 0xDBFF) ? kMaxNameLength - 1 : kMaxNameLength;
}

inline std::string NameCutText() {
  return "longer than " + std::to_string(kMaxNameLength) + " characters, cut to " +
         std::to_string(kMaxNameLength);
}
inline std::string LineCutText() {
  return "a line longer than " + std::to_string(kMaxLineLength) +
         " characters: the rest of it is ignored";
}
inline std::string TooManyLinesText() {
  return "more than " + std::to_string(kMaxLinesPerFile) + " lines: the file is not loaded";
}

inline std::string TooManyProjectsText() {
  return "more than " + std::to_string(kMaxProjectsPerInput) + " projects: the rest are not loaded";
}

}  // namespace qorvex::vbfiles
