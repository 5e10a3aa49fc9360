// The few file operations the loader needs, with errors as text; each
// system has its own file of them (file_system_posix.cpp, _windows.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorvex::files {

// Reads the whole file; on failure returns false and sets `error`. Only a
// regular file is read: it is opened without blocking (a named pipe would
// wait for a writer) and refused when it is none. One of more than
// `max_bytes` is refused too ("larger than 1 MiB"), also one whose size the
// system does not tell (procfs) once it has given that many.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error,
                   size_t max_bytes = SIZE_MAX);
// The same into `buffer`, which only ever grows, so that its memory serves
// file after file without being cleared for each; the bytes are its
// beginning, valid until it changes. Nothing, with `error` set, on failure.
std::optional<std::string_view> ReadWholeFileInto(const std::string& path, std::string& buffer,
                                                  std::string& error,
                                                  size_t max_bytes = SIZE_MAX);

// A size as "larger than" messages state it: "1 MiB", "512 MiB", "4096 bytes".
std::string SizeText(size_t bytes);

bool PathExists(const std::string& path);
inline constexpr char kNoSuchPath[] = "no such file or directory";
// Why `path` (links followed) names nothing: kNoSuchPath, or the system's
// reason, such as a loop of links; empty when it exists.
std::string MissingPathReason(const std::string& path);
bool IsDirectory(const std::string& path);  // follows symbolic links
bool IsSymbolicLink(const std::string& path);
// Why this user may not replace the file `path`: one its owner made
// read-only, which a shell's `>` and `qorvex -o` refuse too; none when it
// may, or when there is no such file.
std::optional<std::string> ReplacementRefused(const std::string& path);
// Creates the directory and the missing ones above it, each with `mode`
// (less the umask). True when it exists as a directory afterwards; on
// failure `error` says why.
bool MakeDirectories(const std::string& path, unsigned mode, std::string& error);
// Names in the directory (without "." and ".."), sorted byte by byte. None
// when it cannot be read; then `error`, when given, says why.
std::vector<std::string> ListDirectory(const std::string& path, std::string* error = nullptr);

struct DirectoryEntry {
  std::string name;
  bool is_directory = false;  // a real directory, not a link to one
  bool is_file = false;       // a regular file, or a link to one
};
std::vector<DirectoryEntry> ListDirectoryEntries(const std::string& path,
                                                 std::string* error = nullptr);

// The canonical absolute path, or the path itself when it has none.
std::string CanonicalPath(const std::string& path);

// The name of the entry of `folder` ("" for the current one) that `name`
// names by the file system's own rule, as stored: `name` itself on POSIX,
// the stored case on Windows, where names compare without case. None when
// there is no such entry.
std::optional<std::string> NameOnDisk(const std::string& folder, const std::string& name);

}  // namespace qorvex::files
