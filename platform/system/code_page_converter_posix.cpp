// iconv to UTF-16LE; the output is assembled from bytes, so the host's byte
// order does not matter.
#include "platform/system/code_page_converter.h"

#include <iconv.h>

#include <cerrno>

namespace qorvex::system {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

iconv_t Handle(void* cd) { return static_cast<iconv_t>(cd); }

// Appends the UTF-16LE units in [begin, end).
void AppendUnits(std::u16string& out, const char* begin, const char* end) {
  const size_t old_size = out.size();
  const size_t units = static_cast<size_t>(end - begin) / 2;
  out.resize(old_size + units);
  char16_t* o = out.data() + old_size;
  for (size_t k = 0; k < units; ++k) {
    o[k] = static_cast<char16_t>(static_cast<unsigned char>(begin[2 * k]) |
                                 (static_cast<unsigned char>(begin[2 * k + 1]) << 8));
  }
}

}  // namespace

CodePageConverter::CodePageConverter(const std::string& code_page) {
  iconv_t cd = iconv_open("UTF-16LE", code_page.c_str());
  if (cd != reinterpret_cast<iconv_t>(-1)) state_ = cd;
}

CodePageConverter::~CodePageConverter() {
  if (state_ != nullptr) iconv_close(Handle(state_));
}

std::u16string CodePageConverter::Convert(std::string_view bytes) {
  std::u16string out;
  iconv_t cd = Handle(state_);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  out.reserve(bytes.size());
  char buffer[8192];
  char* in = const_cast<char*>(bytes.data());
  size_t in_left = bytes.size();
  while (in_left > 0) {
    char* o = buffer;
    size_t o_left = sizeof buffer;
    const size_t r = iconv(cd, &in, &in_left, &o, &o_left);
    AppendUnits(out, buffer, o);
    if (r != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // A byte the code page does not define, or a sequence cut off at the
    // end: one replacement, then go on behind that byte. A converter that
    // holds a character back (waiting for a combining mark, as CP1255 and
    // CP1258 do) gives it out first, and starts afresh.
    o = buffer;
    o_left = sizeof buffer;
    iconv(cd, nullptr, nullptr, &o, &o_left);
    AppendUnits(out, buffer, o);
    out += kReplacement;
    ++in;
    --in_left;
  }
  // Flush any state the converter still holds (stateful code pages).
  char* o = buffer;
  size_t o_left = sizeof buffer;
  iconv(cd, nullptr, nullptr, &o, &o_left);
  AppendUnits(out, buffer, o);
  return out;
}

CodePageConverter::ByteResult CodePageConverter::ConvertByte(unsigned char byte, char16_t* unit) {
  iconv_t cd = Handle(state_);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char input = static_cast<char>(byte);
  char* in = &input;
  size_t in_left = 1;
  char buffer[16];
  char* o = buffer;
  size_t o_left = sizeof buffer;
  const size_t r = iconv(cd, &in, &in_left, &o, &o_left);
  if (r == static_cast<size_t>(-1)) {
    const bool undefined = errno == EILSEQ;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    return undefined ? ByteResult::kUndefined : ByteResult::kOther;
  }
  iconv(cd, nullptr, nullptr, &o, &o_left);
  if (in_left != 0 || o - buffer != 2) return ByteResult::kOther;
  *unit = static_cast<char16_t>(static_cast<unsigned char>(buffer[0]) |
                                (static_cast<unsigned char>(buffer[1]) << 8));
  return ByteResult::kUnit;
}

}  // namespace qorvex::system
