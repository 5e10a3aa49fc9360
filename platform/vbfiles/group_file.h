// Project groups (.vbg) and directories: where the projects of an input are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qorvex::vbfiles {

struct GroupEntry {
  std::u16string path;  // trimmed and unquoted, as written
  int64_t line = 0;
};

// The StartupProject= and Project= lines, in the order of the lines.
std::vector<GroupEntry> ParseGroupFile(const std::vector<std::u16string>& lines);

struct UnreadableDirectory {
  std::string path;  // `directory` joined with the folder below it
  std::string reason;
};

// Every .vbp below `directory` (extension in any ASCII case, links to
// directories not followed), as paths relative to it, in byte order. The
// folders that could not be read, `directory` itself included, are added to
// `unreadable`.
std::vector<std::string> FindProjectFiles(const std::string& directory,
                                          std::vector<UnreadableDirectory>& unreadable);

bool HasExtension(const std::string& path, const std::string& lower_extension);

}  // namespace qorvex::vbfiles
