// Paths written in project and group files, resolved on a case-sensitive
// file system: the IDE ran on a case-insensitive one, so a segment that does
// not exist as written is matched against the directory's entries without
// regard to ASCII case.
#pragma once

#include <optional>
#include <string>

namespace qorvex::vbfiles {

struct ResolvedPath {
  std::string open_path;  // base folder joined with the segments found
  std::string written;    // the path as written, '/'-separated, case found on disk
  std::string relative;   // relative to the base folder, normalised lexically
};

// `written` as it stands in the file (quotes and '\' allowed); `base` is the
// folder it is relative to ("" for the current one). Nothing when the path
// is rooted where such paths do not resolve (POSIX), or does not resolve.
std::optional<ResolvedPath> ResolvePath(const std::string& base, const std::string& written);

// Removes one pair of surrounding double quotes.
std::string Unquote(std::string text);

// "a/b/c.vbp" -> "a/b" ; "c.vbp" -> "".
std::string FolderOf(const std::string& path);
// Last segment: "a/b/c.vbp" -> "c.vbp".
std::string FileNameOf(const std::string& path);
// Joins without a doubled '/'; an empty folder gives `name` alone.
std::string JoinPath(const std::string& folder, const std::string& name);

bool EqualsIgnoringAsciiCase(const std::string& a, const std::string& b);

}  // namespace qorvex::vbfiles
