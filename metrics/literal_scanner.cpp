// The registry scans in their calling order, and cell updates through
// SetCellByHeader.
#include "metrics/literal_scanner.h"

#include "grid/grid_operations.h"
#include "metrics/reference_index.h"
#include "source/lower_case.h"

namespace qorvex {
namespace {

// Counts references by searching the whole procedure text once for each visible registry entry, so
// the work grows with the number of entries times the text length. CountReferences walks the
// registry ranges, and the occurrences found for an entry are handed to AddCalls for procedures or
// to AddAccesses for other names, together with the kind of the range. Cell updates are separate:
// Cells returns an object that passes each one to SetCellByHeader.
class SearchedCells : public ColumnCells {
 public:
  SearchedCells(ListView& table, const std::u16string& header) : table_(table), header_(header) {}
  void Set(const std::u16string& key, const std::u16string& key2,
           const std::u16string& value) override {
    SetCellByHeader(table_, key, key2, header_, value);
  }

 private:
  // The table is referenced, not owned, so it has to outlive this object; the header is a copy.
  ListView& table_;
  std::u16string header_;
};

}  // namespace

void LiteralScanner::CountReferences(const std::u16string& text, const std::u16string& PName,
                                     int16_t currentmodule) {
  // The order of the ranges decides which counter passes its limit first, and IndexedScanner
  // follows the same order. Bounds are inclusive, and a first above its last skips the range.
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

std::unique_ptr<ColumnCells> LiteralScanner::Cells(ListView& table, const std::u16string& header,
                                                   bool /*by_second_key*/) {
  return std::make_unique<SearchedCells>(table, header);
}

}  // namespace qorvex
