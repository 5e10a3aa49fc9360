// Standard input and output as a client's pipe, for the language server:
// input waited for with a time limit, output written whole.
#pragma once

#include <cstddef>
#include <string_view>

namespace qorvex::system {

// Waits at most `timeout_ms` (-1: without end) for input and reads what is
// there into `buffer`: the number of bytes, 0 at the end of the input, -1
// when nothing came in time.
long ReadStandardInput(char* buffer, size_t size, int timeout_ms);

// Writes all of `bytes` to standard output; false when the reader has gone
// (a closed pipe ends the writing, not the process).
bool WriteStandardOutput(std::string_view bytes);

}  // namespace qorvex::system
