/*
 * Makes text fit to show by putting U+FFFD in place of control characters, bidirectional
 * formatting characters and malformed UTF-8. UTF-8 input is copied in ASCII runs, and whatever
 * stops a run goes through a strict decoder whose length, at least 1 even for bad bytes, moves the
 * scan on. UTF-16 input is tested unit by unit and then converted. The predicates use the same
 * tests without building output.
 */
#include "source/visible_text.h"

#include <algorithm>

#include "source/utf.h"

namespace qorvex {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// C0 controls, DEL with the C1 controls, then the bidirectional embeddings, overrides and
// isolates, which can reorder the text around them. Tab and line feed count too, so they survive
// only where a caller lists them as kept.
bool IsReplaced(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

// The character that the UTF-8 at `s` begins with, and its length; a length
// of the maximal invalid part with `valid` false when it is none.
struct Decoded {
  char32_t c = 0;
  size_t length = 1;
  bool valid = false;
};

// Needs a non-empty `s`, since the first byte is read unchecked. E2 82 41 gives an invalid part of
// length 2, so the 41 is decoded afresh as "A".
Decoded Decode(std::string_view s) {
  const auto byte = [&s](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(0);
  if (b0 < 0x80) return {b0, 1, true};
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  char32_t c = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, c = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3, c = b0 & 0x0F;
    // The narrowed second byte rules out overlong forms here and for F0; for F4 it keeps the value
    // at or below 10FFFF.
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, c = b0 & 0x07;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return {};
  }
  for (size_t i = 1; i < length; ++i) {
    if (i >= s.size()) return {0, i, false};
    const unsigned char b = byte(i);
    const bool fits = i == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
    if (!fits) return {0, i, false};
    c = (c << 6) | (b & 0x3F);
  }
  return {c, length, true};
}

// Testing single UTF-16 units is enough: every replaced character lies below 0x10000, and
// surrogates fall in none of the ranges.
template <class Unit>
bool IsReplacedUnit(Unit c) {
  return IsReplaced(static_cast<char32_t>(c));
}

// Whether an ASCII byte goes out as it is.
bool PlainAscii(char c, std::string_view kept) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x80 && (!IsReplaced(u) || kept.find(c) != std::string_view::npos);
}

}  // namespace

bool HoldsControlCharacter(std::u16string_view text) {
  return std::any_of(text.begin(), text.end(), IsReplacedUnit<char16_t>);
}

// Malformed UTF-8 also answers true, as it would be replaced as well.
bool HoldsControlCharacter(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    if (PlainAscii(utf8[i], {})) {
      ++i;
      continue;
    }
    const Decoded d = Decode(utf8.substr(i));
    if (!d.valid || IsReplaced(d.c)) return true;
    i += d.length;
  }
  return false;
}

bool HoldsInvalidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const Decoded d = Decode(bytes.substr(i));
    if (!d.valid) return true;
    i += d.length;
  }
  return false;
}

void AppendVisibleUtf8(std::string& out, std::string_view utf8, std::string_view kept) {
  size_t i = 0;
  while (i < utf8.size()) {
    // Runs of plain ASCII, nearly every text, are copied whole.
    size_t plain = i;
    while (plain < utf8.size() && PlainAscii(utf8[plain], kept)) ++plain;
    out.append(utf8, i, plain - i);
    i = plain;
    if (i == utf8.size()) break;
    const Decoded d = Decode(utf8.substr(i));
    if (d.valid && !IsReplaced(d.c)) {
      out.append(utf8, i, d.length);
    } else {
      out += kReplacement;
    }
    i += d.length;
  }
}

void AppendVisibleUtf8(std::string& out, std::u16string_view text) {
  if (!HoldsControlCharacter(text)) {
    AppendAsUtf8(out, text);  // valid UTF-8: unpaired surrogates become U+FFFD
    return;
  }
  AppendAsUtf8(out, WithVisibleControlCharacters(std::u16string(text)));
}

std::string VisibleUtf8(std::u16string_view text) {
  std::string out;
  AppendVisibleUtf8(out, text);
  return out;
}

std::string VisibleUtf8(std::string_view utf8) {
  std::string out;
  AppendVisibleUtf8(out, utf8);
  return out;
}

std::u16string WithVisibleControlCharacters(std::u16string text) {
  std::replace_if(text.begin(), text.end(), IsReplacedUnit<char16_t>, u'\uFFFD');
  return text;
}

std::string EchoedValue(std::string_view utf8) {
  const std::string visible = VisibleUtf8(utf8);
  size_t characters = 0, end = 0;
  while (end < visible.size() && characters < kEchoedCharacters) {
    // `visible` is valid UTF-8 by now, so each step passes one whole character and the cut never
    // splits one.
    end += Decode(std::string_view(visible).substr(end)).length;
    ++characters;
  }
  if (end == visible.size()) return visible;
  // The size given is that of the original value, not of the text after replacement.
  return visible.substr(0, end) + "... (" + std::to_string(utf8.size()) + " bytes)";
}

}  // namespace qorvex
