/*
 * Keeps a map from component address to an entry holding the component, its window and its pane.
 * PaneFor fills it on demand, and the watcher's handlers discard or retitle windows as projects
 * and components are removed or renamed. Lookups go by object identity, so a rename never changes
 * a key.
 */
#include "platform/qt/code_windows.h"

namespace qorvex::qt {
namespace {

// The project holding `component` and its shared handle, or nulls.
std::pair<VBProject*, std::shared_ptr<VBComponent>> Locate(VBProjects& projects,
                                                           const VBComponent& component) {
  for (const auto& project : projects) {
    for (const auto& c : project->VBComponents()) {
      if (c.get() == &component) return {project.get(), c};
    }
  }
  return {nullptr, nullptr};
}

}  // namespace

// watcher_ is declared last, so it is built after the map its handlers use and destroyed before
// it.
CodeWindows::CodeWindows(QMdiArea& area, VBProjects& projects)
    : area_(area), projects_(projects), watcher_(projects, Following()) {}

EnvironmentWatcher::Handlers CodeWindows::Following() {
  EnvironmentWatcher::Handlers h;
  h.ProjectRemoved = [this](VBProject& project) {
    for (const auto& c : project.VBComponents()) Discard(*c);
  };
  h.ProjectRenamed = [this](VBProject& project, const std::u16string&) {
    for (const auto& c : project.VBComponents()) Retitle(project, *c);
  };
  h.ComponentRemoved = [this](VBProject&, VBComponent& c) { Discard(c); };
  h.ComponentRenamed = [this](VBProject& project, VBComponent& c, const std::u16string&) {
    Retitle(project, c);
  };
  return h;
}

CodeWindows::~CodeWindows() {
  // A window destroyed elsewhere has left its QPointer null, and deleting null does nothing.
  for (auto& [component, entry] : windows_) delete entry.window;
}

std::shared_ptr<CodePane> CodeWindows::PaneFor(VBComponent& component) {
  auto it = windows_.find(&component);
  // An entry whose window was destroyed elsewhere fails this test; a new window and pane then
  // replace it below.
  if (it != windows_.end() && it->second.window) return it->second.pane;
  auto [project, shared] = Locate(projects_, component);
  if (project == nullptr) return nullptr;
  auto* window = new CodeWindow(*project, component);
  area_.addSubWindow(window);
  window->hide();
  Entry entry{shared, window, std::make_shared<CodeWindowPane>(window)};
  std::shared_ptr<CodePane> pane = entry.pane;
  windows_[&component] = std::move(entry);
  return pane;
}

CodeWindow* CodeWindows::WindowOf(const VBComponent& component) const {
  auto it = windows_.find(&component);
  return it == windows_.end() ? nullptr : it->second.window.data();
}

void CodeWindows::Discard(const VBComponent& component) {
  auto it = windows_.find(&component);
  if (it == windows_.end()) return;
  delete it->second.window;
  // This drops the entry's share of the component, perhaps the last, so `component` must not be
  // used afterwards.
  windows_.erase(it);
}

void CodeWindows::Retitle(VBProject& project, const VBComponent& component) {
  if (CodeWindow* window = WindowOf(component)) window->UpdateTitle(project, component);
}

}  // namespace qorvex::qt
