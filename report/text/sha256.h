// SHA-256 of a byte string: a digest that stays the same on every machine
// and release, for keys that tools outside store and compare.
#pragma once

#include <string>
#include <string_view>

namespace qorvex::cli {

// The digest of `bytes` as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace qorvex::cli
