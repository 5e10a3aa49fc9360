// POSIX streams carry bytes as they are.
#include "platform/system/standard_streams.h"

namespace qorvex::system {

void PrepareStandardStreams() {}

}  // namespace qorvex::system
