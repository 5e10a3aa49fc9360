// Where the procedure of a procedures-table row is: the component the row's
// first column names and the line of the procedure's header, which the run
// put in the row's tag. The command line prints it beside each row; a
// double-click on a row opens the code there.
#pragma once

#include <cstdint>

#include "platform/controls/list_view.h"
#include "source/name_hash_map.h"
#include "source/object_model.h"

namespace qorvex {

struct ProcedureLocation {
  const VBComponent* component = nullptr;  // none when no component has the row's name
  int64_t line = 0;                        // the header's code line; 0 when the tag holds none
};

// The rows' look-up in one project. The component names are indexed once, so
// that a table of any size is looked up in one pass; it reads the project as
// it was when the look-up was made.
class ProcedureLocations {
 public:
  explicit ProcedureLocations(VBProject& project);
  ProcedureLocations(const ProcedureLocations&) = delete;
  ProcedureLocations& operator=(const ProcedureLocations&) = delete;

  // The first component named exactly like the row's text, and the line of
  // the row's tag. A property procedure's row ("Wert(Get)") carries the
  // header line of that very procedure, not of its name's first block.
  ProcedureLocation Of(const ListItem& row) const;

 private:
  NameHashMap<const VBComponent*> components_;  // views of the components' names
};

// The tag's text read as a decimal line number: leading blanks skipped, the
// digits up to the first other character; 0 when there are none.
int64_t TagLine(std::u16string_view tag);

}  // namespace qorvex
