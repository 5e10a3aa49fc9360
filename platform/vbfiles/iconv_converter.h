// A code page converter to UTF-16 through iconv, with the loader's rule for
// what cannot be converted: one U+FFFD per undefined byte or cut-off
// sequence, and decoding goes on behind it.
#pragma once

#include <string>
#include <string_view>

namespace qorvex::vbfiles {

class IconvConverter {
 public:
  // ok() tells whether iconv knows the code page.
  explicit IconvConverter(const std::string& code_page);
  ~IconvConverter();
  IconvConverter(const IconvConverter&) = delete;
  IconvConverter& operator=(const IconvConverter&) = delete;

  bool ok() const { return cd_ != nullptr; }

  std::u16string Convert(std::string_view bytes);

  // One byte on its own, from the initial state.
  enum class ByteResult {
    kUnit,       // converted to exactly one code unit
    kUndefined,  // not a character of the code page
    kOther,      // part of a longer sequence, a shift, or more than one unit
  };
  ByteResult ConvertByte(unsigned char byte, char16_t* unit);

 private:
  void* cd_ = nullptr;  // iconv_t
};

}  // namespace qorvex::vbfiles
