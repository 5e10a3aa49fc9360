/*
 * Holds back each run of backslashes in an argument needing quotes until what follows shows how
 * many to write.
 */
#include "platform/system/argument_quoting.h"

namespace qorvex::system {

std::wstring QuotedArgument(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    return argument;
  }
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // One backslash before a quote becomes three: two for itself, one escaping the quote.
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  // Undoubled, a trailing backslash would escape the closing quote.
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

}  // namespace qorvex::system
