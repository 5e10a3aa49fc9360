// Building the table through iconv and checking that it decodes as iconv does.
#include "platform/vbfiles/single_byte_table.h"

namespace qorvex::vbfiles {

std::optional<SingleByteTable> BuildSingleByteTable(IconvConverter& converter) {
  SingleByteTable table{};
  for (int b = 0; b < 256; ++b) {
    char16_t unit = 0;
    switch (converter.ConvertByte(static_cast<unsigned char>(b), &unit)) {
      case IconvConverter::ByteResult::kUnit:
        table[static_cast<size_t>(b)] = unit;
        break;
      case IconvConverter::ByteResult::kUndefined:
        table[static_cast<size_t>(b)] = 0xFFFD;
        break;
      case IconvConverter::ByteResult::kOther:
        return std::nullopt;
    }
  }
  // Each byte alone is not enough: some converters (Windows-1255 and -1258)
  // join a letter and the accent behind it into one character. Every pair
  // of bytes must decode as its two table entries.
  std::string pairs;
  pairs.reserve(2 * 256 * 256);
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      pairs += static_cast<char>(a);
      pairs += static_cast<char>(b);
    }
  }
  if (converter.Convert(pairs) != DecodeSingleByte(table, pairs)) return std::nullopt;
  return table;
}

std::u16string DecodeSingleByte(const SingleByteTable& table, std::string_view bytes) {
  std::u16string out(bytes.size(), u'\0');
  char16_t* o = out.data();
  for (size_t i = 0; i < bytes.size(); ++i) o[i] = table[static_cast<unsigned char>(bytes[i])];
  return out;
}

}  // namespace qorvex::vbfiles
