// Physical lines of a decoded file: trailing Ctrl-Z dropped, then CR LF, LF
// and CR each end a line; a terminator at the very end starts no new line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qorvex::vbfiles {

// The lines as views into `text`, which must outlive them.
std::vector<std::u16string_view> SplitLineViews(std::u16string_view text);

std::vector<std::u16string> SplitLines(std::u16string_view text);

}  // namespace qorvex::vbfiles
