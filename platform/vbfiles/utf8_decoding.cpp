// Both loops skip runs of ASCII quickly: most of a file is ASCII.
#include "platform/vbfiles/utf8_decoding.h"

#include <cstdint>
#include <cstring>

namespace qorvex::vbfiles {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Length of the valid UTF-8 sequence at `i` (not ASCII) with its code point,
// or 0 when the bytes there are no valid sequence; `*subpart` then is the
// length of the maximal invalid subpart (at least 1).
size_t Utf8Sequence(std::string_view s, size_t i, char32_t* cp, size_t* subpart) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  *subpart = 1;
  size_t len = 0;
  char32_t value = 0;
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
    value = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    value = c & 0x0F;
    if (c == 0xE0) lo = 0xA0;  // no overlong forms
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    value = c & 0x07;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  for (size_t k = 1; k < len; ++k) {
    if (i + k >= s.size()) return 0;
    const unsigned char t = b(i + k);
    const unsigned char min = k == 1 ? lo : 0x80;
    const unsigned char max = k == 1 ? hi : 0xBF;
    if (t < min || t > max) return 0;
    value = (value << 6) | (t & 0x3F);
    *subpart = k + 1;
  }
  *cp = value;
  return len;
}

// The end of the run of ASCII bytes that starts at `i`.
size_t AsciiRunEnd(std::string_view s, size_t i) {
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  while (i + 8 <= s.size()) {
    uint64_t word;
    std::memcpy(&word, s.data() + i, 8);
    if ((word & kHighBits) != 0) break;
    i += 8;
  }
  while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i;
}

}  // namespace

Utf8Kind ClassifyUtf8(std::string_view bytes) {
  bool multi = false;
  size_t i = 0;
  for (;;) {
    i = AsciiRunEnd(bytes, i);
    if (i == bytes.size()) return multi ? Utf8Kind::kMultiByte : Utf8Kind::kAscii;
    char32_t cp = 0;
    size_t subpart = 0;
    const size_t n = Utf8Sequence(bytes, i, &cp, &subpart);
    if (n == 0) return Utf8Kind::kInvalid;
    multi = true;
    i += n;
  }
}

std::u16string DecodeUtf8Lenient(std::string_view bytes) {
  std::u16string out(bytes.size(), u'\0');
  out.resize(DecodeUtf8Lenient(bytes, out.data()));
  return out;
}

size_t DecodeUtf8Lenient(std::string_view bytes, char16_t* const out) {
  char16_t* o = out;
  size_t i = 0;
  while (i < bytes.size()) {
    const size_t ascii_end = AsciiRunEnd(bytes, i);
    for (; i < ascii_end; ++i) *o++ = static_cast<char16_t>(bytes[i]);
    if (i == bytes.size()) break;
    char32_t cp = 0;
    size_t subpart = 0;
    const size_t n = Utf8Sequence(bytes, i, &cp, &subpart);
    if (n == 0) {
      *o++ = kReplacement;
      i += subpart;
    } else if (cp < 0x10000) {
      *o++ = static_cast<char16_t>(cp);
      i += n;
    } else {
      cp -= 0x10000;
      *o++ = static_cast<char16_t>(0xD800 + (cp >> 10));
      *o++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
      i += n;
    }
  }
  return static_cast<size_t>(o - out);
}

}  // namespace qorvex::vbfiles
