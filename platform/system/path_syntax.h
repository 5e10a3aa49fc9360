// How the system writes paths: which characters separate segments, and
// what makes a path start at a root rather than at the current folder.
#pragma once

#include <cstddef>
#include <string_view>

namespace qorvex::system {

// '/'; on Windows '\' as well.
bool IsPathSeparator(char c);

// How many characters of `path` are its root, 0 for a relative path. POSIX:
// "/". Windows (either slash): a drive "C:/", a share "//server/share/",
// and those behind "//?/" (and "//?/UNC/"); "/x" on the current drive and
// "C:x" relative to a drive's current folder count as relative, since
// neither names one place.
size_t RootLength(std::string_view path);

}  // namespace qorvex::system

namespace qorvex::system {

// Whether a path written in a project file may start at a root. On Windows,
// where the IDE wrote it, "C:\..." and "\\server\share\..." name places of
// this machine; on POSIX such a path names a place of another machine, and
// a project's components are looked for below its folder only.
bool WrittenRootsResolve();

}  // namespace qorvex::system
