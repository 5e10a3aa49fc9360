/*
 * Turns file URIs into paths and back. Reading checks the scheme in any case, drops a localhost
 * host, cuts query and fragment, then decodes; other hosts give none.
 */
#include "apps/qorvex/lsp/file_uri.h"

#include "report/text/uri_reference.h"

namespace qorvex::lsp {
namespace {

// The digit's value, 0 to 15, or -1 for any other character.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> PathOfFileUri(std::string_view uri) {
  constexpr std::string_view kScheme = "file://";
  if (uri.size() < kScheme.size()) return std::nullopt;
  for (size_t k = 0; k < kScheme.size(); ++k) {
    const char c = uri[k];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kScheme[k]) {
      return std::nullopt;
    }
  }
  uri.remove_prefix(kScheme.size());
  // Nine characters, not ten: the slash stays as the path's first.
  if (uri.starts_with("localhost/")) uri.remove_prefix(9);
  if (!uri.starts_with('/')) return std::nullopt;
  // Cut before decoding, so an escaped %23 stays in the path as #.
  const size_t end = uri.find_first_of("?#");
  uri = uri.substr(0, end);
  std::string path;
  for (size_t k = 0; k < uri.size(); ++k) {
    // "%41" becomes "A" (4 * 16 + 1); an incomplete or malformed escape is kept literally.
    if (uri[k] == '%' && k + 2 < uri.size() && HexValue(uri[k + 1]) >= 0 &&
        HexValue(uri[k + 2]) >= 0) {
      path += static_cast<char>(HexValue(uri[k + 1]) * 16 + HexValue(uri[k + 2]));
      k += 2;
    } else {
      path += uri[k];
    }
  }
  // "/C:/x" is a Windows drive's path.
  if (path.size() >= 3 && path[2] == ':' && path[0] == '/') path.erase(0, 1);
  if (path.find('\0') != std::string::npos) return std::nullopt;
  return path;
}

std::string FileUriOf(const std::string& path) { return cli::UriReference(path); }

}  // namespace qorvex::lsp
