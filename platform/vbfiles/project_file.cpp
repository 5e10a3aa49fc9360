// Reading of the .vbp keys up to its first [section].
#include "platform/vbfiles/project_file.h"

#include <array>
#include <string_view>

#include "platform/vbfiles/input_limits.h"
#include "platform/vbfiles/reading_text.h"
#include "source/object_model.h"

namespace qorvex::vbfiles {
namespace {

// Reads a project file line by line into its name, its conditional constants and an ordered list
// of components. ParseProjectFile lets SplitKeyValue cut and lower-case the key, handles the
// single-value keys first, and looks the others up in a table that gives the component type and
// whether a name may precede the path. Keys found nowhere are passed over, and reading stops at
// the first section.
struct ComponentKey {
  std::u16string_view key;  // ASCII lower case
  ComponentType type;
  bool named;  // "Name; path" allowed
};

// Keys must be lower case here, since they are compared exactly with the lowered key.
constexpr std::array<ComponentKey, 9> kComponentKeys = {{
    {u"module", kStdModule, true},
    {u"class", kClassModule, true},
    {u"form", kForm, false},
    {u"propertypage", kPropertyPage, false},
    {u"usercontrol", kUserControl, false},
    {u"userdocument", kDocObject, false},
    {u"relateddoc", kRelatedDocument, false},
    {u"designer", kActiveXDesigner, false},
    {u"resfile32", kResFile, false},
}};

}  // namespace

std::u16string UnquoteText(std::u16string_view text) {
  if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"') {
    text = text.substr(1, text.size() - 2);
  }
  return std::u16string(text);
}

std::u16string WithoutExtension(std::u16string name) {
  const size_t dot = name.rfind(u'.');
  // "a.b.frm" becomes "a.b"; ".frm" stays whole.
  if (dot != std::u16string::npos && dot > 0) name.resize(dot);
  return name;
}

bool SplitKeyValue(const std::u16string& line, std::u16string& key, std::u16string& value) {
  // Only the first '=' splits, so CondComp="A = 1" keeps its inner one in the value.
  const size_t eq = line.find(u'=');
  if (eq == std::u16string::npos) return false;
  key = std::u16string(TrimBlanksAndTabs(std::u16string_view(line).substr(0, eq)));
  for (char16_t& c : key) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  value = std::u16string(TrimBlanksAndTabs(std::u16string_view(line).substr(eq + 1)));
  return true;
}

ProjectFile ParseProjectFile(const std::vector<std::u16string>& lines) {
  ProjectFile project;
  std::u16string key;
  std::u16string value;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::u16string& line = lines[i];
    // Sections such as [MS Transaction Server] hold settings, not components.
    if (!line.empty() && line[0] == u'[') break;
    if (!SplitKeyValue(line, key, value)) continue;
    if (key == u"type") {
      project.has_type_line = true;
    } else if (key == u"name") {
      // Tests whether a value was set, not its text: an empty first Name= still blocks later ones.
      if (!project.name) {
        project.name = UnquoteText(value);
        project.name_line = static_cast<int64_t>(i) + 1;
      }
    } else if (key == u"condcomp") {
      if (!project.cond_comp) {
        project.cond_comp = UnquoteText(value);
        project.cond_comp_line = static_cast<int64_t>(i) + 1;
      }
    } else if (project.components.size() <= kMaxComponents) {
      // The size is tested with <=, so one entry beyond the limit can be stored and shows that it
      // was exceeded. Name, CondComp and Type lines are still read after that.
      for (const ComponentKey& k : kComponentKeys) {
        if (key != k.key) continue;
        ComponentLine c;
        c.type = k.type;
        c.line = static_cast<int64_t>(i) + 1;
        // "Module=Utils; ..\Utils.bas" gives name "Utils" and path "..\Utils.bas". For keys that
        // take no name, a ';' stays part of the path.
        const size_t semicolon = k.named ? value.find(u';') : std::u16string::npos;
        if (semicolon == std::u16string::npos) {
          c.path = value;
        } else {
          const std::u16string_view v(value);
          c.name = std::u16string(TrimBlanksAndTabs(v.substr(0, semicolon)));
          c.path = std::u16string(TrimBlanksAndTabs(v.substr(semicolon + 1)));
        }
        project.components.push_back(std::move(c));
        break;
      }
    }
  }
  return project;
}

}  // namespace qorvex::vbfiles
