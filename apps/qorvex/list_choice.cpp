// Choosing list entries, and the messages for names that choose none.
#include "apps/qorvex/list_choice.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/files/file_system.h"
#include "report/text/closest_names.h"
#include "source/lower_case.h"
#include "source/utf.h"
#include "source/visible_text.h"

namespace qorvex::cli {
namespace {

std::string Quoted(const std::u16string& name) {
  std::string quoted = "\"";
  quoted.append(EchoedValue(ToUtf8(name))).append("\"");
  return quoted;
}

// `#N` as N; none for anything else.
std::optional<int64_t> PlaceNumber(const std::string& wanted) {
  if (wanted.size() < 2 || wanted.size() > 10 || wanted[0] != '#') return std::nullopt;
  int64_t n = 0;
  for (size_t i = 1; i < wanted.size(); ++i) {
    if (wanted[i] < '0' || wanted[i] > '9') return std::nullopt;
    n = n * 10 + (wanted[i] - '0');
  }
  return n;
}

std::string ProjectLine(const VBProjects& projects, int64_t entry) {
  const VBProject& project = *projects.Item(entry + 1);
  return "\n  #" + std::to_string(entry + 1) + " " + Quoted(project.Name()) + " (" +
         VisibleUtf8(project.File()) + ")";
}

// The positions of the entries a message lists: all of a few, in list
// order; of many, the nearest first.
std::vector<size_t> Listed(const std::vector<std::u16string>& names, std::u16string_view wanted) {
  // A very long name is held to its beginning.
  if (names.size() > kListedAtMost)
    return ClosestNames(names, wanted.substr(0, kLongestNearName), kListedAtMost);
  std::vector<size_t> all(names.size());
  for (size_t k = 0; k < names.size(); ++k) all[k] = k;
  return all;
}

// How a message introduces that list: "projects:", "the 10 nearest of 540 modules:".
std::string ListedOf(size_t count, const std::string& what) {
  if (count <= kListedAtMost) return what + ":";
  return "the " + std::to_string(kListedAtMost) + " nearest of " + std::to_string(count) + " " +
         what + ":";
}

// The projects a message lists, one a line.
std::string ListProjects(const VBProjects& projects, const std::string& wanted) {
  std::vector<std::u16string> names;
  for (const auto& project : projects) names.push_back(project->Name());
  std::string lines = "; " + ListedOf(names.size(), "projects loaded");
  for (const size_t k : Listed(names, FromUtf8(wanted))) {
    lines += ProjectLine(projects, static_cast<int64_t>(k));
  }
  return lines;
}

}  // namespace

ListChoice ChooseProject(const VBProjects& projects, const std::string& wanted) {
  if (const std::optional<int64_t> n = PlaceNumber(wanted)) {
    if (*n >= 1 && *n <= projects.Count()) return {*n - 1, ""};
    return {-1, "no project " + wanted + ListProjects(projects, wanted)};
  }
  const std::u16string name = FromUtf8(wanted);
  std::vector<int64_t> named;
  for (int64_t i = 0; i < projects.Count(); ++i) {
    if (projects.Item(i + 1)->Name() == name) named.push_back(i);
  }
  // As Visual Basic reads names: one that differs only in case is the one
  // meant, unless several do.
  const bool exactly = !named.empty();
  for (int64_t i = 0; i < projects.Count() && !exactly; ++i) {
    if (EqualsIgnoringCase(projects.Item(i + 1)->Name(), name)) named.push_back(i);
  }
  if (named.size() == 1) return {named[0], ""};
  if (named.size() > 1) {
    std::string problem = std::to_string(named.size()) + " projects are named " + Quoted(name) +
                          (exactly ? "" : " without regard to case") +
                          "; choose one with --project '#N' or --project PATH:";
    for (const int64_t i : named) problem += ProjectLine(projects, i);
    return {-1, problem};
  }
  // A project file, as given or as the path it names.
  const std::string canonical = files::CanonicalPath(wanted);
  for (int64_t i = 0; i < projects.Count(); ++i) {
    const std::string& file = projects.Item(i + 1)->File();
    if (file == wanted || files::CanonicalPath(file) == canonical) return {i, ""};
  }
  return {-1, "no project named " + Quoted(name) + " and no project file " + wanted +
                  ListProjects(projects, wanted)};
}

ListChoice ChooseModule(const ComboBox& modules, const std::string& wanted,
                        const std::u16string& project) {
  const std::u16string name = FromUtf8(wanted);
  for (int64_t i = 0; i < modules.ListCount(); ++i) {
    if (modules.List(i) == name) return {i, ""};
  }
  // Visual Basic does not tell names apart by case: one that differs only
  // in case is the one meant, unless several do.
  std::vector<int64_t> alike;
  for (int64_t i = 0; i < modules.ListCount(); ++i) {
    const bool seen = std::any_of(alike.begin(), alike.end(),
                                  [&](int64_t k) { return modules.List(k) == modules.List(i); });
    if (EqualsIgnoringCase(modules.List(i), name) && !seen) alike.push_back(i);
  }
  if (alike.size() == 1) return {alike[0], ""};
  std::string problem = "no module named " + Quoted(name) + " in project " + Quoted(project);
  if (alike.size() > 1) {
    problem += "; several match without regard to case:";
    for (const int64_t i : alike) problem += (i == alike[0] ? " " : ", ") + Quoted(modules.List(i));
    return {-1, problem};
  }
  const std::vector<std::u16string>& entries = modules.Entries();
  const std::vector<std::u16string> names(entries.begin() + (entries.empty() ? 0 : 1),
                                          entries.end());
  if (names.empty()) return {-1, problem + "; modules: none"};
  problem += "; " + ListedOf(names.size(), "modules");
  const std::vector<size_t> listed = Listed(names, name);
  for (size_t k = 0; k < listed.size(); ++k)
    problem += (k == 0 ? " " : ", ") + Quoted(names[listed[k]]);
  return {-1, problem};
}

}  // namespace qorvex::cli
