// The terminal (or console) on standard error, for the progress line.
#pragma once

#include <cstddef>

namespace qorvex::system {

bool StandardErrorIsTerminal();
// Its width in columns; 80 when the system does not say.
size_t StandardErrorColumns();
// Once WatchTerminalSize was called, TerminalResized() tells whether the
// width may have changed since it was last asked.
void WatchTerminalSize();
bool TerminalResized();

}  // namespace qorvex::system
