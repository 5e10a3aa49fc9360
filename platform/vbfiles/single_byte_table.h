// Code pages in which every byte is one character on its own (Windows-1252
// and its kin) decode through a table of 256 code units, built once through
// iconv, instead of through iconv byte by byte.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/code_page_converter.h"

namespace qorvex::vbfiles {

struct SingleByteTable {
  std::array<char16_t, 256> units{};
  bool ascii_identical = false;  // bytes 0..127 stand for themselves
};

// The table of the converter's code page, U+FFFD for undefined bytes; none
// when some byte does not stand on its own (multi-byte and stateful code
// pages, and those that combine a letter with a following accent).
std::optional<SingleByteTable> BuildSingleByteTable(system::CodePageConverter& converter);

std::u16string DecodeSingleByte(const SingleByteTable& table, std::string_view bytes);
// The same into `out`, which has room for bytes.size() units.
void DecodeSingleByte(const SingleByteTable& table, std::string_view bytes, char16_t* out);

}  // namespace qorvex::vbfiles
