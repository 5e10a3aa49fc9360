// Replacing a file so that a reader sees either the old or the new content,
// never half of it, and no other file is touched on the way.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qorvex::files {

// Takes the next piece of a text; false once writing it has failed.
using WritePiece = std::function<bool(std::string_view piece)>;
// Makes a text while it is written, handing each piece to `write`; false to
// give the text up.
using MakeText = std::function<bool(const WritePiece& write)>;

// Writes the text that `make` makes to `path` through a temporary file
// ".NAME.qorvex-tmp-XXXXXX" in the same folder, renamed over it, so that it
// never stands whole in memory. A symbolic link is followed: the file it
// points to is replaced and the link stays; a dangling or looping link is
// refused. An existing file keeps its permission bits; a new one gets those
// the umask allows. On failure the target is unchanged, the temporary file is
// gone, and `error` says why (naming the folder when no temporary file could
// be made there). When `make` gives the text up, the target is unchanged, the
// temporary file is gone and `error` is empty. Temporary files of the same
// target that a killed writer left, this user's and older than ten minutes,
// are removed on the way.
bool WriteFileAtomically(const std::string& path, const MakeText& make, std::string& error);

// The same with a text that is there whole.
inline bool WriteFileAtomically(const std::string& path, std::string_view text,
                                std::string& error) {
  return WriteFileAtomically(
      path,
      MakeText([text](const WritePiece& write) {
        write(text);  // a failed write is the writer's, reported in `error`
        return true;
      }),
      error);
}

}  // namespace qorvex::files
