// The choice between UTF-8 and the code page, and the code page's fastest
// route: a table for single-byte code pages, iconv for the others.
#include "platform/vbfiles/decoding.h"

#include <map>
#include <mutex>

namespace qorvex::vbfiles {
namespace {

// The table of a code page, built once in the process: each loader thread
// has a decoder of its own, and building the table (every pair of bytes
// goes through iconv) takes milliseconds.
std::optional<SingleByteTable> SharedSingleByteTable(const std::string& code_page,
                                                     IconvConverter& converter) {
  static std::mutex mutex;
  static std::map<std::string, std::optional<SingleByteTable>> tables;
  const std::lock_guard<std::mutex> lock(mutex);
  auto it = tables.find(code_page);
  if (it == tables.end()) it = tables.emplace(code_page, BuildSingleByteTable(converter)).first;
  return it->second;
}

}  // namespace

bool IsKnownEncoding(const std::string& name) { return IconvConverter(name).ok(); }

Decoder::Decoder(const std::string& code_page)
    : converter_(std::make_unique<IconvConverter>(code_page)) {
  ok_ = converter_->ok();
  if (!ok_) converter_ = std::make_unique<IconvConverter>("WINDOWS-1252");
  if (!converter_->ok()) {
    converter_.reset();
    return;
  }
  // Most files are plain ASCII; when the code page agrees with ASCII they
  // need no conversion at all. Some (Shift_JIS's yen sign) do not agree.
  std::string ascii(128, '\0');
  for (int i = 0; i < 128; ++i) ascii[static_cast<size_t>(i)] = static_cast<char>(i);
  const std::u16string decoded = converter_->Convert(ascii);
  ascii_identical_ = decoded.size() == 128;
  for (size_t i = 0; ascii_identical_ && i < 128; ++i) {
    ascii_identical_ = decoded[i] == static_cast<char16_t>(i);
  }
  table_ = SharedSingleByteTable(ok_ ? code_page : "WINDOWS-1252", *converter_);
}

std::u16string Decoder::Decode(std::string_view bytes) {
  std::u16string text;
  text.resize(Decode(bytes, text).size());
  return text;
}

std::u16string_view Decoder::Decode(std::string_view bytes, std::u16string& buffer) {
  // Room for `units` at the start of the buffer, filled only where it grows.
  const auto room = [&buffer](size_t units) {
    if (buffer.size() < units) buffer.resize(units);
    return buffer.data();
  };
  // A byte order mark of UTF-16 (an editor's "Unicode"): the code units as
  // they stand, in the mark's byte order; an odd last byte becomes U+FFFD.
  const bool little = bytes.substr(0, 2) == "\xFF\xFE";
  if (little || bytes.substr(0, 2) == "\xFE\xFF") {
    bytes.remove_prefix(2);
    const size_t units = (bytes.size() + 1) / 2;
    char16_t* const out = room(units);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
      const auto first = static_cast<unsigned char>(bytes[i]);
      const auto second = static_cast<unsigned char>(bytes[i + 1]);
      out[i / 2] = static_cast<char16_t>(little ? first | second << 8 : first << 8 | second);
    }
    if (bytes.size() % 2 != 0) out[units - 1] = 0xFFFD;
    return {out, units};
  }
  static constexpr std::string_view kBom = "\xEF\xBB\xBF";
  const bool bom = bytes.substr(0, 3) == kBom;
  if (bom) bytes.remove_prefix(3);
  const Utf8Kind kind = bom ? Utf8Kind::kMultiByte : ClassifyUtf8(bytes);
  const size_t n = bytes.size();
  if (kind == Utf8Kind::kMultiByte) {
    char16_t* const out = room(n);
    return {out, DecodeUtf8Lenient(bytes, out)};
  }
  if (table_) {
    // A single-byte code page: its table widens ASCII sixteen bytes at a time.
    char16_t* const out = room(n);
    DecodeSingleByte(*table_, bytes, out);
    return {out, n};
  }
  if ((kind == Utf8Kind::kAscii && ascii_identical_) || !converter_) {
    // ASCII as it is; without any converter, everything else is replaced.
    char16_t* const out = room(n);
    for (size_t i = 0; i < n; ++i) {
      out[i] = static_cast<unsigned char>(bytes[i]) < 0x80 ? static_cast<char16_t>(bytes[i]) : 0xFFFD;
    }
    return {out, n};
  }
  buffer = converter_->Convert(bytes);
  return buffer;
}

}  // namespace qorvex::vbfiles
