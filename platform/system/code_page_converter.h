// A code page converter to UTF-16 (iconv on POSIX, the system's code pages
// on Windows), with the loader's rule for what cannot be converted: one
// U+FFFD per undefined byte or cut-off sequence, and decoding goes on
// behind it.
#pragma once

#include <string>
#include <string_view>

namespace qorvex::system {

class CodePageConverter {
 public:
  // ok() tells whether the system knows the code page by that name.
  explicit CodePageConverter(const std::string& code_page);
  ~CodePageConverter();
  CodePageConverter(const CodePageConverter&) = delete;
  CodePageConverter& operator=(const CodePageConverter&) = delete;

  bool ok() const { return state_ != nullptr; }

  std::u16string Convert(std::string_view bytes);

  // One byte on its own, from the initial state.
  enum class ByteResult {
    kUnit,       // converted to exactly one code unit
    kUndefined,  // not a character of the code page
    kOther,      // part of a longer sequence, a shift, or more than one unit
  };
  ByteResult ConvertByte(unsigned char byte, char16_t* unit);

 private:
  void* state_ = nullptr;  // the system's converter and what is known of its faults
};

}  // namespace qorvex::system
