// Standard input, output and error made ready for the program's bytes.
#pragma once

namespace qorvex::system {

// Before the first output. On Windows: the three streams in binary mode, so
// that "\n" stays one byte, and a console that shows UTF-8 and the terminal
// sequences of the progress line; the console's own settings come back at
// exit. On POSIX, SIGPIPE is ignored, so that a reader that has gone shows
// as a failed write.
void PrepareStandardStreams();

}  // namespace qorvex::system
