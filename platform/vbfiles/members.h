// The member table of a code module: procedures (one member per property
// name), Declare and Event statements, and the declarators of module-level
// variable and constant statements, in declaration order.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/vbfiles/procedures.h"
#include "platform/vbfiles/structure_reader.h"
#include "source/object_model.h"

namespace qorvex::vbfiles {

// Names past kMaxNameLength are cut; the line of each is added to `cut_lines`.
std::vector<Member> FindMembers(const StructureReading& reading, const ProcedureLayout& layout,
                                std::vector<int64_t>& cut_lines);

}  // namespace qorvex::vbfiles
