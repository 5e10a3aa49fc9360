/*
 * Passes the events of the project collection and of each project's components on to one set of
 * handlers. Follow connects to a project's components and keeps that connection in a map under the
 * project's address until the project is removed. The callbacks hold this object's address, which
 * is why it must not be copied.
 */
#include "platform/qt/environment_watcher.h"

namespace qorvex::qt {

EnvironmentWatcher::EnvironmentWatcher(VBProjects& projects, Handlers handlers)
    : handlers_(std::move(handlers)) {
  for (const auto& project : projects) Follow(*project);
  projects_ = projects.Events().Connect({
      .ItemAdded =
          [this](VBProject& project) {
            // Connected before the handler runs, so components that the handler adds are reported
            // too.
            Follow(project);
            if (handlers_.ProjectAdded) handlers_.ProjectAdded(project);
          },
      .ItemRemoved =
          [this](VBProject& project) {
            if (handlers_.ProjectRemoved) handlers_.ProjectRemoved(project);
            components_.erase(&project);
          },
      .ItemRenamed =
          [this](VBProject& project, const std::u16string& old_name) {
            if (handlers_.ProjectRenamed) handlers_.ProjectRenamed(project, old_name);
          },
  });
}

void EnvironmentWatcher::Follow(VBProject& project) {
  // The callbacks outlive this call and therefore keep the address by value.
  VBProject* const p = &project;
  components_[p] = project.VBComponents().Events().Connect({
      .ItemAdded =
          [this, p](VBComponent& component) {
            if (handlers_.ComponentAdded) handlers_.ComponentAdded(*p, component);
          },
      .ItemRemoved =
          [this, p](VBComponent& component) {
            if (handlers_.ComponentRemoved) handlers_.ComponentRemoved(*p, component);
          },
      .ItemRenamed =
          [this, p](VBComponent& component, const std::u16string& old_name) {
            if (handlers_.ComponentRenamed) handlers_.ComponentRenamed(*p, component, old_name);
          },
  });
}

}  // namespace qorvex::qt
