// The plain algorithms of the registry scans: every name visible to a
// procedure searched in its whole text, one name after the other. Slow on
// big projects; kept as the reference that the indexed scanner must match.
#pragma once

#include "metrics/reference_scanner.h"

namespace qorvex {

class LiteralScanner : public ReferenceScanner {
 public:
  using ReferenceScanner::ReferenceScanner;

  void CountReferences(const std::u16string& text, const std::u16string& PName,
                       int16_t currentmodule) override;

 private:
  // The calls of the text to entry k of ProcNames; a procedure's own name,
  // and a name like it in another module, is never counted.
  void CountCallReferences(const std::u16string& text, const std::u16string& PName,
                           int16_t currentmodule, int64_t k);
  // The reads and writes of entry k of GlobalNames, of name kind `kind`.
  void CountGlobalAccess(const std::u16string& text, int16_t currentmodule, int64_t k,
                         int16_t kind);
};

}  // namespace qorvex
