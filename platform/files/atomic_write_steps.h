// For tests only: the steps of WriteFileAtomically, and a function it calls
// after each, so that a test can end the writer there (SIGKILL in a forked
// child) and look at what a reader then finds. Unset, it costs a test of a
// null pointer per step.
#pragma once

namespace qorvex::files {

enum class AtomicWriteStep {
  kTemporaryCreated,  // the empty temporary file is there
  kDataWritten,       // it holds the new content
  kModeSet,           // with the target's permission bits
  kDataSynced,        // on the disk
  kTemporaryClosed,
  kRenamed,       // the target is the new file
  kFolderSynced,  // the rename is on the disk
};
inline constexpr int kAtomicWriteSteps = 7;

// Called after each step of every write while set; null by default.
extern void (*atomic_write_step_hook)(AtomicWriteStep step);

}  // namespace qorvex::files
