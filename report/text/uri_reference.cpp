// Percent-encoding a path.
#include "report/text/uri_reference.h"

namespace qorvex::cli {
namespace {

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The unreserved characters, the sub-delimiters, '@' and the separator. A
// colon is encoded: in a relative reference's first segment it would read as
// a scheme.
bool KeptAsItIs(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  switch (c) {
    case '-':
    case '.':
    case '_':
    case '~':
    case '!':
    case '$':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case ';':
    case '=':
    case '@':
    case '/':
      return true;
    default:
      return false;
  }
}

std::string Encoded(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (KeptAsItIs(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

}  // namespace

bool IsRelativeUri(const std::string& path) {
  const bool drive = path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == ':' && path[2] == '/';
  return !drive && !path.starts_with('/');
}

std::string UriReference(const std::string& path) {
  if (IsRelativeUri(path)) return Encoded(path);
  if (path.starts_with('/')) return "file://" + Encoded(path);
  // The drive's colon stays: "file:///C:/x".
  return "file:///" + path.substr(0, 2) + Encoded(path.substr(2));
}

}  // namespace qorvex::cli
