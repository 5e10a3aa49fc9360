// Memory allocation settings of the command, made once at start.
#pragma once

namespace qorvex::cli {

// A million-line project keeps about 150 MB of text, lines and tables alive.
// Faulting that in page by page of 4 KiB costs about a fifth of the run, so
// when the command is linked with mimalloc it asks for 2 MiB pages (the
// kernel's transparent huge pages). Without mimalloc this does nothing.
void SetUpAllocator();

}  // namespace qorvex::cli
