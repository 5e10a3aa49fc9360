// The code windows of the MDI area, one per component: made (hidden) when
// the component's code pane is first asked for, kept while the component
// is in the environment, closed with it. Titles follow renames.
#pragma once

#include <QMdiArea>
#include <QPointer>
#include <map>
#include <memory>

#include "platform/qt/code_pane.h"
#include "platform/qt/code_window.h"
#include "platform/qt/environment_watcher.h"
#include "source/object_model.h"

namespace qorvex::qt {

class CodeWindows {
 public:
  CodeWindows(QMdiArea& area, VBProjects& projects);
  ~CodeWindows();
  CodeWindows(const CodeWindows&) = delete;
  CodeWindows& operator=(const CodeWindows&) = delete;

  // The pane of the component's code window, made when there is none yet;
  // null when the component is not in the environment.
  std::shared_ptr<CodePane> PaneFor(VBComponent& component);
  // Its window, or null when none has been made.
  CodeWindow* WindowOf(const VBComponent& component) const;
  size_t Count() const { return windows_.size(); }

 private:
  struct Entry {
    std::shared_ptr<VBComponent> component;  // kept while its window shows it
    QPointer<CodeWindow> window;
    std::shared_ptr<CodeWindowPane> pane;
  };
  EnvironmentWatcher::Handlers Following();
  void Discard(const VBComponent& component);
  void Retitle(VBProject& project, const VBComponent& component);

  QMdiArea& area_;
  VBProjects& projects_;
  std::map<const VBComponent*, Entry> windows_;
  EnvironmentWatcher watcher_;
};

}  // namespace qorvex::qt
