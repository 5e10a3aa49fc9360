// From a component file's decoded text to its code module: visible lines,
// procedures, declaration section and members.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vbfiles/cc_expression.h"
#include "platform/vbfiles/conditional_compilation.h"
#include "platform/vbfiles/line_warning.h"
#include "source/object_model.h"

namespace qorvex::vbfiles {

struct ModuleFile {
  CodeModuleContent content;
  std::optional<std::u16string> vb_name;  // from the hidden header
  bool mdi_form = false;
  // An unclosed designer block, lines cut, names cut and conditional
  // compilation past its bounds, in that order; their lines are file lines.
  std::vector<LineWarning> warnings;
  // Why the file is not loaded (more lines than kMaxLinesPerFile); the rest
  // is then empty.
  std::optional<LineWarning> refused;
};

// `constants` are the project's (Win16, Win32, CondComp); each module starts
// again from them.
ModuleFile ReadCodeModule(std::u16string_view text, const CcConstants& constants);

}  // namespace qorvex::vbfiles
