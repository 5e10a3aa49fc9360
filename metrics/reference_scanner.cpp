// What an entry's occurrences count, the same for both kinds of scanner, and
// the choice between them.
#include "metrics/reference_scanner.h"

#include "metrics/counter_overflow.h"
#include "metrics/indexed_scanner.h"
#include "metrics/literal_scanner.h"

namespace qorvex {

void ReferenceScanner::AddCalls(ProcNamesType& e, int16_t currentmodule,
                                std::span<const TextPos> positions) {
  for (size_t n = 0; n < positions.size(); ++n) {
    if (e.used >= kCounterLimit) throw FanInOverflow(e.Name, e.Module);
    ++e.used;
    CheckedIncrement(stats_.Calls, "Calls");
    if (e.Module > 0 && e.Module != currentmodule) Couple(currentmodule, e.Module);
  }
}

void ReferenceScanner::AddAccesses(const std::u16string& text, ProcNamesType& e,
                                   int16_t currentmodule, int16_t kind,
                                   std::span<const TextPos> positions) {
  bool written = kind == kNameParameter && e.isByVal != kVbFalse;
  bool read = false;
  for (const TextPos pos : positions) {
    if (IsAssignmentTarget(text, pos - 1, pos + static_cast<TextPos>(e.Name.size())) != kVbFalse) {
      if (!written) {
        written = true;
        CheckedIncrement(stats_.DataOut[static_cast<size_t>(kind)], "DataOut");
      }
    } else if (!read) {
      read = true;
      CheckedIncrement(stats_.DataIn[static_cast<size_t>(kind)], "DataIn");
    }
    if (kind == kNameGlobal && e.Module > 0 && e.Module != currentmodule) {
      Couple(currentmodule, e.Module);
    }
    if (!(kind == kNameGlobal || !read || !written)) return;
  }
}

std::unique_ptr<ReferenceScanner> MakeReferenceScanner(bool literal, NameRegistry& registry,
                                                       CouplingMatrix& matrix, ProcMetrics& stats) {
  if (literal) return std::make_unique<LiteralScanner>(registry, matrix, stats);
  return std::make_unique<IndexedScanner>(registry, matrix, stats);
}

}  // namespace qorvex
