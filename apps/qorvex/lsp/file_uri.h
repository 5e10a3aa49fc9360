// "file:" URIs as the editor names documents, and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qorvex::lsp {

// The absolute path a "file:" URI names, percent-decoded; none for any
// other URI (another scheme, a host other than "localhost", no path).
std::optional<std::string> PathOfFileUri(std::string_view uri);

// The "file:" URI of an absolute path.
std::string FileUriOf(const std::string& path);

}  // namespace qorvex::lsp
