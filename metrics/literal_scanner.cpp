// The registry scans in their calling order.
#include "metrics/literal_scanner.h"

#include "metrics/reference_index.h"
#include "source/lower_case.h"

namespace qorvex {
// Searches a procedure's text for each visible name and adds the hits to that name's registry
// entry. Two loops cover the callable procedures, private before public; three cover public
// globals, module names and parameters. Positions are 1-based and an empty range has its last
// position below its first, so the ranges must be set before a call: a 0..0 range would reach the
// lookup and throw.
void LiteralScanner::CountReferences(const std::u16string& text, const std::u16string& PName,
                                     int16_t currentmodule) {
  for (int64_t k = registry_.PrivateProcFirst; k <= registry_.PrivateProcLast; ++k) {
    CountCallReferences(text, PName, currentmodule, k);
  }
  for (int64_t k = 1; k <= registry_.PublicProcCount; ++k) {
    CountCallReferences(text, PName, currentmodule, k);
  }
  for (int64_t k = 1; k <= registry_.PublicGlobalCount; ++k) {
    CountGlobalAccess(text, currentmodule, k, kNameGlobal);
  }
  for (int64_t k = registry_.LocalNameFirst; k <= registry_.LocalNameLast; ++k) {
    CountGlobalAccess(text, currentmodule, k, kNameModule);
  }
  // Parameters directly follow the module's names: with LocalNameLast 12 and ParamLast 14, entries
  // 13 and 14 are searched.
  for (int64_t k = registry_.LocalNameLast + 1; k <= registry_.ParamLast; ++k) {
    CountGlobalAccess(text, currentmodule, k, kNameParameter);
  }
}

void LiteralScanner::CountCallReferences(const std::u16string& text, const std::u16string& PName,
                                         int16_t currentmodule, int64_t k) {
  ProcNamesType& e = NameRegistry::At(registry_.ProcNames, k);
  if (e.Name == LowerCase(PName)) return;
  AddCalls(e, currentmodule, LiteralOccurrences(text, e.Name));
}

void LiteralScanner::CountGlobalAccess(const std::u16string& text, int16_t currentmodule, int64_t k,
                                       int16_t kind) {
  ProcNamesType& e = NameRegistry::At(registry_.GlobalNames, k);
  AddAccesses(text, e, currentmodule, kind, LiteralOccurrences(text, e.Name));
}

}  // namespace qorvex
