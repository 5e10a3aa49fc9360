// UTF-8 detection and strict validation, lenient UTF-8 decoding and code
// pages through iconv.
#include "platform/vbfiles/decoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace qorvex::vbfiles {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Length of the valid UTF-8 sequence at `i` with its code point, or 0 when the
// bytes there are no valid sequence; `*subpart` then is the length of the
// maximal invalid subpart (at least 1).
size_t Utf8Sequence(std::string_view s, size_t i, char32_t* cp, size_t* subpart) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  *subpart = 1;
  if (c < 0x80) {
    *cp = c;
    return 1;
  }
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

void AppendCodePoint(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

bool AllAscii(std::string_view bytes) {
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

bool IsMultiByteUtf8(std::string_view bytes) {
  bool multi = false;
  size_t i = 0;
  while (i < bytes.size()) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t cp = 0;
    size_t subpart = 0;
    const size_t n = Utf8Sequence(bytes, i, &cp, &subpart);
    if (n == 0) return false;
    multi = true;
    i += n;
  }
  return multi;
}

std::u16string DecodeUtf8Lenient(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    char32_t cp = 0;
    size_t subpart = 0;
    const size_t n = Utf8Sequence(bytes, i, &cp, &subpart);
    if (n == 0) {
      out += kReplacement;
      i += subpart;
    } else {
      AppendCodePoint(out, cp);
      i += n;
    }
  }
  return out;
}

bool IsKnownEncoding(const std::string& name) {
  iconv_t cd = iconv_open("UTF-16LE", name.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  iconv_close(cd);
  return true;
}

Decoder::Decoder(const std::string& code_page) {
  iconv_t cd = iconv_open("UTF-16LE", code_page.c_str());
  ok_ = cd != reinterpret_cast<iconv_t>(-1);
  if (!ok_) cd = iconv_open("UTF-16LE", "WINDOWS-1252");
  if (cd == reinterpret_cast<iconv_t>(-1)) return;
  cd_ = cd;
  // Most files are plain ASCII; when the code page agrees with ASCII they
  // need no conversion at all. Some (Shift_JIS's yen sign) do not agree.
  std::string ascii(128, '\0');
  for (int i = 0; i < 128; ++i) ascii[static_cast<size_t>(i)] = static_cast<char>(i);
  const std::u16string decoded = DecodeCodePage(ascii);
  ascii_identical_ = decoded.size() == 128;
  for (size_t i = 0; ascii_identical_ && i < 128; ++i) {
    ascii_identical_ = decoded[i] == static_cast<char16_t>(i);
  }
}

Decoder::~Decoder() {
  if (cd_ != nullptr) iconv_close(static_cast<iconv_t>(cd_));
}

std::u16string Decoder::Decode(std::string_view bytes) {
  static constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (bytes.substr(0, 3) == kBom) return DecodeUtf8Lenient(bytes.substr(3));
  if (IsMultiByteUtf8(bytes)) return DecodeUtf8Lenient(bytes);
  if (ascii_identical_ && AllAscii(bytes)) return std::u16string(bytes.begin(), bytes.end());
  return DecodeCodePage(bytes);
}

std::u16string Decoder::DecodeCodePage(std::string_view bytes) {
  std::u16string out;
  if (cd_ == nullptr) {
    // No converter at all: keep ASCII, replace the rest.
    for (char c : bytes) {
      out += static_cast<unsigned char>(c) < 0x80 ? static_cast<char16_t>(c) : kReplacement;
    }
    return out;
  }
  iconv_t cd = static_cast<iconv_t>(cd_);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  out.reserve(bytes.size());
  char buffer[8192];
  char* in = const_cast<char*>(bytes.data());
  size_t in_left = bytes.size();
  const auto flush = [&](char* end) {
    for (char* p = buffer; p + 1 < end; p += 2) {
      out += static_cast<char16_t>(static_cast<unsigned char>(p[0]) |
                                   (static_cast<unsigned char>(p[1]) << 8));
    }
  };
  while (in_left > 0) {
    char* o = buffer;
    size_t o_left = sizeof buffer;
    const size_t r = iconv(cd, &in, &in_left, &o, &o_left);
    flush(o);
    if (r != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // A byte the code page does not define, or a sequence cut off at the
    // end: one replacement, then go on behind that byte.
    out += kReplacement;
    ++in;
    --in_left;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  // Flush any state the converter still holds (stateful code pages).
  char* o = buffer;
  size_t o_left = sizeof buffer;
  iconv(cd, nullptr, nullptr, &o, &o_left);
  flush(o);
  return out;
}

}  // namespace qorvex::vbfiles
