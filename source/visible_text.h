// Text printed where a control character would break the layout: a tab or a
// line break inside a tab-separated cell, a name in a message. Each control
// character (U+0000 to U+001F and U+007F) is replaced by U+FFFD, so that a
// printed row stays one line with its own number of cells.
#pragma once

#include <string>
#include <string_view>

namespace qorvex {

bool HoldsControlCharacter(std::u16string_view text);
bool HoldsControlCharacter(std::string_view utf8);

// UTF-8 with every control character replaced, appended to `out`.
void AppendVisibleUtf8(std::string& out, std::u16string_view text);
void AppendVisibleUtf8(std::string& out, std::string_view utf8);
std::string VisibleUtf8(std::u16string_view text);
// The text itself with every control character replaced.
std::u16string WithVisibleControlCharacters(std::u16string text);

}  // namespace qorvex
