// The one lower-casing of the whole system: each UTF-16 code unit maps by its
// simple Unicode lowercase mapping; a unit without one (surrogates included)
// stays. The metrics engine and the environment's name look-ups share it.
#pragma once

#include <string>
#include <string_view>

namespace qorvex {

char16_t LowerCodeUnit(char16_t c);
std::u16string LowerCase(std::u16string_view text);
// The same into `out`, reusing its memory.
void LowerCaseInto(std::u16string_view text, std::u16string& out);
// The same into `out`, which has room for text.size() units.
void LowerCaseTo(std::u16string_view text, char16_t* out);
bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace qorvex
