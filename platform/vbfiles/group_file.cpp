// Reading of .vbg groups and the recursive search of directories.
#include "platform/vbfiles/group_file.h"

#include <algorithm>

#include "platform/files/file_system.h"
#include "platform/vbfiles/path_resolution.h"
#include "platform/vbfiles/project_file.h"

namespace qorvex::vbfiles {
namespace {

// Walks depth first, carrying the path relative to `root`; an empty `relative` stands for the root
// itself.
void Collect(const std::string& root, const std::string& relative, std::vector<std::string>& out,
             std::vector<UnreadableDirectory>& unreadable) {
  const std::string folder = relative.empty() ? root : JoinPath(root, relative);
  std::string error;
  const std::vector<files::DirectoryEntry> entries = files::ListDirectoryEntries(folder, &error);
  // A folder that cannot be listed is noted and the walk goes on with its siblings.
  if (!error.empty()) unreadable.push_back({folder, error});
  for (const files::DirectoryEntry& e : entries) {
    const std::string path = relative.empty() ? e.name : relative + "/" + e.name;
    // A directory whose name ends in .vbp is searched, not listed as a project.
    if (e.is_directory) {
      Collect(root, path, out, unreadable);
    } else if (e.is_file && HasExtension(e.name, ".vbp")) {
      out.push_back(path);
    }
  }
}

}  // namespace

// The length test keeps the subtraction below from wrapping around. App.VBP has 7 characters, so
// its last 4, from index 3, are compared.
bool HasExtension(const std::string& path, const std::string& lower_extension) {
  if (path.size() < lower_extension.size()) return false;
  return EqualsIgnoringAsciiCase(path.substr(path.size() - lower_extension.size()),
                                 lower_extension);
}

// Entries keep the order of the file, repeated ones included, and count lines from 1.
std::vector<GroupEntry> ParseGroupFile(const std::vector<std::u16string>& lines) {
  std::vector<GroupEntry> entries;
  std::u16string key;
  std::u16string value;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!SplitKeyValue(lines[i], key, value)) continue;
    if (key == u"startupproject" || key == u"project") {
      entries.push_back({UnquoteText(value), static_cast<int64_t>(i) + 1});
    }
  }
  return entries;
}

// As '-' sorts before '/', a-b/x.vbp comes ahead of a/x.vbp. `unreadable` is appended to and stays
// in walk order.
std::vector<std::string> FindProjectFiles(const std::string& directory,
                                          std::vector<UnreadableDirectory>& unreadable) {
  std::vector<std::string> found;
  Collect(directory, "", found, unreadable);
  // Byte order of the whole relative path, not a per-directory walk order.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace qorvex::vbfiles
