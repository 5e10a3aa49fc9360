// Base64 of the RFC 4648 vectors, and a digest as a CSP source names it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "report/text/sha256.h"

namespace qorvex::cli {
namespace {

TEST(Base64Test, EncodesTheStandardVectors) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
      {std::string("\xff\xfe\x00", 3), "//4A"},
  };
  for (const auto& [bytes, encoded] : cases) EXPECT_EQ(Base64(bytes), encoded) << bytes;
}

TEST(Base64Test, OfADigestIsWhatACspHashNames) {
  // printf 'alert(1)' | openssl dgst -sha256 -binary | base64
  const std::array<uint8_t, 32> digest = Sha256("alert(1)");
  EXPECT_EQ(Base64(std::string(digest.begin(), digest.end())),
            "bhHHL3z2vDgxUt0W3dWQOrprscmda2Y5pLsLg4GF+pI=");
}

}  // namespace
}  // namespace qorvex::cli
