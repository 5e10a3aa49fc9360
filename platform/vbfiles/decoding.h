// Decoding of the IDE's files to UTF-16: UTF-8 when the file says so (byte
// order mark) or is strictly valid UTF-8 with a multi-byte sequence, the
// configured code page otherwise. Decoding never fails: what cannot be
// decoded becomes U+FFFD.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qorvex::vbfiles {

// Whether `bytes` is strict UTF-8 (no overlong forms, no surrogates, nothing
// above U+10FFFF) holding at least one multi-byte sequence.
bool IsMultiByteUtf8(std::string_view bytes);

// UTF-8 to UTF-16 with one U+FFFD per maximal invalid subpart.
std::u16string DecodeUtf8Lenient(std::string_view bytes);

// Whether iconv knows the code page.
bool IsKnownEncoding(const std::string& name);

class Decoder {
 public:
  // An unknown code page falls back to WINDOWS-1252; ok() tells.
  explicit Decoder(const std::string& code_page);
  ~Decoder();
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  bool ok() const { return ok_; }
  std::u16string Decode(std::string_view bytes);

 private:
  std::u16string DecodeCodePage(std::string_view bytes);

  void* cd_ = nullptr;  // iconv_t
  bool ok_ = false;
  bool ascii_identical_ = false;  // code page maps bytes 0..127 to themselves
};

}  // namespace qorvex::vbfiles
