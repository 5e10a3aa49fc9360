/*
 * Makes text printable on one line by putting U+FFFD in place of control characters, for UTF-8 and
 * UTF-16 alike. Both appending overloads scan first and append the text whole when nothing needs
 * replacing. UTF-16 that does hold a control character is converted first and then takes the byte
 * overload, so the replacing loop exists once.
 */
#include "source/visible_text.h"

#include <algorithm>

#include "source/utf.h"

namespace qorvex {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

template <class Unit>
bool IsControl(Unit c) {
  // For a signed Unit, c >= 0 keeps negative values out: a signed char 0xC3 is -61, below 0x20 but
  // no control character.
  return (c >= 0 && c < 0x20) || c == 0x7F;
}

}  // namespace

bool HoldsControlCharacter(std::u16string_view text) {
  return std::any_of(text.begin(), text.end(), IsControl<char16_t>);
}

bool HoldsControlCharacter(std::string_view utf8) {
  // Bytes of a multi-byte sequence are 0x80 and above: no control among them.
  return std::any_of(utf8.begin(), utf8.end(),
                     [](char c) { return IsControl(static_cast<unsigned char>(c)); });
}

void AppendVisibleUtf8(std::string& out, std::string_view utf8) {
  if (!HoldsControlCharacter(utf8)) {
    out += utf8;  // nearly every cell
    return;
  }
  for (const char c : utf8) {
    if (IsControl(static_cast<unsigned char>(c))) {
      out += kReplacement;
    } else {
      out += c;
    }
  }
}

void AppendVisibleUtf8(std::string& out, std::u16string_view text) {
  if (!HoldsControlCharacter(text)) {
    AppendAsUtf8(out, text);
    return;
  }
  // The conversion keeps control characters as single bytes, so the byte overload still finds each
  // of them.
  AppendVisibleUtf8(out, ToUtf8(text));
}

std::string VisibleUtf8(std::u16string_view text) {
  std::string out;
  AppendVisibleUtf8(out, text);
  return out;
}

std::u16string WithVisibleControlCharacters(std::u16string text) {
  std::replace_if(text.begin(), text.end(), IsControl<char16_t>, u'\uFFFD');
  return text;
}

}  // namespace qorvex
