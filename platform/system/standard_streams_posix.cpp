// POSIX streams carry bytes as they are. A reader that has gone
// (`qorvex analyse ... | head -1`) makes a write fail with EPIPE, which the
// output reports ("cannot write standard output: Broken pipe", status 1),
// instead of ending the command unseen: SIGPIPE is ignored.
#include "platform/system/standard_streams.h"

#include <csignal>

namespace qorvex::system {

void PrepareStandardStreams() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace qorvex::system
