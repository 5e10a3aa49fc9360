// Building the table through iconv and checking that it decodes as iconv does.
#include "platform/vbfiles/single_byte_table.h"

#include <cstdint>
#include <cstring>

namespace qorvex::vbfiles {

std::optional<SingleByteTable> BuildSingleByteTable(system::CodePageConverter& converter) {
  SingleByteTable table;
  for (int b = 0; b < 256; ++b) {
    char16_t unit = 0;
    switch (converter.ConvertByte(static_cast<unsigned char>(b), &unit)) {
      case system::CodePageConverter::ByteResult::kUnit:
        table.units[static_cast<size_t>(b)] = unit;
        break;
      case system::CodePageConverter::ByteResult::kUndefined:
        table.units[static_cast<size_t>(b)] = 0xFFFD;
        break;
      case system::CodePageConverter::ByteResult::kOther:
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
  table.ascii_identical = true;
  for (size_t b = 0; b < 128; ++b) table.ascii_identical &= table.units[b] == b;
  return table;
}

std::u16string DecodeSingleByte(const SingleByteTable& table, std::string_view bytes) {
  std::u16string out(bytes.size(), u'\0');
  DecodeSingleByte(table, bytes, out.data());
  return out;
}

void DecodeSingleByte(const SingleByteTable& table, std::string_view bytes, char16_t* const o) {
  typedef uint8_t Bytes __attribute__((vector_size(16)));
  typedef uint16_t Units __attribute__((vector_size(32)));
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  const auto* const p = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  size_t i = 0;
  if (table.ascii_identical) {
    // Sixteen ASCII bytes at a time are widened without the table.
    while (i + 16 <= n) {
      uint64_t halves[2];
      std::memcpy(halves, p + i, sizeof halves);
      if (((halves[0] | halves[1]) & kHighBits) == 0) {
        Bytes v;
        std::memcpy(&v, p + i, sizeof v);
        const Units wide = __builtin_convertvector(v, Units);
        std::memcpy(o + i, &wide, sizeof wide);
        i += 16;
      } else {
        for (const size_t end = i + 16; i < end; ++i) o[i] = table.units[p[i]];
      }
    }
  }
  for (; i < n; ++i) o[i] = table.units[p[i]];
}

}  // namespace qorvex::vbfiles
