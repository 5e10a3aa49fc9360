// Decoding of the IDE's files to UTF-16: UTF-16 (either byte order) when
// the file starts with its byte order mark, UTF-8 when the file says so
// (byte order mark) or is strictly valid UTF-8 with a multi-byte sequence,
// the configured code page otherwise. Decoding never fails: what cannot be
// decoded becomes U+FFFD.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vbfiles/iconv_converter.h"
#include "platform/vbfiles/single_byte_table.h"
#include "platform/vbfiles/utf8_decoding.h"

namespace qorvex::vbfiles {

// Whether iconv knows the code page.
bool IsKnownEncoding(const std::string& name);

class Decoder {
 public:
  // An unknown code page falls back to WINDOWS-1252; ok() tells.
  explicit Decoder(const std::string& code_page);
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  bool ok() const { return ok_; }
  std::u16string Decode(std::string_view bytes);
  // The same into `buffer`, which only ever grows, so that its memory serves
  // file after file; the text is its beginning, valid until it changes.
  std::u16string_view Decode(std::string_view bytes, std::u16string& buffer);

 private:
  std::unique_ptr<IconvConverter> converter_;  // null when not even WINDOWS-1252 opens
  bool ok_ = false;
  bool ascii_identical_ = false;  // code page maps bytes 0..127 to themselves
  std::optional<SingleByteTable> table_;  // single-byte code pages only
};

}  // namespace qorvex::vbfiles
