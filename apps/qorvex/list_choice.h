// What --project and --module select in the document's two lists. A project
// is named by its name, its .vbp file or its place (#N); a module by its
// name, exactly or, where that is unique, without regard to case as Visual
// Basic reads names. What is not found is answered with the few nearest
// entries, not with all of them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/controls/combo_box.h"
#include "source/object_model.h"

namespace qorvex::cli {

struct ListChoice {
  int64_t entry = -1;   // the list entry chosen; -1 when none
  std::string problem;  // then: the message, which names the nearest entries
};

// `projects` are the environment's, in the order of the project list.
ListChoice ChooseProject(const VBProjects& projects, const std::string& wanted);
// `modules` is the module list of project `project`: "(alle Module)", then
// the components.
ListChoice ChooseModule(const ComboBox& modules, const std::string& wanted,
                        const std::u16string& project);

// How many entries a message lists at most.
inline constexpr size_t kListedAtMost = 10;

}  // namespace qorvex::cli
