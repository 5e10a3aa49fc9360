// Conversion between UTF-16 and UTF-8 at the system's edges (output, command
// line arguments, tests). Unpaired surrogates and invalid bytes become U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace qorvex {

std::string ToUtf8(std::u16string_view text);
// The same, appended to `out`.
void AppendAsUtf8(std::string& out, std::u16string_view text);
// One code point's UTF-8 bytes, appended to `out`.
void AppendUtf8(std::string& out, char32_t c);
std::u16string FromUtf8(std::string_view text);

}  // namespace qorvex
