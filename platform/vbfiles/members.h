// The member table of a code module: procedures (one member per property
// name), Declare and Event statements, and the declarators of module-level
// variable and constant statements, in declaration order.
#pragma once

#include <vector>

#include "platform/vbfiles/procedures.h"
#include "platform/vbfiles/structure_reader.h"
#include "source/object_model.h"

namespace qorvex::vbfiles {

std::vector<Member> FindMembers(const StructureReading& reading, const ProcedureLayout& layout);

}  // namespace qorvex::vbfiles
