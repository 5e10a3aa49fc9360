// UTF-16 <-> UTF-8 conversion for the edges of the system.
#include "source/utf.h"

#include <cstdint>
#include <cstring>

namespace qorvex {
namespace {

void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

// The ASCII units at the start of `text` as bytes at `to`, eight at a time
// while a whole block is ASCII; how many there are.
size_t CopyAscii(std::u16string_view text, char* to) {
  typedef uint16_t Units __attribute__((vector_size(16)));
  typedef uint8_t Bytes __attribute__((vector_size(8)));
  const size_t n = text.size();
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    Units v;
    std::memcpy(&v, text.data() + i, sizeof v);
    const Units beyond_ascii = reinterpret_cast<Units>(v >= 0x80);
    uint64_t any[2];
    std::memcpy(any, &beyond_ascii, sizeof any);
    if ((any[0] | any[1]) != 0) break;
    const Bytes bytes = __builtin_convertvector(v, Bytes);
    std::memcpy(to + i, &bytes, sizeof bytes);
  }
  for (; i < n && text[i] < 0x80; ++i) to[i] = static_cast<char>(text[i]);
  return i;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendAsUtf8(std::string& out, std::u16string_view text) {
  // Most texts here are ASCII throughout: their units go in as bytes, block
  // by block, into room made for all of them.
  const size_t at = out.size();
  out.resize(at + text.size());
  size_t i = CopyAscii(text, out.data() + at);
  out.resize(at + i);
  while (i < text.size()) {
    // Behind the first other unit, runs of ASCII go in unit by unit.
    size_t run = i;
    while (run < text.size() && text[run] < 0x80) ++run;
    if (run > i) {
      const size_t end = out.size();
      out.resize(end + (run - i));
      for (size_t k = i; k < run; ++k) out[end + (k - i)] = static_cast<char>(text[k]);
      i = run;
      continue;
    }
    const char16_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, c);
    }
    ++i;
  }
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendAsUtf8(out, text);
  return out;
}

std::u16string FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<uint8_t>(text[i]);
    int extra = 0;
    char32_t c = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
      out += static_cast<char16_t>(b0);
      ++i;
      continue;
    } else if ((b0 & 0xE0) == 0xC0) {
      extra = 1, c = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2, c = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3, c = b0 & 0x07, min = 0x10000;
    } else {
      out += u'\uFFFD';
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++j) {
      if (j >= text.size() || (static_cast<uint8_t>(text[j]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (static_cast<uint8_t>(text[j]) & 0x3F);
    }
    if (!ok || c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out += u'\uFFFD';
      i = j;  // skip the invalid sequence read so far (at least its lead byte)
      continue;
    }
    AppendUtf16(out, c);
    i = j;
  }
  return out;
}

}  // namespace qorvex
