// A module's coupling with the other modules of its project, from the
// coupling matrix of the last run: the modules its code refers to (FanOut)
// and the modules whose code refers to it (FanIn), each with the number of
// references. A double-click on a module row shows it in a message box; the
// command line prints it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "metrics/coupling_matrix.h"
#include "source/object_model.h"

namespace qorvex {

struct ModuleReference {
  std::u16string module;  // the other module's name
  int64_t count = 0;      // references, always above 0
};

struct ModuleCoupling {
  std::vector<ModuleReference> fan_out;  // in the order of the components
  std::vector<ModuleReference> fan_in;
};

// The coupling of the first component named exactly `module`, or nothing
// when no component has that name. Module indices are positions in
// `components`; the matrix may have been sized for another component count,
// and a cell it lacks counts as 0.
std::optional<ModuleCoupling> CouplingOfModule(const CouplingMatrix& matrix,
                                               const VBComponents& components,
                                               std::u16string_view module);

// "1 * A, 2 * C": count, " * " and name, separated by ", "; "-" for none.
std::u16string CouplingList(const std::vector<ModuleReference>& references);

// The module detail's message: "FanOut:", a line feed, the FanOut list, two
// line feeds, "FanIn:", a line feed, the FanIn list.
std::u16string CouplingText(const ModuleCoupling& coupling);

}  // namespace qorvex
