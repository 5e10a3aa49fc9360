// A file's path as a URI reference, as SARIF's artifact locations take it.
#pragma once

#include <string>

namespace qorvex::cli {

// `path` ('/'-separated, UTF-8) with every byte a URI path may not hold as
// it is percent-encoded: a relative path stays a relative reference, an
// absolute one ("/x", "C:/x") becomes a "file:" URI.
std::string UriReference(const std::string& path);

// Whether UriReference made a relative reference of `path`.
bool IsRelativeUri(const std::string& path);

}  // namespace qorvex::cli
