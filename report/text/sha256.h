// SHA-256 of a byte string: a digest that stays the same on every machine
// and release, for keys that tools outside store and compare.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qorvex::cli {

// The digest of `bytes`.
std::array<uint8_t, 32> Sha256(std::string_view bytes);

// The digest of `bytes` as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

// `bytes` in base64 with padding, as a Content-Security-Policy names a
// script by its digest.
std::string Base64(std::string_view bytes);

}  // namespace qorvex::cli
