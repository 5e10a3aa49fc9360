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
    // The limit is tested before the increment, so `used` never passes kCounterLimit here, and the
    // exception names the callee that reached it.
    if (e.used >= kCounterLimit) throw FanInOverflow(e.Name, e.Module);
    ++e.used;
    CheckedIncrement(stats_.Calls, "Calls");
    // Coupling grows per occurrence: three calls from module 2 to a procedure of module 5 add
    // three to cell (2, 5). An entry whose module is 0 or the caller's own adds none.
    if (e.Module > 0 && e.Module != currentmodule) Couple(currentmodule, e.Module);
  }
  // Noting waits until the whole loop has counted, so an overflow thrown above leaves none of
  // these calls noted.
  if (recorder_ != nullptr) RecordCalls(e, currentmodule, positions);
}

void ReferenceScanner::RecordCalls(const ProcNamesType& e, int16_t currentmodule,
                                   std::span<const TextPos> positions) {
  // Returning before Intern keeps a name without occurrences out of the recorder.
  if (positions.empty()) return;
  const std::u16string_view name = recorder_->Intern(e.Name);
  const bool couples = e.Module > 0 && e.Module != currentmodule;
  for (const TextPos pos : positions) {
    recorder_->Note(name, ReferenceKind::kCall, ReferenceScope::kProcedure, e.Module, pos,
                    text_.LineOf(pos), couples, false);
  }
}

// Notes one call per entry and position, so three entries and two positions give six notes. They
// are made entry by entry; EndProcedure later brings them into text order.
void ReferenceScanner::RecordGroupCalls(std::u16string_view name, std::span<const int64_t> entries,
                                        int16_t currentmodule, std::span<const TextPos> positions) {
  if (positions.empty()) return;
  // The lines once for all entries: a name may be declared in hundreds of
  // classes.
  lines_.clear();
  for (const TextPos pos : positions) lines_.push_back(text_.LineOf(pos));
  for (const int64_t k : entries) {
    const int16_t module = NameRegistry::At(registry_.ProcNames, k).Module;
    const bool couples = module > 0 && module != currentmodule;
    for (size_t n = 0; n < positions.size(); ++n) {
      recorder_->Note(name, ReferenceKind::kCall, ReferenceScope::kProcedure, module, positions[n],
                      lines_[n], couples, false);
    }
  }
}

void ReferenceScanner::AddAccesses(const std::u16string& text, ProcNamesType& e,
                                   int16_t currentmodule, int16_t kind,
                                   std::span<const TextPos> positions) {
  // The recorder is tested once per name, and the variant without it contains no interning or line
  // lookup.
  if (recorder_ == nullptr) {
    CountAccesses<false>(text, e, currentmodule, kind, positions);
  } else {
    CountAccesses<true>(text, e, currentmodule, kind, positions);
  }
}

ReferenceScanner::AccessOrder ReferenceScanner::OrderOfAccesses(
    const std::u16string& text, size_t name_length, std::span<const TextPos> positions) const {
  AccessOrder order;
  for (size_t k = 0; k < positions.size(); ++k) {
    const TextPos pos = positions[k];
    const bool assigned =
        IsAssignmentTarget(text, pos - 1, pos + static_cast<TextPos>(name_length)) != kVbFalse;
    // The reference selects the slot to fill, and only its first hit is kept: the sequence read,
    // read, write gives first_read 0 and first_write 2.
    size_t& first = assigned ? order.first_write : order.first_read;
    if (first == AccessOrder::kNone) first = k;
    if (order.first_write != AccessOrder::kNone && order.first_read != AccessOrder::kNone) break;
  }
  return order;
}

bool ReferenceScanner::NeedsOnlyTheOrder(const ProcNamesType& e, int16_t currentmodule,
                                         int16_t kind) const {
  // Only globals couple, and each of their uses adds to the matrix, which two first indices cannot
  // express. A recorder likewise needs every counted position.
  const bool couples = kind == kNameGlobal && e.Module > 0 && e.Module != currentmodule;
  return recorder_ == nullptr && !couples;
}

void ReferenceScanner::AddAccesses(const std::u16string& text, ProcNamesType& e,
                                   int16_t currentmodule, int16_t kind,
                                   std::span<const TextPos> positions, const AccessOrder& order) {
  if (!NeedsOnlyTheOrder(e, currentmodule, kind)) {
    AddAccesses(text, e, currentmodule, kind, positions);
    return;
  }
  // The counts the pass over the occurrences makes, in the order it makes them.
  const bool written = kind == kNameParameter && e.isByVal != kVbFalse;
  const auto write = [&] {
    if (order.first_write != AccessOrder::kNone && !written) {
      CheckedIncrement(stats_.DataOut[static_cast<size_t>(kind)], "DataOut");
    }
  };
  const auto read = [&] {
    if (order.first_read != AccessOrder::kNone) {
      CheckedIncrement(stats_.DataIn[static_cast<size_t>(kind)], "DataIn");
    }
  };
  // kNone is the largest size_t, so a missing access compares as the later one. The two are equal
  // only when both are missing, and then neither lambda counts.
  if (order.first_write < order.first_read) {
    write();
    read();
  } else {
    read();
    write();
  }
}

template <bool kRecord>
void ReferenceScanner::CountAccesses(const std::u16string& text, ProcNamesType& e,
                                     int16_t currentmodule, int16_t kind,
                                     std::span<const TextPos> positions) {
  // Both flags mean that no further access of that sort is to be counted.
  bool written = kind == kNameParameter && e.isByVal != kVbFalse;
  bool read = false;
  std::u16string_view name;
  if constexpr (kRecord) {
    if (!positions.empty()) name = recorder_->Intern(e.Name);
  }
  for (const TextPos pos : positions) {
    const bool assigned =
        IsAssignmentTarget(text, pos - 1, pos + static_cast<TextPos>(e.Name.size())) != kVbFalse;
    bool counted = false;
    if (assigned) {
      if (!written) {
        written = true;
        counted = true;
        CheckedIncrement(stats_.DataOut[static_cast<size_t>(kind)], "DataOut");
      }
    } else if (!read) {
      read = true;
      counted = true;
      CheckedIncrement(stats_.DataIn[static_cast<size_t>(kind)], "DataIn");
    }
    const bool couples = kind == kNameGlobal && e.Module > 0 && e.Module != currentmodule;
    if (couples) Couple(currentmodule, e.Module);
    if constexpr (kRecord) {
      // A repeated read of another module's global is still noted, because it couples, but with
      // `counted` false. Occurrences read, write, read give DataIn 1, DataOut 1, three couplings
      // and three notes.
      if (counted || couples) {
        recorder_->Note(name, assigned ? ReferenceKind::kWrite : ReferenceKind::kRead,
                        static_cast<ReferenceScope>(kind), e.Module, pos, text_.LineOf(pos),
                        couples, counted);
      }
    }
    // Other kinds stop once nothing more can count; a ByVal parameter stops at its first read.
    // Globals go through all positions, since each may couple.
    if (!(kind == kNameGlobal || !read || !written)) return;
  }
}

// The scanner's base holds references to the three objects, so they must outlive it.
std::unique_ptr<ReferenceScanner> MakeReferenceScanner(bool literal, NameRegistry& registry,
                                                       CouplingMatrix& matrix, ProcMetrics& stats) {
  if (literal) return std::make_unique<LiteralScanner>(registry, matrix, stats);
  return std::make_unique<IndexedScanner>(registry, matrix, stats);
}

}  // namespace qorvex
