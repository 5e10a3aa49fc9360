// The keys of a .vbp project file that decide the object model: the
// component lines in their order, the project's name and its conditional
// compilation constants.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "source/object_model.h"

namespace qorvex::vbfiles {

struct ComponentLine {
  ComponentType type{};  // kForm for every Form line; kMDIForm is decided by its file
  std::u16string name;   // before the ';' of a Module or Class line, else empty
  std::u16string path;   // as written (quotes still on)
  int64_t line = 0;      // line in the .vbp
};

struct ProjectFile {
  bool has_type_line = false;
  std::optional<std::u16string> name;       // first Name=, quotes removed
  int64_t name_line = 0;                    // its line
  std::optional<std::u16string> cond_comp;  // first CondComp=, quotes removed
  int64_t cond_comp_line = 0;               // its line
  // In the order of their lines; past kMaxComponents only the first line
  // too many is kept.
  std::vector<ComponentLine> components;

  // Neither a component line nor a Type= line: not a project file.
  bool IsProject() const { return has_type_line || !components.empty(); }
};

// `lines` are the decoded physical lines of the file.
ProjectFile ParseProjectFile(const std::vector<std::u16string>& lines);

// Splits `Key=Value` at the first '='; key and value trimmed of blanks and
// tabs, the key in ASCII lower case. False for a line without '='.
bool SplitKeyValue(const std::u16string& line, std::u16string& key, std::u16string& value);

std::u16string UnquoteText(std::u16string_view text);
// A file name without the extension behind its last dot (a leading dot stays).
std::u16string WithoutExtension(std::u16string name);

}  // namespace qorvex::vbfiles
