// The procedures-table rows' look-up of their component and header line.
#include "ui/procedure_locations.h"

#include <limits>

namespace qorvex {

ProcedureLocations::ProcedureLocations(VBProject& project) {
  const VBComponents& components = project.VBComponents();
  components_.Reserve(static_cast<size_t>(components.Count()));
  // Insert keeps the first of two equal names, as a search in collection
  // order finds it.
  for (const auto& component : components) {
    components_.Insert(component->Name(), HashName(component->Name()), component.get());
  }
}

ProcedureLocation ProcedureLocations::Of(const ListItem& row) const {
  const std::u16string_view name = row.Text();
  const VBComponent* const* component = components_.Find(name, HashName(name));
  if (component == nullptr) return {};
  return {*component, TagLine(row.Tag())};
}

int64_t TagLine(std::u16string_view tag) {
  size_t i = 0;
  while (i < tag.size() && tag[i] == u' ') ++i;
  int64_t line = 0;
  for (; i < tag.size() && tag[i] >= u'0' && tag[i] <= u'9'; ++i) {
    // No line lies that far; a longer number is not one.
    if (line > (std::numeric_limits<int64_t>::max() - 9) / 10) return 0;
    line = line * 10 + (tag[i] - u'0');
  }
  return line;
}

}  // namespace qorvex
