/*
 * Changes the set of open projects, loading the inputs before it touches the collection, so that a
 * failed load costs nothing that is open. Projects are found by object identity and removed by
 * their 1-based position. What the loader reports is handed back to the caller, not shown here.
 */
#include "platform/qt/environment_projects.h"

#include <algorithm>
#include <set>

#include "platform/files/file_system.h"

namespace qorvex::qt {
namespace {

// The project's position in the collection (1-based), 0 when not there.
int64_t PositionOf(const VBProjects& projects, const VBProject& project) {
  // Compares addresses, not names or files, so two projects that look alike are still told apart.
  for (int64_t k = 1; k <= projects.Count(); ++k) {
    if (projects.Item(k).get() == &project) return k;
  }
  return 0;
}

void RemoveAll(VBProjects& projects) {
  while (projects.Count() > 0) projects.Remove(projects.Count());
}

}  // namespace

std::vector<LoadMessage> AddProjects(VBE& vbe, const std::vector<std::string>& inputs,
                                     const LoadOptions& options) {
  LoadResult loaded = LoadInputs(inputs, options);
  std::set<std::string> open;
  for (const auto& project : vbe.VBProjects()) open.insert(files::CanonicalPath(project->File()));
  for (auto& project : loaded.projects) {
    if (open.contains(files::CanonicalPath(project->File()))) {
      loaded.messages.push_back(
          {LoadMessage::Kind::kWarning, project->File(), 0, "the project is open already"});
      continue;
    }
    vbe.VBProjects().Add(std::move(project));
  }
  // A member of a local is not moved on return by itself; without std::move the vector would be
  // copied.
  return std::move(loaded.messages);
}

std::vector<LoadMessage> OpenProjects(VBE& vbe, const std::vector<std::string>& inputs,
                                      const LoadOptions& options) {
  LoadResult loaded = LoadInputs(inputs, options);
  if (!loaded.projects.empty()) RemoveAll(vbe.VBProjects());
  AddLoadedProjects(vbe, loaded);
  return std::move(loaded.messages);
}

void RemoveProject(VBE& vbe, const VBProject& project) {
  // Position 0 reads as false, so a project that is not in the collection is passed over silently.
  if (const int64_t k = PositionOf(vbe.VBProjects(), project)) vbe.VBProjects().Remove(k);
}

std::vector<LoadMessage> ReloadProject(VBE& vbe, const VBProject& project,
                                       const LoadOptions& options) {
  LoadResult loaded = LoadInputs({project.File()}, options);
  const int64_t k = PositionOf(vbe.VBProjects(), project);
  if (k == 0 || loaded.projects.empty()) return std::move(loaded.messages);
  // The collection may hold the last reference to the project, so nothing after this line reads
  // `project`. Reloading B of A, B, C leaves A, C, B.
  vbe.VBProjects().Remove(k);
  vbe.VBProjects().Add(std::move(loaded.projects.front()));
  return std::move(loaded.messages);
}

}  // namespace qorvex::qt
