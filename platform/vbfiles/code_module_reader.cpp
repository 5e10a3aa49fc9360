// Chains the readings of one component file.
#include "platform/vbfiles/code_module_reader.h"

#include <algorithm>

#include "platform/vbfiles/conditional_compilation.h"
#include "platform/vbfiles/hidden_header.h"
#include "platform/vbfiles/input_limits.h"
#include "platform/vbfiles/lines.h"
#include "platform/vbfiles/members.h"
#include "platform/vbfiles/procedures.h"
#include "platform/vbfiles/structure_reader.h"

namespace qorvex::vbfiles {

// Every reading works on views into `text`, so `text` must stay unchanged until the return, while
// the module returned owns copies of its lines. The steps feed each other: lines are split, hidden
// ones set aside, and the structure read from the rest gives first the procedures and then the
// members.
ModuleFile ReadCodeModule(std::u16string_view text, const CcConstants& constants) {
  ModuleFile module;
  std::vector<int64_t> cut_lines;
  std::vector<PhysicalLine> physical = SplitPhysicalLines(text, &cut_lines);
  // The warning's line is the number of lines found, which is also the last line of the file.
  if (physical.size() > kMaxLinesPerFile) {
    module.refused = LineWarning{static_cast<int64_t>(physical.size()), TooManyLinesText()};
    return module;
  }
  VisibleLines visible = SplitHiddenLines(std::move(physical));
  ConditionalCompilation conditional(constants);
  const StructureReading reading = ReadStructure(visible.lines, conditional);
  const int64_t count = static_cast<int64_t>(visible.lines.size());
  ProcedureLayout layout = FindProcedures(reading, count);
  // Gathers visible line numbers from the members here and from the procedure headers below.
  std::vector<int64_t> cut_names;
  module.content.members = FindMembers(reading, layout, cut_names);

  if (visible.unclosed_block) {
    module.warnings.push_back(
        {*visible.unclosed_block, "designer block not closed by End: the code below it is hidden"});
  }
  // Cut lines were noted before the hidden lines were taken out, so they need no mapping through
  // `file_lines`.
  for (const int64_t line : cut_lines) module.warnings.push_back({line, LineCutText()});
  for (const ProcedureLayout::Entry& e : layout.entries) {
    if (e.header.name_cut) cut_names.push_back(e.header_line);
  }
  // A line with several cut names is told once: 12, 7, 12 becomes 7, 12.
  std::sort(cut_names.begin(), cut_names.end());
  cut_names.erase(std::unique(cut_names.begin(), cut_names.end()), cut_names.end());
  for (const int64_t line : cut_names) {
    module.warnings.push_back({visible.file_lines.Of(line), "a name " + NameCutText()});
  }
  // Filled while ReadStructure ran, so it can only be read after it.
  for (const LineWarning& w : conditional.warnings()) {
    module.warnings.push_back({visible.file_lines.Of(w.line), w.what});
  }
  module.content.declaration_lines = layout.declaration_lines;
  module.content.procedures = std::move(layout.procedures);
  // The readings above only view `text`; the code lines are copied once, into
  // the module's line store, which gets room for all of them first.
  size_t units = 0;
  for (const PhysicalLine& line : visible.lines) units += line.text.size();
  module.content.lines.reserve(visible.lines.size(), units);
  for (const PhysicalLine& line : visible.lines) module.content.lines.emplace_back(line.text);
  // Moved only now because the warnings above still map their lines through it.
  module.content.file_lines = std::move(visible.file_lines);
  module.vb_name = std::move(visible.vb_name);
  module.mdi_form = visible.mdi_form;
  return module;
}

}  // namespace qorvex::vbfiles
