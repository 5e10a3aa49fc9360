// Text fit for display: a name, a path or a value from a file, printed on a
// terminal, in a message or in a text format. What a terminal would act on
// or that would break the layout becomes U+FFFD: the control characters
// (U+0000 to U+001F, U+007F to U+009F, so a tab or a line break inside a
// tab-separated cell too), the bidirectional embeddings, overrides and
// isolates (U+202A to U+202E, U+2066 to U+2069), which reorder what follows
// them, and every byte that is not part of valid UTF-8 (one U+FFFD for each
// maximal invalid part, as Unicode recommends). A printed row stays one line
// with its own number of cells, and the output stays valid UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qorvex {

bool HoldsControlCharacter(std::u16string_view text);
// Whether the UTF-8 holds anything that display replaces, invalid bytes too.
bool HoldsControlCharacter(std::string_view utf8);

// Whether the bytes are not all valid UTF-8.
bool HoldsInvalidUtf8(std::string_view bytes);

// The text as displayed, appended to `out`. `kept` names ASCII control
// characters that stay (for a format that escapes them itself).
void AppendVisibleUtf8(std::string& out, std::u16string_view text);
void AppendVisibleUtf8(std::string& out, std::string_view utf8, std::string_view kept = {});
std::string VisibleUtf8(std::u16string_view text);
std::string VisibleUtf8(std::string_view utf8);
// The text itself with every character that display replaces replaced.
std::u16string WithVisibleControlCharacters(std::u16string text);

// How many characters of a value read from a file or the command line a
// message echoes.
inline constexpr size_t kEchoedCharacters = 64;
// The value as a message echoes it: displayed, and cut after
// kEchoedCharacters characters with "..." (and its length in bytes) behind.
std::string EchoedValue(std::string_view utf8);

}  // namespace qorvex
