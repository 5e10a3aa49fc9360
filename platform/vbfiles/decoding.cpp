// The choice between UTF-8 and the code page, and the code page's fastest
// route: a table for single-byte code pages, iconv for the others.
#include "platform/vbfiles/decoding.h"

namespace qorvex::vbfiles {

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
  table_ = BuildSingleByteTable(*converter_);
}

std::u16string Decoder::Decode(std::string_view bytes) {
  static constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (bytes.substr(0, 3) == kBom) return DecodeUtf8Lenient(bytes.substr(3));
  const Utf8Kind kind = ClassifyUtf8(bytes);
  if (kind == Utf8Kind::kMultiByte) return DecodeUtf8Lenient(bytes);
  if (kind == Utf8Kind::kAscii && ascii_identical_) return std::u16string(bytes.begin(), bytes.end());
  return DecodeCodePage(bytes);
}

std::u16string Decoder::DecodeCodePage(std::string_view bytes) {
  if (table_) return DecodeSingleByte(*table_, bytes);
  if (converter_) return converter_->Convert(bytes);
  // No converter at all: keep ASCII, replace the rest.
  std::u16string out(bytes.size(), u'\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    out[i] = static_cast<unsigned char>(bytes[i]) < 0x80 ? static_cast<char16_t>(bytes[i]) : 0xFFFD;
  }
  return out;
}

}  // namespace qorvex::vbfiles
