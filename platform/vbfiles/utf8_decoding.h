// UTF-8 as the loader reads it: strict validation (no overlong forms, no
// surrogates, nothing above U+10FFFF) and lenient decoding.
#pragma once

#include <string>
#include <string_view>

namespace qorvex::vbfiles {

enum class Utf8Kind {
  kAscii,      // no byte above 0x7F
  kMultiByte,  // strict UTF-8 with at least one multi-byte sequence
  kInvalid,    // not strict UTF-8
};

Utf8Kind ClassifyUtf8(std::string_view bytes);

// Whether `bytes` is strict UTF-8 holding at least one multi-byte sequence.
inline bool IsMultiByteUtf8(std::string_view bytes) {
  return ClassifyUtf8(bytes) == Utf8Kind::kMultiByte;
}

// UTF-8 to UTF-16 with one U+FFFD per maximal invalid subpart.
std::u16string DecodeUtf8Lenient(std::string_view bytes);
// The same into `out`, which has room for bytes.size() units (no sequence
// gives more units than it has bytes); returns the units written.
size_t DecodeUtf8Lenient(std::string_view bytes, char16_t* out);

}  // namespace qorvex::vbfiles
