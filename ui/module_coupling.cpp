// The module detail: a module's row and column of the coupling matrix, as
// lists of the other modules with their reference counts.
#include "ui/module_coupling.h"

#include <algorithm>

#include "source/decimal.h"

namespace qorvex {

std::optional<ModuleCoupling> CouplingOfModule(const CouplingMatrix& matrix,
                                               const VBComponents& components,
                                               std::u16string_view module) {
  const int64_t n = components.Count();
  int64_t i = 1;
  while (i <= n && components.Item(i)->Name() != module) ++i;
  if (i > n) return std::nullopt;

  ModuleCoupling coupling;
  // Beyond the matrix's size every cell is 0.
  const int64_t size = std::min(n, matrix.Size());
  if (i > size) return coupling;
  for (const auto& [j, value] : matrix.RowCells(i)) {
    if (j <= size && value > 0) coupling.fan_out.push_back({components.Item(j)->Name(), value});
  }
  for (int64_t j = 1; j <= size; ++j) {
    const int16_t value = matrix.At(j, i);
    if (value > 0) coupling.fan_in.push_back({components.Item(j)->Name(), value});
  }
  return coupling;
}

std::u16string CouplingList(const std::vector<ModuleReference>& references) {
  if (references.empty()) return u"-";
  std::u16string list;
  for (const ModuleReference& reference : references) {
    if (!list.empty()) list += u", ";
    AppendDecimal(list, reference.count);
    list += u" * ";
    list += reference.module;
  }
  return list;
}

std::u16string CouplingText(const ModuleCoupling& coupling) {
  return u"FanOut:\n" + CouplingList(coupling.fan_out) + u"\n\nFanIn:\n" +
         CouplingList(coupling.fan_in);
}

}  // namespace qorvex
