// Resolution of written paths, segment by segment when the case differs.
#include "platform/vbfiles/path_resolution.h"

#include <vector>

#include "platform/files/file_system.h"
#include "platform/system/path_syntax.h"

namespace qorvex::vbfiles {
namespace {

// Turns a path written with either slash into one that opens on a case-sensitive disk, plus two
// forms of it for naming. ResolvePath strips quotes, unifies slashes, refuses rooted and
// drive-letter paths, then walks the segments from the base folder. Segments are looked up in
// their directories only when the whole path does not exist as written. Each name found extends
// the folder in which the next one is searched, so the walk must run left to right.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::vector<std::string> SplitSegments(const std::string& path) {
  std::vector<std::string> segments;
  size_t start = 0;
  for (;;) {
    // Empty segments are kept: "a//b" gives "a", "", "b", and an empty path gives one empty
    // segment.
    const size_t slash = path.find('/', start);
    segments.push_back(path.substr(start, slash == std::string::npos ? std::string::npos
                                                                       : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return segments;
}

// Where `path` has its last separator, or npos.
size_t LastSeparator(const std::string& path) {
  for (size_t i = path.size(); i > 0; --i) {
    if (system::IsPathSeparator(path[i - 1])) return i - 1;
  }
  return std::string::npos;
}

// The entry of `folder` named `segment`: as the file system finds it (as
// written, or on Windows the stored case of it), else the first entry in
// byte order that matches without regard to ASCII case.
std::optional<std::string> FindEntry(const std::string& folder, const std::string& segment) {
  if (auto name = files::NameOnDisk(folder.empty() ? "." : folder, segment)) return name;
  for (const std::string& name : files::ListDirectory(folder.empty() ? "." : folder)) {
    if (EqualsIgnoringAsciiCase(name, segment)) return name;
  }
  return std::nullopt;
}

}  // namespace

bool EqualsIgnoringAsciiCase(const std::string& a, const std::string& b) {
  // Sizes are compared first, so the loop can index both strings. Bytes outside A-Z must match
  // exactly.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

std::string Unquote(std::string text) {
  // The size test keeps a lone quote from counting as both ends.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    return text.substr(1, text.size() - 2);
  }
  return text;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = LastSeparator(path);
  if (slash == std::string::npos) return "";
  const size_t root = system::RootLength(path);
  if (slash < root) return path.substr(0, root);
  return path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
  const size_t slash = LastSeparator(path);
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (system::IsPathSeparator(folder.back())) return folder + name;
  return folder + "/" + name;
}

std::optional<ResolvedPath> ResolvePath(const std::string& base, const std::string& written_raw) {
  std::string written = Unquote(written_raw);
  for (char& c : written) {
    if (c == '\\') c = '/';
  }
  // A rooted path is looked up from its root, where roots may be written.
  std::string folder = base;  // where the next segment is looked up
  ResolvedPath result;
  const size_t root = system::WrittenRootsResolve() ? system::RootLength(written) : 0;
  if (root > 0) {
    folder = result.written = written.substr(0, root);
    written.erase(0, root);
  }
  if (written.empty() || written[0] == '/') return std::nullopt;
  const bool drive_letter = written.size() >= 2 && written[1] == ':' &&
                            ((written[0] >= 'A' && written[0] <= 'Z') ||
                             (written[0] >= 'a' && written[0] <= 'z'));
  if (drive_letter) return std::nullopt;

  const std::vector<std::string> segments = SplitSegments(written);
  std::vector<std::string> normalised;
  for (size_t i = 0; i < segments.size(); ++i) {
    const std::string& segment = segments[i];
    std::string found = segment;
    if (segment == "." || segment.empty()) {
      // skipped in the look-up, kept in the written form
    } else if (segment == "..") {
      folder = JoinPath(folder, "..");
      if (!normalised.empty() && normalised.back() != "..") {
        normalised.pop_back();
      } else {
        normalised.push_back("..");
      }
    } else {
      const std::optional<std::string> entry = FindEntry(folder, segment);
      if (!entry) return std::nullopt;
      found = *entry;
      folder = JoinPath(folder, found);
      normalised.push_back(found);
    }
    if (i > 0) result.written += '/';
    result.written += found;
  }
  if (normalised.empty()) return std::nullopt;
  result.open_path = folder.empty() ? "." : folder;
  result.relative = result.written.substr(0, root);  // a rooted path stays absolute
  for (size_t i = 0; i < normalised.size(); ++i) {
    if (i > 0) result.relative += '/';
    result.relative += normalised[i];
  }
  return result;
}

}  // namespace qorvex::vbfiles
